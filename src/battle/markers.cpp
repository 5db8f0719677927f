/*
 * Marks where an enemy attack will land and reports the hit when its time is up. A disc shrinks
 * onto a ring while an optional bullet picture grows above them, and the end of the disc's tween
 * calls decideHit, so the time passed in is how long the player has to react. The tweens run on
 * the encounter's life() scope.
 */
#include "battle/markers.h"

#include "battle/encounter.h"

#include <string>

namespace isles {
namespace {

constexpr Colour markerRed{200, 0, 0};
constexpr Size bulletSize{38, 41};
constexpr double bulletStartScale = 0.1;
constexpr double bulletEndScale = 4;
constexpr double wobble = 5;

// A counter has a marker kind of its own but hits like a plain attack.
AttackKind toldAs(MarkerKind kind) {
    switch (kind) {
    case MarkerKind::web:
        return AttackKind::web;
    case MarkerKind::power:
        return AttackKind::power;
    case MarkerKind::plain:
    case MarkerKind::counter:
        break;
    }
    return AttackKind::plain;
}

void launchBullet(Encounter& encounter, Duration time, Point at, std::string_view name) {
    Scope& scope = encounter.life();
    // The samurai's bullets spin in at a slant and stay half seen through.
    const bool samuraiFight = encounter.slot(1).type.enemyAttackType == AttackType::samuraiBoss;
    const double turn = samuraiFight ? encounter.battle.services.random.between(-90, 90) : 0;
    const Node bullet = encounter.enemyAttackLayer.addImage("images/" + std::string(name) + ".png", bulletSize, at)
                            .setScale(bulletStartScale)
                            .setAlpha(0)
                            .setRotation(turn)
                            .toBack();
    // Unseen for the first half of the time, the bullet then grows from a tenth of its size to
    // four times it, 152 by 164.
    scope.tween(bullet, time / 2).delay(time / 2).scale(bulletEndScale).alpha(samuraiFight ? 0.7 : 1).thenRemove();
    // Four tweens in a row swing the bullet 5 degrees to either side of its slant; with 800 ms
    // each takes 200 ms.
    for (int quarter = 0; quarter < 4; ++quarter)
        scope.tween(bullet, time / 4).delay(time * quarter / 4).rotation(turn + (quarter % 2 == 0 ? wobble : -wobble));
}

} // namespace

void spawnEnemyAttack(Encounter& encounter, Duration time, Point at, std::optional<std::string_view> bullet,
                      MarkerKind kind) {
    const Node layer = encounter.enemyAttackLayer;
    if (!layer)
        return;
    if (bullet)
        launchBullet(encounter, time, at, *bullet);
    const double radius = markerRadius(kind);
    // Each toBack goes behind what is already there, so the ring ends up under the disc, the disc
    // under the bullet, and a new marker under older ones.
    const Node disc = layer.addCircle(radius, at, markerRed).setScale(2).setAlpha(0.01).toBack();
    const Node ring = layer.addImage("images/hitCircle.png", {2 * radius, 2 * radius}, at).setAlpha(0.9).toBack();
    Scope& scope = encounter.life();
    // The ring's fade ends 50 ms before the hit, so the time must be longer than that.
    scope.tween(ring, time - 50ms).alpha(0.2);
    scope.tween(disc, time).scale(1).alpha(0.4).then([&encounter, layer, disc, ring, at, radius, kind] {
        disc.remove();
        ring.remove();
        // The point is relative to the layer, whose position is read at the moment of the hit: a
        // point at x 100 in a layer moved by 20 is judged at 120.
        encounter.decideHit(at + layer.position(), radius, toldAs(kind));
    });
}

} // namespace isles
