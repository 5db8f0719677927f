#pragma once

#include "battle/encounter.h"
#include "battle/fight_hooks.h"

#include <vector>

namespace isles {

/// Enemies that step to the front at once and, when told to, hit the hero at a fixed place every half second.
struct StrikingEnemies final : EnemyDriver {
    void idleAni(Encounter& /*encounter*/, int /*slot*/) override {}
    void moveEnemy(Encounter& encounter, int slot) override {
        encounter.slot(slot).enemyState = EnemyState::front;
        encounter.slot(slot).enemyMoveTimer = encounter.life().after(500ms, [this, &encounter, slot] {
            if (attacking)
                encounter.decideHit(attackPoint, 25, AttackKind::plain);
            moveEnemy(encounter, slot);
        });
    }
    void hitAni(Encounter& /*encounter*/, int /*slot*/) override {}
    void dieAni(Encounter& /*encounter*/, int slot) override { dead.push_back(slot); }
    void enemyEscape(Encounter& /*encounter*/, int /*slot*/) override {}
    void spawnPower(Encounter& /*encounter*/) override {}
    void spawnWeb(Encounter& /*encounter*/) override {}

    bool attacking = false;
    Point attackPoint{240, 120};
    std::vector<int> dead;
};

} // namespace isles
