/*
 * Advances the encounter by one tick: it sways the fog and the scene, halts the timers of dead
 * enemies, keeps the physics bodies at the sprites' feet, recovers the hero and fades the hit
 * flashes. Blocks that touch the effect layers are skipped until those exist.
 */
#include "battle/encounter.h"

#include <cmath>

namespace isles {

void Encounter::run() {
    const double t = inMilliseconds(scope.now());
    World& world = battle.services.world;
    if (battle.layers) {
        EffectLayers& layers = *battle.layers;
        // Computed from the clock and not added up, so the sway never drifts. The alphas are left
        // to `fogAppears` and `fogDisappears`.
        layers.fog1.setPosition({240 + 10 * std::sin(t / 200), 160 + 10 * std::cos(t / 310)})
            .setXScale(1.2 + 0.05 * std::sin(t / 400))
            .setYScale(1.2 + 0.05 * std::cos(t / 320));
        // The negative scale mirrors the second fog; it swings between -1.25 and -1.15 and never
        // passes through zero.
        layers.fog2.setXScale(-1.2 + 0.05 * std::sin(t / 300)).setYScale(-1.2 + 0.05 * std::cos(t / 420));
        if (state.playerState == PlayerState::powering) {
            hand.blockAni();
            world.sceneGroup().setPosition(stageCentre + Point{10 * std::sin(t / 200), 10 * std::cos(t / 310)});
            layers.powerFlare.setRotation(layers.powerFlare.rotation() + 1);
            layers.showLayer(layers.powerFlare, 0.7);
        } else {
            layers.powerFlare.setAlpha(0);
            world.sceneGroup().setPosition(stageCentre);
        }
    }

    if (slot(1).type.enemyAttackType == AttackType::geishaBoss)
        enemyAttackLayer.setPosition({50 * std::sin(t / 200), 50 * std::cos(t / 310)});

    for (EnemySlot& enemy : slots) {
        if (enemy.isDead()) {
            enemy.enemyMoveTimer.cancel();
            enemy.enemyAniTimer.cancel();
        }
    }
    for (int number = 1; number <= enemyCount; ++number)
        if (slot(number).enemySprite)
            slot(number).enemyPhysics.setPosition(slot(number).feet());

    recoverStamina();
    recoverHP();
    if (state.input.touchCount >= 2)
        hand.blockAni();

    // A flash loses 0.01 a tick, so one set to 0.5 is gone after about 50 ticks.
    if (battle.layers) {
        for (const Node flash : {battle.layers->bloodSplash, battle.layers->redFlash})
            if (flash.alpha() > 0.01)
                flash.setAlpha(std::max(0.0, flash.alpha() - 0.01));
    }
    battle.services.allies.updatePetsCooldown();
}

} // namespace isles
