/*
 * Follows a won fight from the last blow to the chest, on a simulated clock. Killing every enemy
 * leads back to the travel page, then to a result screen where the hero and the party count up
 * their experience, and its OK button opens the way to the chest. The tests share the fixture's
 * hero, profile, allies and world, which must be set before the fight starts if they are to shape
 * it. Most checks depend on exact times after the last blow: 800 ms for the page and 1600 ms for
 * the result screen.
 */
#include "battle/fight_fixture.h"

namespace isles {
namespace {

using testing::ElementsAre;

struct VictoryTest : FightFixture {
    /// Starts a fight against enemies worth `gain` in all and slashes them down, with one blow each.
    Encounter& winFight(std::int64_t gain) {
        // Far above the enemies' health, so that a single slash kills whatever the level of the
        // hero.
        hero.playerStat[StatCode::dmg] = 100000;
        Encounter& encounter = startFight();
        engine.advance(100ms);
        // The experience is written into the living slots, numbered from 1, before any of them is
        // slashed. The division drops the remainder, so a gain of 5 shared by two enemies would
        // pay 4; pick gains that divide evenly.
        for (int number = 1; number <= encounter.enemyCount; ++number)
            encounter.slot(number).stats.enemyExp = static_cast<int>(gain) / encounter.enemyCount;
        for (int number = 1; number <= encounter.enemyCount; ++number)
            slash(number);
        // Use the reference only until the result screen opens, because battle.encounter is empty
        // by then.
        return encounter;
    }
};

// After the last blow the page is still the battle at 200 ms, free at 800 ms, and the result
// screen stands at 1600 ms. The experience is already saved when the screen opens, before the
// count on it has ended.
TEST_F(VictoryTest, AWonFightLeadsThroughTheResultScreenToTheChest) {
    const LiveCounts beforeTheFight = engine.liveCounts();
    winFight(40);
    engine.advance(200ms);
    EXPECT_EQ(currentPage, Page::battle);
    engine.advance(600ms);
    EXPECT_EQ(currentPage, Page::free);
    EXPECT_EQ(world.travel.alpha(), 1);
    EXPECT_FALSE(ending.resultScreen);

    engine.advance(800ms);
    ASSERT_TRUE(ending.resultScreen);
    EXPECT_FALSE(battle.encounter);
    EXPECT_TRUE(shows("Lv. 0"));
    EXPECT_TRUE(shows("Damage Taken: 0"));
    EXPECT_EQ(profile.playerExp(), 40);
    EXPECT_EQ(files.text("exp.data"), "40");

    const Node ok = ending.resultScreen->okButton;
    engine.advance(900ms);
    EXPECT_EQ(ok.alpha(), 0.2);
    // At 2500 ms the button is still dim and this press must do nothing. It brightens 100 ms
    // later, 1000 ms after the screen opened, and the same press then closes the screen.
    press(ok);
    EXPECT_TRUE(ending.resultScreen);
    engine.advance(100ms);
    EXPECT_TRUE(shows("EXP: 40/200"));
    EXPECT_EQ(ok.alpha(), 1);
    press(ok);
    engine.advance(300ms);
    EXPECT_FALSE(ending.resultScreen);
    ASSERT_TRUE(ending.chest);
    engine.advance(500ms);
    tap(ending.chest->image.bounds().centre());
    EXPECT_THAT(world.loot, ElementsAre(std::pair{DungeonCode{2, Tier::a}, LootMode::normal}));
    EXPECT_THAT(audio.calls, testing::Contains("play sounds/openchest1.ogg"));
    engine.advance(1000ms);
    // Compares with the counts taken before the fight, so anything the fight, the result screen or
    // the chest left alive shows up here.
    expectNothingLeftOfTheFight(beforeTheFight);
}

// One row of the level-step test: the experience before the fight, the gain, and what must be
// saved and shown. A gain is cut at every level threshold it reaches, and each cut is one step
// with its own save.
struct StepsCase {
    const char* name;
    std::int64_t startExp;
    std::int64_t gain;
    /// "exp.data" after each hero step, 1100 ms apart.
    std::vector<std::string> saves;
    int level;
    std::vector<std::string> healthLines;
    /// What the EXP line and the bar show once the count has ended.
    std::string expLine;
    // The share of the way from the current level's threshold to the next. At 1000 experience,
    // between 800 and 1800, that is 200 / 1000 = 0.2; exactly on a threshold it is 0, and at the
    // top level 1.
    double barShare;

    // GoogleTest finds this overload by argument lookup and prints the case's name in its messages
    // instead of the raw bytes.
    friend void PrintTo(const StepsCase& steps, std::ostream* out) { *out << steps.name; }
};

struct LevelStepsTest : VictoryTest, testing::WithParamInterface<StepsCase> {};

TEST_P(LevelStepsTest, TheHeroCountsLevelByLevelAndSavesEachStep) {
    const StepsCase& steps = GetParam();
    profile.setPlayerExp(steps.startExp);
    // The hero is built anew for the level that startExp gives, and before winFight, which raises
    // the damage of this very object.
    hero = Hero(profile.playerLevel());
    winFight(steps.gain);
    engine.advance(1600ms);
    ASSERT_TRUE(ending.resultScreen);
    const ResultScreen& screen = *ending.resultScreen;

    // The first save is there as soon as the screen opens, so only the later steps wait. From 0
    // with a gain of 1000 the saves read 200, 800 and 1000.
    for (std::size_t step = 0; step < steps.saves.size(); ++step) {
        if (step > 0)
            engine.advance(1100ms);
        EXPECT_EQ(files.text("exp.data"), steps.saves.at(step)) << "step " << step + 1;
    }
    // The OK becomes usable 1000 ms after the last step began, as its count and its bar end.
    engine.advance(950ms);
    EXPECT_EQ(screen.okButton.alpha(), 0.2);
    engine.advance(50ms);
    EXPECT_EQ(screen.okButton.alpha(), 1);

    EXPECT_EQ(profile.playerLevel(), steps.level);
    for (const std::string& line : steps.healthLines)
        EXPECT_TRUE(shows(line)) << line;
    EXPECT_TRUE(shows(steps.expLine));
    EXPECT_DOUBLE_EQ(screen.hero->barFill.xScale(), steps.barShare);
    // Only cases that gain a level list health lines; the others make no claim about the current
    // health.
    if (!steps.healthLines.empty()) {
        EXPECT_EQ(battle.state.currentHP, hero.playerStat[StatCode::mHP]) << "a level-up fills the health";
    }
}

// Level n begins at 200 * n * n: 200, 800, 1800, and 1960200 for level 99. Landing exactly on 200
// takes two steps that save the same number, the second starting the new level with nothing left
// to add. At level 99 there is no further threshold, so the rest of the gain goes in one step.
INSTANTIATE_TEST_SUITE_P(
    Gains, LevelStepsTest,
    testing::Values(
        StepsCase{"BelowTheNextLevel", 0, 150, {"150"}, 0, {}, "EXP: 150/200", 0.75},
        StepsCase{"AcrossTwoLevels",
                  0,
                  1000,
                  {"200", "800", "1000"},
                  2,
                  {"HP: 500 >>> 511", "HP: 511 >>> 522"},
                  "EXP: 1000/1800",
                  0.2},
        StepsCase{"ExactlyOnTheThreshold", 0, 200, {"200", "200"}, 1, {"HP: 500 >>> 511"}, "EXP: 200/800", 0},
        StepsCase{"AtTheTopLevel", 1960200, 500, {"1960700"}, 99, {}, "EXP: MAX", 1},
        StepsCase{"IntoTheTopLevel", 1920800, 50000, {"1960200", "1970800"}, 99, {"HP: 3649 >>> 3722"}, "EXP: MAX", 1}),
    [](const testing::TestParamInfo<StepsCase>& each) { return each.param.name; });

// Each ally receives the whole 1000, not a share, and counts it in steps cut at 100, 400 and 900.
// Slot 1 goes from 0 to 1000 and slot 3 from 50 to 1050, so only their last saves differ.
TEST_F(VictoryTest, EachAllyOfThePartyCountsTheSameGainAndFinishesAfterTheOk) {
    allies.party[1] = {.petIndex = 4, .petsExp = 0};
    allies.party[3] = {.petIndex = 10, .petsExp = 50};
    winFight(1000);
    engine.advance(1600ms);
    ASSERT_TRUE(ending.resultScreen);
    const ResultScreen& screen = *ending.resultScreen;
    // The screen's party counts from 0 and the allies' party from 1, so entry 1 here is slot 2,
    // the one left empty.
    EXPECT_FALSE(screen.party[1]->expText) << "an empty slot shows its circles alone";
    EXPECT_THAT(imageAlphas("images/outerMagicCircle.png"), testing::UnorderedElementsAre(1, 1, 0.3, 1));

    // The hero's three steps end at 3200 ms; the first ally's four at 4300 ms, after the OK.
    engine.advance(2200ms);
    EXPECT_TRUE(shows("Lv. 2"));
    engine.advance(1000ms);
    // Pressed 3200 ms after the screen opened, when the hero is done but the first ally's fourth
    // step is still to come. That step must be saved although the screen closes.
    press(screen.okButton);
    engine.advance(300ms);
    EXPECT_FALSE(ending.resultScreen);
    engine.advance(2000ms);
    EXPECT_THAT(allies.saved[1], ElementsAre(100, 400, 900, 1000));
    EXPECT_THAT(allies.saved[3], ElementsAre(100, 400, 900, 1050));
    EXPECT_FALSE(allies.saved.contains(2));
}

// With the boss flag this dungeon brings two enemies. The first death is given 2000 ms, longer
// than the 1600 ms a won fight needs to reach the result screen, so staying on the battle page
// shows that one death is not enough.
TEST_F(VictoryTest, TwoEnemiesEndTheFightOnlyWhenBothAreDead) {
    world.dungeon = DungeonCode{7, Tier::a};
    world.boss = true;
    Encounter& encounter = startFight();
    engine.advance(900ms);
    hero.playerStat[StatCode::dmg] = 100000;
    slash(2);
    engine.advance(2000ms);
    EXPECT_TRUE(encounter.slot(2).isDead());
    EXPECT_EQ(encounter.enemiesAlive, 1);
    EXPECT_EQ(currentPage, Page::battle);
    EXPECT_FALSE(ending.resultScreen);
    EXPECT_EQ(encounter.slot(2).enemySprite.alpha(), 0) << "the dead enemy has faded";

    slash(1);
    engine.advance(1600ms);
    EXPECT_EQ(currentPage, Page::free);
    ASSERT_TRUE(ending.resultScreen);
    EXPECT_THAT(enemies.dead, ElementsAre(2, 1));

    engine.advance(1000ms);
    press(ending.resultScreen->okButton);
    engine.advance(300ms);
    ASSERT_TRUE(ending.chest);
    engine.advance(500ms);
    EXPECT_THAT(imageAlphas("images/goldenChest.png"), ElementsAre(1));
    tap(ending.chest->image.bounds().centre());
    EXPECT_THAT(world.loot, ElementsAre(std::pair{DungeonCode{7, Tier::a}, LootMode::boss}));
}

// Two enemies stand here, so counting the same death twice would bring enemiesAlive to 0 and win
// the fight with slot 1 still alive. The list of deaths shows that the dying animation is started
// once as well.
TEST_F(VictoryTest, ASecondDeathOfOneSlotDoesNothing) {
    world.dungeon = DungeonCode{7, Tier::a};
    world.boss = true;
    Encounter& encounter = startFight();
    ending.enemyDie(encounter, 2);
    ending.enemyDie(encounter, 2);
    EXPECT_EQ(encounter.enemiesAlive, 1);
    EXPECT_THAT(enemies.dead, ElementsAre(2));
}

} // namespace
} // namespace isles
