/*
 * Forwards the encounter's calls to the free functions that animate and steer the enemies, adding
 * no state of its own.
 */
#include "battle/enemy_driver.h"

#include "battle/enemy_animation.h"
#include "battle/enemy_behaviour.h"
#include "battle/specials.h"

namespace isles {

// The `isles::` qualifier is needed in each forwarder: inside the class the bare name finds the
// member, which would call itself without end.
void EnemyBehaviour::idleAni(Encounter& encounter, int slot) {
    isles::idleAni(encounter, slot);
}

void EnemyBehaviour::moveEnemy(Encounter& encounter, int slot) {
    isles::moveEnemy(encounter, slot);
}

void EnemyBehaviour::hitAni(Encounter& encounter, int slot) {
    isles::hitAni(encounter, slot);
}

void EnemyBehaviour::dieAni(Encounter& encounter, int slot) {
    isles::dieAni(encounter, slot);
}

void EnemyBehaviour::enemyEscape(Encounter& encounter, int slot) {
    isles::enemyEscape(encounter, slot);
}

void EnemyBehaviour::spawnPower(Encounter& encounter) {
    isles::spawnPower(encounter);
}

void EnemyBehaviour::spawnWeb(Encounter& encounter) {
    isles::spawnWeb(encounter);
}

} // namespace isles
