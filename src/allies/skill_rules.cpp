#include "allies/skill_rules.h"

#include <algorithm>
#include <cmath>

namespace isles {

double raisedByPercent(double value, int percent) {
    return std::ceil(value * (100 + percent) / 100);
}

double revengefulDamage(double damage, double hp, double maxHP) {
    // 1 + 2 x (maxHP - hp) / maxHP as one fraction, so that full health leaves the damage exactly as it was.
    return std::ceil(damage * (3 * maxHP - 2 * hp) / maxHP);
}

double refilled(double current, double amount, double maximum) {
    return std::min(current + amount, maximum);
}

double drained(double current, double amount) {
    return std::max(current - amount, 1.0);
}

StatBoost startBoost(PlayerStat& stat, StatCode code, double raised) {
    const StatBoost boost{code, stat[code], raised};
    stat[code] = raised;
    return boost;
}

void endBoost(PlayerStat& stat, const StatBoost& boost) {
    // What changed since the rise, put back on the value before it: exact when nothing else has changed the stat.
    stat[boost.code] = (stat[boost.code] - boost.after) + boost.before;
}

} // namespace isles
