/*
 * Checks how PointerInput turns mouse buttons, the guard key and fingers into touches, which it
 * pushes into a TouchCoalescer for the tests to take out. The left button is touch 1, the guarding
 * pair is touches 2 and 3, and real fingers are numbered from 10.
 */
#include "host/pointer_input.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

struct Pointer : testing::Test {
    // Taking empties the queue, so each call shows what came since the last one.
    std::string taken() {
        std::string text;
        for (const Touch& touch : queue.take()) {
            // One letter for each phase in the order of the enum: began, moved, ended, cancelled.
            // Changing that order mislabels the text here.
            constexpr const char* phases = "bmec";
            text += std::string(1, phases[static_cast<int>(touch.phase)]) + std::to_string(touch.id) +
                    (touch.guarding ? "g" : "") + " ";
        }
        return text;
    }

    // Declared before the input, which is built on it.
    TouchCoalescer queue;
    PointerInput input{queue};
};

TEST_F(Pointer, LeftButtonIsOneFinger) {
    // With no button down a move makes no touch, neither here nor after the release.
    input.mouseMove({5, 5});
    input.mouseDown(MouseButton::left, {10, 10});
    input.mouseMove({20, 10});
    input.mouseUp(MouseButton::left, {20, 10});
    input.mouseMove({30, 10});
    EXPECT_EQ(taken(), "b1 m1 e1 ");
}

TEST_F(Pointer, RightButtonOrGuardKeyIsAGuardingPairThatFollowsThePointer) {
    input.mouseDown(MouseButton::right, {100, 100});
    // The pair is already down through the button, so the key adds no second one. It lifts when
    // the last of the two is let go.
    input.guardKey(true);
    input.mouseMove({110, 100});
    input.mouseUp(MouseButton::right, {110, 100});
    EXPECT_EQ(taken(), "b2g b3g m2g m3g ") << "still held by the key";
    input.guardKey(false);
    EXPECT_EQ(taken(), "e2g e3g ");
}

TEST_F(Pointer, GuardingPairStandsWhereThePointerIs) {
    // The key brings no position of its own, so the pointer's place must be remembered even from
    // moves that send no touch.
    input.mouseMove({120, 80});
    input.guardKey(true);
    const std::vector<Touch> pair = queue.take();
    ASSERT_EQ(pair.size(), 2U);
    EXPECT_EQ(pair[0].position, (Point{120, 80}));
    EXPECT_EQ(pair[1].position, (Point{120, 80}));
}

TEST_F(Pointer, FingersGetTheirOwnIdsAndUnknownOnesAreIgnored) {
    input.fingerDown(7000, {1, 1});
    input.fingerDown(42, {2, 2});
    // A second down of the same finger, a move of an unknown one and a second lift send nothing.
    // When 7000 comes back it gets the new number 12, not its old 10.
    input.fingerDown(42, {2, 2});
    input.fingerMove(99, {3, 3});
    input.fingerUp(7000, {1, 1});
    input.fingerUp(7000, {1, 1});
    input.fingerDown(7000, {1, 1});
    EXPECT_EQ(taken(), "b10 b11 e10 b12 ");
}

TEST_F(Pointer, CancelsEveryFingerThatIsDown) {
    input.fingerDown(5, {40, 40});
    input.mouseDown(MouseButton::left, {10, 10});
    input.mouseDown(MouseButton::right, {10, 10});
    // Clears the downs away, so that what is taken next comes from cancelAll alone.
    queue.take();
    input.cancelAll();
    const std::vector<Touch> cancelled = queue.take();
    EXPECT_EQ(cancelled.front().position, (Point{40, 40}));
    for (const Touch& touch : cancelled)
        EXPECT_EQ(touch.phase, TouchPhase::cancelled);
    // One finger, the left button and the two touches of the guarding pair.
    EXPECT_EQ(cancelled.size(), 4U);
    input.mouseUp(MouseButton::left, {10, 10});
    input.mouseUp(MouseButton::right, {10, 10});
    input.fingerUp(5, {40, 40});
    EXPECT_EQ(taken(), "") << "no lift for a finger already cancelled";
}

} // namespace
} // namespace isles
