/*
 * Plays enemy frames by hiding a slot's frames, showing one, and scheduling the next switch on the
 * slot's single `enemyAniTimer`. The idle cycle keeps rescheduling itself, attacks step through a
 * counter in the encounter's state, and moves, flinches and volleys fall back to idle after a
 * hold. Death alone leaves no switch pending. The scale pulse and the muzzle flash run as separate
 * tweens and tasks, so cancelling the timer does not stop them.
 */
#include "battle/enemy_animation.h"

#include "battle/encounter.h"

namespace isles {
namespace {

constexpr Duration blinkTime = 30ms;
constexpr double pulseGrowth = 1.05;
constexpr Duration pulseTime = 50ms;
constexpr Size muzzleSize{84, 80};
constexpr Point muzzleOffset{-58, -83};
constexpr Duration muzzleGlow = 50ms;
constexpr Duration muzzleFade = 10ms;
constexpr int lastAttackFrame = 3;

void showOnly(const EnemySlot& slot, Node frame) {
    for (const Node idle : slot.enemyIdle)
        idle.setVisible(false);
    slot.enemyMoveFrame.setVisible(false);
    for (const Node hit : slot.enemyHitFrames)
        hit.setVisible(false);
    for (const Node attack : slot.enemyAttackFrames)
        attack.setVisible(false);
    frame.setVisible(true);
}

void switchAfter(Encounter& encounter, int number, Duration wait, Callback next) {
    EnemySlot& slot = encounter.slot(number);
    slot.enemyAniTimer.cancel();
    slot.enemyAniTimer = encounter.life().after(wait, std::move(next));
}

void idleAfter(Encounter& encounter, int number, Duration wait) {
    switchAfter(encounter, number, wait, [&encounter, number] { idleAni(encounter, number); });
}

} // namespace

void idleAni(Encounter& encounter, int number, int frame) {
    const EnemySlot& slot = encounter.slot(number);
    showOnly(slot, slot.enemyIdle.at(static_cast<std::size_t>(frame - 1)));
    const Duration hold = encounter.state.frameTimes.enemyIdleFrameTime;
    int next = 1;
    Duration wait = hold;
    // With a 400 ms hold, frames 1 and 2 last 400 ms each; frame 3, when the clock's count is
    // even, lasts 30 ms before frame 1 returns.
    if (frame == 1) {
        next = 2;
    } else if (frame == 2) {
        next = encounter.life().engine.wallClock().count() % 2 == 0 ? 3 : 1;
    } else {
        wait = blinkTime;
    }
    switchAfter(encounter, number, wait, [&encounter, number, next] { idleAni(encounter, number, next); });
}

void moveAni(Encounter& encounter, int number, std::optional<Duration> hold) {
    EnemySlot& slot = encounter.slot(number);
    showOnly(slot, slot.enemyMoveFrame);
    idleAfter(encounter, number, hold.value_or(encounter.state.slowed(slot.stats.enemyJumpingSpeed)));
}

void hitAni(Encounter& encounter, int number) {
    const EnemySlot& slot = encounter.slot(number);
    // Read before `showOnly` hides both hit frames; successive hits then alternate, while a hit
    // out of idle starts with the first.
    const bool firstShowing = slot.enemyHitFrames[0].isVisible();
    showOnly(slot, slot.enemyHitFrames[firstShowing ? 1 : 0]);
    idleAfter(encounter, number, encounter.state.frameTimes.enemyHitFrameTime);
}

void dieAni(Encounter& encounter, int number) {
    EnemySlot& slot = encounter.slot(number);
    const bool firstShowing = slot.enemyHitFrames[0].isVisible();
    showOnly(slot, slot.enemyHitFrames[firstShowing ? 1 : 0]);
    // No return to idle is scheduled, and a pending one must go, or it would replace the death
    // frame.
    slot.enemyAniTimer.cancel();
}

void attackAni(Encounter& encounter, int number, Duration firstFrame) {
    EnemySlot& slot = encounter.slot(number);
    // A reference into the encounter's state: an attack cut off by another animation leaves the
    // count where the next attack resumes.
    int& frame = encounter.state.enemyAttackFrame.at(static_cast<std::size_t>(number - 1));
    const Duration frameTime = encounter.state.frameTimes.enemyAttackFrameTime;
    // The counter runs from 1 to 4: the call that finds 4 rewinds it and keeps frame 3 up for one
    // more frame time.
    if (frame > lastAttackFrame) {
        frame = 1;
        idleAfter(encounter, number, frameTime);
        return;
    }
    showOnly(slot, slot.enemyAttackFrames.at(static_cast<std::size_t>(frame - 1)));
    ++frame;
    const auto again = [&encounter, number, firstFrame] { attackAni(encounter, number, firstFrame); };
    if (frame != 2) {
        switchAfter(encounter, number, frameTime, again);
        return;
    }
    switchAfter(encounter, number, firstFrame, again);
    const double depth = slot.enemyState == EnemyState::back ? Encounter::backScale : 1;
    const double scale = slot.type.enemyScaleCorrect * depth;
    // With `firstFrame` at 600 ms the sprite swells from 575 to 625 ms and shrinks back by 675 ms.
    // Both targets are absolute, so the second restores the resting scale for the enemy's
    // distance.
    encounter.life().tween(slot.enemySprite, pulseTime).delay(firstFrame - pulseTime / 2).scale(scale * pulseGrowth);
    encounter.life().tween(slot.enemySprite, pulseTime).delay(firstFrame + pulseTime / 2).scale(scale);
}

void fireAni(Encounter& encounter, int count, Duration interval, double sweep) {
    constexpr int number = 1;
    const EnemySlot& slot = encounter.slot(number);
    Scope& scope = encounter.life();
    showOnly(slot, slot.enemyMoveFrame);
    const Node muzzle =
        scope.own(scope.stage().addImage("images/gunMuzzle.png", muzzleSize, slot.feet() + muzzleOffset)).setAlpha(0);
    const Node sprite = slot.enemySprite;
    // Shared so that the count lasts across repeats; each flash copies its own number for the
    // delayed fade.
    auto flashes = std::make_shared<int>(0);
    scope.repeat(count, interval, [&scope, muzzle, sprite, flashes, count, sweep] {
        const int flash = ++*flashes;
        muzzle.setAlpha(1);
        scope.after(muzzleGlow, [&scope, muzzle, sprite, flash, count, sweep] {
            // The muzzle moves only as it fades, so a flash appears where the last one left it.
            // With 10 flashes and a `sweep` of 100, the third fade has drifted 30 points.
            scope.tween(muzzle, muzzleFade).alpha(0).x(sprite.x() + sweep * flash / count + muzzleOffset.x);
        });
    });
    // The volley ends as the enemy returns to idle, and takes its muzzle with it.
    const Duration volley = (interval + 1ms) * count;
    scope.after(volley, [muzzle] { muzzle.remove(); });
    idleAfter(encounter, number, volley);
}

} // namespace isles
