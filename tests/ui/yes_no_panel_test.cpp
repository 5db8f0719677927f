/*
 * Drives a yes/no panel, and the premium offer built on it, with simulated touches and a stepped
 * clock. The fixture's panel writes each callback into a shared log, so one string shows which
 * answer came, how often and in what order. The clock moves only when a test advances it, which
 * lets the tests look at both sides of the end of the 300 ms fade. The offer tests reuse the same
 * taps and add a shop that counts its openings.
 */
#include "ui/premium_offer.h"
#include "ui/yes_no_panel.h"

#include "engine/engine_fixture.h"
#include "ui/recording_audio.h"

namespace isles {
namespace {

using testing::ElementsAre;

constexpr Point noButton{170, 207};
constexpr Point okButton{310, 207};
constexpr Point panelButNoButton{240, 100};

struct YesNo : EngineFixture {
    // No time passes between press and lift, so several taps in a row all land before the fade has
    // moved on.
    void tap(Point at) {
        engine.touch({TouchPhase::began, 1, at});
        engine.touch({TouchPhase::ended, 1, at});
    }
    // The first callback logs the answer itself, the second logs that the panel has gone; a full
    // run with OK therefore reads "ok OK-gone ".
    Open<YesNoPanel> openPanel() {
        return scope.open<YesNoPanel>(sounds, "Use 30 crystals to summon an ally?",
                                      YesNoPanel::Answers{[this](bool ok) { log += ok ? "ok " : "no "; },
                                                          [this](bool ok) { log += ok ? "OK-gone " : "no-gone "; }});
    }

    RecordingAudio audio;
    SoundBank sounds{audio};
};

TEST_F(YesNo, EitherButtonAnswersOnceAndTheFadeEndsIt) {
    for (const Point button : {okButton, noButton}) {
        log.clear();
        const auto panel = openPanel();
        tap(button);
        // The repeated tap, and the OK after a No, fall on a panel that has already answered and
        // must add nothing to the log.
        tap(button);
        tap(okButton);
        engine.advance(299ms);
        EXPECT_TRUE(panel);
        EXPECT_GT(panel->group().alpha(), 0);
        engine.advance(1ms);
        EXPECT_FALSE(panel);
        EXPECT_EQ(log, button == okButton ? "ok OK-gone " : "no no-gone ");
    }
    // The recorder is not cleared between the two passes, so two entries mean one sound per pass,
    // although each pass tapped three times.
    EXPECT_THAT(audio.calls, ElementsAre("play sounds/scroll1.ogg", "play sounds/scroll1.ogg"));
}

TEST_F(YesNo, ItKeepsTouchesOnItsAreaFromWhatLiesBeneath) {
    const Node beneath = stage.addRect(stageSize, stageCentre);
    int reached = 0;
    scope.onTouch(beneath, [&reached](const Touch& touch) {
        reached += touch.phase == TouchPhase::ended ? 1 : 0;
        return false;
    });
    openPanel();
    tap(panelButNoButton);
    tap(okButton);
    EXPECT_EQ(reached, 0);
    // These two points lie outside the panel's area, so both lifts get through even though the
    // panel is still up.
    tap({119, 160});
    tap({240, 241});
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(log, "ok ");
}

TEST_F(YesNo, ATouchOnThePanelOutsideItsButtonsAnswersNothing) {
    const auto panel = openPanel();
    tap(panelButNoButton);
    engine.advance(1s);
    EXPECT_TRUE(panel);
    EXPECT_EQ(log, "");
}

struct Offer : YesNo {
    // Keeps the closing callback instead of calling it, so the test decides when the shop closes.
    struct Shop final : PremiumShop {
        void setupIapPage(Callback whenClosed) override {
            ++opened;
            closed = std::move(whenClosed);
        }
        int opened = 0;
        Callback closed;
    };

    Shop shop;
    PremiumOffer offer{scope, sounds, shop};
};

TEST_F(Offer, OKOpensThePremiumShopOnceAtTheRelease) {
    offer.askForIAP(note('c'));
    tap(okButton);
    EXPECT_EQ(shop.opened, 1);
    tap(okButton);
    engine.advance(300ms);
    EXPECT_EQ(shop.opened, 1);
    // The panel has gone by now, but after an OK the caller is told only when the shop closes.
    EXPECT_EQ(log, "");
    shop.closed();
    EXPECT_EQ(log, "c");
}

TEST_F(Offer, NoOpensNothingAndTellsTheCallerOnceThePanelHasGone) {
    offer.askForIAP(note('c'));
    EXPECT_TRUE(std::ranges::any_of(
        engine.stage.drawList(), [](const DrawItem& item) { return item.object->content == PremiumOffer::message; }));
    tap(noButton);
    engine.advance(299ms);
    EXPECT_EQ(log, "");
    engine.advance(1ms);
    EXPECT_EQ(log, "c");
    EXPECT_EQ(shop.opened, 0);
}

} // namespace
} // namespace isles
