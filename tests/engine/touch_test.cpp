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
    square(stage);
    EXPECT_EQ(send(TouchPhase::began), "ogb*");
    group.setAlpha(0);
    EXPECT_EQ(send(TouchPhase::moved), "b*");
    scope.swallowTouches(group.setAlpha(0.01));
    EXPECT_EQ(send(TouchPhase::moved), "og");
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
    EXPECT_EQ(send(TouchPhase::ended), "");
    EXPECT_EQ(send(TouchPhase::began), "*");
}

} // namespace
} // namespace isles
