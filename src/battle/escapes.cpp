/*
 * Decides what an enemy does once its hits are used up: a roll picks either a jump that ends in a
 * strike or a jump back out of reach. enemyEscape prepares the step context, and both branches
 * work from it: they set the enemy moving, ask for its move frame and arm its next behaviour step
 * for after the landing. The delays set here run on the encounter's life() scope, and each waiting
 * callback finds the enemy by its slot number.
 */
#include "battle/boss_patterns.h"
#include "battle/encounter.h"
#include "battle/enemy_animation.h"
#include "battle/markers.h"

namespace isles {
namespace {

constexpr DrawRange percent{1, 100};
constexpr DrawRange counterRise{-180, -90};
/// The counter strikes three quarters into its jump, and its first attack frame is a mere flicker.
constexpr double counterStrikeShare = 0.75;
constexpr Duration counterFirstFrame = 10ms;
constexpr Duration moveFrameDelay = 10ms;
constexpr Duration afterCounter = 300ms;
constexpr Duration afterJumpBack = 500ms;

// Copies the encounter's reference and the number out of the step, because the StepContext is a
// local of enemyEscape and is gone when the timer fires.
void moveFrameSoon(const StepContext& step) {
    step.encounter.life().after(step.slowed(moveFrameDelay),
                                [&encounter = step.encounter, number = step.number] { moveAni(encounter, number); });
}

void counter(const StepContext& step) {
    Encounter& encounter = step.encounter;
    EnemySlot& slot = step.slot;
    const int number = step.number;
    sendOtherBehind(encounter, number);
    const SideTargets& targets = step.numbers.counter;
    const double target = step.draw(slot.feet().x > stageCentre.x ? targets.fromRight : targets.fromLeft);
    const int cy = step.draw(counterRise);
    const Duration jump = step.slowed(slot.stats.enemyJumpingSpeed);
    playMove(encounter, slot, counterJump(target, jump, step.numbers.counterShadowJumps));
    // The marker runs for three quarters of jump and attack time together: a 400 ms jump and a 200
    // ms attack land the hit after 450 ms, while the attack frames below start after 300 ms.
    const Duration strike = step.slowed(slot.stats.enemyAttackSpeed + slot.stats.enemyJumpingSpeed);
    spawnEnemyAttack(encounter, std::chrono::round<Duration>(strike * counterStrikeShare), {target, attackLine + cy},
                     std::nullopt, MarkerKind::counter);
    moveFrameSoon(step);
    encounter.life().after(std::chrono::round<Duration>(jump * counterStrikeShare), [&encounter, number] {
        // The enemy may have died in the air; a dead one must not strike or be put back to
        // "front".
        EnemySlot& striking = encounter.slot(number);
        if (striking.isDead())
            return;
        attackAni(encounter, number, counterFirstFrame);
        striking.enemyState = EnemyState::front;
    });
    armNextStep(encounter, number, jump + step.slowed(afterCounter));
}

void jumpAway(const StepContext& step) {
    EnemySlot& slot = step.slot;
    slot.enemyState = EnemyState::back;
    sendBehind(slot);
    const Duration jump = step.slowed(slot.stats.enemyJumpingSpeed);
    performMove(step, escapeJumpBack(step.lane, jump));
    armNextStep(step.encounter, step.number, jump + step.slowed(afterJumpBack));
    moveFrameSoon(step);
}

} // namespace

void enemyEscape(Encounter& encounter, int number) {
    EnemySlot& slot = encounter.slot(number);
    if (slot.isDead() || !slot.enemySprite)
        return;
    // Stands through a counter until its strike begins; jumpAway replaces it with "back" at once.
    slot.enemyState = EnemyState::countering;
    slot.enemyEscapeCount = slot.stats.enemyEscapeOdd;
    StepContext step{encounter, number, slot, numbersOf(number)};
    // jumpAway reads the lane, so it is filled in before the branch.
    step.lane = laneCentre(encounter, number);
    // With odds of 30, draws of 1 to 30 counter and 31 to 100 jump away; odds of 0 rule the
    // counter out.
    if (step.draw(percent) <= slot.stats.enemyCounteringOdd)
        counter(step);
    else
        jumpAway(step);
}

} // namespace isles
