/*
 * Cuts a fight's experience gain into one step per level and works out what the bar and the count
 * show during each. expSteps chains the steps, each starting at the threshold where the last one
 * ended; the other functions read a finished step or a level and keep no state.
 */
#include "battle/level_steps.h"

#include "catalogue/allies.h"
#include "profile/stats.h"

#include <fmt/format.h>

namespace isles {

const ExpCurve heroCurve{requiredExp, maxPlayerLevel};
const ExpCurve allyCurve{petsRequiredExp, allyMaxLevel};

ExpStep expStep(const ExpCurve& curve, int level, std::int64_t from, std::int64_t total) {
    // The level is tested first, so the curve is not asked for a threshold above its top. Meeting
    // a threshold exactly counts as a level-up.
    const bool levelUp = level < curve.maxLevel && total >= curve.required(level + 1);
    return {.level = level, .from = from, .total = total, .levelUp = levelUp};
}

// A hero at level 1 going from 250 to 2000 gets three steps: 250 to 800, 800 to 1800, then 1800 to
// 2000 at level 3.
std::vector<ExpStep> expSteps(const ExpCurve& curve, int level, std::int64_t from, std::int64_t total) {
    std::vector<ExpStep> steps{expStep(curve, level, from, total)};
    while (steps.back().levelUp) {
        const ExpStep& last = steps.back();
        // The new step is complete before push_back may move the vector's storage; last must not
        // be used after it.
        steps.push_back(expStep(curve, last.levelAfter(), last.reached(curve), total));
    }
    return steps;
}

double startShare(const ExpCurve& curve, const ExpStep& step) {
    if (step.level >= curve.maxLevel)
        return 1;
    const auto low = static_cast<double>(curve.required(step.level));
    const auto high = static_cast<double>(curve.required(step.level + 1));
    return (static_cast<double>(step.from) - low + 0.01) / (high - low);
}

double endShare(const ExpCurve& curve, const ExpStep& step) {
    if (step.levelUp || step.level >= curve.maxLevel)
        return 1;
    const auto low = static_cast<double>(curve.required(step.level));
    const auto high = static_cast<double>(curve.required(step.level + 1));
    return (static_cast<double>(step.total) - low) / (high - low);
}

double tickValue(const ExpStep& step, int tick) {
    const auto from = static_cast<double>(step.from);
    // From 250 to a total of 255, tick 1 gives 250.5 and tick 10 gives 255.
    return from + tick * (static_cast<double>(step.total) - from) / 10;
}

std::string expLine(const ExpCurve& curve, int level, double experience) {
    if (level >= curve.maxLevel)
        return "EXP: MAX";
    return fmt::format("EXP: {}/{}", experience, curve.required(level + 1));
}

} // namespace isles
