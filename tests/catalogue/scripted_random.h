#pragma once

#include "engine/random.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace isles {

/// Gives the draws it was told, in order, and keeps every range it was asked for.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::deque<int> script = {}) : draws(std::move(script)) {}

    int between(int low, int high) override {
        asked.emplace_back(low, high);
        if (draws.empty()) {
            ADD_FAILURE() << "an unexpected draw from " << low << " to " << high;
            return low;
        }
        const int draw = draws.front();
        draws.pop_front();
        return draw;
    }

    std::vector<std::pair<int, int>> asked;

private:
    std::deque<int> draws;
};

} // namespace isles
