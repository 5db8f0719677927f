/*
 * Feeds touch samples to a running fight and checks what they become: a slash, a hit, a raised
 * sword or nothing. A slash needs a sample far enough from the one before and enough time since
 * the last slash, and it costs 10 stamina whether or not it meets an enemy. With two or more
 * fingers down the sword blocks instead, so the count of touches has to stay right through lifts,
 * pauses and captures. Tests call fight first, because it starts the encounter and sets the target
 * they aim at.
 */
#include "battle_fixture.h"

namespace isles {
namespace {

struct SlashInputTest : BattleFixture {
    SlashInputTest() {
        // With both at 0 the tests can expect exact stamina, such as 90 after one slash, and
        // damage within a tenth of its base.
        hero.playerStat[StatCode::StR] = 0;
        hero.playerStat[StatCode::crChance] = 0;
    }

    Encounter& fight() {
        Encounter& encounter = startFight({1, Tier::a});
        // The enemy has to stand in front, since one that stands back takes no hits.
        target = bringToFront(encounter);
        return encounter;
    }
    /// Far from the enemy, which stands in the middle.
    static constexpr Point clear{20, 60};

    Point target;
};

TEST_F(SlashInputTest, ASwipeAcrossAFrontEnemyHitsItOnceAndPaysOneSlash) {
    Encounter& encounter = fight();
    EnemySlot& enemy = encounter.slot(1);
    const double full = enemy.enemyHP;
    swipe(target + Point{-60, 0}, target + Point{60, 0}, 2);

    const double dealt = full - enemy.enemyHP;
    // A base of 30 gives 27 to 33 before the enemy's defence is taken off.
    EXPECT_GE(dealt, std::floor(30 * 0.9) - enemy.stats.enemyDef);
    EXPECT_LE(dealt, std::floor(30 * 1.1) - enemy.stats.enemyDef);
    EXPECT_EQ(enemies.count("hit 1"), 1);
    EXPECT_EQ(enemy.enemyEscapeCount, enemy.stats.enemyEscapeOdd - 1);
    EXPECT_DOUBLE_EQ(state.currentStamina, 90);
    EXPECT_EQ(timesPlayed("slash1.ogg") + timesPlayed("slash2.ogg"), 1);
    EXPECT_EQ(timesPlayed("slightlyhit.ogg") + timesPlayed("Sample 484.ogg"), 1);
}

TEST_F(SlashInputTest, AnEnemyThatStandsBackTakesNothing) {
    Encounter& encounter = fight();
    encounter.slot(1).enemyState = EnemyState::back;
    swipe(target + Point{-60, 0}, target + Point{60, 0}, 2);
    EXPECT_DOUBLE_EQ(encounter.slot(1).enemyHP, encounter.slot(1).stats.enemyMaxHP);
    // The slash is paid for although it hurt nobody.
    EXPECT_DOUBLE_EQ(state.currentStamina, 90);
}

TEST_F(SlashInputTest, RubbingToAndFroHitsOnEverySecondFastSample) {
    Encounter& encounter = fight();
    // Starts 25 points left of the target, so each sample jumps 50 points across it.
    send(TouchPhase::began, target + Point{-25, 0});
    for (int rub = 0; rub < 4; ++rub) {
        engine.advance(10ms);
        send(TouchPhase::moved, target + Point{rub % 2 == 0 ? 25.0 : -25.0, 0});
    }
    EXPECT_EQ(enemies.count("hit 1"), 2);
    // Two samples make one hit, so after four the latch is open again for the next.
    EXPECT_TRUE(encounter.slot(1).enemyHitLatch == false);
}

TEST_F(SlashInputTest, CountedSlashesAreAtLeast150MillisecondsApart) {
    fight();
    send(TouchPhase::began, clear);
    // Each sample jumps 40 points, far enough for a slash, so only the time between them holds
    // slashes back. The 31st sample falls at 310 ms, just in time for the third.
    for (int sample = 1; sample <= 31; ++sample) {
        engine.advance(10ms);
        send(TouchPhase::moved, clear + Point{sample % 2 == 0 ? 0.0 : 40.0, 0});
    }
    // At 10, 160 and 310 ms of the swipe: three slashes in 300 ms, each paid.
    EXPECT_DOUBLE_EQ(state.currentStamina, 70);
    EXPECT_EQ(timesPlayed("slash1.ogg") + timesPlayed("slash2.ogg"), 3);
}

TEST_F(SlashInputTest, ASampleExactly22PointsAwayIsNoSlash) {
    fight();
    send(TouchPhase::began, clear);
    send(TouchPhase::moved, clear + Point{22, 0});
    EXPECT_DOUBLE_EQ(state.currentStamina, 100);
    // This sample is 22.01 points from the one before it, just over the limit that 22 itself
    // doesn't pass.
    send(TouchPhase::moved, clear + Point{44.01, 0});
    EXPECT_DOUBLE_EQ(state.currentStamina, 90);
}

TEST_F(SlashInputTest, TooLittleStaminaMakesTheHitsLowUntilASlashLeavesEnough) {
    Encounter& encounter = fight();
    // The first slash takes 15 down to 5, which is too little and turns the state low.
    state.currentStamina = 15;
    send(TouchPhase::began, clear);
    send(TouchPhase::moved, clear + Point{40, 0});
    EXPECT_DOUBLE_EQ(state.currentStamina, 5);
    EXPECT_EQ(state.slashState, SlashState::low);
    EXPECT_TRUE(encounter.hand.katanaIdle.isVisible());
    engine.advance(300ms);
    EXPECT_DOUBLE_EQ(battle.hud->staminaFrameRed.alpha(), 1);
    send(TouchPhase::ended, clear + Point{40, 0});

    swipe(target + Point{-60, 0}, target + Point{60, 0}, 2);
    // A low swipe does no damage, isn't counted as a hit and leaves the escape count alone.
    EXPECT_DOUBLE_EQ(encounter.slot(1).enemyHP, encounter.slot(1).stats.enemyMaxHP);
    EXPECT_EQ(enemies.count("hit 1"), 0);
    EXPECT_EQ(encounter.slot(1).enemyEscapeCount, encounter.slot(1).stats.enemyEscapeOdd);
    // Paying 10 out of 5 stops at 0.01 instead of going below zero.
    EXPECT_DOUBLE_EQ(state.currentStamina, 0.01);

    // From 30 a slash leaves 20, which is enough to bring the state back to normal.
    state.currentStamina = 30;
    engine.advance(200ms);
    swipe(clear, clear + Point{40, 0}, 1);
    EXPECT_EQ(state.slashState, SlashState::normal);
}

TEST_F(SlashInputTest, TheFirstTouchDownOfASwipeIsNeverASlash) {
    fight();
    swipe(clear, clear + Point{100, 0}, 1);
    // Longer than the 150 ms between slashes, so the touch below can't be refused merely for
    // coming too soon.
    engine.advance(200ms);
    send(TouchPhase::began, clear + Point{300, 200});
    EXPECT_DOUBLE_EQ(state.currentStamina, 90);
}

TEST_F(SlashInputTest, TwoFingersRaiseTheSwordBetweenThemAndNeitherSlashes) {
    Encounter& encounter = fight();
    send(TouchPhase::began, {100, 200}, 1);
    send(TouchPhase::began, {300, 100}, 2);
    EXPECT_EQ(state.input.touchCount, 2);
    EXPECT_TRUE(encounter.hand.katanaBlock.isVisible());
    // The hand sits midway between the fingers: 100 and 300 give 200, 200 and 100 give 150. Moving
    // the first finger to 260 makes the height 180.
    EXPECT_EQ(encounter.hand.position(), (Point{200, 150}));
    send(TouchPhase::moved, {100, 260}, 1);
    EXPECT_EQ(encounter.hand.position(), (Point{200, 180}));
    send(TouchPhase::moved, target + Point{-60, 0}, 2);
    send(TouchPhase::moved, target + Point{60, 0}, 2);
    EXPECT_EQ(enemies.count("hit 1"), 0);

    send(TouchPhase::ended, {100, 260}, 1);
    EXPECT_TRUE(encounter.hand.katanaIdle.isVisible());
    EXPECT_EQ(state.input.touchCount, 1);
    send(TouchPhase::moved, {50, 50}, 2);
    // With one finger left, the hand goes to that finger instead of a midpoint.
    EXPECT_EQ(encounter.hand.position(), (Point{50, 50}));
}

TEST_F(SlashInputTest, TheMousesGuardIsTwoFingersThatBlockAndNeverSlash) {
    // The right button or the guard key comes as a pair of guarding fingers at the pointer, here with and without
    // the left button held at the same place.
    for (const bool leftHeld : {false, true}) {
        SCOPED_TRACE(leftHeld);
        Encounter& encounter = fight();
        // The console gets the new touch count with each touch down, so lines from the pass before
        // have to go first.
        console.lines.clear();
        const Point at{200, 150};
        if (leftHeld)
            send(TouchPhase::began, at, 1);
        for (const int id : {2, 3})
            send(TouchPhase::began, at, id, true);
        EXPECT_EQ(state.input.touchCount, leftHeld ? 3 : 2);
        EXPECT_EQ(console.lines,
                  leftHeld ? (std::vector<std::string>{"1", "2", "3"}) : (std::vector<std::string>{"1", "2"}));
        EXPECT_TRUE(encounter.hand.katanaBlock.isVisible());
        // All the fingers are at the same place, so their midpoint is the pointer itself.
        EXPECT_EQ(encounter.hand.position(), at);
        // The pointer sweeps across the enemy, and every finger it holds follows it.
        for (const Point to : {target + Point{-60, 0}, target + Point{60, 0}}) {
            if (leftHeld)
                send(TouchPhase::moved, to, 1);
            for (const int id : {2, 3})
                send(TouchPhase::moved, to, id, true);
        }
        EXPECT_EQ(encounter.hand.position(), (target + Point{60, 0}));
        EXPECT_DOUBLE_EQ(state.currentStamina, 100);
        EXPECT_DOUBLE_EQ(encounter.slot(1).enemyHP, encounter.slot(1).stats.enemyMaxHP);
        for (const int id : {2, 3})
            send(TouchPhase::ended, target, id, true);
        EXPECT_EQ(state.input.touchCount, leftHeld ? 1 : 0);
        if (leftHeld)
            send(TouchPhase::ended, target, 1);
        // Puts the page back before the next pass starts another fight.
        page = Page::free;
    }
}

TEST_F(SlashInputTest, AFingerLiftedWhileTheInputWasDeafIsForgottenWhenItListensAgain) {
    Encounter& encounter = fight();
    send(TouchPhase::began, clear, 1);
    send(TouchPhase::began, clear + Point{10, 0}, 2);
    encounter.stopInput();
    // These lifts arrive while nobody listens, so starting the input again has to drop the old
    // fingers itself. Otherwise the next touch would count as the third and raise the sword.
    send(TouchPhase::ended, clear, 1);
    send(TouchPhase::ended, clear, 2);
    encounter.startInput();

    send(TouchPhase::began, clear + Point{200, 0}, 3);
    EXPECT_DOUBLE_EQ(state.currentStamina, 100);
    EXPECT_EQ(state.input.touchCount, 1);
    EXPECT_FALSE(encounter.hand.katanaBlock.isVisible());
}

TEST_F(SlashInputTest, AWebOrAStruggleSilencesTheInput) {
    for (const PlayerState caught : {PlayerState::webbed, PlayerState::powering}) {
        Encounter& encounter = fight();
        state.playerState = caught;
        swipe(target + Point{-60, 0}, target + Point{60, 0}, 2);
        EXPECT_DOUBLE_EQ(encounter.slot(1).enemyHP, encounter.slot(1).stats.enemyMaxHP);
        EXPECT_DOUBLE_EQ(state.currentStamina, 100);
        send(TouchPhase::began, clear, 5);
        // A finger that comes down while the player is caught isn't even counted.
        EXPECT_EQ(state.input.touchCount, 0);
        send(TouchPhase::ended, clear, 5);
        state.playerState = PlayerState::normal;
        page = Page::free;
    }
}

TEST_F(SlashInputTest, ADownwardSwipeStrikesThroughFiveFramesAndAnotherContinuesIt) {
    Encounter& encounter = fight();
    const SwordHand& hand = encounter.hand;
    // Gives the number of the visible strike frame, counted from 1, or 0 when none shows.
    const auto frameShowing = [&hand] {
        for (std::size_t index = 0; index < hand.katanaStrikeFrames.size(); ++index)
            if (hand.katanaStrikeFrames.at(index).isVisible())
                return static_cast<int>(index) + 1;
        return 0;
    };
    send(TouchPhase::began, clear);
    send(TouchPhase::moved, clear + Point{0, 40});
    EXPECT_EQ(frameShowing(), 1);
    engine.advance(80ms);
    // Frames change every 40 ms, so 80 ms is two changes after frame 1.
    EXPECT_EQ(frameShowing(), 3);

    // Frame 4 came at 120 ms; the next slash may come at 150 ms, and goes on from frame 5.
    engine.advance(70ms);
    send(TouchPhase::moved, clear + Point{0, 80});
    EXPECT_EQ(frameShowing(), 5);
    engine.advance(40ms);
    EXPECT_EQ(frameShowing(), 0);
    EXPECT_TRUE(hand.katanaIdle.isVisible());
    // The strike ran out, so the next one starts from the first frame again.
    EXPECT_EQ(state.strikeFrame, 1);
}

TEST_F(SlashInputTest, ASecondFingerCancelsTheSwingsReturnToIdle) {
    Encounter& encounter = fight();
    send(TouchPhase::began, clear, 1);
    send(TouchPhase::moved, clear + Point{-40, 0}, 1);
    EXPECT_TRUE(encounter.hand.katanaSlash.isVisible());
    send(TouchPhase::began, clear + Point{100, 0}, 2);
    // Long enough for the swing's return to idle to come due; had it not been cancelled, it would
    // replace the block.
    engine.advance(600ms);
    EXPECT_TRUE(encounter.hand.katanaBlock.isVisible());
    EXPECT_FALSE(encounter.hand.katanaIdle.isVisible());
    send(TouchPhase::ended, clear, 2);
    EXPECT_TRUE(encounter.hand.katanaIdle.isVisible());
}

} // namespace
} // namespace isles
