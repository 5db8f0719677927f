#pragma once

#include "battle/enemy_moves.h"
#include "catalogue/enemies.h"

namespace isles {

class Encounter;
struct EnemySlot;

// The enemies' own clocks. Slots are 1 and 2; the boss patterns are slot 1's alone.

/// `moveEnemy`: one step of the slot's enemy, which attacks, charges, shoots, jumps or sidesteps, and arms the next.
void moveEnemy(Encounter& encounter, int slot);
/// `enemyEscape`: the player's hits have used up the escape count, and the enemy counters or jumps back.
void enemyEscape(Encounter& encounter, int slot);
/// Replaces the slot's pending step with one after `pause`.
void armNextStep(Encounter& encounter, int slot, Duration pause);

/// Where one step stands: its draws, and the numbers of its slot.
struct StepContext {
    Encounter& encounter;
    int number;
    EnemySlot& slot;
    const SlotNumbers& numbers;
    /// Direction -1, 0 or 1, and the attack draw 1 to 100.
    int d = 0;
    int r = 0;
    double h = 0;
    double lane = 240;

    /// A time of the enemy's, slowed as it is scheduled now.
    Duration slowed(Duration time) const;
    /// Whether slot 1's boss pattern `type` applies.
    bool isBoss(AttackType type) const;
    int draw(DrawRange range) const;
};

/// The lane centre: the middle while fewer than two enemies are alive.
double laneCentre(const Encounter& encounter, int slot);
/// Puts the enemy and its shadow behind all else of the enemies' group.
void sendBehind(const EnemySlot& slot);
/// The other slot's enemy, when there is one, goes behind.
void sendOtherBehind(const Encounter& encounter, int slot);
/// The move as tweens of the sprite and its shadow.
void playMove(Encounter& encounter, const EnemySlot& slot, const Move& move);
/// As `playMove`, but the geisha vanishes in fog and appears at the move's end.
void performMove(const StepContext& step, const Move& move);

} // namespace isles
