/*
 * Checks what remains when an encounter is closed, replaced, won or left, and how the effect
 * layers it draws on share the stage. The engine's live counts serve as the measure: taken before
 * a fight and after closing it, they must be equal. Effects and timers that a special attack
 * started have to be undone even while the encounter itself lives on. The last tests build an
 * engine of their own and need no fight.
 */
#include "battle_fixture.h"

namespace isles {
namespace {

using EncounterEnd = BattleFixture;

TEST_F(EncounterEnd, NothingOfAnEncounterStaysAliveAfterIt) {
    // With the HUD closed before the first count, nothing that the fight changes in it can enter
    // the comparison.
    battle.hud.close();
    const LiveCounts before = engine.liveCounts();

    Encounter& encounter = startFight({20, Tier::a});
    const Point target = bringToFront(encounter);
    swipe(target + Point{-60, 0}, target + Point{60, 0}, 2);
    swipe({20, 60}, {100, 80}, 3);
    encounter.decideHit({100, 100}, 25, AttackKind::plain);
    // These two fingers stay down until after the encounter is closed. Their midpoint is (200,
    // 200), which puts the block box's centre at (140, 200), right on the next marker.
    send(TouchPhase::began, {100, 200}, 1);
    send(TouchPhase::began, {300, 200}, 2);
    encounter.decideHit({140, 200}, 25, AttackKind::plain);
    encounter.specials.after(5s, [] {});
    encounter.assignDamage(1e9, DamageKind::normal, 1);
    // Shows that the fight did leave something alive, without which the equality below would prove
    // nothing.
    EXPECT_NE(engine.liveCounts(), before);

    battle.encounter.close();
    EXPECT_EQ(engine.liveCounts(), before);
    send(TouchPhase::ended, {100, 200}, 1);
    send(TouchPhase::ended, {300, 200}, 2);
    // Runs well past the 5 second timer and the delayed report of the death above; neither may
    // fire once its encounter is gone.
    engine.advance(10s);
    EXPECT_TRUE(end.deaths.empty());
}

TEST_F(EncounterEnd, TheNextEncounterReplacesTheLastOne) {
    Encounter& first = startFight();
    // A copy of the handle is kept because `first` refers to an encounter that the next call
    // destroys. The handle can still be asked afterwards and tests false once its object is
    // removed.
    const Node oldBox = first.slot(1).enemyPhysics;
    battle.main(run);
    EXPECT_FALSE(oldBox);
    EXPECT_TRUE(battle.encounter->slot(1).enemyPhysics);
}

TEST_F(EncounterEnd, AfterAWonFightTheTravelBarReturnsAndTheHandGoes) {
    Encounter& encounter = startFight({20, Tier::a});
    engine.advance(100ms);
    const std::size_t steps = enemies.calls.size();
    encounter.resumeTravel();
    EXPECT_EQ(page, Page::free);
    EXPECT_DOUBLE_EQ(world.travel.alpha(), 1);
    // The page and the travel bar change at once, while the hand needs up to 400 ms to leave. The
    // enemies must record no further step in all that time.
    EXPECT_TRUE(encounter.hand.isOnScreen());
    engine.advance(400ms);
    EXPECT_FALSE(encounter.hand.isOnScreen());
    engine.advance(2s);
    EXPECT_EQ(enemies.calls.size(), steps);
}

TEST_F(EncounterEnd, AWinOrLeavingPutsTheSpecialAttacksEffectsBack) {
    Encounter& encounter = startFight();
    // Sets by hand what special attacks leave behind: a changed hero, fog, a pending timer and a
    // scene in mid-pulse.
    state.playerState = PlayerState::powering;
    battle.layers->fog1.setAlpha(0.6);
    battle.layers->fog2.setAlpha(1);
    bool bombWentOff = false;
    encounter.specials.after(1s, [&bombWentOff] { bombWentOff = true; });
    encounter.pulseScene(1.06);
    engine.advance(34ms);
    // The pulse must really have moved the scene, or the check of its position after clearing
    // would pass without any work done.
    ASSERT_NE(world.scene.position(), stageCentre);

    battle.clearFightEffects();
    EXPECT_EQ(state.playerState, PlayerState::normal);
    EXPECT_EQ(world.scene.position(), stageCentre);
    EXPECT_DOUBLE_EQ(world.scene.xScale(), 1);
    EXPECT_DOUBLE_EQ(battle.layers->powerFlare.alpha(), 0);
    EXPECT_DOUBLE_EQ(battle.layers->fog1.alpha(), 0);
    EXPECT_DOUBLE_EQ(battle.layers->fog2.alpha(), 0);
    // Goes past the bomb's 1 second, so a timer that was merely hidden and not cancelled would
    // show itself.
    engine.advance(2s);
    EXPECT_FALSE(bombWentOff);
}

TEST(LoadingOverlay, SwallowsTouchesOnlyWhileItShows) {
    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope game{engine};
    bool reached = false;
    const Node beneath = game.own(game.stage().addRect({100, 100}, stageCentre));
    game.onTouch(beneath, [&reached](const Touch&) { return reached = true; });
    // The layers are made after the rectangle and so lie above it. While the overlay shows it
    // takes the touch, and once hidden it lets the next one through.
    EffectLayers layers(game);

    layers.showLoadingOverlay();
    engine.touch({TouchPhase::began, 1, stageCentre});
    engine.touch({TouchPhase::ended, 1, stageCentre});
    EXPECT_FALSE(reached);
    engine.advance(1s);
    EXPECT_DOUBLE_EQ(layers.loadingOverlay.spinningImage.rotation(), 10);

    layers.hideLoadingOverlay();
    engine.touch({TouchPhase::began, 2, stageCentre});
    EXPECT_TRUE(reached);
}

TEST(EffectLayersOrder, AShownLayerLiesAboveGroupsMadeAfterIt) {
    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope game{engine};
    EffectLayers layers(game);
    // This group is made after the layers and covers the whole stage, so it would hide the splash
    // unless showLayer brought the layer to the front. The last item of the draw list is the
    // topmost.
    const Node laterScene = game.addGroup();
    laterScene.addRect(stageSize, stageCentre);
    layers.showLayer(layers.bloodSplash, 1);
    EXPECT_EQ(engine.stage.drawList().back().object->content, "images/bloodSplash.png");
}

} // namespace
} // namespace isles
