/*
 * Checks how an ally's gained experience is split into steps, one for each level it passes
 * through, and how the steps reach the save file, the callback and the result screen. Level n
 * starts at 100 * n * n, so the thresholds met first are 100, 400 and 900.
 */
#include "ally_fight_fixture.h"

namespace isles {
namespace {

using testing::ElementsAre;

// `level` and `from` describe the ally as the step starts, while `total` is where the whole gain
// ends, not the step.
MATCHER_P4(IsStep, level, from, total, levelUp, "") {
    return arg.level == level && arg.from == from && arg.total == total && arg.levelUp == levelUp;
}

struct PartyExp : AllyFight {
    /// Sets out, and brings the first enemy down at once for `experience`, up to the opening of the result screen.
    void winAFightWorth(double experience) {
        startRun();
        Encounter& encounter = startFight();
        encounter.slot(1).stats.enemyExp = experience;
        encounter.assignDamage(2e9, DamageKind::normal, 1);
        engine.advance(1700ms);
    }
    // The callback keeps a reference, so `steps` has to live for as long as steps may still come.
    std::function<void(const ExpStep&)> recordInto(std::vector<ExpStep>& steps) {
        return [&steps](const ExpStep& step) { steps.push_back(step); };
    }
};

TEST_F(PartyExp, EachStepIsToldAsItStartsAndSaved) {
    join(1, 1);
    std::vector<ExpStep> steps;
    // 1 + 450 = 451, reached in three steps: 1 to 100, 100 to 400, and 400 to 451, which falls
    // short of 900 and so brings no level.
    allies.addPetExp(1, 450, recordInto(steps));
    EXPECT_THAT(steps, ElementsAre(IsStep(0, 1, 451, true)));
    // The end of a step is saved when the step starts, before any time has passed.
    EXPECT_EQ(files.text("petsExp4.data"), "100");
    engine.advance(2200ms);
    EXPECT_THAT(steps, ElementsAre(IsStep(0, 1, 451, true), IsStep(1, 100, 451, true), IsStep(2, 400, 451, false)));
    EXPECT_EQ(files.text("petsExp4.data"), "451");
    EXPECT_EQ(allies.partyMember(1)->petsExp, 451);
    engine.advance(5s);
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(PartyExp, AGainThatJoinsOneStillSteppingCountsBothAndIsShownToItsOwnScreen) {
    join(1, 1);
    std::vector<ExpStep> first;
    std::vector<ExpStep> second;
    allies.addPetExp(1, 450, recordInto(first));
    engine.advance(500ms);
    // The first step is still running, so the new total is 451 + 100 = 551, and the steps from
    // here on go to the second callback alone.
    allies.addPetExp(1, 100, recordInto(second));
    engine.advance(1700ms);
    EXPECT_THAT(first, ElementsAre(IsStep(0, 1, 451, true)));
    EXPECT_THAT(second, ElementsAre(IsStep(1, 100, 551, true), IsStep(2, 400, 551, false)));
    EXPECT_EQ(party.entry(petIndex(1)).petsExp, 551);
}

TEST_F(PartyExp, AnAllyAtTheTopLevelGainsNothing) {
    join(1, 1, 99);
    const auto saved = files.text("petsExp4.data");
    std::vector<ExpStep> steps;
    allies.addPetExp(1, 5000, recordInto(steps));
    engine.advance(3s);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(files.text("petsExp4.data"), saved);
}

TEST_F(PartyExp, AWonFightShowsTheAllysClimbOnTheResultScreen) {
    join(2, 1);
    winAFightWorth(450);
    ASSERT_TRUE(ending.resultScreen);
    // The screen has just opened and the first step has started, so the ally already counts 100
    // while the climb is yet to be shown.
    EXPECT_EQ(allies.partyMember(2)->petsExp, 100);
    engine.advance(5s);
    EXPECT_EQ(allies.partyMember(2)->petsExp, 451);
    EXPECT_TRUE(shows("EXP: 451/900"));
}

/// Already at the top level, or climbing into it in this fight: no step comes at the top level itself.
struct TopLevelTest : PartyExp, testing::WithParamInterface<int> {};

TEST_P(TopLevelTest, AnAllyAtTheTopLevelShowsItWithAFullBarOnTheResultScreen) {
    // From level 98 the ally has 960400, and 50000 more takes it past the 980100 of level 99.
    join(3, 1, GetParam());
    winAFightWorth(50000);
    ASSERT_TRUE(ending.resultScreen);
    engine.advance(3s);
    EXPECT_TRUE(shows("EXP: MAX"));
    EXPECT_TRUE(shows("Lv. 99"));
    EXPECT_EQ(ending.resultScreen->party[2]->barFill.xScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, TopLevelTest, testing::Values(99, 98), [](const testing::TestParamInfo<int>& each) {
    return each.param == 99 ? "AtTheTop" : "IntoTheTop";
});

} // namespace
} // namespace isles
