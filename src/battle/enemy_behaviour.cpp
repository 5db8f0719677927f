/*
 * Drives each enemy in steps: `moveEnemy` makes its random draws, picks an action by whether the
 * enemy stands in front or at the back, and arms the timer that calls it again after a pause. The
 * draws travel in a `StepContext` to the attack helpers, where a boss pattern may take over before
 * the ordinary attack is spawned. Movement is first computed as a `Move` value, which `playMove`
 * turns into tweens.
 */
#include "battle/enemy_behaviour.h"

#include "battle/boss_patterns.h"
#include "battle/encounter.h"
#include "battle/enemy_animation.h"
#include "battle/markers.h"

namespace isles {
namespace {

using enum AttackType;

constexpr DrawRange direction{-1, 1};
constexpr DrawRange pace{50, 150};
constexpr DrawRange percent{1, 100};
constexpr DrawRange nearAttackSpread{-60, 60};
constexpr DrawRange shotSpreadX{-200, 200};
constexpr DrawRange shotSpreadY{-130, 130};
constexpr DrawRange both2Spread[]{{-80, 80}, {-60, 60}};
constexpr DrawRange both3Spread[]{{-50, 50}, {-30, 30}};

/// A near attack on a draw of 50 or less; a shot, or a move rather than a sidestep, above or below 30.
constexpr int attackChance = 50;
constexpr int shotChance = 30;
constexpr int sidestepChance = 30;

// From the back these enemies run in on every step instead of shooting, jumping or sidestepping;
// the two bosses do so only in slot 1.
bool charges(AttackType type, const SlotNumbers& numbers) {
    switch (type) {
    case charge:
    case championCharger:
    case championSpider:
        return true;
    case banditBoss:
    case sumoBoss:
        return numbers.bossPatterns;
    default:
        return false;
    }
}

double heightOffset(const StepContext& step) {
    const AttackType type = step.slot.type.enemyAttackType;
    // Stage y grows downwards, so -180 puts the spider's landing point 180 points higher.
    if (type == spider || type == championSpider)
        return step.draw({0, 1}) == 0 ? 0 : -180;
    if (step.isBoss(samuraiBoss))
        return step.draw({-120, 0});
    return 0;
}

double sideTarget(const StepContext& step, const SideTargets& targets) {
    // Targets lie across the middle: in slot 1 a near sidestep from the right lands at 80 to 120,
    // from the left at 360 to 400. A sprite exactly on the middle counts as left.
    return step.draw(step.slot.feet().x > stageCentre.x ? targets.fromRight : targets.fromLeft);
}

void nearAttack(const StepContext& step) {
    EnemySlot& slot = step.slot;
    const int ox = step.draw(nearAttackSpread);
    const int oy = step.draw(step.numbers.nearAttackRise);
    step.encounter.battle.services.sounds.play(SoundBank::enemyAttackSound);
    // The offsets are drawn first because the boss pattern takes them too; when it returns true,
    // the ordinary attack is skipped.
    if (bossNearAttack(step, ox, oy))
        return;
    const Duration windUp = slot.stats.enemyAttackSpeed;
    attackAni(step.encounter, step.number, step.slowed(windUp));
    spawnEnemyAttack(step.encounter, step.slowed(windUp + windUpMargin), slot.feet() + Point{double(ox), double(oy)},
                     std::nullopt);
}

/// Returns the pause before the next step when the charge sets its own.
std::optional<Duration> chargeIn(const StepContext& step) {
    EnemySlot& slot = step.slot;
    // Set before `attackAni`, which reads the state and would otherwise pulse the sprite at its
    // back scale.
    slot.enemyState = EnemyState::front;
    sendOtherBehind(step.encounter, step.number);
    const int cy = step.draw(step.numbers.chargeRise);
    const double startY = slot.feet().y;
    const Duration windUp = slot.stats.enemyAttackSpeed;
    const Move run = chargeRun(step.lane, step.d, step.slowed(windUp));
    playMove(step.encounter, slot, run);
    if (const ChargeAttack own = bossChargeAttack(step, cy, startY); own.own)
        return own.pause;
    attackAni(step.encounter, step.number, step.slowed(windUp + step.numbers.chargeFirstFrameExtra));
    // Aimed at where the run ends, not where it starts; in slot 1 the marker's y falls between 180
    // and 260.
    spawnEnemyAttack(step.encounter, step.slowed(windUp + windUpMargin), {run.feet.x, attackLine + cy}, std::nullopt);
    return std::nullopt;
}

void shootExtra(const StepContext& step, Point& at, const DrawRange (&spread)[2], Duration extra) {
    // `at` is updated in place, so each extra shot scatters from the one before it, not from the
    // main shot.
    at = at + Point{double(step.draw(spread[0])), double(step.draw(spread[1]))};
    spawnEnemyAttack(step.encounter, step.slowed((step.slot.stats.enemyAttackSpeed + extra) * 2), at,
                     step.slot.type.enemyBulletFileName);
}

void shoot(const StepContext& step) {
    EnemySlot& slot = step.slot;
    const Point main = stageCentre + Point{double(step.draw(shotSpreadX)), double(step.draw(shotSpreadY))};
    if (bossShot(step, main))
        return;
    const Duration windUp = slot.stats.enemyAttackSpeed;
    const AttackType type = slot.type.enemyAttackType;
    attackAni(step.encounter, step.number, step.slowed(windUp));
    // The marker's time doubles the wind-up plus margin, while the animation keeps the single
    // wind-up. For `both2` in slot 1, the extra 400 ms against the 200 ms margin, both doubled,
    // ends the second marker 400 ms after the main one, before slowing.
    spawnEnemyAttack(step.encounter, step.slowed((windUp + windUpMargin) * 2), main, slot.type.enemyBulletFileName,
                     type == spider ? MarkerKind::web : MarkerKind::plain);
    step.encounter.battle.services.sounds.play(SoundBank::enemyAttackSound);
    Point extra = main;
    if (type == both2)
        shootExtra(step, extra, both2Spread, step.numbers.both2Extra);
    if (type == both3)
        for (const Duration time : step.numbers.both3Extras)
            shootExtra(step, extra, both3Spread, time);
}

} // namespace

void armNextStep(Encounter& encounter, int number, Duration pause) {
    EnemySlot& slot = encounter.slot(number);
    slot.enemyMoveTimer.cancel();
    slot.enemyMoveTimer = encounter.life().after(pause, [&encounter, number] { moveEnemy(encounter, number); });
}

Duration StepContext::slowed(Duration time) const {
    return encounter.state.slowed(time);
}

bool StepContext::isBoss(AttackType type) const {
    return numbers.bossPatterns && slot.type.enemyAttackType == type;
}

int StepContext::draw(DrawRange range) const {
    return encounter.battle.services.random.between(range.low, range.high);
}

double laneCentre(const Encounter& encounter, int number) {
    return encounter.enemiesAlive >= 2 ? numbersOf(number).laneWithTwo : stageCentre.x;
}

void sendBehind(const EnemySlot& slot) {
    // Sprite first, then shadow, so that the shadow ends up beneath the sprite.
    slot.enemySprite.toBack();
    slot.enemyShadow.toBack();
}

void sendOtherBehind(const Encounter& encounter, int number) {
    // Tests `enemyCount`, not `enemiesAlive`, so a dead enemy is sent back as well; 3 - 1 gives 2
    // and 3 - 2 gives 1.
    if (encounter.enemyCount == 2)
        sendBehind(encounter.slot(3 - number));
}

void playMove(Encounter& encounter, const EnemySlot& slot, const Move& move) {
    Scope& scope = encounter.life();
    const Node sprite = slot.enemySprite;
    Tween across = scope.tween(sprite, move.length);
    across.x(move.feet.x);
    if (move.scaleShare)
        across.scale(*move.scaleShare * slot.type.enemyScaleCorrect);
    if (move.peakY) {
        // Two half-length tweens on y beside the full-length one on x make the arc: a 400 ms jump
        // peaks at 200 ms.
        scope.tween(sprite, move.length / 2).y(*move.peakY);
        scope.tween(sprite, move.length / 2).delay(move.length / 2).y(move.feet.y);
    } else {
        across.y(move.feet.y);
    }
    Tween shadow = scope.tween(slot.enemyShadow, move.shadowLength);
    shadow.position(move.shadow);
    if (move.shadowScale)
        shadow.xScale(move.shadowScale->x).yScale(move.shadowScale->y);
}

void performMove(const StepContext& step, const Move& move) {
    if (teleports(step))
        fogTeleport(step, move);
    else
        playMove(step.encounter, step.slot, move);
}

void moveEnemy(Encounter& encounter, int number) {
    EnemySlot& slot = encounter.slot(number);
    // Returning without arming a step ends this enemy's clock.
    if (slot.isDead() || !slot.enemySprite)
        return;
    StepContext step{encounter, number, slot, numbersOf(number)};
    // Bombs come on top of the step, which goes on below; at this point `step` still holds its
    // default draws.
    if (step.numbers.bossPatterns && throwsBombs(slot))
        throwBombs(step);
    step.d = step.draw(direction);
    const int p = step.draw(pace);
    step.r = step.draw(percent);
    const AttackType type = slot.type.enemyAttackType;
    step.h = heightOffset(step);
    step.lane = laneCentre(encounter, number);
    const Duration jump = step.slowed(slot.stats.enemyJumpingSpeed);
    // A speed of 2000 ms with `p` at 75 gives a 1500 ms pause, before slowing. A charge or a dash
    // may replace it below.
    Duration pause = step.slowed(slot.stats.enemyMovingSpeed * p / 100);

    if (slot.enemyState == EnemyState::front) {
        // Each step refills the count at its very end, so equality means that no counted hit has
        // landed since.
        const bool unhurt = slot.enemyEscapeCount == slot.stats.enemyEscapeOdd;
        if (step.r <= attackChance && type != charge && unhurt) {
            nearAttack(step);
        } else {
            // A fresh draw, separate from `r`. With even draws, an unhurt enemy other than
            // `charge` attacks on 50 steps in 100, jumps back on 35 and sidesteps on 15.
            if (step.draw(percent) > sidestepChance) {
                slot.enemyState = EnemyState::back;
                sendBehind(slot);
                performMove(step, jumpBack(step.lane, step.d, step.h, jump));
            } else {
                const double target = sideTarget(step, step.numbers.sidestepNear);
                performMove(step, sidestepNear(target, step.h, jump, step.numbers.sidestepsKeepScale));
            }
            moveAni(encounter, number);
        }
    } else if (charges(type, step.numbers)) {
        pause = chargeIn(step).value_or(pause);
    } else if (step.r <= shotChance && type != melee) {
        shoot(step);
    } else {
        if (step.draw(percent) > sidestepChance) {
            slot.enemyState = EnemyState::front;
            sendOtherBehind(encounter, number);
            performMove(step, jumpToFront(step.lane, step.d, step.h, jump));
        } else if (step.isBoss(samuraiBoss)) {
            pause = samuraiDash(step);
        } else {
            const double target = sideTarget(step, step.numbers.sidestepFar);
            performMove(step, sidestepFar(target, step.h, jump, step.numbers.sidestepsKeepScale));
        }
        moveAni(encounter, number);
    }
    armNextStep(encounter, number, pause);
    slot.enemyEscapeCount = slot.stats.enemyEscapeOdd;
}

} // namespace isles
