/*
 * Works out damage, blocking and stamina from the arguments alone; the random draws are passed in,
 * so equal arguments give equal results.
 */
#include "battle/damage_rules.h"

#include "battle/sword_hand.h"

#include <cmath>

namespace isles {

EnemyHit damageToEnemy(double amount, DamageKind kind, int defence, CriticalOdds odds, SlashState slash, int spread,
                       int criticalDraw) {
    // Amount 50, spread 90 and defence 12 give 45 - 12 = 33; with defence 60 the lower limit of 1
    // applies.
    double damage = std::max(1.0, std::floor(amount * spread / 100) - defence);
    if (kind == DamageKind::low)
        damage = 0;
    if (criticalDraw <= odds.chance && slash != SlashState::low) {
        kind = DamageKind::critical;
        damage = std::floor(damage * odds.multiplier);
    }
    return {damage, kind};
}

double damageToHero(double enemyDmg, double defence, int spread) {
    const double damage = std::abs(enemyDmg * spread / 100) - defence;
    // The limit applies at 0 and below, so 0.5 stays 0.5 while -8 becomes 1.
    return damage <= 0 ? 1 : damage;
}

bool isBlocked(Point attack, double radius, Point hand, int fingers) {
    const Point box = hand + SwordHand::blockHitboxOffset;
    return std::abs(attack.x - box.x) < radius + SwordHand::blockHitboxSize.width / 2 &&
           std::abs(attack.y - box.y) < radius + SwordHand::blockHitboxSize.height / 2 && fingers >= 2;
}

double staminaAfterSlash(double stamina, double cost) {
    const double left = stamina - cost;
    // Exactly 0 stays 0; only a shortfall becomes 0.01.
    return left < 0 ? 0.01 : left;
}

} // namespace isles
