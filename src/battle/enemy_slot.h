#pragma once

#include "battle/fight_state.h"
#include "catalogue/enemies.h"
#include "engine/node.h"
#include "engine/task.h"

#include <array>

namespace isles {

/// One enemy of an encounter in battle slot 1 or 2: its catalogue values, copied by `feedEnemyData`, and what the
/// fight makes of it.
struct EnemySlot {
    EnemyKey key;
    EnemyType type{};
    EnemyStats stats{};
    /// `enemyHP`. Fractional, so that no amount of damage can overflow it; a dead enemy's may fall below 0.
    double enemyHP = 0;
    /// Counted hits left before the enemy escapes or counters.
    int enemyEscapeCount = 0;
    EnemyState enemyState = EnemyState::back;
    /// Set while a swipe has hit the enemy; a later fast sample releases it.
    bool enemyHitLatch = false;
    /// The hit box's focus mark: set and cleared with the latch, it outlasts the finger's lift.
    bool hitFocusMark = false;
    /// Set once the enemy's death is scheduled, so that it is scheduled once.
    bool dying = false;

    Task enemyMoveTimer;
    Task enemyAniTimer;

    /// `enemySprite`: the enemy's group, whose position is the point of its feet.
    Node enemySprite;
    Node enemyShadow;
    Node enemyHPBarBack;
    Node enemyHPBar;
    Node enemyLabel;
    std::array<Node, 3> enemyIdle;
    Node enemyMoveFrame;
    std::array<Node, 2> enemyHitFrames;
    std::array<Node, 4> enemyAttackFrames;
    /// `enemyPhysics`: the touchable hit box on the stage, kept on the enemy's feet by the tick.
    Node enemyPhysics;

    bool isDead() const { return enemyState == EnemyState::dead; }
    /// Its foot point.
    Point feet() const { return enemySprite.position(); }
    double healthShare() const { return enemyHP / stats.enemyMaxHP; }
};

/// Copies the catalogue's values for `key` into `slot`, at full health, with its escape count full.
void feedEnemyData(EnemySlot& slot, EnemyKey key);

} // namespace isles
