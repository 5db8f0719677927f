/*
 * Plays dungeon runs from entrance to completion scroll and checks what is shown, sounded, paid
 * and saved. Completion has two stages: the tap on the arrow after the boss saves the dungeon
 * flags, and two seconds later the run ends, the gold is paid and the scroll opens. The last tests
 * make the disk fail, to check that flags and rewards stay consistent with each other after a
 * restart. Saved values are read back as text from an in-memory file store.
 */
#include "world/run_fixture.h"

namespace isles {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr DungeonCode firstDungeon{1, Tier::a};

struct DungeonRunTest : RunFixture {
    // The trailing 3000 is the fade-in as the recorder writes it, so a start of the same track
    // with another fade is not counted.
    int musicStarts(const std::string& track) const {
        return static_cast<int>(std::ranges::count(audio.calls, "music " + track + " 3000"));
    }
    /// Walks on from the boss of "12c" into its completion scroll.
    void clearTheTwelfthThirdTier() {
        // Sets the boss flag and the progress by hand, so no battle is fought and no gold is
        // earned; the arrow then completes the run at once.
        startRun({12, Tier::c});
        run().isBossBattle = true;
        run().travelProgress = run().dungeon.length;
        tap(arrowAt);
        engine.advance(2000ms);
        ASSERT_TRUE(travel.completionScroll);
    }
};

TEST_F(DungeonRunTest, ARunStartsAtTheDungeonsEntranceWithFullHealthAndNoGold) {
    // Lowered first, so that full health after the start can only come from a refill.
    progress.hero.currentHP = 10;
    startRun(firstDungeon);
    EXPECT_TRUE(shows("0%"));
    EXPECT_TRUE(shows("The Lighthouse I"));
    EXPECT_TRUE(shows("Retreat"));
    EXPECT_TRUE(shows("Player Stat"));
    EXPECT_EQ(run().battleMoneyText.text(), "0");
    EXPECT_FALSE(run().isBossBattle);
    EXPECT_EQ(progress.hero.currentHP, progress.hero.playerStat[StatCode::mHP]);
    EXPECT_EQ(travel.currentDungeon(), firstDungeon);
    EXPECT_EQ(musicStarts("sounds/ingame2.ogg"), 1);
    EXPECT_EQ(imagesShown("images/frontArrow.png"), 1);
    EXPECT_EQ(imagesShown("images/bg1.png"), 1);
}

TEST_F(DungeonRunTest, TheFirstDungeonIsWalkedToItsBossAndClearedByTouchesAlone) {
    // The baseline for the end of the test: once the scroll has closed, the engine must hold just
    // what it held in town.
    const LiveCounts inTown = engine.liveCounts();
    const std::int64_t moneyBefore = progress.profile.money();
    startRun(firstDungeon);
    int steps = 0;
    // The bound of three keeps a run that never meets its boss from looping for ever; the
    // assertion after the loop then fails it.
    for (; steps < 3 && !run().isBossBattle; ++steps) {
        playStep();
        EXPECT_FALSE(ending.chest) << "the chest has been opened";
    }
    ASSERT_TRUE(run().isBossBattle);
    EXPECT_GE(steps, 2);
    EXPECT_EQ(timesPlayed(SoundBank::openSound), steps);
    // Cards fill the bag from slot 1 without gaps, so after two cards the first empty slot is 3.
    EXPECT_EQ(progress.items.findEmptySlot(), ItemSlotKey::bag(1 + cardsTaken));
    EXPECT_GT(progress.profile.playerExp(), 0);
    EXPECT_EQ(files.text("exp.data"), std::to_string(progress.profile.playerExp()));
    EXPECT_EQ(run().travelProgress, 3);
    EXPECT_TRUE(shows("100%"));
    EXPECT_EQ(musicStarts("sounds/bossbattle1.ogg"), 1);
    EXPECT_EQ(progress.profile.tutorialStage(), TutorialStage::secondTutorial);
    const std::int64_t gold = run().battleMoney;
    EXPECT_EQ(run().battleMoneyText.text(), std::to_string(gold));

    tap(arrowAt);
    // The flags are on disk straight after the tap, while the money is still unpaid 1999 ms later.
    EXPECT_EQ(files.text("dungeonConquered1a.data"), "1");
    EXPECT_EQ(files.text("dungeonAvailable1b.data"), "1");
    EXPECT_EQ(files.text("dungeonAvailable2a.data"), "1");
    EXPECT_TRUE(progress.dungeons.dungeonConquered(firstDungeon));
    EXPECT_TRUE(progress.dungeons.dungeonAvailable({2, Tier::a}));
    EXPECT_EQ(musicStarts("sounds/itemmenu1.ogg"), 0);
    engine.advance(1999ms);
    EXPECT_TRUE(travel.run);
    EXPECT_EQ(progress.profile.money(), moneyBefore);

    engine.advance(1ms);
    EXPECT_FALSE(travel.run);
    // A dungeon number of 0 stands for being in no dungeon.
    EXPECT_EQ(travel.currentDungeon(), (DungeonCode{0, Tier::a}));
    EXPECT_EQ(progress.profile.money(), moneyBefore + gold);
    EXPECT_EQ(files.text("money.data"), std::to_string(moneyBefore + gold));
    EXPECT_THAT(neighbours.pagesAtTownBuilding, ElementsAre(Page::free, Page::free));
    ASSERT_TRUE(travel.completionScroll);
    EXPECT_TRUE(shows("You get " + std::to_string(gold) + " gold coins"));
    EXPECT_FALSE(shows("You get 1 crystals for first time clear."));
    engine.advance(100ms);
    // The town's track starts at the tap and again with the town.
    EXPECT_EQ(musicStarts("sounds/itemmenu1.ogg"), 2);

    press(travel.completionScroll->okButton);
    // The second press comes while the scroll is closing and must neither fail nor leave anything
    // behind.
    press(travel.completionScroll->okButton);
    engine.advance(300ms);
    EXPECT_FALSE(travel.completionScroll);
    EXPECT_EQ(engine.liveCounts(), inTown);
}

TEST_F(DungeonRunTest, AFirstClearOfAThirdTierPaysItsCrystalsWithItsFlagOnce) {
    const std::int64_t crystals = progress.profile.diamondCount();
    // The second pass finds the reward flag set by the first, so it shows no crystal message and
    // the total grows by 12, not 24.
    for (int clear = 0; clear < 2; ++clear) {
        clearTheTwelfthThirdTier();
        EXPECT_EQ(shows("You get 12 crystals for first time clear."), clear == 0);
        EXPECT_TRUE(shows("You get 0 gold coins"));
    }
    EXPECT_EQ(progress.profile.diamondCount(), crystals + 12);
    EXPECT_EQ(files.text("diamond.data"), std::to_string(crystals + 12));
    EXPECT_EQ(files.text("reward12.data"), "1");
    EXPECT_EQ(files.text("dungeonAvailable13a.data"), "1");
    // The run was started directly, without the tier being opened; clearing it opens 13a but does
    // not mark 12c itself as available.
    EXPECT_EQ(files.text("dungeonAvailable12c.data"), "0");
}

TEST_F(DungeonRunTest, AFirstClearWhoseRewardCouldNotBeSavedPaysAgainAtTheNextClear) {
    // The reward flag can never reach the disk, so the second clear must count as a first one
    // again.
    files.makeReadOnly();
    for (int clear = 0; clear < 2; ++clear) {
        clearTheTwelfthThirdTier();
        EXPECT_TRUE(shows("You get 12 crystals for first time clear.")) << clear;
    }
    EXPECT_NE(files.text("reward12.data"), "1");
}

/// Clears "60c" with its reward, on a disk that fails from the `failing`th operation of the completion on, and
/// gives the disk healed for a restart; nothing when the completion needed fewer operations.
std::optional<MemoryFiles> clearFailing(int failing) {
    // Each call plays a new game on its own files, so one failure point cannot affect the next.
    RunGame game;
    game.startRun({60, Tier::c});
    game.run().isBossBattle = true;
    game.run().travelProgress = game.run().dungeon.length;
    // Operations made while the run was set up are left out of the count.
    const int start = game.files.operations();
    game.files.failFrom(failing);
    game.tap(RunGame::arrowAt);
    game.engine.advance(2000ms);
    // The completion ended before the failing operation was reached, which also tells the caller's
    // loop to stop.
    if (game.files.operations() - start < failing)
        return std::nullopt;
    return game.files.healed();
}

TEST(Completion, SavesItsFlagsAsOneChangeAndTheRewardWithItsFlagAsAnother) {
    RecordingConsole console;
    MemoryFiles fresh;
    const std::int64_t crystals = Progress(fresh, console).profile.diamondCount();
    int failing = 1;
    // Fails from operation 1, then 2, and so on, until a completion gets through without meeting
    // the failure.
    for (std::optional<MemoryFiles> disk; (disk = clearFailing(failing)); ++failing) {
        Progress restarted(*disk, console);
        DungeonFlags& flags = restarted.dungeons;
        // Either outcome is allowed at a given failure point; what must hold is that 60c's
        // conquest and 61a's opening are saved together or not at all.
        const bool cleared = flags.dungeonConquered({60, Tier::c});
        EXPECT_EQ(flags.dungeonAvailable({61, Tier::a}), cleared) << "failing from " << failing;
        const bool paid = flags.rewardGiven(60);
        // Crystals without the flag would be paid twice, and the flag without crystals would lose
        // the reward, so the count must match the flag.
        EXPECT_EQ(restarted.profile.diamondCount(), crystals + (paid ? 60 : 0)) << "failing from " << failing;
    }
    // Guards against a loop that ended early and proved nothing: at least the points 1 to 10 must
    // have been tried.
    EXPECT_GT(failing, 10);
}

} // namespace
} // namespace isles
