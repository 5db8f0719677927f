#pragma once

#include "battle/enemy_behaviour.h"

#include <optional>

namespace isles {

// The six bosses' patterns: branches of slot 1's step and escape. Each returns false (or nothing) where the enemy
// has no pattern of its own, and the ordinary behaviour goes on.

/// The darumaBoss is an ordinary champion charger but for its sprite, and throws bombs before every step.
bool throwsBombs(const EnemySlot& slot);
void throwBombs(const StepContext& step);

/// A near attack with the step's offsets; the attack sound has already played.
bool bossNearAttack(const StepContext& step, int ox, int oy);
/// What a charging boss launches once its run has begun from `startY` with the rise `cy`; the pause before its
/// next step when the pattern sets one.
struct ChargeAttack {
    bool own = false;
    std::optional<Duration> pause;
};
ChargeAttack bossChargeAttack(const StepContext& step, int cy, double startY);
/// A shot from afar at `main`, the stage point drawn for it.
bool bossShot(const StepContext& step, Point main);
/// The samurai's dash across the front of the stage under fire; the pause before its next step.
Duration samuraiDash(const StepContext& step);

/// Whether the step's enemy moves by fog rather than by tweens.
bool teleports(const StepContext& step);
void fogTeleport(const StepContext& step, const Move& move);
void fogAppears(Encounter& encounter);
void fogDisappears(Encounter& encounter);

} // namespace isles
