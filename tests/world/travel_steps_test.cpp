/*
 * Tests a run through its dungeon, from the pure step arithmetic to whole steps with walk, fight,
 * chest and loot. The arithmetic tests call free functions; the others play a RunGame, where a tap
 * on the arrow advances travelProgress and the virtual clock then brings the encounter. The waits
 * build on each other, so a changed duration in the walk shifts the checks after it. A run begins
 * at 0.01, and reaching the dungeon's length turns the next fight into the boss's.
 */
#include "world/run_fixture.h"

namespace isles {
namespace {

constexpr DungeonCode firstDungeon{1, Tier::a};
constexpr DungeonCode fifthDungeon{5, Tier::a};

TEST(StepProgress, AddsOneOrTwoAndStopsAtTheEnd) {
    // The second argument is the roll: 1 and 8 add one step, 9 and 10 add two, and the sum is
    // capped at the length, so 2.01 + 1 gives 3.
    EXPECT_EQ(stepProgress(0.01, 1, 3), 1.01);
    EXPECT_EQ(stepProgress(0.01, 8, 3), 1.01);
    EXPECT_EQ(stepProgress(0.01, 9, 3), 2.01);
    EXPECT_EQ(stepProgress(2.01, 1, 3), 3);
    EXPECT_EQ(stepProgress(2, 10, 3), 3);
    EXPECT_EQ(stepProgress(3, 1, 3), 3);
}

TEST(ProgressText, IsTheWholeShareWalked) {
    EXPECT_EQ(progressText(0.01, 2), "0%");
    // Cut down, not rounded: 1.01 of 3 is 33.67 percent and shows as 33%.
    EXPECT_EQ(progressText(1.01, 3), "33%");
    EXPECT_EQ(progressText(2.01, 3), "67%");
    EXPECT_EQ(progressText(3, 3), "100%");
}

TEST(TiersOpenedBy, EachTierOpensTheNextAndTheNextDungeonsFirst) {
    using Codes = std::vector<DungeonCode>;
    EXPECT_EQ(tiersOpenedBy({12, Tier::a}), (Codes{{12, Tier::b}, {13, Tier::a}}));
    EXPECT_EQ(tiersOpenedBy({12, Tier::b}), (Codes{{12, Tier::c}, {13, Tier::a}}));
    // Tier c has no tier after it, so just the next dungeon is left.
    EXPECT_EQ(tiersOpenedBy({12, Tier::c}), (Codes{{13, Tier::a}}));
    EXPECT_EQ(tiersOpenedBy({60, Tier::a}), (Codes{{60, Tier::b}, {61, Tier::a}}));
}

struct TravelStepsTest : RunFixture {
    /// The walk pictures on top of the dungeon's own background.
    int walkPictures() const {
        // The background uses the same image file, hence the one taken off.
        return imagesShown("images/bg" + std::to_string(travel.run->dungeon.landscape) + ".png") - 1;
    }
};

TEST_F(TravelStepsTest, AnArrowAnswersOnceItHasFadedInAndCarriesOneStep) {
    travel.startTravel(fifthDungeon);
    engine.advance(900ms);
    // The scene is still coming up: the arrow cannot be seen, and takes no step.
    tap(arrowAt);
    EXPECT_EQ(run().travelProgress, 0.01);
    engine.advance(2000ms);
    // Fixes the next roll at 9, a double step: 0.01 + 2 = 2.01, which is 67% of a length of 3.
    random.tell({9});
    tap(arrowAt);
    EXPECT_EQ(run().travelProgress, 2.01);
    EXPECT_TRUE(shows("67%"));
    EXPECT_EQ(timesPlayed(SoundBank::footstepSound), 1);
    // Neither a tap at once nor one 400 ms into the walk may add a step or a footstep.
    tap(arrowAt);
    engine.advance(400ms);
    tap(arrowAt);
    EXPECT_EQ(run().travelProgress, 2.01);
    EXPECT_EQ(timesPlayed(SoundBank::footstepSound), 1);
    engine.advance(1600ms);
    EXPECT_TRUE(battle.encounter);
    EXPECT_EQ(imagesShown("images/frontArrow.png"), 0);
}

TEST_F(TravelStepsTest, TheWalkPictureIsGoneOnceItHasFaded) {
    startRun(fifthDungeon);
    tap(arrowAt);
    engine.advance(100ms);
    EXPECT_EQ(walkPictures(), 1);
    // 100 + 2499 ms is the last moment the picture is there; at 2600 ms it is gone.
    engine.advance(2499ms);
    EXPECT_EQ(walkPictures(), 1);
    engine.advance(1ms);
    EXPECT_EQ(walkPictures(), 0);
    // Brings the time since the tap to 3200 ms, the same as stepToEncounter() waits, so the fight
    // can be started.
    engine.advance(600ms);
    winFight();
    openChest();
    takeLoot();
    if (!run().isBossBattle)
        playStep();
    engine.advance(3000ms);
    EXPECT_EQ(walkPictures(), 0);
}

TEST_F(TravelStepsTest, TheArrowWaitsWhileAnotherPageIsOpen) {
    startRun(fifthDungeon);
    tap(playerStatAt);
    ASSERT_EQ(currentPage, Page::inventory);
    tap(playerStatAt);
    // Set free by hand while the panel is still open, so that the panel alone has to keep the tap
    // from the arrow.
    currentPage = Page::free;
    tap(arrowAt);
    EXPECT_EQ(run().travelProgress, 0.01) << "the page lies over the arrow";
    neighbours.page.close();
    // Now the reverse: nothing covers the arrow, and the page value alone must hold back both the
    // arrow and the inventory.
    currentPage = Page::battle;
    tap(arrowAt);
    EXPECT_EQ(run().travelProgress, 0.01);
    tap(playerStatAt);
    EXPECT_FALSE(neighbours.page);
    currentPage = Page::free;
    tap(arrowAt);
    // The roll is not steered here, so the step may end at 1.01 or 2.01.
    EXPECT_GT(run().travelProgress, 1);
}

TEST(TravelSteps, OnlyTheFirstDungeonsArrowBobs) {
    for (const DungeonCode dungeon : {firstDungeon, fifthDungeon}) {
        // A new game for each dungeon, so no run inherits the other's arrow.
        RunGame game;
        game.startRun(dungeon);
        std::vector<double> heights;
        for (int sample = 0; sample < 12; ++sample) {
            heights.push_back(game.run().arrowGroup.bounds().centre().y);
            game.engine.advance(200ms);
        }
        const auto [low, high] = std::ranges::minmax(heights);
        EXPECT_EQ(high - low, dungeon == firstDungeon ? 5 : 0) << dungeon.text();
    }
}

TEST(TravelSteps, TheFirstDungeonsArrowLeavesUpwardsWhateverItsHintWasAbout) {
    // The run's scene starts to show 1000 ms in: the arrow is tapped as it shows, and while the hint's first moves
    // run or are still to come.
    for (const Duration tappedAt : {1001ms, 1100ms, 1600ms}) {
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::milliseconds>(tappedAt).count());
        RunGame game;
        game.travel.startTravel(firstDungeon);
        game.engine.advance(tappedAt);
        game.tap(RunGame::arrowAt);
        game.engine.advance(450ms);
        // Nine tenths of the way from about y 190 to y 40.
        EXPECT_NEAR(game.run().arrowGroup.bounds().centre().y, 55, 0.5);
    }
}

TEST_F(TravelStepsTest, TheStepThatReachesTheEndBringsTheBoss) {
    startRun(fifthDungeon);
    // One short of the end, any roll arrives: a double step is capped at the length.
    run().travelProgress = run().dungeon.length - 1;
    tap(arrowAt);
    EXPECT_TRUE(run().isBossBattle);
    EXPECT_TRUE(shows("100%"));
    EXPECT_TRUE(battle.hud->dangerSign.isVisible());
    engine.advance(100ms);
    EXPECT_EQ(music.track(), "sounds/bossbattle1.ogg");
    // Completes the 2000 ms walk; the danger sign must be gone by the time the encounter stands.
    engine.advance(1900ms);
    EXPECT_FALSE(battle.hud->dangerSign.isVisible());
    ASSERT_TRUE(battle.encounter);
    engine.advance(1200ms);
    winFight();
    toChest();
    EXPECT_EQ(ending.chest->image.bounds().size(), (Size{50, 40}));
    tap(ending.chest->image.bounds().centre());
    ASSERT_TRUE(run().lootCard) << "a golden chest always holds an item";
    // The conquest is already saved while the loot card still waits for its answer.
    EXPECT_EQ(files.text("dungeonConquered5a.data"), "0");
}

TEST_F(TravelStepsTest, ARunStartsWithNoBossWhateverTheLastRunReached) {
    startRun(fifthDungeon);
    run().travelProgress = run().dungeon.length - 1;
    tap(arrowAt);
    ASSERT_TRUE(run().isBossBattle);
    retreat();
    // Asked of travel itself, because run() dereferences the current run and needs one to exist.
    EXPECT_FALSE(travel.isBossBattle());
    startRun({2, Tier::a});
    EXPECT_FALSE(travel.isBossBattle());
}

} // namespace
} // namespace isles
