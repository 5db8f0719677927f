#pragma once

#include "engine/geometry.h"

namespace isles {

class Encounter;

// The three enemy attacks that do more than take health. Each is a screen in the encounter's `specials`, so that a
// win or "Leave" ends it; none of them hurts the hero outside the fight itself.

/// A blocked "power" marker: the hero must tap n + 1 times within ten seconds to throw the sumo back.
void spawnPower(Encounter& encounter);
/// An unblocked "web" marker: three layers of chain, torn away by five taps each, and a sixteenth to get free.
void spawnWeb(Encounter& encounter);
/// The daruma's bomb: it counts down from n and explodes a second after 0, unless a swipe swats it away.
void spawnBomb(Encounter& encounter);

/// The damage of a special attack before anything is taken off: never below 0.
double specialAttackDamage(double enemyDmg, double defence, int spread);
/// The hurt of a special attack at `at`: it ignores invincibility and never ends the fight, and once every enemy is
/// down it does nothing.
void hurtBySpecialAttack(Encounter& encounter, Point at);

} // namespace isles
