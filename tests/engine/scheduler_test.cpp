/*
 * Checks the engine's clock: timers, frame callbacks, tweens, listeners before drawing, and
 * screens that end. Time moves only when a test calls `advance`, so a test picks the exact moment
 * at which it looks. Callbacks made by `note` add a letter to the fixture's `log`, which thereby
 * records both what ran and in which order.
 */
#include "engine/engine_fixture.h"

namespace isles {
namespace {

using Time = EngineFixture;

TEST_F(Time, TimersFireInDueOrderThenCreationOrder) {
    scope.after(501ms, note('c'));
    const Task first = scope.after(500ms, note('a'));
    scope.after(500ms, note('b'));
    scope.after(400ms, note('x')).cancel();
    engine.advance(1s);
    // Cancelling a timer that has already fired must do no harm.
    first.cancel();
    EXPECT_EQ(log, "abc");
}

TEST_F(Time, FramesAndFastTimersComeThirtyTimesASecondHoweverTimeIsSliced) {
    scope.onFrame(note('f'));
    scope.every(3ms, note('t'));
    // The same second in one piece, in eight and in a thousand. The 3 ms timer is held to the
    // frame rate, so it too counts 30.
    for (const Duration slice : {1000ms, 125ms, 1ms}) {
        log.clear();
        for (Duration done{}; done < 1s; done += slice)
            engine.advance(slice);
        EXPECT_EQ(std::ranges::count(log, 'f'), 30);
        EXPECT_EQ(std::ranges::count(log, 't'), 30);
    }
}

TEST_F(Time, ADelayedTweenStartsFromTheValueOfThatMomentAndEndsExactly) {
    const Node node = square(stage).setAlpha(0.1);
    scope.tween(node, 100ms).delay(100ms).x(400).alpha(1).then(note('!'));
    scope.tween(node, 100ms).x(200);
    engine.advance(150ms);
    // The delayed tween sets out at 100 ms from 200, where the other one ended, and is halfway to
    // 400.
    EXPECT_DOUBLE_EQ(node.x(), 300);
    engine.advance(50ms);
    EXPECT_EQ(node.alpha(), 1);
    EXPECT_EQ(log, "!");
}

TEST_F(Time, TheLaterStartedTweenWinsASharedProperty) {
    const Node node = square(stage);
    scope.tween(node, 100ms).delay(50ms).x(0);
    scope.tween(node, 100ms).x(300);
    engine.advance(100ms);
    // At 50 ms the delayed tween takes over at x = 200 and is halfway to 0 at 100 ms, though the
    // other tween ends there with 300.
    EXPECT_DOUBLE_EQ(node.x(), 100);
}

TEST_F(Time, ATweenDiesWithItsTargetAndAStaleHandleReachesNothing) {
    const Node gone = square(stage);
    scope.tween(gone, 100ms).x(0).then(note('x'));
    engine.advance(10ms);
    gone.remove();
    const Node successor = square(stage);
    // The stale handle must not move the square that was added after the removal.
    gone.setX(7);
    engine.advance(1s);
    EXPECT_EQ(successor.x(), 100);
    EXPECT_EQ(log, "");
}

TEST_F(Time, WhatMustHoldInEveryPictureRunsAfterTheTweensOfEachAdvanceAndEachTouch) {
    const Node node = square(stage);
    scope.tween(node, 100ms).x(200);
    std::vector<double> seen;
    const Task listener = scope.beforeDraw([&] {
        seen.push_back(node.x());
        node.setY(node.x());
    });
    for (const Duration slice : {25ms, 5ms, 70ms})
        engine.advance(slice);
    scope.tween(node, 100ms).x(0);
    engine.touch({TouchPhase::began, 1, {300, 300}});
    // The last 200 comes from the touch: the new tween has had no time to move the node yet.
    EXPECT_EQ(seen, (std::vector<double>{125, 130, 200, 200}));
    EXPECT_DOUBLE_EQ(node.y(), 200);
    listener.cancel();
    engine.advance(50ms);
    EXPECT_EQ(seen.size(), 4U);
}

struct Page : Screen {
    Page(Scope& outer, const Callback& ending) : Screen(outer) {
        scope.addGroup().addCircle(5, {});
        scope.onEnd(ending);
        scope.onFrame([] {});
        scope.beforeDraw([] {});
        scope.every(1s, [] {});
        // Clearing the outer scope ends this page while its own timer callback runs, and the
        // callback still uses `this` afterwards.
        scope.after(100ms, [this, &outer] {
            outer.clear();
            EXPECT_FALSE(isOpen());
        });
    }
};

TEST_F(Time, AScreenMayEndItsOwnerFromItsOwnCallbackAndLeavesNothing) {
    const auto page = scope.open<Page>(note('e'));
    EXPECT_TRUE(page);
    engine.advance(100ms);
    EXPECT_FALSE(page);
    EXPECT_EQ(log, "e");
    EXPECT_EQ(engine.liveCounts(), LiveCounts{});
}

} // namespace
} // namespace isles
