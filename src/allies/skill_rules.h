#pragma once

#include "profile/stats.h"

namespace isles {

// The arithmetic of the allies' skills, apart from the fight that shows it.

/// ceil(value x (1 + percent / 100)), worked out in whole hundredths so that 30 raised by 10% is 33, not 34.
double raisedByPercent(double value, int percent);
/// ceil(damage x (1 + 2 x (maxHP - hp) / maxHP)): the lower the hero's health, the harder it hits, up to three times.
double revengefulDamage(double damage, double hp, double maxHP);

/// `current` plus `amount`, never above `maximum`.
double refilled(double current, double amount, double maximum);
/// `current` minus `amount`, never below 1: a skill can leave the hero weak, never dead or breathless.
double drained(double current, double amount);

/// A stat raised for a while, with the values it had just before and just after the rise.
struct StatBoost {
    StatCode code = StatCode::dmg;
    double before = 0;
    double after = 0;
};

/// Sets the stat to `raised` and tells what was done.
StatBoost startBoost(PlayerStat& stat, StatCode code, double raised);
/// Takes away exactly what the boost added, whatever else changed the stat meanwhile (another boost, an item put
/// on), so that once every boost has ended the stat is what it would have been without them.
void endBoost(PlayerStat& stat, const StatBoost& boost);

} // namespace isles
