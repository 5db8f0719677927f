/*
 * Turns draws and percentage shares into loot with integer arithmetic alone.
 */
#include "world/loot_rules.h"

namespace isles {

LootOutcome chestOutcome(int draw, LootMode mode) {
    if (mode != LootMode::normal || draw >= 4)
        return LootOutcome::item;
    return draw <= 2 ? LootOutcome::gold : LootOutcome::health;
}

std::int64_t goldLoot(int goldBase, int share, int moneyMultiplier) {
    // The division truncates before the multiplier applies: 15 at 50 per cent gives 7, then 14
    // when doubled.
    return std::int64_t{goldBase} * share / 100 * moneyMultiplier;
}

int lifeLoot(int lifeBase, int share) {
    return lifeBase * share / 100;
}

} // namespace isles
