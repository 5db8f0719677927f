#pragma once

namespace isles {

class Encounter;

// The calls by which the encounter hands over to the enemies' behaviour and to the fight's end. Slots are 1 and 2.
// Whatever they start is made in the encounter's Scope (or its `specials`), so that the encounter's end ends it.

/// The enemies' own clocks and animations, and the special attacks.
class EnemyDriver {
public:
    virtual ~EnemyDriver() = default;

    /// Starts the idle cycle of a slot's new enemy (`idleAni1`).
    virtual void idleAni(Encounter& encounter, int slot) = 0;
    /// One behaviour step, which arms the next (`moveEnemy1`).
    virtual void moveEnemy(Encounter& encounter, int slot) = 0;
    /// The enemy flinches (`hitAni`).
    virtual void hitAni(Encounter& encounter, int slot) = 0;
    /// The enemy dies: a hit frame that stays, its frame loop stopped.
    virtual void dieAni(Encounter& encounter, int slot) = 0;
    /// The enemy's hits are used up: it counters or jumps away (`enemy1Escape`).
    virtual void enemyEscape(Encounter& encounter, int slot) = 0;
    /// A blocked "power" attack starts the power struggle.
    virtual void spawnPower(Encounter& encounter) = 0;
    /// An unblocked "web" attack catches the hero.
    virtual void spawnWeb(Encounter& encounter) = 0;
};

/// Victory and defeat.
class FightEnd {
public:
    virtual ~FightEnd() = default;

    /// 200 ms after the slot's health reached 0; called once per slot.
    virtual void enemyDie(Encounter& encounter, int slot) = 0;
    /// An enemy hit took the hero's health below 0.
    virtual void gameOver(Encounter& encounter) = 0;
};

} // namespace isles
