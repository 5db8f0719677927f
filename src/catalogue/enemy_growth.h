#pragma once

#include "catalogue/enemies.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace isles {

// How one enemy type's rows grow with the level. The low levels are rows written by hand, of which only a few are
// kept here: the rows between them run in straight lines, rounded, so that every field moves one way only. Above
// `lastExplicitLevel` every row comes from the type's formula.

struct GivenRow {
    int level;
    EnemyStats stats;
};

struct GivenRows {
    std::array<GivenRow, 6> rows;
    std::size_t count;
};

/// The hand-written rows of a type, lowest level first.
template <typename... Rows>
consteval GivenRows given(Rows... rows) {
    static_assert(sizeof...(rows) >= 1 && sizeof...(rows) <= 6);
    return {{rows...}, sizeof...(rows)};
}

struct EnemyGrowth {
    int type;
    int lastExplicitLevel;
    GivenRows given;
    /// Holds for every level from `lastExplicitLevel` + 1 up. Its quotients have no negative numerator there, so
    /// whole-number division is their floor.
    EnemyStats (*formula)(int level);
    /// The level at which the formula's constant terms are its value; where the hand-written rows stop short of
    /// `lastExplicitLevel`, they run towards the formula's value here.
    int formulaOrigin = lastExplicitLevel;
};

constexpr Duration atLeast(Duration limit, Duration time) {
    return std::max(limit, time);
}

constexpr int atMost(int limit, int chance) {
    return std::min(limit, chance);
}

/// True when each type's hand-written rows start at level 1, rise, and end where its formula can take over.
constexpr bool isWellFormed(std::span<const EnemyGrowth> table) {
    for (const auto& growth : table) {
        const auto rows = std::span(growth.given.rows).first(growth.given.count);
        if (rows.front().level != 1 || rows.back().level > growth.lastExplicitLevel ||
            growth.formulaOrigin < growth.lastExplicitLevel)
            return false;
        for (std::size_t at = 1; at < rows.size(); ++at)
            if (rows[at].level <= rows[at - 1].level)
                return false;
    }
    return true;
}

std::span<const EnemyGrowth> growthOfTypes1To12();
std::span<const EnemyGrowth> growthOfTypes13To24();
std::span<const EnemyGrowth> growthOfBosses();

} // namespace isles
