#include "catalogue/enemies.h"

#include "catalogue/enemy_growth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace isles {
namespace {

const EnemyGrowth& growthOf(int type) {
    for (const auto table : {growthOfTypes1To12(), growthOfTypes13To24(), growthOfBosses()})
        for (const auto& growth : table)
            if (growth.type == type)
                return growth;
    throw std::out_of_range("no enemy type " + std::to_string(type));
}

/// The point of the straight line from `low` to `high` at `level`, to the nearest multiple of `grain` (halves
/// rounded up) that does not pass either end. Whole numbers throughout, so that no rounding of a fraction can tip a
/// row.
std::int64_t onLine(std::int64_t lowValue, int lowLevel, std::int64_t highValue, int highLevel, int level,
                    std::int64_t grain) {
    const std::int64_t span = highLevel - lowLevel;
    const std::int64_t scaled = lowValue * span + (highValue - lowValue) * (level - lowLevel);
    const std::int64_t rounded = (2 * scaled + span * grain) / (2 * span * grain) * grain;
    return std::clamp(rounded, std::min(lowValue, highValue), std::max(lowValue, highValue));
}

std::int64_t wholeMilliseconds(Duration time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
}

/// The rows that the type's numbers fix: the hand-written ones, and where they stop short, the formula's first value.
std::vector<GivenRow> anchorsOf(const EnemyGrowth& growth) {
    std::vector<GivenRow> anchors(growth.given.rows.begin(), growth.given.rows.begin() + growth.given.count);
    if (anchors.back().level < growth.lastExplicitLevel)
        anchors.push_back({growth.formulaOrigin, growth.formula(growth.formulaOrigin)});
    return anchors;
}

EnemyStats rowBetween(const GivenRow& low, const GivenRow& high, int level) {
    const auto line = [&](auto field, std::int64_t grain) {
        return onLine(field(low.stats), low.level, field(high.stats), high.level, level, grain);
    };
    // Written as a designer would: health in tens, times in steps of 5 ms.
    const auto whole = [&](int EnemyStats::*field, std::int64_t grain = 1) {
        return static_cast<int>(line([field](const EnemyStats& stats) { return std::int64_t{stats.*field}; }, grain));
    };
    const auto time = [&](Duration EnemyStats::*field) {
        return Duration(std::chrono::milliseconds(
            line([field](const EnemyStats& stats) { return wholeMilliseconds(stats.*field); }, 5)));
    };
    // A damage given with a decimal keeps one decimal between its rows; whole damage stays whole.
    const bool tenths =
        low.stats.enemyDmg != std::floor(low.stats.enemyDmg) || high.stats.enemyDmg != std::floor(high.stats.enemyDmg);
    const double unit = tenths ? 10 : 1;
    const auto damage = line([unit](const EnemyStats& stats) { return std::llround(stats.enemyDmg * unit); }, 1);

    return {whole(&EnemyStats::enemyDef),        whole(&EnemyStats::enemyMaxHP, 10),
            static_cast<double>(damage) / unit,  time(&EnemyStats::enemyMovingSpeed),
            time(&EnemyStats::enemyAttackSpeed), time(&EnemyStats::enemyJumpingSpeed),
            whole(&EnemyStats::enemyEscapeOdd),  whole(&EnemyStats::enemyCounteringOdd),
            whole(&EnemyStats::enemyExp)};
}

EnemyStats explicitRow(const EnemyGrowth& growth, int level) {
    const auto anchors = anchorsOf(growth);
    for (std::size_t high = 0; high < anchors.size(); ++high) {
        if (anchors[high].level == level)
            return anchors[high].stats;
        if (anchors[high].level > level)
            return rowBetween(anchors[high - 1], anchors[high], level);
    }
    throw std::logic_error("enemy type " + std::to_string(growth.type) + " has no row for level " +
                           std::to_string(level));
}

} // namespace

EnemyStats enemyStats(EnemyKey key) {
    if (key.level < 1 || key.level > enemyMaxLevel)
        throw std::out_of_range("no enemy row " + key.text());
    const auto& growth = growthOf(key.type);
    if (key.level > growth.lastExplicitLevel)
        return growth.formula(key.level);
    return explicitRow(growth, key.level);
}

} // namespace isles
