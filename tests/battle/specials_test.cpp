/*
 * Plays the special attacks of a fight against a simulated clock: the struggle, the web, the bombs
 * and the clean-up after a win. Tests that need chance queue the coming draws with random.tell
 * before the call that uses them, since values are taken in order. Time moves only through
 * engine.advance, so a deadline is checked one step before it and again as it falls. Results are
 * read from the shared fight state (health, player state, stamina) and from the images on show.
 */
#include "battle/enemy_behaviour.h"
#include "battle/specials.h"
#include "enemy_fixture.h"

namespace isles {
namespace {

using SpecialAttacks = EnemyFixture;

// Damage is the enemy's damage times the spread in per cent, less the defence, with a floor of 0.
// So 321.6 at 110 gives 353.76 - 3 = 350.76, while 2 at 100 would give -1 and counts as 0.
TEST(SpecialAttackDamage, TakesTheDefenceOffTheSpreadDamageAndStopsAtNothing) {
    struct DamageCase {
        double enemyDmg;
        double defence;
        int spread;
        double damage;
    };
    for (const DamageCase hurt :
         {DamageCase{30, 3, 100, 27}, DamageCase{30, 3, 90, 24}, DamageCase{321.6, 3, 110, 350.76},
          DamageCase{2, 3, 100, 0}, DamageCase{3, 3, 100, 0}}) {
        SCOPED_TRACE(hurt.enemyDmg);
        EXPECT_NEAR(specialAttackDamage(hurt.enemyDmg, hurt.defence, hurt.spread), hurt.damage, 1e-9);
    }
}

TEST_F(SpecialAttacks, ABlockedPowerChargeIsWonByTheTapAfterTheCount) {
    Encounter& encounter = encounterOf({enemy::sumo});
    standAt(encounter, 1, EnemyState::back, 240);
    EnemySlot& sumo = encounter.slot(1);
    // Enough health left at 4 per cent to show the whole throw.
    sumo.stats.enemyMaxHP = 100000;
    sumo.enemyHP = sumo.stats.enemyMaxHP * 0.04;
    const double before = sumo.enemyHP;
    encounter.startInput();
    random.tell({0, 100, 80, -100});
    moveEnemy(encounter, 1);
    // The pending move is cancelled so that the slot does not begin another one while the clock
    // runs on into the struggle.
    sumo.enemyMoveTimer.cancel();
    blockAt({240, 180});
    // This draw has to be queued before the clock moves, because the attack lands during the
    // advance below. It sets the tap count: 30 taps leave the struggle open and the 31st wins it.
    random.tell({30});
    engine.advance(sumo.stats.enemyAttackSpeed + 200ms);
    ASSERT_EQ(state.playerState, PlayerState::powering);
    EXPECT_EQ(shownImages("images/hand.png").size(), 2U);

    taps(30);
    EXPECT_EQ(state.playerState, PlayerState::powering);
    EXPECT_DOUBLE_EQ(sumo.enemyHP, before);
    tap();
    EXPECT_EQ(state.playerState, PlayerState::normal);
    // The limit is 20 * 30 * 0.9 = 540 less the sumo's defence. It is an upper bound on the health
    // left, so a stronger throw passes too; the 4000 health set above leaves room for it.
    EXPECT_LE(sumo.enemyHP, before - (20 * 30 * 0.9 - sumo.stats.enemyDef));
    EXPECT_EQ(state.input.touchCount, 0) << "the fingers held through the struggle are forgotten";
    engine.advance(500ms);
    EXPECT_TRUE(shownImages("images/hand.png").empty());
    const double hp = state.currentHP;
    // Ten seconds is the full time limit of a struggle, so a timer left running after the win
    // would cost health here.
    engine.advance(10s);
    EXPECT_DOUBLE_EQ(state.currentHP, hp) << "a won struggle never times out";
}

// Each setting would show a wrong rule. A slow factor of 2 would stretch the limit to 20 seconds
// if it applied, a damage factor of 0 would cancel an ordinary hit, and a health of 1 would end in
// defeat without the floor of 0.01.
TEST_F(SpecialAttacks, AStruggleTimesOutAfterTenUnslowedSecondsAndHurtsThroughInvincibilityWithoutKilling) {
    Encounter& encounter = encounterOf({enemy::sumo});
    state.enemySlowFactor = 2;
    state.damageTakenFactor = 0;
    state.currentHP = 1;
    spawnPower(encounter);
    // Stops one millisecond short, so that the next advance proves the limit is exactly 10000 ms
    // and not merely near it.
    engine.advance(10000ms - 1ms);
    EXPECT_DOUBLE_EQ(state.currentHP, 1);
    EXPECT_EQ(state.playerState, PlayerState::powering);
    engine.advance(1ms);
    EXPECT_DOUBLE_EQ(state.currentHP, 0.01);
    EXPECT_EQ(state.playerState, PlayerState::normal);
    EXPECT_EQ(end.defeats, 0);
    EXPECT_EQ(timesPlayed(SoundBank::playerCrySound), 1);
}

// The running total of taps decides: the first layer is gone at 5 taps, the third at 15, and the
// hero is freed by the 16th. The hour between the first tap and the next four shows that waiting
// neither frees the hero nor resets the count.
TEST_F(SpecialAttacks, AWebTakesExactlySixteenTapsAndNeverTimesOut) {
    Encounter& encounter = encounterOf({enemy::spider});
    spawnWeb(encounter);
    EXPECT_EQ(state.playerState, PlayerState::webbed);
    EXPECT_EQ(shownImages("images/chain1.png").size(), 1U);
    taps(1);
    engine.advance(1h);
    EXPECT_EQ(shownImages("images/chain1.png").size(), 1U);
    taps(4);
    EXPECT_TRUE(shownImages("images/chain1.png").empty()) << "five taps tear a layer away, to the last hair";
    EXPECT_EQ(shownImages("images/chain2.png").size(), 1U);
    taps(10);
    EXPECT_TRUE(shownImages("images/chain3.png").empty());
    EXPECT_EQ(state.playerState, PlayerState::webbed);
    taps(1);
    EXPECT_EQ(state.playerState, PlayerState::normal);
    engine.advance(500ms);
    EXPECT_TRUE(shownImages("images/hand.png").empty());
}

TEST_F(SpecialAttacks, ABombExplodesOneSecondAfterShowingZeroAndHurtsAsItGoes) {
    for (const int count : {3, 9}) {
        SCOPED_TRACE(count);
        Encounter& encounter = encounterOf({enemy::daruma});
        state.currentHP = 500;
        random.tell({count, 200, 100});
        spawnBomb(encounter);
        const Duration thrown = engine.now();
        engine.advance(1000ms);
        EXPECT_EQ(shownImages("images/darumaBomb2.png").size(), 0U);
        // Measured from the throw, so one line serves both counts: with 1000 ms already gone it
        // advances 2000 ms for a count of 3 and 8000 ms for 9.
        engine.advance(thrown + count * 1000ms - engine.now());
        EXPECT_TRUE(shownImages("images/darumaBomb2.png").empty()) << "it shows 0";
        engine.advance(1000ms);
        engine.advance(1ms);
        EXPECT_EQ(shownImages("images/darumaBomb2.png").size(), 1U) << "it flares";
        // With a count of 3 the flare is seen at 4001 ms after the throw, and this brings the
        // clock to 5099 ms with the health still whole. The next millisecond, 5100, does the
        // damage.
        engine.advance(1099ms - 1ms);
        EXPECT_DOUBLE_EQ(state.currentHP, 500);
        engine.advance(1ms);
        EXPECT_LT(state.currentHP, 500);
        EXPECT_TRUE(shownImages("images/darumaExplode2.png").empty());
        EXPECT_TRUE(shownImages("images/darumaBomb1.png").empty());
    }
}

// The swipe runs along y = 100 and ends at the {200, 100} told for the first bomb, well away from
// the {380, 240} told for the second. One bomb image is therefore left 1800 ms after the throws,
// and the later loss of health comes from that one.
TEST_F(SpecialAttacks, ASwipeSwatsABombAwayAndTheOtherKeepsCounting) {
    Encounter& encounter = encounterOf({enemy::daruma});
    encounter.startInput();
    state.currentHP = 500;
    random.tell({3, 200, 100});
    spawnBomb(encounter);
    random.tell({3, 380, 240});
    spawnBomb(encounter);
    engine.advance(500ms);
    send(TouchPhase::began, {150, 100});
    send(TouchPhase::moved, {200, 100});
    send(TouchPhase::ended, {200, 100});
    engine.advance(1300ms);
    EXPECT_EQ(shownImages("images/darumaBomb1.png").size(), 1U);
    engine.advance(5000ms);
    EXPECT_LT(state.currentHP, 500) << "the other one went off";
}

TEST_F(SpecialAttacks, ASwipeWithTooLittleStaminaOrTwoFingersDoesNotSwat) {
    Encounter& encounter = encounterOf({enemy::daruma});
    encounter.startInput();
    random.tell({3, 200, 100});
    spawnBomb(encounter);
    engine.advance(500ms);
    // Stamina equal to the cost is still too little, which makes this the boundary case: a swipe
    // needs more than it costs.
    state.currentStamina = state.staminaCost;
    send(TouchPhase::began, {150, 100});
    send(TouchPhase::moved, {200, 100});
    send(TouchPhase::ended, {200, 100});
    state.currentStamina = 100;
    // Stamina is plentiful again, so only the second finger can be the reason that the same path
    // fails this time. Finger 1 stays down while finger 2 makes the stroke.
    send(TouchPhase::began, {150, 160}, 1);
    send(TouchPhase::began, {150, 100}, 2);
    send(TouchPhase::moved, {200, 100}, 2);
    engine.advance(1300ms);
    EXPECT_EQ(shownImages("images/darumaBomb1.png").size(), 1U);
}

TEST_F(SpecialAttacks, OutsideTheFightABombOrAStruggleHurtsNobody) {
    Encounter& encounter = encounterOf({enemy::daruma});
    state.currentHP = 500;
    random.tell({3, 200, 100});
    spawnBomb(encounter);
    spawnPower(encounter);
    page = Page::gameOver;
    // Eleven seconds outlast both dangers: the bomb with a count of 3 would hurt at 5.1 seconds
    // and the struggle at 10.
    engine.advance(11s);
    EXPECT_DOUBLE_EQ(state.currentHP, 500);
    EXPECT_EQ(timesPlayed(SoundBank::playerCrySound), 0);
}

TEST_F(SpecialAttacks, AWinClearsBombsWebAndStruggleAndNothingOfTheEncounterOutlivesIt) {
    // Taken before the encounter exists, so that the comparison at the end also counts whatever
    // the encounter itself set up.
    const LiveCounts before = engine.liveCounts();
    Encounter& encounter = encounterOf({enemy::geisha});
    encounter.startInput();
    standAt(encounter, 1, EnemyState::back, 240);
    random.tell({1, 100, 80, 90});
    moveEnemy(encounter, 1);
    spawnBomb(encounter);
    spawnWeb(encounter);
    spawnPower(encounter);
    random.tell({0, 100, 30, 0, -100});
    moveEnemy(encounter, 1);
    // Without a marker on show here, the clean-up below would have less to prove.
    ASSERT_FALSE(markers().empty());
    state.currentHP = 500;

    // The effects go first and travel resumes after them, while the encounter is still open. The
    // checks that follow therefore see what these two calls remove, not what closing the encounter
    // would take along.
    battle.clearFightEffects();
    encounter.resumeTravel();
    EXPECT_DOUBLE_EQ(battle.layers->fog1.alpha(), 0);
    EXPECT_EQ(state.playerState, PlayerState::normal);
    EXPECT_TRUE(shownImages("images/darumaBomb1.png").empty());
    EXPECT_TRUE(shownImages("images/chain3.png").empty());
    EXPECT_TRUE(shownImages("images/hand.png").empty());
    page = Page::free;
    // Longer than the ten seconds of a struggle and the 5.1 seconds of a bomb with a count of 3,
    // so a timer that survived the clean-up would have fired by now.
    engine.advance(12s);
    EXPECT_DOUBLE_EQ(state.currentHP, 500);

    battle.encounter.close();
    // A whole second on, so that the HUD's own blinking stands where it stood before.
    engine.advance(1000ms);
    EXPECT_EQ(engine.liveCounts(), before);
    EXPECT_DOUBLE_EQ(battle.layers->fog1.alpha(), 0);
}

} // namespace
} // namespace isles
