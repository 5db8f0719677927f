/*
 * Runs enemy markers through Encounter::decideHit in a started fight and reads the outcome from
 * the hero's state, the sounds, the effect layers and the recorded calls. A marker has a position,
 * a radius and a kind, and its fate depends on the page, the fingers holding the sword, the hero's
 * state and whether an enemy still lives. Defeats and deaths arrive at the fixture's `end`
 * recorder, deaths only after some engine time.
 */
#include "battle_fixture.h"

namespace isles {
namespace {

struct DecideHit : BattleFixture {
    DecideHit() { hero.playerStat[StatCode::crChance] = 0; }

    Encounter& fight(DungeonCode dungeon = {1, Tier::a}) {
        Encounter& encounter = startFight(dungeon);
        // Set after the fight has started, when the slot is already filled, so that the size of a
        // hit has known bounds whichever enemy was drawn.
        encounter.slot(1).stats.enemyDmg = 103;
        return encounter;
    }
    /// Two fingers hold the sword with its block box centred on `point`.
    void holdSwordOver(Point point) {
        // Taking the offset away from the point puts the hand where its box centres on the point.
        // The touches lie 40 above and below, so the hand is their midpoint; their ids 1 and 2 are
        // needed to lift them again.
        const Point hand = point - SwordHand::blockHitboxOffset;
        send(TouchPhase::began, hand + Point{0, -40}, 1);
        send(TouchPhase::began, hand + Point{0, 40}, 2);
    }
};

constexpr Point markerAt{200, 150};

TEST_F(DecideHit, TwoFingersOnTheSwordBlockAMarker) {
    Encounter& encounter = fight();
    // The box's centre is 140 to the right of the marker, within the reach of 145 + 25 = 170, so
    // an off-centre block counts too.
    holdSwordOver(markerAt + Point{140, 0});
    encounter.decideHit(markerAt, 25, AttackKind::plain);
    EXPECT_DOUBLE_EQ(state.currentHP, 500);
    EXPECT_EQ(timesPlayed(SoundBank::blockSound), 1);
    // A block swells the scene to 1.03 for a moment without shifting it, and 100 ms after the hit
    // it is back at its own size.
    engine.advance(50ms);
    EXPECT_DOUBLE_EQ(world.scene.xScale(), 1.03);
    EXPECT_EQ(world.scene.position(), stageCentre);
    engine.advance(50ms);
    EXPECT_DOUBLE_EQ(world.scene.xScale(), 1);
}

TEST_F(DecideHit, AnUnblockedMarkerHurtsWithTheFirstSlotsDamage) {
    Encounter& encounter = fight({20, Tier::a});
    encounter.decideHit(markerAt, 25, AttackKind::plain);
    // 103 spread by 90 to 110 per cent, less the hero's defence of 3.
    EXPECT_GE(500 - state.currentHP, 103 * 0.9 - 3);
    EXPECT_LE(500 - state.currentHP, 103 * 1.1 - 3);
    // The running total rounds the loss up while the health keeps its fraction. A loss of 89.7
    // adds 90 and leaves 410.3, which the text shows as 410 and the bar as 410.3 / 500.
    EXPECT_DOUBLE_EQ(state.damageTaken, std::ceil(500 - state.currentHP));
    EXPECT_EQ(timesPlayed(SoundBank::playerHitSound), 1);
    EXPECT_EQ(timesPlayed(SoundBank::playerCrySound), 1);
    EXPECT_DOUBLE_EQ(battle.layers->bloodSplash.alpha(), 1);
    EXPECT_DOUBLE_EQ(battle.layers->redFlash.alpha(), 0.3);
    EXPECT_EQ(battle.hud->hpText.text(), std::to_string(static_cast<int>(std::floor(state.currentHP))));
    EXPECT_DOUBLE_EQ(battle.hud->hpBar.xScale(), state.currentHP / 500);
}

TEST_F(DecideHit, ExactlyNoHealthLeftFightsOnAndTheNextHitEndsIt) {
    Encounter& encounter = fight();
    // An enemy damage of 0 still costs 1, so the first hit takes the health from 1 to exactly 0.
    // Defeat needs a health below 0, and then 0.01 is put in its place.
    encounter.slot(1).stats.enemyDmg = 0;
    state.currentHP = 1;
    encounter.decideHit(markerAt, 25, AttackKind::plain);
    EXPECT_DOUBLE_EQ(state.currentHP, 0);
    EXPECT_EQ(end.defeats, 0);
    encounter.decideHit(markerAt, 25, AttackKind::plain);
    EXPECT_DOUBLE_EQ(state.currentHP, 0.01);
    EXPECT_EQ(end.defeats, 1);
}

TEST_F(DecideHit, NothingHurtsOffTheBattlePageNorWhileInvincible) {
    Encounter& encounter = fight();
    page = Page::gameOver;
    encounter.decideHit(markerAt, 25, AttackKind::web);
    EXPECT_DOUBLE_EQ(state.currentHP, 500);
    EXPECT_EQ(enemies.count("web"), 0);

    page = Page::battle;
    // A factor of 0 takes away the loss and the blood, but the hit still runs its course and plays
    // its sounds.
    state.damageTakenFactor = 0;
    encounter.decideHit(markerAt, 25, AttackKind::plain);
    EXPECT_DOUBLE_EQ(state.currentHP, 500);
    EXPECT_DOUBLE_EQ(battle.layers->bloodSplash.alpha(), 0);
    EXPECT_EQ(timesPlayed(SoundBank::blockSound), 1);
    EXPECT_EQ(timesPlayed(SoundBank::playerCrySound), 1);
}

TEST_F(DecideHit, APowerMarkerOnTheSwordStartsTheStruggleAndAWebThatLandsCatches) {
    Encounter& encounter = fight();
    state.damageTakenFactor = 0;
    holdSwordOver(markerAt);
    // The marker lies 50 below the box's centre, inside the reach of 8 + 50 = 58.
    encounter.decideHit(markerAt + Point{0, 50}, 50, AttackKind::power);
    EXPECT_EQ(enemies.calls.back(), "power");
    send(TouchPhase::ended, {0, 0}, 1);
    send(TouchPhase::ended, {0, 0}, 2);

    // With both fingers lifted the same kind of marker is not blocked, so no second struggle is
    // recorded.
    encounter.decideHit(markerAt, 50, AttackKind::power);
    EXPECT_EQ(enemies.count("power"), 1);
    encounter.decideHit(markerAt, 25, AttackKind::web);
    EXPECT_EQ(enemies.count("web"), 1);
    // A hero who is already webbed is not caught again, so the count stays at 1.
    state.playerState = PlayerState::webbed;
    encounter.decideHit(markerAt, 25, AttackKind::web);
    EXPECT_EQ(enemies.count("web"), 1);
}

TEST_F(DecideHit, NoHitLandsOnceEveryEnemyIsDown) {
    Encounter& encounter = fight();
    encounter.assignDamage(1e9, DamageKind::normal, 1);
    encounter.decideHit(markerAt, 25, AttackKind::plain);
    EXPECT_DOUBLE_EQ(state.currentHP, 500);
    // The death is reported with a delay, so the marker above came when the enemy was beaten but
    // not yet reported dead.
    engine.advance(200ms);
    EXPECT_EQ(end.deaths, (std::vector<int>{1}));
}

} // namespace
} // namespace isles
