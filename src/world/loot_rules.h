#pragma once

#include "battle/neighbours.h"

#include <cstdint>

namespace isles {

enum class LootOutcome { gold, health, item };

/// What a chest holds for its draw 1 to 10: gold twice in ten, health once, an item otherwise. Only a chest after an
/// ordinary fight can hold anything but an item.
LootOutcome chestOutcome(int draw, LootMode mode);

/// The gold of a chest: the dungeon's base at a share of 50 to 150 per cent, times the party's money multiplier.
std::int64_t goldLoot(int goldBase, int share, int moneyMultiplier);
/// The health of a chest: the dungeon's base at a share of 80 to 120 per cent.
int lifeLoot(int lifeBase, int share);

/// `magicModifier` and `moneyMultiplier`: what the party's passive skills add to every chest until the next start.
struct LootModifiers {
    int magicModifier = 0;
    int moneyMultiplier = 1;

    void setMagicModifier(int modifier) { magicModifier = modifier; }
    void setMoneyMultiplier(int multiplier) { moneyMultiplier = multiplier; }
};

} // namespace isles
