#pragma once

#include "battle/fight_state.h"

namespace isles {

// The fight's arithmetic. Amounts are fractional, so that no multiple of a damage can overflow.

struct CriticalOdds {
    /// "cr%": chance in per cent.
    double chance = 2;
    /// "crd".
    double multiplier = 2;
};

struct EnemyHit {
    double amount = 0;
    DamageKind kind = DamageKind::normal;
};

/// A hit on an enemy, given the spread drawn from 90 to 110 and the critical draw from 1 to 100. The hero's low
/// slash state keeps every source from striking critically.
EnemyHit damageToEnemy(double amount, DamageKind kind, int defence, CriticalOdds odds, SlashState slash, int spread,
                       int criticalDraw);

/// An enemy attack's damage to the hero before invincibility, given the spread from 90 to 110: never 0 or less.
double damageToHero(double enemyDmg, double defence, int spread);

/// Whether two fingers hold the sword's block box, widened by the attack's radius, over the attack's point.
bool isBlocked(Point attack, double radius, Point hand, int fingers);

/// The stamina left after a counted slash: a little above 0 rather than below it.
double staminaAfterSlash(double stamina, double cost);

/// A regeneration step, held at the maximum.
constexpr double recovered(double value, double rate, double maximum) {
    return value + rate > maximum ? maximum : value + rate;
}

} // namespace isles
