#pragma once

#include "catalogue/codes.h"
#include "catalogue/dungeon_rows.h"
#include "engine/geometry.h"

#include <optional>
#include <string>

namespace isles {

/// What never changes about one tier of a dungeon.
struct DungeonFacts {
    /// The dungeon's name and the tier's numeral: "Captured Fortress II".
    std::string name;
    int length = 0;
    int landscape = 0;
    Point building;
    /// The loot's gold and health, before their random share.
    int goldBase = 0;
    int lifeBase = 0;
};

/// Dungeons 1 to 60; the codes of 61 to 80 have flags but no dungeon.
std::optional<DungeonFacts> dungeonFacts(DungeonCode code);

constexpr int islandOf(int dungeon) {
    return (dungeon - 1) / dungeonsPerIsland + 1;
}

} // namespace isles
