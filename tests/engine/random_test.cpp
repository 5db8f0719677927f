/*
 * Draws 200 times from a fixed seed, so each run sees the same numbers; the set sorts them for
 * comparison.
 */
#include "engine/random.h"

#include <gmock/gmock.h>

#include <set>

namespace isles {
namespace {

TEST(SeededRandom, ReachesBothEndsOfARangeAndNothingOutside) {
    SeededRandom random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.between(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

} // namespace
} // namespace isles
