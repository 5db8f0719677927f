/*
 * Plays the summon page from opening to closing, with taps at stage positions and waits on the
 * simulated clock. Opening the page draws, charges and saves at once; the reveal that follows just
 * shows the result, so the tests compare files first and texts later. The buttons react only after
 * fading in, later for a duplicate than for a new ally. From there the page closes, summons again
 * or offers the shop.
 */
#include "allies/summon_page.h"

#include "allies_fixture.h"

namespace isles {
namespace {

constexpr Point okButton{40, 270};
constexpr Point againButton{425, 270};
constexpr Point yesNoOK{310, 207};

struct SummonPageTest : AlliesFixture {
    /// The next summon draws ally `id`, its lightning alphas as they come.
    void drawNext(int id) {
        // The first number picks the band and the second the ally, so they have to come before the
        // numbers for the lightning.
        std::deque<int> script{id <= 10 ? 1 : id <= 17 ? 31 : id <= 30 ? 61 : id <= 40 ? 81 : 96, id};
        for (int burst = 0; burst < 7 * 4; ++burst)
            script.push_back(45);
        random = ScriptedRandom(script);
    }
    void open(int id, int price = 30) {
        // The script has to be in place before the page opens, because opening it already draws
        // the ally.
        drawNext(id);
        currentPage = Page::summon;
        summoning.setupDrawCardPage(price);
    }
    // Looks for a fully opaque rectangle of the stage's size, so a flash that is still rising or
    // already fading does not count.
    bool whiteShows() const {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::rect && item.alpha == 1 && item.bounds().size() == stageSize)
                return true;
        return false;
    }

    Summoning summoning{game, SummonServices{currentPage, sounds, random, *progress, offer}};
};

TEST_F(SummonPageTest, ANewAllyIsSavedBeforeTheRevealAndItsButtonsComeAtTheEnd) {
    open(9);
    EXPECT_EQ(files.text("petsExp12.data"), "1");
    EXPECT_EQ(progress->profile.diamondCount(), 25);
    wait(5600ms);
    // This tap comes before the button is ready and must not be remembered: the page is still open
    // a second later.
    tap(okButton);
    wait(1s);
    EXPECT_TRUE(summoning.page());
    EXPECT_TRUE(showsText("Sir Daruma"));
    EXPECT_TRUE(showsText("Lv.00"));
    // The stored experience of 1 marks the ally as owned and is shown as 0. Level 1 starts at 100.
    EXPECT_TRUE(showsText("EXP: 0/100"));
    tap(okButton);
    // The page stays current while it closes, and gives way to the free page within 300 ms.
    EXPECT_EQ(currentPage, Page::summon);
    wait(300ms);
    EXPECT_FALSE(summoning.page());
    EXPECT_EQ(currentPage, Page::free);
    EXPECT_EQ(engine.stage.objectCount(), 0U);
}

TEST_F(SummonPageTest, EveryFlashIsDrawnInAFrameOfSixtyAMoment) {
    const Duration frame = std::chrono::round<Duration>(std::chrono::duration<double>(1.0 / 60));
    for (const bool duplicate : {false, true}) {
        if (duplicate)
            own(9, 1000);
        open(9);
        const Duration opened = engine.now();
        for (const RevealMoment& moment : summonReveal) {
            // The first pass takes the flashes that are not reserved for duplicates, the second
            // just those that are.
            if (moment.cue != RevealCue::whiteFlash || (moment.summons == RevealFor::duplicate) != duplicate)
                continue;
            bool seen = false;
            // The clock runs on from one flash to the next, so the table has to list them in order
            // of time. Stepping by whole frames shows whether a frame really falls on the opaque
            // moment.
            while (engine.now() - opened < moment.at + reveal::flash) {
                wait(frame);
                seen = seen || (engine.now() - opened >= moment.at && whiteShows());
            }
            EXPECT_TRUE(seen) << inMilliseconds(moment.at) << " ms";
        }
        summoning.page().close();
    }
}

TEST_F(SummonPageTest, ADuplicateShowsItsOldLevelAndThenItsNewOne) {
    own(9, 1000);
    open(9);
    EXPECT_EQ(files.text("petsExp12.data"), "2500");
    wait(7900ms);
    EXPECT_TRUE(showsText("Lv.03"));
    EXPECT_TRUE(showsText("EXP: 1000/1600"));
    // The card changes between 7900 and 8100 ms, from level 3, which ends at 1600, to level 5,
    // which ends at 3600.
    wait(200ms);
    EXPECT_TRUE(showsText("Lv.05"));
    EXPECT_TRUE(showsText("EXP: 2500/3600"));
    tap(okButton);
    wait(400ms);
    EXPECT_TRUE(summoning.page()) << "the buttons come at 8600 ms for a duplicate";
    wait(1100ms);
    EXPECT_TRUE(showsText("LEVEL UP!!"));
    tap(okButton);
    wait(300ms);
    EXPECT_FALSE(summoning.page());
}

TEST_F(SummonPageTest, ADuplicateAtTheTopLevelStaysThereAndShowsMaxOnBothCards) {
    own(9, 980100);
    open(9);
    wait(7900ms);
    EXPECT_TRUE(showsText("Lv.99"));
    EXPECT_TRUE(showsText("EXP: MAX"));
    // The banner comes even though level and experience cannot rise any further.
    wait(1800ms);
    EXPECT_TRUE(showsText("LEVEL UP!!"));
    EXPECT_EQ(progress->allies.entry(12).petsExp, 980100);
}

TEST_F(SummonPageTest, AgainWithExactlyTwentyFiveCrystalsSummonsOnceMore) {
    files.put("diamond.data", "55");
    open(9);
    EXPECT_EQ(progress->profile.diamondCount(), 25);
    wait(5700ms);
    // The new summon draws during the tap's follow-up, so its script is set before the tap.
    drawNext(20);
    tap(againButton);
    // The old page is gone at once and the new one opens a moment later; the page value stays on
    // summon in between.
    EXPECT_FALSE(summoning.page());
    EXPECT_EQ(currentPage, Page::summon);
    wait(10ms);
    ASSERT_TRUE(summoning.page());
    EXPECT_EQ(summoning.page()->summoned().id, 20);
    EXPECT_EQ(progress->profile.diamondCount(), 0);
    EXPECT_EQ(files.text("diamond.data"), "0");
    EXPECT_EQ(files.text("petsExp23.data"), "1");
}

TEST_F(SummonPageTest, AgainShortOfCrystalsOffersThePremiumShopOverThePage) {
    // A price of 31 leaves 24 crystals, one short of the 25 that another summon costs.
    open(9, 31);
    EXPECT_EQ(progress->profile.diamondCount(), 24);
    wait(5700ms);
    tap(againButton);
    EXPECT_TRUE(showsText(PremiumOffer::message));
    tap(yesNoOK);
    EXPECT_EQ(premiumShop.opened, 1);
    premiumShop.closeShop();
    wait(300ms);
    EXPECT_EQ(progress->profile.diamondCount(), 24);
    ASSERT_TRUE(summoning.page());
    // Closing the shop leads back to the same page with its buttons still usable, and no crystals
    // are spent.
    EXPECT_EQ(summoning.page()->againButton().alpha(), 1);
    tap(okButton);
    wait(300ms);
    EXPECT_EQ(currentPage, Page::free);
}

TEST_F(SummonPageTest, AReleaseDuringTheButtonsFadeInDoesNothing) {
    open(9);
    wait(5600ms);
    tap(okButton);
    // The 25 crystals would pay for another summon, so an accepted tap would show in the count.
    tap(againButton);
    wait(1s);
    EXPECT_TRUE(summoning.page());
    EXPECT_FALSE(showsText(PremiumOffer::message));
    EXPECT_EQ(progress->profile.diamondCount(), 25);
}

} // namespace
} // namespace isles
