#pragma once

#include "catalogue/codes.h"
#include "profile/save_store.h"

#include <array>

namespace isles {

/// Dungeon numbers that have open and cleared flags; only the first sixty have a place on the map.
inline constexpr int flaggedDungeonCount = 80;

/// Which tiers of the dungeons are open and cleared, and which first-clear rewards were given. A flag only ever
/// goes from unset to set; the overloads that take a SaveBatch add its key to a larger change, such as a reward
/// with the crystals it pays.
class DungeonFlags {
public:
    /// Reads every open flag, then every cleared one. The first tier of dungeon 1 is open at every start, whatever
    /// its key holds, and its key is left as it is.
    explicit DungeonFlags(SaveStore& store);

    bool dungeonAvailable(DungeonCode code) const { return available[index(code)]; }
    bool dungeonConquered(DungeonCode code) const { return conquered[index(code)]; }
    /// Whether the first clear of the dungeon's third tier has paid. Read from its key at every ask, with no copy
    /// kept: a reward whose flag could not be saved is paid again at the next clear.
    bool rewardGiven(int dungeonNumber) const;

    void setAvailable(DungeonCode code, SaveBatch& change);
    void setConquered(DungeonCode code, SaveBatch& change);
    void setRewardGiven(int dungeonNumber, SaveBatch& change);

private:
    static constexpr std::size_t codeCount = flaggedDungeonCount * 3;
    static std::size_t index(DungeonCode code);

    SaveStore& store;
    std::array<bool, codeCount> available{};
    std::array<bool, codeCount> conquered{};
};

/// Every code that has flags, in the order of their keys: "1a", "1b", "1c", "2a" up to "80c".
std::array<DungeonCode, flaggedDungeonCount * 3> allFlaggedDungeons();

} // namespace isles
