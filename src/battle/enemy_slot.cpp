/*
 * Loads an enemy's catalogue values into its slot; health and escape count come from the stats
 * just copied.
 */
#include "battle/enemy_slot.h"

namespace isles {

void feedEnemyData(EnemySlot& slot, EnemyKey key) {
    slot.key = key;
    slot.type = enemyType(key.type);
    slot.stats = enemyStats(key);
    slot.enemyHP = slot.stats.enemyMaxHP;
    slot.enemyEscapeCount = slot.stats.enemyEscapeOdd;
}

} // namespace isles
