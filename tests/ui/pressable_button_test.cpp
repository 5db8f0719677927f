/*
 * Sends raw touch phases to a pressable button and reads back its scale and the log, to which the
 * default action adds an exclamation mark. A press shrinks the button to 0.9, and a lift inside
 * its unscaled bounds acts. The rules passed to press() vary this: gates can ignore touches by
 * page or visibility, and takesFocus decides whether the button goes on following a finger that
 * has left it.
 */
#include "engine/engine_fixture.h"
#include "ui/pressable_button.h"

namespace isles {
namespace {

struct PressableButton : EngineFixture {
    // Centred on (100, 100), the button covers x 80 to 120 and y 90 to 110; the points in the
    // tests are chosen against these edges.
    void SetUp() override { button = stage.addRect({40, 20}, {100, 100}); }

    void press(Callback action = nullptr, ButtonRules rules = {}) {
        makePressable(scope, button, action ? std::move(action) : note('!'), std::move(rules));
    }
    void send(TouchPhase phase, Point at, int id = 1) { engine.touch({phase, id, at}); }

    Node button;
    Page page = Page::free;
};

constexpr Point inside{110, 105};
constexpr Point outside{200, 200};

TEST_F(PressableButton, ShrinksWhileHeldAndActsOnALiftInside) {
    press();
    send(TouchPhase::began, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 0.9);
    EXPECT_DOUBLE_EQ(button.yScale(), 0.9);
    send(TouchPhase::ended, {120, 110});
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    EXPECT_EQ(log, "!");
}

TEST_F(PressableButton, SlidingOffRestoresItAndALiftOutsideDoesNothing) {
    press();
    send(TouchPhase::began, inside);
    send(TouchPhase::moved, outside);
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    send(TouchPhase::ended, outside);
    EXPECT_EQ(log, "");
}

TEST_F(PressableButton, SlidingBackTakesTheFocusAgain) {
    press();
    send(TouchPhase::began, inside);
    send(TouchPhase::moved, outside);
    send(TouchPhase::moved, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 0.9);
    EXPECT_TRUE(engine.touches.hasFocus({TouchPhase::moved, 1, inside}, button));
    send(TouchPhase::ended, inside);
    EXPECT_EQ(log, "!");
}

TEST_F(PressableButton, TheBoundsAreTheUnscaledRectangleWithItsEdges) {
    press();
    // At 0.9 the shrunken shape covers only x 82 to 118 and y 91 to 109, so these lifts act only
    // because the resting size is measured. 120.5 lies just past the edge.
    for (const Point edge : {Point{80, 90}, Point{120, 110}, Point{120, 90}}) {
        send(TouchPhase::began, inside);
        send(TouchPhase::ended, edge);
    }
    EXPECT_EQ(log, "!!!");
    send(TouchPhase::began, inside);
    send(TouchPhase::ended, {120.5, 100});
    EXPECT_EQ(log, "!!!");
}

TEST_F(PressableButton, ALiftAloneActsWhereverTheTouchBegan) {
    press();
    // Nothing requires the press to have started on the button: the lift alone decides.
    send(TouchPhase::began, outside);
    send(TouchPhase::moved, inside);
    send(TouchPhase::ended, inside);
    EXPECT_EQ(log, "!");
}

TEST_F(PressableButton, ACancelledTouchRestoresItWithoutActing) {
    press();
    send(TouchPhase::began, inside);
    send(TouchPhase::cancelled, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    EXPECT_EQ(log, "");
    // Cancelling has to give the focus back too, or the button would go on holding a touch that
    // has ended.
    EXPECT_FALSE(engine.touches.hasFocus({TouchPhase::began, 1, inside}, button));
}

TEST_F(PressableButton, APageGateIgnoresEveryPhaseOnAnotherPage) {
    press(nullptr, {pageGate(page, {Page::free})});
    // The gate is read at each touch, so a change of page takes effect without making the button
    // pressable again.
    page = Page::battle;
    send(TouchPhase::began, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    send(TouchPhase::ended, inside);
    EXPECT_EQ(log, "");
    page = Page::free;
    send(TouchPhase::began, inside);
    send(TouchPhase::ended, inside);
    EXPECT_EQ(log, "!");
}

TEST_F(PressableButton, AReleasePageActsOnALiftOnly) {
    // The last argument names a page on which the press is ignored but the lift still acts, hence
    // no shrinking here.
    press(nullptr, {pageGate(page, Page::free, Page::tutorial1)});
    page = Page::tutorial1;
    send(TouchPhase::began, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    send(TouchPhase::ended, inside);
    EXPECT_EQ(log, "!");
}

TEST_F(PressableButton, ASwitchedOffButtonShrinksButDoesNotAct) {
    button.setAlpha(0.2);
    // enabledGate holds back only the action, while shownGate further down stops the shrinking as
    // well.
    press(nullptr, {enabledGate(button)});
    send(TouchPhase::began, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 0.9);
    send(TouchPhase::ended, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    EXPECT_EQ(log, "");
    button.setAlpha(1);
    send(TouchPhase::began, inside);
    send(TouchPhase::ended, inside);
    EXPECT_EQ(log, "!");
}

TEST_F(PressableButton, AShownGateIgnoresEveryPhaseUntilFullyShown) {
    button.setAlpha(0.5);
    press(nullptr, {shownGate(button)});
    send(TouchPhase::began, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    send(TouchPhase::ended, inside);
    EXPECT_EQ(log, "");
}

TEST_F(PressableButton, WithoutFocusASlideOnlyRestoresIt) {
    press(nullptr, {.takesFocus = false});
    send(TouchPhase::began, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 0.9);
    // This point is still on the button. Without the focus any move restores the size, and sliding
    // does not shrink it again, but the lift still acts.
    send(TouchPhase::moved, {105, 100});
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    send(TouchPhase::moved, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    send(TouchPhase::ended, inside);
    EXPECT_EQ(log, "!");
}

TEST_F(PressableButton, WithoutFocusAFingerThatLeavesAtOnceStillLetsItGo) {
    // The first sample after the press lies off the button, where a button without the focus hears nothing.
    engine.touches.setMultitouch(true);
    for (const TouchPhase leaving : {TouchPhase::moved, TouchPhase::ended, TouchPhase::cancelled}) {
        SCOPED_TRACE(static_cast<int>(leaving));
        press(nullptr, {.takesFocus = false});
        send(TouchPhase::began, inside);
        // A second finger moves beside the button while the first holds it; touches are told apart
        // by id, so the size must not react.
        send(TouchPhase::began, outside, 2);
        send(TouchPhase::moved, outside, 2);
        EXPECT_DOUBLE_EQ(button.xScale(), 0.9) << "another finger";
        send(leaving, outside);
        EXPECT_DOUBLE_EQ(button.xScale(), 1);
        EXPECT_DOUBLE_EQ(button.yScale(), 1);
        send(TouchPhase::ended, outside);
        send(TouchPhase::ended, outside, 2);
        EXPECT_EQ(log, "");
        button.remove();
        button = stage.addRect({40, 20}, {100, 100});
    }
}

TEST_F(PressableButton, AMirroredButtonStaysMirrored) {
    // The press multiplies the scale, -1 * 0.9 = -0.9; setting it to 0.9 would flip the picture.
    button.setXScale(-1);
    press();
    send(TouchPhase::began, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), -0.9);
    send(TouchPhase::ended, inside);
    EXPECT_DOUBLE_EQ(button.xScale(), -1);
}

TEST_F(PressableButton, AGroupShrinksAboutItsMiddleHoweverItsPartsWereLaidOut) {
    // A plate and its word laid out in a group that stands at the origin, as a panel's buttons are, and a mark put
    // beside them after the group was made pressable.
    button = stage.addGroup();
    button.addRect({60, 16}, {310, 207});
    press();
    // The mark widens the group from x 280-340 to 280-350 and shifts its middle from 310 to 315,
    // so the middle cannot be fixed when the group is made pressable. Scaling about the group's
    // origin would carry it to 283.5.
    button.addRect({10, 10}, {345, 207});
    const Box resting = button.bounds();
    send(TouchPhase::began, {310, 207});
    const Box held = button.bounds();
    EXPECT_DOUBLE_EQ(held.centre().x, resting.centre().x);
    EXPECT_DOUBLE_EQ(held.centre().y, resting.centre().y);
    EXPECT_DOUBLE_EQ(held.size().width, 0.9 * resting.size().width);
    send(TouchPhase::ended, {310, 207});
    const Box back = button.bounds();
    EXPECT_DOUBLE_EQ(back.left, resting.left);
    EXPECT_DOUBLE_EQ(back.top, resting.top);
    EXPECT_DOUBLE_EQ(back.right, resting.right);
    EXPECT_DOUBLE_EQ(back.bottom, resting.bottom);
    EXPECT_EQ(log, "!");
}

TEST_F(PressableButton, TouchesStillReachWhatLiesBeneath) {
    // Registered before the button is made pressable, this listener still hears the press, so the
    // button does not keep the touch to itself.
    scope.onTouch([this](const Touch&) {
        log += '*';
        return false;
    });
    press();
    send(TouchPhase::began, inside);
    EXPECT_EQ(log, "*");
}

} // namespace
} // namespace isles
