/*
 * Checks the arithmetic of single blows: what an enemy or the hero loses, whether the sword stops
 * a marker, and how stamina falls and recovers. The spread and the critical draw are passed in as
 * arguments, so every expected value is exact and no fight has to be started. Enemy hits run
 * through a table of cases, while the other rules are checked call by call, largely on both sides
 * of a limit.
 */
#include "battle/damage_rules.h"

#include <gtest/gtest.h>

namespace isles {
namespace {

struct EnemyHitCase {
    double amount;
    DamageKind kind;
    int defence;
    SlashState slash;
    int spread;
    int criticalDraw;
    EnemyHit expected;
};

TEST(DamageToEnemy, SpreadsTakesDefenceAndStrikesCritically) {
    // Draws of 1 and 2 strike critically here and 50 does not. Doubling comes after defence: 30 -
    // 2 = 28 becomes 56, not 30 * 2 - 2 = 58. The spread is a percentage taken first: 91 per cent
    // of 30 is 27.3, less 2 is 25.3, which ends as 25.
    constexpr CriticalOdds odds{2, 2};
    const EnemyHitCase cases[] = {
        {30, DamageKind::normal, 2, SlashState::normal, 100, 50, {28, DamageKind::normal}},
        {30, DamageKind::normal, 2, SlashState::normal, 100, 2, {56, DamageKind::critical}},
        {30, DamageKind::normal, 2, SlashState::normal, 91, 50, {25, DamageKind::normal}},
        // A defence above the damage still lets 1 through, 2 when critical.
        {30, DamageKind::normal, 90, SlashState::normal, 110, 50, {1, DamageKind::normal}},
        {30, DamageKind::normal, 90, SlashState::normal, 110, 1, {2, DamageKind::critical}},
        // A "low" hit deals nothing and is never critical; while the hero's slashes are low, nothing is.
        {30, DamageKind::low, 2, SlashState::low, 100, 1, {0, DamageKind::low}},
        {30, DamageKind::normal, 2, SlashState::low, 100, 1, {28, DamageKind::normal}},
        // A won struggle is critical already, and may be multiplied again.
        {600, DamageKind::critical, 0, SlashState::normal, 100, 50, {600, DamageKind::critical}},
        {600, DamageKind::critical, 0, SlashState::normal, 100, 1, {1200, DamageKind::critical}},
        // A skill's huge multiple of a shot does not overflow.
        {999999.0 * 5000, DamageKind::normal, 0, SlashState::normal, 100, 50, {4999995000, DamageKind::normal}},
    };
    for (const EnemyHitCase& each : cases) {
        const EnemyHit hit =
            damageToEnemy(each.amount, each.kind, each.defence, odds, each.slash, each.spread, each.criticalDraw);
        EXPECT_DOUBLE_EQ(hit.amount, each.expected.amount) << each.amount << " against " << each.defence;
        EXPECT_EQ(hit.kind, each.expected.kind) << each.amount << " against " << each.defence;
    }
}

TEST(DamageToHero, TakesDefenceButNeverFallsToNothing) {
    EXPECT_DOUBLE_EQ(damageToHero(100, 3, 100), 97);
    EXPECT_DOUBLE_EQ(damageToHero(100, 3, 90), 87);
    // A remainder above 0 stays as it is, even below 1; a remainder of 0 or less becomes 1.
    EXPECT_DOUBLE_EQ(damageToHero(3.5, 3, 100), 0.5);
    EXPECT_DOUBLE_EQ(damageToHero(3, 3, 100), 1);
    EXPECT_DOUBLE_EQ(damageToHero(1, 30, 110), 1);
}

TEST(BlockTest, TheSwordsBoxWidenedByTheRadiusUnderTwoFingers) {
    constexpr Point hand{300, 200};
    // The box is 290 x 16 centred at (240, 200).
    EXPECT_TRUE(isBlocked({240, 200}, 25, hand, 2));
    // Half the box's width plus the radius is 145 + 25 = 170, and a marker exactly that far off is
    // not blocked. Radius 50 reaches 195, and vertically radius 25 reaches 8 + 25 = 33.
    EXPECT_TRUE(isBlocked({240 + 169.9, 200}, 25, hand, 2));
    EXPECT_FALSE(isBlocked({240 + 170, 200}, 25, hand, 2));
    EXPECT_FALSE(isBlocked({240 - 195, 200}, 50, hand, 2));
    EXPECT_TRUE(isBlocked({240 - 194, 200}, 50, hand, 2));
    EXPECT_TRUE(isBlocked({240, 232.9}, 25, hand, 3));
    EXPECT_FALSE(isBlocked({240, 233}, 25, hand, 2));
    EXPECT_FALSE(isBlocked({240, 200}, 25, hand, 1));
}

TEST(Stamina, ASlashNeverLeavesLessThanALittle) {
    EXPECT_DOUBLE_EQ(staminaAfterSlash(15, 10), 5);
    EXPECT_DOUBLE_EQ(staminaAfterSlash(10, 10), 0);
    // The 0.01 stands in where the cost exceeds what is left; spending exactly everything gives a
    // true 0.
    EXPECT_DOUBLE_EQ(staminaAfterSlash(5, 10), 0.01);
    EXPECT_DOUBLE_EQ(staminaAfterSlash(5, 0), 5);
    EXPECT_DOUBLE_EQ(recovered(99.8, 0.5, 100), 100);
    EXPECT_DOUBLE_EQ(recovered(50, 0.5, 100), 50.5);
}

} // namespace
} // namespace isles
