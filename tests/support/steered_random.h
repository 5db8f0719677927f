#pragma once

#include "engine/random.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

namespace isles {

/// The seeded source, except where a test has told it what to draw next. A told draw outside the range asked for
/// fails the test, so a wrong range cannot hide behind a script.
class SteeredRandom final : public Random {
public:
    explicit SteeredRandom(std::uint64_t seed) : seeded(seed) {}

    int between(int low, int high) override {
        asked.emplace_back(low, high);
        if (told.empty())
            return seeded.between(low, high);
        const int draw = told.front();
        told.pop_front();
        EXPECT_TRUE(draw >= low && draw <= high) << draw << " told for a draw from " << low << " to " << high;
        return draw;
    }

    void tell(std::initializer_list<int> draws) { told.insert(told.end(), draws); }
    bool allTaken() const { return told.empty(); }

    std::vector<std::pair<int, int>> asked;

private:
    SeededRandom seeded;
    std::deque<int> told;
};

} // namespace isles
