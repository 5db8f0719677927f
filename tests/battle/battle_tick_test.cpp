/*
 * Checks the work the battle does at each frame: recovery, warning sign, fading flashes, stopped
 * timers, hit boxes, block pose and the moving attack layer. Each test sets a state, advances the
 * virtual clock and reads the outcome. Frames come 30 to the second, so 34 ms is enough for one of
 * them to pass.
 */
#include "battle_fixture.h"

namespace isles {
namespace {

using BattleTick = BattleFixture;

TEST_F(BattleTick, StaminaAndHealthRecoverEveryFrameOfAFightOnly) {
    hero.playerStat[StatCode::HPR] = 1;
    // Set up without pressing Fight, so the 1200 ms before the button can be tapped must restore
    // nothing.
    Encounter& encounter = setUp();
    state.currentStamina = 50;
    state.currentHP = 480;
    engine.advance(1200ms);
    EXPECT_DOUBLE_EQ(state.currentStamina, 50);
    EXPECT_DOUBLE_EQ(state.currentHP, 480);

    tap(stageCentre);
    // Thirty frames of 0.5 each raise the stamina from 50 to 65; health stops at its maximum of
    // 500.
    engine.advance(1s);
    EXPECT_DOUBLE_EQ(state.currentStamina, 65);
    EXPECT_DOUBLE_EQ(state.currentHP, 500);
    EXPECT_EQ(battle.hud->staminaText.text(), "65");
    EXPECT_EQ(allies.cooldownFrames, 30);

    // Once input is stopped the fight counts as over, and a further second restores no stamina.
    encounter.stopInput();
    engine.advance(1s);
    EXPECT_DOUBLE_EQ(state.currentStamina, 65);
}

TEST_F(BattleTick, TheLowStaminaSignShowsAtTheCostOrBelow) {
    startFight();
    // Without this the frame would add stamina before the sign is judged, and 10 would become
    // 10.5, the value that hides it.
    hero.playerStat[StatCode::StR] = 0;
    state.currentStamina = 10;
    engine.advance(34ms);
    EXPECT_TRUE(battle.hud->lowStaminaSign.isVisible());
    state.currentStamina = 10.5;
    engine.advance(34ms);
    EXPECT_FALSE(battle.hud->lowStaminaSign.isVisible());
}

TEST_F(BattleTick, TheHurtFlashesFadeAHundredthAFrame) {
    Encounter& encounter = startFight();
    encounter.decideHit({100, 100}, 25, AttackKind::plain);
    const EffectLayers& layers = *battle.layers;
    // 900 ms are 27 frames, which take 0.27 off both layers: 0.3 falls to 0.03 and 1 to 0.73.
    engine.advance(900ms);
    EXPECT_NEAR(layers.redFlash.alpha(), 0.03, 1e-9);
    EXPECT_NEAR(layers.bloodSplash.alpha(), 0.73, 1e-9);
    engine.advance(3s);
    EXPECT_LE(layers.redFlash.alpha(), 0.01);
    EXPECT_LE(layers.bloodSplash.alpha(), 0.01);
}

TEST_F(BattleTick, ADeadEnemysTimersStopAtTheNextFrame) {
    Encounter& encounter = startFight();
    EnemySlot& enemy = encounter.slot(1);
    enemy.enemyState = EnemyState::dead;
    bool stepped = false;
    // Both timers are due at 100 ms, but the frame at about 33 ms finds the enemy dead and cancels
    // them first.
    enemy.enemyMoveTimer = encounter.life().after(100ms, [&stepped] { stepped = true; });
    enemy.enemyAniTimer = encounter.life().after(100ms, [&stepped] { stepped = true; });
    engine.advance(200ms);
    EXPECT_FALSE(stepped);
}

TEST_F(BattleTick, TheHitBoxesFollowTheEnemiesFeet) {
    Encounter& encounter = startFight();
    encounter.slot(1).enemySprite.setPosition({300, 370});
    engine.advance(34ms);
    const Box box = encounter.slot(1).enemyPhysics.bounds();
    EXPECT_DOUBLE_EQ(box.bottom, 370);
    EXPECT_DOUBLE_EQ((box.left + box.right) / 2, 300);
}

TEST_F(BattleTick, TwoFingersOrAStruggleHoldTheBlockPose) {
    Encounter& encounter = startFight();
    engine.advance(200ms);
    state.input.touchCount = 2;
    // Puts the hand back to its resting pose, so that the block seen afterwards must come from the
    // frame.
    encounter.hand.idleAni();
    engine.advance(34ms);
    EXPECT_TRUE(encounter.hand.katanaBlock.isVisible());

    state.input.touchCount = 0;
    encounter.hand.idleAni();
    state.playerState = PlayerState::powering;
    engine.advance(34ms);
    EXPECT_TRUE(encounter.hand.katanaBlock.isVisible());
    EXPECT_DOUBLE_EQ(battle.layers->powerFlare.alpha(), 0.7);
    EXPECT_NE(world.scene.position(), stageCentre);

    // One frame after the struggle ends, the flare is out and the shaken scene is exactly back at
    // the centre.
    state.playerState = PlayerState::normal;
    engine.advance(34ms);
    EXPECT_DOUBLE_EQ(battle.layers->powerFlare.alpha(), 0);
    EXPECT_EQ(world.scene.position(), stageCentre);
}

TEST_F(BattleTick, AGeishasMarkersCircleWithTheAttackLayer) {
    Duration frame{};
    // Notes the time of the latest frame, because the clock has already moved past it when advance
    // returns and the layer's offset depends on the frame's time.
    game.onFrame([&] { frame = engine.now(); });
    Encounter& encounter = startFight();
    EXPECT_EQ(encounter.enemyAttackLayer.position(), (Point{}));
    // The attack type is read at each frame, so changing it in mid-fight is enough to set the
    // layer moving.
    encounter.slot(1).type.enemyAttackType = AttackType::geishaBoss;
    engine.advance(34ms);
    const double t = inMilliseconds(frame);
    EXPECT_NEAR(encounter.enemyAttackLayer.x(), 50 * std::sin(t / 200), 1e-9);
    EXPECT_NEAR(encounter.enemyAttackLayer.y(), 50 * std::cos(t / 310), 1e-9);
}

} // namespace
} // namespace isles
