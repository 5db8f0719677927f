/*
 * Checks the arithmetic behind the skills on plain numbers, without a fight or a clock.
 * `startBoost` returns a record of what it added, and `endBoost` takes that amount off again,
 * which lets boosts overlap and end in any order.
 */
#include "allies/skill_rules.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

TEST(SkillRules, PercentRaisesRoundUpFromTheExactValue) {
    struct Case {
        double value;
        int percent;
        double raised;
    };
    // 31.5 becomes 32 and 3.75 becomes 4, but an exact 33 must not slip up to 34.
    for (const Case& each : {Case{30, 5, 32}, Case{30, 10, 33}, Case{3, 25, 4}, Case{30, 150, 75}, Case{0, 50, 0}})
        EXPECT_EQ(raisedByPercent(each.value, each.percent), each.raised) << each.value << " by " << each.percent;
}

TEST(SkillRules, RevengeGrowsAsHealthFalls) {
    EXPECT_EQ(revengefulDamage(30, 500, 500), 30);
    // The results fit 30 * (1 + 2 * share of health lost): half lost gives 60, all lost gives 90.
    EXPECT_EQ(revengefulDamage(30, 250, 500), 60);
    EXPECT_EQ(revengefulDamage(30, 100, 500), 78);
    EXPECT_EQ(revengefulDamage(30, 0, 500), 90);
}

TEST(SkillRules, VitalsStayWithinOneAndTheirMaximum) {
    EXPECT_EQ(refilled(450, 130, 500), 500);
    EXPECT_EQ(refilled(10, 75, 100), 85);
    EXPECT_EQ(drained(100, 150), 1);
    // The floor of 1 also lifts a value that was already below it.
    EXPECT_EQ(drained(0.5, 0), 1);
    EXPECT_EQ(drained(300, 150), 150);
}

TEST(SkillRules, BoostsEndingInAnyOrderLeaveTheStatAsIfNoneHadRun) {
    PlayerStat stat = basePlayerStat();
    stat[StatCode::crd] = 2.3;
    const StatBoost first = startBoost(stat, StatCode::crd, 5);
    // An amulet put on while the boost runs stays on after it.
    stat[StatCode::crd] += 0.4;
    const StatBoost second = startBoost(stat, StatCode::crd, 11);
    endBoost(stat, first);
    // The gains are 2.7 and, from 5.4 to 11, 5.6. Taking off the first leaves 8.3, and the second
    // 2.7, which is 2.3 plus the amulet's 0.4.
    EXPECT_DOUBLE_EQ(stat[StatCode::crd], 11 - 2.7);
    endBoost(stat, second);
    EXPECT_DOUBLE_EQ(stat[StatCode::crd], 2.7);
}

TEST(SkillRules, ABoostAloneIsUndoneToTheVeryValue) {
    PlayerStat stat = basePlayerStat();
    stat[StatCode::crd] = 2.3;
    endBoost(stat, startBoost(stat, StatCode::crd, 5));
    EXPECT_EQ(stat[StatCode::crd], 2.3);
}

} // namespace
} // namespace isles
