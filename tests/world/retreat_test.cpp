/*
 * Leaves a run from many different moments and checks that the town comes back whole, with nothing
 * of the run left on the stage or in the timers. A table of moments drives the main test: each
 * entry brings a new game to its state, the game retreats, and live counts taken before the run
 * are compared with those some seconds after it. Single tests then cover the question itself, the
 * wait for experience, an open loot card and a lost fight.
 */
#include "world/run_fixture.h"

namespace isles {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr DungeonCode firstDungeon{1, Tier::a};
constexpr DungeonCode fifthDungeon{5, Tier::a};

// A state in which something is still waiting to happen. `reach` is called just after the run has
// started in `dungeon`, and must leave the run alive, because the test reads its gold next.
struct PendingMoment {
    const char* name;
    DungeonCode dungeon;
    std::function<void(RunGame&)> reach;
};

// Boss mode makes the chest hold an item, so a card opens whatever the random numbers are.
void forceItem(RunGame& game) {
    game.travel.generateRandomItem(game.travel.currentDungeon(), LootMode::boss);
}

const std::vector<PendingMoment>& pendingMoments() {
    static const std::vector<PendingMoment> moments{
        {"the first arrow", fifthDungeon, [](RunGame&) {}},
        {"the walk to an encounter", fifthDungeon,
         [](RunGame& game) {
             game.tap(RunGame::arrowAt);
             game.engine.advance(1000ms);
         }},
        {"the boss step", fifthDungeon,
         [](RunGame& game) {
             // One step short of the end, so the next arrow tap leads to the boss without walking
             // the whole dungeon.
             game.run().travelProgress = game.run().dungeon.length - 1;
             game.tap(RunGame::arrowAt);
             game.engine.advance(1500ms);
         }},
        {"a Fight button with the first dungeon's picture", firstDungeon,
         [](RunGame& game) { game.stepToEncounter(); }},
        {"a Fight button", fifthDungeon, [](RunGame& game) { game.stepToEncounter(); }},
        {"a waiting chest", fifthDungeon,
         [](RunGame& game) {
             game.stepToEncounter();
             game.winFight();
             game.toChest();
         }},
        {"a loot card", fifthDungeon,
         [](RunGame& game) {
             game.stepToEncounter();
             game.winFight();
             game.toChest();
             game.engine.advance(500ms);
             forceItem(game);
             game.engine.advance(2500ms);
         }},
        {"the inventory page", fifthDungeon,
         [](RunGame& game) {
             game.tap(RunGame::playerStatAt);
             // A failed ASSERT in here leaves the lambda alone; the calling test is marked as
             // failed but runs on.
             ASSERT_TRUE(game.neighbours.page);
         }},
        {"the arrow after the boss's loot", fifthDungeon,
         [](RunGame& game) {
             game.run().travelProgress = game.run().dungeon.length - 1;
             game.playStep();
             ASSERT_TRUE(game.run().isBossBattle);
         }},
    };
    return moments;
}

TEST(RetreatAtEachMoment, BanksTheGoldAndLeavesAWorkingTownWithNothingOfTheRun) {
    for (const PendingMoment& moment : pendingMoments()) {
        SCOPED_TRACE(moment.name);
        RunGame game;
        // Counted before the run starts, as the measure for what may still be alive in town
        // afterwards.
        const LiveCounts inTown = game.engine.liveCounts();
        const std::int64_t money = game.progress.profile.money();
        game.startRun(moment.dungeon);
        moment.reach(game);
        // Read before the retreat, since the run that holds the gold is gone after it.
        const std::int64_t gold = game.run().battleMoney;
        game.retreat();

        ASSERT_FALSE(game.travel.run);
        EXPECT_EQ(game.currentPage, Page::free);
        EXPECT_THAT(game.neighbours.pagesAtTownBuilding, Each(Page::free));
        // Needed beside the check above, because Each() also accepts an empty list.
        EXPECT_EQ(game.neighbours.pagesAtTownBuilding.size(), 2U);
        EXPECT_EQ(game.progress.profile.money(), money + gold);
        EXPECT_EQ(game.files.text("money.data"), std::to_string(money + gold));
        EXPECT_FALSE(game.progress.dungeons.dungeonConquered(moment.dungeon));
        EXPECT_FALSE(game.battle.encounter);
        EXPECT_FALSE(game.battle.hud);
        EXPECT_FALSE(game.ending.chest);
        EXPECT_FALSE(game.engine.touches.isMultitouch());
        EXPECT_EQ(game.travel.currentDungeon(), (DungeonCode{0, Tier::a}));
        // Long enough for a delayed step of the old run to show itself, as a stray arrow or as a
        // count that differs.
        game.engine.advance(5000ms);
        EXPECT_EQ(game.engine.liveCounts(), inTown);
        EXPECT_EQ(game.imagesShown("images/tutorial.png"), 0);
        EXPECT_EQ(game.imagesShown("images/frontArrow.png"), 0);

        // The town works: the next run walks as the first did.
        game.startRun(fifthDungeon);
        game.playStep();
        EXPECT_GE(game.run().travelProgress, 1);
        EXPECT_EQ(game.imagesShown("images/frontArrow.png"), 1);
    }
}

struct RetreatTest : RunFixture {};

TEST_F(RetreatTest, NoKeepsTheRunAsItWas) {
    startRun(fifthDungeon);
    tap(retreatAt);
    EXPECT_EQ(run().retreatIcon.alpha(), 0.3);
    engine.advance(300ms);
    EXPECT_TRUE(shows("Retreat to town?"));
    tap(RetreatConfirmation::noAt);
    // No has already answered the question, so OK at the same instant must do nothing.
    tap(RetreatConfirmation::okAt);
    engine.advance(300ms);
    EXPECT_FALSE(run().confirmation);
    EXPECT_EQ(run().retreatIcon.alpha(), 1);
    // Had the OK been taken, the return to town would have come within this time.
    engine.advance(3000ms);
    EXPECT_TRUE(travel.run);
    stepToEncounter();
    EXPECT_TRUE(battle.encounter);
}

TEST_F(RetreatTest, TheQuestionHoldsEverythingBeneathIt) {
    startRun(fifthDungeon);
    stepToEncounter();
    tap(retreatAt);
    engine.advance(300ms);
    // This spot holds the Fight button. The same tap starts the battle once the question is
    // closed, so it is the question that stops it here.
    tap(stageCentre);
    tap(playerStatAt);
    EXPECT_EQ(currentPage, Page::free);
    EXPECT_FALSE(neighbours.page);
    tap(RetreatConfirmation::noAt);
    engine.advance(300ms);
    tap(stageCentre);
    EXPECT_EQ(currentPage, Page::battle);
}

TEST_F(RetreatTest, WaitsForAWonFightsExperienceToBeCounted) {
    startRun(fifthDungeon);
    stepToEncounter();
    battle.encounter->slot(1).stats.enemyExp = 5000;
    // An encounter has one or two enemies. Giving the second none keeps the total at exactly 5000.
    if (battle.encounter->enemyCount == 2)
        battle.encounter->slot(2).stats.enemyExp = 0;
    winFight();
    // Six seconds of taps on Retreat, none of which may bring up the question while the fight's
    // experience is being counted.
    for (int wait = 0; wait < 60; ++wait) {
        tap(retreatAt);
        EXPECT_FALSE(run().confirmation);
        engine.advance(100ms);
    }
    const std::int64_t counted = progress.profile.playerExp();
    EXPECT_EQ(counted, 5000);
    // From the chest on, retreat is allowed again, and it must neither add to nor take from the
    // experience counted.
    toChest();
    retreat();
    EXPECT_FALSE(travel.run);
    EXPECT_EQ(progress.profile.playerExp(), counted);
    EXPECT_EQ(progress.profile.playerLevel(), 5);
}

TEST_F(RetreatTest, ALootCardOpenAtTheRetreatBringsNoArrowIntoTown) {
    startRun(fifthDungeon);
    forceItem(*this);
    engine.advance(2600ms);
    tap(retreatAt);
    engine.advance(300ms);
    tap(RetreatConfirmation::okAt);
    engine.advance(300ms);
    // The card goes before the run does: run() can still be asked here. Its item is dropped, so
    // slot 1 is still empty at the end.
    EXPECT_FALSE(run().lootCard);
    engine.advance(Run::townReturnAfter + 1000ms);
    EXPECT_EQ(imagesShown("images/frontArrow.png"), 0);
    EXPECT_EQ(progress.items.findEmptySlot(), ItemSlotKey::bag(1));
}

TEST_F(RetreatTest, LeavingALostFightLosesTheGoldAndLeavesNothingOfTheRun) {
    const LiveCounts inTown = engine.liveCounts();
    const std::int64_t money = progress.profile.money();
    startRun(fifthDungeon);
    random.tell({1, 150});
    travel.generateRandomItem(fifthDungeon, LootMode::normal);
    engine.advance(1000ms);
    // The gold has to be in the purse first, or the unchanged money below would prove nothing.
    ASSERT_EQ(run().battleMoney, 22);
    stepToEncounter();
    progress.hero.currentHP = 1;
    enemies.attacking = true;
    tap(stageCentre, 5);
    // Waits for the defeat in steps of 100ms, but for five seconds at most, so a fight that isn't
    // lost fails the test instead of hanging it.
    for (int wait = 0; wait < 50 && !ending.defeatDialog; ++wait)
        engine.advance(100ms);
    ASSERT_TRUE(ending.defeatDialog);
    engine.advance(1000ms);
    press(ending.defeatDialog->leaveButton);
    engine.advance(300ms + 2000ms);

    EXPECT_FALSE(travel.run);
    EXPECT_EQ(progress.profile.money(), money);
    EXPECT_THAT(neighbours.pagesAtTownBuilding, ElementsAre(Page::free, Page::free));
    EXPECT_FALSE(engine.touches.isMultitouch());
    engine.advance(5000ms);
    EXPECT_EQ(engine.liveCounts(), inTown);
}

} // namespace
} // namespace isles
