#pragma once

#include "catalogue/codes.h"
#include "engine/time.h"

#include <optional>
#include <string_view>

namespace isles {

inline constexpr int enemyTypeCount = 30;
inline constexpr int enemyMaxLevel = 99;

/// How an enemy fights: the ordinary kinds share one behaviour with branches, the boss kinds have patterns of their
/// own.
enum class AttackType {
    both,
    both2,
    both3,
    melee,
    charge,
    championCharger,
    spider,
    championSpider,
    banditBoss,
    samuraiBoss,
    spiderBoss,
    geishaBoss,
    sumoBoss,
};

/// "both 2", "champion charger", "sumoBoss" and the like.
std::string_view attackTypeText(AttackType type);

/// What an enemy type is, whatever its level.
struct EnemyType {
    /// Stem of the frame images ("images/" + name + "Idle1.png" and so on).
    std::string_view enemyName;
    std::string_view enemyDisplayName;
    /// The touch rectangle that takes the slashes; it keeps this size whatever the sprite's scale.
    int enemyPhyW;
    int enemyPhyH;
    int enemyImgW;
    int enemyImgH;
    /// Scale while standing in front of the hero; far away it is 0.65 times this.
    double enemyScaleCorrect;
    AttackType enemyAttackType;
    /// Stem of the projectile image; empty for the types that shoot nothing.
    std::optional<std::string_view> enemyBulletFileName;
};

/// What an enemy type is at one level. The larger a time, the slower the enemy.
struct EnemyStats {
    /// Taken off each hit it receives.
    int enemyDef;
    int enemyMaxHP;
    /// Before the hero's defence is taken off; fractional for some bosses.
    double enemyDmg;
    /// Base of the pause between two behaviour steps.
    Duration enemyMovingSpeed;
    /// Base of the attack timings.
    Duration enemyAttackSpeed;
    /// One jump forward, back or sideways.
    Duration enemyJumpingSpeed;
    /// Counted hits between two steps after which the enemy counters or jumps away.
    int enemyEscapeOdd;
    /// Per cent chance that such a reaction is a counter-attack.
    int enemyCounteringOdd;
    int enemyExp;

    friend bool operator==(const EnemyStats&, const EnemyStats&) = default;
};

/// Every type 1 to 30 has a record; another type throws std::out_of_range.
const EnemyType& enemyType(int type);

/// Every key that EnemyKey::parse gives has a row: types 1 to 30 at levels 1 to 99. Another throws std::out_of_range.
EnemyStats enemyStats(EnemyKey key);

} // namespace isles
