#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace isles {

/// A level curve: the total experience at which each level from 0 to `maxLevel` is reached. There is no level above.
struct ExpCurve {
    std::int64_t (*required)(int level);
    int maxLevel;
};

/// The hero's curve, 200 x L x L, and the allies', 100 x L x L.
extern const ExpCurve heroCurve;
extern const ExpCurve allyCurve;

/// One step of the result screen's count of a fight's experience: from the experience at its start towards the
/// fight's total, either up to the next level's threshold (a level-up, after which another step follows) or to the
/// total itself (the last step). At the top level the whole total is kept and no level follows.
struct ExpStep {
    int level = 0;
    std::int64_t from = 0;
    std::int64_t total = 0;
    bool levelUp = false;

    /// The experience kept when the step ends: the threshold after a level-up, else the total.
    std::int64_t reached(const ExpCurve& curve) const { return levelUp ? curve.required(level + 1) : total; }
    /// The level when the step ends.
    int levelAfter() const { return levelUp ? level + 1 : level; }
};

ExpStep expStep(const ExpCurve& curve, int level, std::int64_t from, std::int64_t total);

/// Every step of a count from `level` and `from` to `total`, in order; the last one is the only one without a
/// level-up.
std::vector<ExpStep> expSteps(const ExpCurve& curve, int level, std::int64_t from, std::int64_t total);

/// The bar's fill when the step starts: a sliver more than the share of the level already made, so that the fill
/// shows even at the start of a level. Full at the top level.
double startShare(const ExpCurve& curve, const ExpStep& step);
/// The fill that the step grows to: full on a level-up or at the top level.
double endShare(const ExpCurve& curve, const ExpStep& step);

/// What the count shows at its tick 1 to 10: a tenth more of the way to the total each time, decimals and all.
double tickValue(const ExpStep& step, int tick);

/// "EXP: 250/800", or "EXP: MAX" at the top level, where there is no next threshold.
std::string expLine(const ExpCurve& curve, int level, double experience);

} // namespace isles
