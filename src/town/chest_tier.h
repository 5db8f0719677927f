#pragma once

#include "battle/neighbours.h"

namespace isles {

/// `chestTier` after a bought chest: a draw of 1 falls back to the common chest, a 2 climbs one step, up to "ultra".
constexpr LootMode nextChestTier(LootMode tier, int draw) {
    if (draw == 1)
        return LootMode::draw;
    return tier == LootMode::draw ? LootMode::boss : LootMode::ultra;
}

/// 0 for the common chest, 1 for the uncommon, 2 for the rare.
constexpr int chestPlace(LootMode tier) {
    return tier == LootMode::boss ? 1 : tier == LootMode::ultra ? 2 : 0;
}

} // namespace isles
