#pragma once

#include "engine/geometry.h"
#include "engine/time.h"
#include "profile/hero.h"

#include <array>
#include <chrono>
#include <deque>
#include <vector>

namespace isles {

/// `enemyState`: only a "front" enemy can be slashed; ally shots hit any but a dead one.
enum class EnemyState { back, front, countering, dead };

/// The kind of a hit on an enemy. A "low" hit was made with too little stamina and deals nothing.
enum class DamageKind { normal, low, critical };

/// `slashState`: "low" while the last counted slash left less stamina than it costs.
enum class SlashState { normal, low };

/// `playerState`: the swipe input heeds touches only while it is "normal".
enum class PlayerState { normal, powering, webbed };

/// What an enemy attack does besides its damage, as `decideHit` is told.
enum class AttackKind { plain, web, power };

/// The enemies' frame times; the allies' slow skill doubles them while it runs.
struct EnemyFrameTimes {
    Duration enemyIdleFrameTime = 500ms;
    Duration enemyAttackFrameTime = 100ms;
    Duration enemyHitFrameTime = 300ms;
};

/// A finger that is down during a fight, in the order the fingers came down.
struct TrackedFinger {
    int id = 0;
    Point position;
};

/// What the swipe input remembers between samples.
struct SlashInput {
    /// Newest first, at most `maxTrailPoints`.
    std::deque<Point> slashTrail;
    /// `canSlash` is true from this moment on.
    Duration slashAllowedAt{};
    /// `touchCount`: fingers down, never below 0. A guard of the mouse or the keyboard is two fingers.
    int touchCount = 0;
    std::vector<TrackedFinger> fingers;

    /// A lift that the input did not hear must not leave a finger or a trail behind.
    void forgetFingers() {
        slashTrail.clear();
        fingers.clear();
        touchCount = 0;
    }
};

/// The fight's values that last the whole game, from one encounter to the next: the hero's vitals, the input, the
/// factors that the allies' skills change, and the frame counters that survive an interruption.
struct FightState {
    explicit FightState(Hero& hero) : currentHP(hero.currentHP), currentStamina(hero.currentStamina) {}

    /// The hero's vitals, which the profile keeps from one fight and one run to the next.
    double& currentHP;
    double& currentStamina;
    /// 0 while the allies' unlimited-stamina skill runs.
    double staminaCost = 10;
    /// 0 while the hero is invincible.
    double damageTakenFactor = 1;
    /// `enemySlowFactor`: 2 while the allies' slow skill runs; every enemy timing is multiplied by it when it is
    /// scheduled.
    int enemySlowFactor = 1;
    EnemyFrameTimes frameTimes;
    PlayerState playerState = PlayerState::normal;
    SlashState slashState = SlashState::normal;
    SlashInput input;
    /// `enemyAttackFrame` per slot: an attack cut short goes on from where it stopped, in this fight or the next.
    std::array<int, 2> enemyAttackFrame{1, 1};
    /// The sword's strike frame to show next, 1 to 6.
    int strikeFrame = 1;
    /// The damage the hero took in this fight, rounded up hit by hit.
    double damageTaken = 0;
    /// `battleTime`: the wall clock when the fight started and when it ended.
    std::chrono::seconds battleStartTime{};
    std::chrono::seconds battleEndTime{};

    /// An enemy timing as it is scheduled now.
    Duration slowed(Duration time) const { return time * enemySlowFactor; }
};

} // namespace isles
