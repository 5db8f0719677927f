#include "monkey/monkey.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

/// Even seeds begin a new game with its intro and tutorial, odd ones as a returning player in town.
TEST(Monkey, BreaksNoRuleOverSeveralSeeds) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Monkey monkey(seed, SIXISLES_ASSET_FOLDER);
        const auto fault = monkey.play(400);
        EXPECT_EQ(fault, std::nullopt) << fault.value_or("");
    }
}

TEST(Monkey, PlaysTheSameGameForTheSameSeed) {
    Monkey first(7, SIXISLES_ASSET_FOLDER);
    Monkey second(7, SIXISLES_ASSET_FOLDER);
    Monkey other(9, SIXISLES_ASSET_FOLDER);
    ASSERT_EQ(first.play(250), std::nullopt);
    ASSERT_EQ(second.play(250), std::nullopt);
    ASSERT_EQ(other.play(250), std::nullopt);
    EXPECT_EQ(first.summary(), second.summary());
    EXPECT_NE(first.summary()["time"], other.summary()["time"]);
}

} // namespace
} // namespace isles
