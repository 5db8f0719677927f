/*
 * Shows one hand image twice, the second flipped by a negative x scale, and keeps the pair bobbing
 * in opposition until fadeOut dims and removes both.
 */
#include "battle/struggle_hands.h"

namespace isles {
namespace {

constexpr Size handSize{103, 101};
constexpr double restY = 220;
constexpr double bob = 5;
constexpr Duration halfBob = 200ms;

/// Up and down for as long as the hand exists: its tweens die with it.
void keepBobbing(Scope& scope, Node hand, double first, double second) {
    // Each callback starts the next tween, so the motion repeats every 400 ms. The right hand goes
    // from 220 to 215 first, then swings 10 points at a time between 225 and 215.
    scope.tween(hand, halfBob).y(first).then([&scope, hand, first, second] {
        scope.tween(hand, halfBob).y(second).then([&scope, hand, first, second] {
            keepBobbing(scope, hand, first, second);
        });
    });
}

} // namespace

StruggleHands::StruggleHands(Scope& owner) : scope(owner) {
    right = scope.own(scope.stage().addImage("images/hand.png", handSize, {360, restY}));
    left = scope.own(scope.stage().addImage("images/hand.png", handSize, {120, restY})).setXScale(-1);
    keepBobbing(scope, right, restY - bob, restY + bob);
    keepBobbing(scope, left, restY + bob, restY - bob);
}

void StruggleHands::fadeOut() const {
    scope.tween(right, fadeTime).alpha(0).thenRemove();
    scope.tween(left, fadeTime).alpha(0).thenRemove();
}

} // namespace isles
