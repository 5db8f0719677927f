#pragma once

#include "battle/fight_hooks.h"

namespace isles {

/// The enemies' side of the fight, as the encounter calls on it.
class EnemyBehaviour final : public EnemyDriver {
public:
    void idleAni(Encounter& encounter, int slot) override;
    void moveEnemy(Encounter& encounter, int slot) override;
    void hitAni(Encounter& encounter, int slot) override;
    void dieAni(Encounter& encounter, int slot) override;
    void enemyEscape(Encounter& encounter, int slot) override;
    void spawnPower(Encounter& encounter) override;
    void spawnWeb(Encounter& encounter) override;
};

} // namespace isles
