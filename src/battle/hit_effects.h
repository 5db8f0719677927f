#pragma once

#include "battle/fight_state.h"
#include "engine/random.h"
#include "engine/scope.h"
#include "ui/sound_bank.h"

namespace isles {

// Short-lived effects on the stage above everything made before them; each removes itself, or goes with the
// Scope that made it.

enum class SplashColour { plain, red };

/// Four frames over 200 ms; "red" for hits on the hero.
void spawnSplash(Scope& scope, Point at, SplashColour colour);
/// One frame for 400 ms.
void spawnSmallSplash(Scope& scope, Point at, SplashColour colour);
/// A slash mark turned by `degrees`, growing as it fades.
void spawnLargeSplash(Scope& scope, Random& random, Point at, double degrees);
/// The full-screen lightning of a bomb or a skill, with its explosion.
void spawnBigLightning(Scope& scope, const SoundBank& sounds);
/// The damage dealt to an enemy, flying up from above its feet.
void dmgText(Scope& scope, double amount, Point feet, DamageKind kind);
/// The damage the hero took, at the attack's point.
void heroDamageText(Scope& scope, double amount, Point at);

/// `setUpBackground`: the dungeon's landscape 1, 2 or 3 in a new `backgroundGroup` within the scene, which pulses
/// about the middle of the stage.
Node setUpBackground(Node sceneGroup, int landscape);
/// `setUpTownBackground`.
Node setUpTownBackground(Node sceneGroup);

} // namespace isles
