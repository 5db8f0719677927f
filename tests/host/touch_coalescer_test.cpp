/*
 * Checks that TouchCoalescer folds a finger's repeated moves into its latest one and keeps downs,
 * lifts and cancels in order. The helpers build samples that differ in x and write the queue as
 * short text, such as "m1@40" for finger 1 moved to 40.
 */
#include "host/touch_coalescer.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

Touch sample(TouchPhase phase, int id, double x) {
    return {phase, id, {x, 0}};
}

std::string describe(const std::vector<Touch>& samples) {
    std::string text;
    for (const Touch& touch : samples) {
        // The letters follow the order of the phases in the enum.
        constexpr const char* phases = "bmec";
        text += std::string(1, phases[static_cast<int>(touch.phase)]) + std::to_string(touch.id) + "@" +
                std::to_string(static_cast<int>(touch.position.x)) + " ";
    }
    return text;
}

TEST(TouchCoalescer, KeepsOneMovePerFingerAtItsLatestPlace) {
    TouchCoalescer queue;
    queue.push(sample(TouchPhase::moved, 1, 10));
    queue.push(sample(TouchPhase::moved, 2, 50));
    // These moves fold into finger 1's first one although finger 2 moved in between. The merged
    // move keeps its early place in the queue, so m1 comes before m2.
    for (int x = 11; x <= 40; ++x)
        queue.push(sample(TouchPhase::moved, 1, x));
    queue.push(sample(TouchPhase::moved, 2, 60));
    EXPECT_EQ(describe(queue.take()), "m1@40 m2@60 ");
    EXPECT_EQ(describe(queue.take()), "");
}

TEST(TouchCoalescer, NeverDropsADownALiftOrTheLastMoveBeforeALift) {
    TouchCoalescer queue;
    queue.push(sample(TouchPhase::began, 1, 0));
    queue.push(sample(TouchPhase::moved, 1, 5));
    queue.push(sample(TouchPhase::moved, 1, 9));
    queue.push(sample(TouchPhase::ended, 1, 9));
    // The lift closes the earlier run of moves. The move to 31 belongs to the new press and must
    // not be folded into the one at 9, ahead of the lift.
    queue.push(sample(TouchPhase::began, 1, 30));
    queue.push(sample(TouchPhase::moved, 1, 31));
    queue.push(sample(TouchPhase::cancelled, 1, 31));
    queue.push(sample(TouchPhase::moved, 2, 70));
    EXPECT_EQ(describe(queue.take()), "b1@0 m1@9 e1@9 b1@30 m1@31 c1@31 m2@70 ");
}

} // namespace
} // namespace isles
