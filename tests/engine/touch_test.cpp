/*
 * Checks who hears a touch, and in which order. Listeners made by `hear` add their mark to the
 * fixture's `log`, and `send` returns the marks of one touch alone, so an expected string such as
 * "ogb*" is the path of that touch. A listener that returns false lets the touch travel on. Unless
 * told otherwise, `send` uses finger 1 at the centre of the squares that the fixture makes.
 */
#include "engine/engine_fixture.h"

namespace isles {
namespace {

struct Touches : EngineFixture {
    TouchHandler hear(char mark, bool stops = false) {
        return [this, mark, stops](const Touch&) {
            log += mark;
            return stops;
        };
    }

    // The log is emptied first, so marks of earlier touches never show in the result.
    std::string send(TouchPhase phase, Point at = {100, 100}, int id = 1) {
        log.clear();
        engine.touch({phase, id, at});
        return log;
    }
};

TEST_F(Touches, GoToTheObjectItsGroupsWhatLiesBeneathAndTheGlobalListeners) {
    const Node beneath = square(stage);
    const Node group = stage.addGroup();
    scope.onTouch(hear('*'));
    scope.onTouch(beneath, hear('b'));
    scope.onTouch(group, hear('g'));
    scope.onTouch(square(group), hear('o'));
    // Lies on top without a listener, and so must not keep the touch from the objects below.
    square(stage);
    EXPECT_EQ(send(TouchPhase::began), "ogb*");
    group.setAlpha(0);
    EXPECT_EQ(send(TouchPhase::moved), "b*");
    // Nearly invisible is still touchable, unlike alpha 0. The group's own listener hears the
    // touch before it is swallowed.
    scope.swallowTouches(group.setAlpha(0.01));
    EXPECT_EQ(send(TouchPhase::moved), "og");
    // Mirrored about x = 50, the square at 100 comes to lie around 0, where the next touch lands.
    group.pivotOn({50, 100}).setXScale(-1);
    EXPECT_EQ(send(TouchPhase::ended, {0, 100}), "og");
}

TEST_F(Touches, FocusFollowsTheFingerUntilItLifts) {
    const Node button = square(stage);
    scope.onTouch(button, hear('o'));
    scope.onTouch(hear('*'));
    send(TouchPhase::began);
    engine.touches.takeFocus({.id = 1}, button);
    EXPECT_EQ(send(TouchPhase::ended, {0, 0}), "o*");
    EXPECT_EQ(send(TouchPhase::began, {0, 0}), "*");
}

TEST_F(Touches, AListenerAddedDuringADispatchMissesThatSample) {
    // The handler returns false once the listener is added, so the touch goes on to the global
    // listeners and could reach the new one.
    scope.onTouch(square(stage), [this](const Touch&) { return !scope.onTouch(hear('*')); });
    EXPECT_EQ(send(TouchPhase::began), "");
    EXPECT_EQ(send(TouchPhase::ended, {0, 0}), "*");
}

TEST_F(Touches, ASecondFingerCountsOnlyWithMultitouch) {
    scope.onTouch(hear('*'));
    send(TouchPhase::began);
    EXPECT_EQ(send(TouchPhase::began, {}, 2), "");
    engine.touches.setMultitouch(true);
    EXPECT_EQ(send(TouchPhase::began, {}, 3), "*");
}

TEST_F(Touches, AnAlertIsModalAndTakesOneAnswer) {
    scope.onTouch(hear('*'));
    scope.showAlert({"Sell", "Sure?", {"No", "Yes"}});
    EXPECT_EQ(send(TouchPhase::began), "");
    EXPECT_FALSE(engine.dialogs.answer(3));
    EXPECT_TRUE(engine.dialogs.answer(2));
    EXPECT_FALSE(engine.dialogs.answer(2));
    // The touch that began under the alert stays unheard to its end, even though the alert has
    // been answered.
    EXPECT_EQ(send(TouchPhase::ended), "");
    EXPECT_EQ(send(TouchPhase::began), "*");
}

TEST_F(Touches, HiddenObjectsTakeNothingAndObjectsWithoutListenersNeverBlock) {
    scope.onTouch(hear('*'));
    // This listener would stop the touch if it were reached.
    scope.onTouch(square(stage).setVisible(false), hear('h', true));
    square(stage);
    EXPECT_EQ(send(TouchPhase::began), "*");
}

TEST_F(Touches, AnImageTakesItsWholeRectangleAndAGroupOnlyItsChildrensArea) {
    const Node group = stage.addGroup();
    scope.onTouch(group, hear('g'));
    group.addImage("ring.png", {20, 20}, {100, 100});
    group.addImage("ring.png", {20, 20}, {200, 100});
    // Just inside the corner of the picture, which spans 90 to 110; a ring's empty corner counts
    // as well.
    EXPECT_EQ(send(TouchPhase::began, {91, 91}), "g");
    // Between the two pictures, which end at 110 and start at 190: inside the group's bounds but
    // on neither child.
    EXPECT_EQ(send(TouchPhase::ended, {150, 100}), "");
}

TEST_F(Touches, FocusEndsWhenItsObjectIsRemoved) {
    const Node button = square(stage);
    scope.onTouch(button, hear('o'));
    scope.onTouch(hear('*'));
    send(TouchPhase::began);
    engine.touches.takeFocus({.id = 1}, button);
    button.remove();
    EXPECT_EQ(send(TouchPhase::moved, {100, 100}), "*");
}

TEST_F(Touches, ACancelledTouchCountsTheFingerOff) {
    scope.onTouch(hear('*'));
    send(TouchPhase::began);
    EXPECT_EQ(send(TouchPhase::cancelled), "*");
    // Multitouch is off, so a second finger is heard only because the first no longer counts as
    // down.
    EXPECT_EQ(send(TouchPhase::began, {}, 2), "*");
}

TEST_F(Touches, AGuardingFingerReachesOnlyTheGlobalListeners) {
    scope.onTouch(square(stage), hear('o', true));
    scope.onTouch(hear('*'));
    log.clear();
    // The last field marks the finger as guarding. The square's listener would stop the touch, so
    // "*" shows that it was passed over.
    engine.touch({TouchPhase::began, 1, {100, 100}, true});
    EXPECT_EQ(log, "*");
}

} // namespace
} // namespace isles
