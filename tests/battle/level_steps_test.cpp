/*
 * Checks how an experience gain is cut into steps, one for each level on the way, and how a step
 * becomes bar shares and counted text.
 */
#include "battle/level_steps.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

TEST(LevelSteps, ACountStopsAtEachThresholdOnItsWayToTheTotal) {
    const std::vector<ExpStep> steps = expSteps(allyCurve, 1, 150, 1000);
    ASSERT_EQ(steps.size(), 3U);
    // The count runs from 150 to 400, then to 900, and the last step ends at 1000 without a new
    // level.
    EXPECT_EQ(steps[0].reached(allyCurve), 400);
    EXPECT_EQ(steps[1].from, 400);
    EXPECT_EQ(steps[1].reached(allyCurve), 900);
    EXPECT_FALSE(steps[2].levelUp);
    EXPECT_EQ(steps[2].level, 3);
    EXPECT_EQ(steps[2].reached(allyCurve), 1000);
}

TEST(LevelSteps, TheTopLevelKeepsTheWholeGainWithAFullBar) {
    const ExpStep top = expStep(heroCurve, 99, 1960200, 1970000);
    EXPECT_FALSE(top.levelUp);
    EXPECT_EQ(top.reached(heroCurve), 1970000);
    // No level follows 99, so the bar is full at both ends of the step.
    EXPECT_EQ(startShare(heroCurve, top), 1);
    EXPECT_EQ(endShare(heroCurve, top), 1);
    EXPECT_EQ(expLine(heroCurve, 99, 1970000), "EXP: MAX");
    EXPECT_EQ(expStep(allyCurve, 99, 980100, 990000).reached(allyCurve), 990000);
}

TEST(LevelSteps, TheCountShowsTenthsOfTheWayAsTheyFall) {
    const ExpStep step = expStep(heroCurve, 0, 0, 15);
    // Ten ticks cover 0 to 15, so each adds 1.5.
    EXPECT_EQ(expLine(heroCurve, step.levelAfter(), tickValue(step, 1)), "EXP: 1.5/200");
    EXPECT_EQ(expLine(heroCurve, step.levelAfter(), tickValue(step, 2)), "EXP: 3/200");
    EXPECT_EQ(tickValue(step, 10), 15);
    // An empty bar starts from 0.01 instead of 0.
    EXPECT_DOUBLE_EQ(startShare(heroCurve, step), 0.01 / 200);
    EXPECT_DOUBLE_EQ(endShare(heroCurve, step), 15.0 / 200);
}

} // namespace
} // namespace isles
