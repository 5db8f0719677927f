/*
 * Turns finger movement into slashes, guards and hits. drawSlashLine keeps the newest positions in
 * a short trail, counts a long enough move as a slash that uses stamina, and draws its streak; a
 * second finger raises the guard instead. enemyGotHit measures the same touch against the same
 * trail, so it has to see a touch before drawSlashLine does: afterwards the newest sample is the
 * touch itself and the distance is 0.
 */
#include "battle/battle_hud.h"
#include "battle/encounter.h"
#include "battle/hit_effects.h"

#include <cmath>
#include <string>

namespace isles {
namespace {

constexpr double minSwipeDistance = 22;
// The shortest time between two counted slashes; faster moves are still added to the trail and
// drawn.
constexpr Duration slashInterval = 150ms;
constexpr std::size_t maxTrailPoints = 2;
constexpr double slashLineWidth = 10;
constexpr Duration slashLineFadeTime = 200ms;
constexpr Colour glowColour{170, 210, 255};

} // namespace

// Outside the normal player state a touch changes nothing here: trail, finger count and hand stay
// as they were.
bool Encounter::drawSlashLine(const Touch& touch) {
    if (state.playerState != PlayerState::normal)
        return false;
    SlashInput& input = state.input;
    if (input.touchCount < 2 && !touch.guarding) {
        if (!input.slashTrail.empty()) {
            const Point delta = touch.position - input.slashTrail.front();
            if (distance(touch.position, input.slashTrail.front()) > minSwipeDistance &&
                scope.now() >= input.slashAllowedAt)
                countedSlash(delta);
        }
        // Added only after the slash test, which needs the previous sample at the front.
        input.slashTrail.push_front(touch.position);
        if (input.slashTrail.size() > maxTrailPoints)
            input.slashTrail.pop_back();
        if (state.currentStamina >= state.staminaCost)
            drawTrail(touch.position);
    }
    // Comes before the switch, so that placeHand works with this touch's new position.
    trackFinger(touch);

    switch (touch.phase) {
    case TouchPhase::began:
        ++input.touchCount;
        battle.services.console.print(std::to_string(input.touchCount));
        if (input.touchCount >= 2) {
            hand.blockAni();
            hand.cancelTimer();
        }
        placeHand(touch);
        break;
    case TouchPhase::moved:
        placeHand(touch);
        break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        // Any lifted finger empties the trail, so a finger that stays down starts a new one and no
        // slash is measured from an old position.
        input.slashTrail.clear();
        // Held at 0 for an end whose start was not counted.
        input.touchCount = std::max(0, input.touchCount - 1);
        hand.idleAni();
        break;
    }
    return false;
}

void Encounter::countedSlash(Point delta) {
    playRandomSlashSound();
    state.input.slashAllowedAt = scope.now() + slashInterval;
    useStamina();
    // Judged after useStamina, so a slash counts as low when what is left would not cover the cost
    // again.
    const bool enough = state.currentStamina >= state.staminaCost;
    if (enough) {
        // The 18 favours sideways slashes: a move of (10, 25) is sideways, since 10 is more than
        // 7, while (10, 30) is vertical, since 10 is less than 12. Positive y points down the
        // screen.
        if (std::abs(delta.x) > std::abs(delta.y) - 18)
            delta.x < 0 ? hand.slashAni() : hand.lashAni();
        else
            delta.y > 0 ? hand.strikeAni() : hand.thrustAni();
    }
    if (enough) {
        state.slashState = SlashState::normal;
    } else {
        lowStamina();
        state.slashState = SlashState::low;
    }
}

// The trail already holds the current sample, which is skipped, so the streak runs from the one
// before it. From (0, 0) to (30, 0) it is drawn as three pieces of 10, each a core over a glow
// that is wider by 2 and fades 50ms later.
void Encounter::drawTrail(Point sample) {
    for (const Point kept : state.input.slashTrail) {
        if (kept == sample)
            continue;
        const Point step = (sample - kept) * (1.0 / 3);
        for (int piece = 0; piece < 3; ++piece) {
            const Point from = kept + step * piece;
            const Point to = from + step;
            const Node glow = scope.own(scope.stage().addLine(from, to, slashLineWidth + 2, glowColour));
            scope.tween(glow, slashLineFadeTime + 50ms).alpha(0).lineWidth(0).thenRemove();
            const Node core = scope.own(scope.stage().addLine(from, to, slashLineWidth));
            scope.tween(core, slashLineFadeTime).alpha(0).lineWidth(0).thenRemove();
        }
    }
}

// Only a start adds a finger; a move with an unknown id is ignored. The list keeps the order of
// touching, which placeHand relies on.
void Encounter::trackFinger(const Touch& touch) {
    std::vector<TrackedFinger>& fingers = state.input.fingers;
    const auto found = std::ranges::find(fingers, touch.id, &TrackedFinger::id);
    if (touch.isOver()) {
        if (found != fingers.end())
            fingers.erase(found);
    } else if (found != fingers.end()) {
        found->position = touch.position;
    } else if (touch.phase == TouchPhase::began) {
        fingers.push_back({touch.id, touch.position});
    }
}

void Encounter::placeHand(const Touch& touch) {
    const SlashInput& input = state.input;
    if (input.touchCount < 2) {
        hand.moveTo(touch.position);
        return;
    }
    const std::vector<TrackedFinger>& fingers = input.fingers;
    if (fingers.empty())
        return;
    // The hand sits midway between the first two fingers: (100, 200) and (300, 100) give (200,
    // 150). With one tracked finger both ends are the same point, so the hand goes there.
    const Point other = fingers.size() > 1 ? fingers[1].position : fingers[0].position;
    hand.moveTo((fingers[0].position + other) * 0.5);
}

// Only a fast move by a single finger counts, and each such move either hits or re-arms. Three in
// a row over an enemy in front hit, release the latch, and hit again.
bool Encounter::enemyGotHit(int number, const Touch& touch) {
    const SlashInput& input = state.input;
    if (input.slashTrail.empty() || input.touchCount >= 2 || state.playerState != PlayerState::normal)
        return false;
    EnemySlot& enemy = slot(number);
    const bool fast = distance(touch.position, input.slashTrail.front()) > minSwipeDistance;
    if (touch.phase != TouchPhase::moved || !fast)
        return false;
    TouchRouter& touches = scope.engine.touches;

    if (enemy.enemyState == EnemyState::front && !enemy.enemyHitLatch) {
        // The kind comes from the last counted slash. A tired blow still deals its low damage, but
        // the splash, the flinch and the escape count below need enough stamina.
        assignDamage(battle.stat(StatCode::dmg),
                     state.slashState == SlashState::low ? DamageKind::low : DamageKind::normal, number);
        if (state.currentStamina >= state.staminaCost) {
            Random& random = battle.services.random;
            spawnSplash(scope, touch.position, SplashColour::plain);
            spawnLargeSplash(scope, random, touch.position, random.between(0, 360));
            battle.services.enemies.hitAni(*this, number);
            const double scale = enemy.type.enemyScaleCorrect;
            scope.tween(enemy.enemySprite, 30ms).scale(0.95 * scale);
            // Starts as the shrink ends and returns to the enemy's own scale: 1.2 goes to 1.14 and
            // back.
            scope.tween(enemy.enemySprite, 20ms).delay(30ms).scale(scale);
            battle.services.sounds.play(SoundBank::hitSounds.at(static_cast<std::size_t>(random.between(1, 2) - 1)));
            if (--enemy.enemyEscapeCount <= 0) {
                // Pending moves and animations are dropped first, so that they cannot run into the
                // escape, which takes over the move timer.
                enemy.enemyMoveTimer.cancel();
                enemy.enemyAniTimer.cancel();
                enemy.enemyMoveTimer =
                    scope.after(10ms, [this, number] { battle.services.enemies.enemyEscape(*this, number); });
            }
        }
        enemy.enemyHitLatch = true;
        enemy.hitFocusMark = true;
        touches.takeFocus(touch, enemy.enemyPhysics);
    } else if (enemy.hitFocusMark) {
        enemy.enemyHitLatch = false;
        enemy.hitFocusMark = false;
        touches.releaseFocus(touch);
    }
    return false;
}

void Encounter::lowStamina() {
    if (battle.hud)
        battle.hud->lowStamina();
}

void Encounter::playRandomSlashSound() {
    const int choice = battle.services.random.between(1, 2);
    battle.services.sounds.play(SoundBank::slashSounds.at(static_cast<std::size_t>(choice - 1)));
}

} // namespace isles
