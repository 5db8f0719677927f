/*
 * Drives the title screen and the town's two purse counters on a virtual clock and reads the
 * results from the drawn stage, the recorded audio calls and the counters' own nodes. The title
 * tests stop at the menu, so a touch has to carry them into town; the counter tests begin in town.
 * Purse changes go through the loaded profile, and the counters must follow without being asked.
 */
#include "profile/saved_values.h"
#include "world_fixture.h"

namespace isles {
namespace {

struct TitleScreenTest : WorldFixture {
    void SetUp() override {
        // Both saves go in before load(), which builds the progress from these files.
        files.put("oldPlayer.data", "2");
        files.put("tutorial.data", "3");
        load();
        world->setupMenu();
    }
};

TEST_F(TitleScreenTest, StartsTheMenuMusicAfterItsShortDelay) {
    // The whole list is compared at time zero, so music asked for too early would fail here.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"stop"}));
    wait(100ms);
    EXPECT_EQ(audio.calls.back(), "music sounds/itemmenu1.ogg 3000");
}

TEST_F(TitleScreenTest, ATouchBeforeThePromptShowsStartsTheGameOnce) {
    wait(150ms);
    EXPECT_FALSE(showsText("Press to start"));
    tap({240, 160});
    wait(200ms);
    // A second touch 200 ms after the first must not start another game; battleGraphicsMade counts
    // the starts.
    tap({100, 100});
    wait(TitleScreen::fadeOut);
    EXPECT_FALSE(showsImage("images/logo.png"));
    EXPECT_TRUE(world->town());
    EXPECT_EQ(battleGraphicsMade, 1);
    tap({240, 160});
    wait(1s);
    EXPECT_EQ(battleGraphicsMade, 1);
}

TEST_F(TitleScreenTest, OnlyAFingerComingDownLeavesIt) {
    wait(2s);
    // A finger already down when the screen came up sends just these two phases, and they must not
    // count as a press.
    send(TouchPhase::moved, {240, 160});
    send(TouchPhase::ended, {240, 160});
    wait(1s);
    EXPECT_TRUE(showsText("Press to start"));
    EXPECT_FALSE(world->town());
}

struct TownCountersTest : WorldFixture {
    void SetUp() override { enterTownAs(HeroKind::heroine, "3"); }
};

TEST_F(TownCountersTest, ANewGameShowsTheStartingPurse) {
    EXPECT_TRUE(showsText("200"));
    EXPECT_TRUE(showsText("55"));
}

TEST_F(TownCountersTest, CountersFollowThePurseAndGrowLeftwards) {
    Profile& profile = progress->profile;
    profile.set(Supply::money, 999);
    profile.set(Supply::diamondCount, 999);
    // Both counters read "999" here; boundsOfText gives the first one drawn, the gold, whose right
    // edge is 97.
    EXPECT_DOUBLE_EQ(boundsOfText("999")->right, 97);
    profile.updateMoney(1);
    profile.add(Supply::diamondCount, 1);
    const auto money = boundsOfText("1000");
    ASSERT_TRUE(money);
    EXPECT_DOUBLE_EQ(money->right, 97);
    EXPECT_DOUBLE_EQ(money->top, 2);
    // The crystals are read through their own node, since a search for "1000" would find the gold
    // again.
    EXPECT_EQ(world->town()->counters().diamondText.text(), "1000");
    EXPECT_DOUBLE_EQ(world->town()->counters().diamondText.bounds().right, 159);
}

TEST_F(TownCountersTest, NoCountTheSaveCanHoldTouchesAPictureOrTheOtherCounter) {
    const auto boxesOf = [&](ObjectKind kind, std::string_view content = {}) {
        std::vector<Box> boxes;
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == kind && item.alpha > 0 && (content.empty() || item.object->content == content))
                boxes.push_back(item.bounds());
        return boxes;
    };
    // Sideways only and strict: boxes whose edges meet count as touching.
    const auto apart = [](Box one, Box other) { return one.right < other.left || other.right < one.left; };
    const auto within = [](Box inner, Box outer) { return outer.left < inner.left && inner.right < outer.right; };
    // The crystal's picture has clear edges, which the number may overlap as it does in its resting place.
    const auto crystalGap = [&] {
        return boxesOf(ObjectKind::image, "images/diamond.png").at(0).left -
               world->town()->counters().diamondText.bounds().right;
    };
    // Taken at the starting count, so the loop can show that picture and number keep this distance
    // as digits are added.
    const double restingGap = crystalGap();
    Profile& profile = progress->profile;
    for (const std::int64_t count : {std::int64_t{1'234'567}, std::int64_t{987'654'321'012}, largestSavedNumber}) {
        SCOPED_TRACE(count);
        profile.set(Supply::money, count);
        profile.set(Supply::diamondCount, count);
        const TownCounters& counters = world->town()->counters();
        const Box gold = counters.moneyText.bounds();
        const Box crystals = counters.diamondText.bounds();
        const Box coin = boxesOf(ObjectKind::image, "images/goldCoin.png").at(0);
        const Box crystal = boxesOf(ObjectKind::image, "images/diamond.png").at(0);
        const std::vector<Box> panels = boxesOf(ObjectKind::rect);
        // Two visible rectangles, gold's first in drawing order; the indexing below relies on it.
        ASSERT_EQ(panels.size(), 2U);
        EXPECT_TRUE(apart(gold, coin));
        EXPECT_DOUBLE_EQ(crystalGap(), restingGap);
        EXPECT_TRUE(apart(crystals, coin));
        EXPECT_TRUE(within(gold, panels[0]) && within(coin, panels[0]));
        EXPECT_TRUE(within(crystals, panels[1]) && within(crystal, panels[1]));
        EXPECT_TRUE(apart(panels[0], panels[1]));
        EXPECT_GE(panels[0].left, 0);
        EXPECT_LE(panels[1].right, stageSize.width);
    }
}

TEST_F(TownCountersTest, ANewTownShowsThePurseOfThatMomentAndTheOldCountersHearNoMore) {
    // A copy of the handles, which can still be asked about after the town is rebuilt.
    const TownCounters old = world->town()->counters();
    world->setupTown();
    // Changed while no counters exist: the new ones must read the purse when built, 200 + 50 =
    // 250, and then follow to 150.
    progress->profile.updateMoney(50);
    world->setupHUD();
    EXPECT_FALSE(old.moneyText);
    EXPECT_EQ(world->town()->counters().moneyText.text(), "250");
    progress->profile.updateMoney(-100);
    EXPECT_EQ(world->town()->counters().moneyText.text(), "150");
}

} // namespace
} // namespace isles
