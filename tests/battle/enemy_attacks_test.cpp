/*
 * Forces single attack decisions by queueing the random draws before calling moveEnemy or
 * enemyEscape, then follows the resulting markers, bullets and damage on the game clock. A
 * marker's place comes from the drawn offsets and its lifetime from the enemy's stats, so the
 * expected times are computed from the slot's own stats. The pending next step is cancelled where
 * it would add markers or moves of its own. Later tests spawn markers directly to check how they
 * meet the player's block.
 */
#include "battle/enemy_behaviour.h"
#include "battle/markers.h"
#include "enemy_fixture.h"

namespace isles {
namespace {

using EnemyAttacks = EnemyFixture;

/// One step of the slot's enemy with the told draws; its next step is put off, so that only this one shows.
void stepOnce(EnemyFixture& fixture, Encounter& encounter, int slot, std::initializer_list<int> draws) {
    // The draws must be queued before the step, which takes them in order: direction, pace, attack
    // draw, then whatever its branch needs.
    fixture.random.tell(draws);
    moveEnemy(encounter, slot);
    // A branch that took fewer draws than told is not the one the test meant, so leftovers count
    // as a failure.
    EXPECT_TRUE(fixture.random.allTaken());
    encounter.slot(slot).enemyMoveTimer.cancel();
}

TEST_F(EnemyAttacks, ANearAttackShrinksOntoItsPointAndHitsOnceWhenItsTimeRunsOut) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::front, 240);
    // A near marker lives for the attack speed plus 200 ms; the slow factor is 1 here.
    const Duration time = encounter.slot(1).stats.enemyAttackSpeed + 200ms;
    stepOnce(*this, encounter, 1, {0, 100, 40, 30, -100});
    EXPECT_EQ(timesPlayed(SoundBank::enemyAttackSound), 1);

    const std::vector<ShownMarker> launched = markers();
    ASSERT_EQ(launched.size(), 1U);
    EXPECT_DOUBLE_EQ(launched[0].discRadius, 50);
    EXPECT_DOUBLE_EQ(launched[0].ringRadius, 25);
    engine.advance(time / 2);
    // The disc shrinks evenly from 50 to the ring's 25, so halfway it stands at 37.5.
    EXPECT_DOUBLE_EQ(markers()[0].discRadius, 37.5);

    engine.advance(time / 2 - 1ms);
    EXPECT_DOUBLE_EQ(state.damageTaken, 0);
    engine.advance(1ms);
    EXPECT_TRUE(markers().empty());
    EXPECT_GT(state.damageTaken, 0);
    // Kept to show that the damage does not grow once the marker is gone.
    const double once = state.damageTaken;
    engine.advance(5s);
    EXPECT_DOUBLE_EQ(state.damageTaken, once);
}

TEST_F(EnemyAttacks, NearAttacksOfBothSlotsRiseByTheirOwnRanges) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl, enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::front, 160);
    standAt(encounter, 2, EnemyState::front, 320);
    const Duration time = encounter.slot(1).stats.enemyAttackSpeed + 200ms;
    // The last two draws are offsets from the feet: 160 - 60 = 100 and 370 - 230 = 140. Slot 2
    // likewise strikes at 320 + 60 = 380 and 370 - 50 = 320.
    stepOnce(*this, encounter, 1, {0, 100, 50, -60, -230});
    stepOnce(*this, encounter, 2, {0, 100, 1, 60, -50});
    expectTimeline({{{100, 140}, 0ms, time}, {{380, 320}, 0ms, time}});
}

TEST_F(EnemyAttacks, TheSlowSkillDoublesTheMarkersLaunchedWhileItRuns) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::back, 240);
    const Duration windUp = encounter.slot(1).stats.enemyAttackSpeed;
    stepOnce(*this, encounter, 1, {0, 100, 30, 0, 0});
    // The first marker is already out and keeps its time. A far marker takes twice the wind-up
    // plus 200 ms, and one launched at factor 2 takes four times that. No time passes between the
    // two steps, so both count from the same moment.
    state.enemySlowFactor = 2;
    stepOnce(*this, encounter, 1, {0, 100, 30, 100, 0});
    expectTimeline({{{240, 160}, 0ms, (windUp + 200ms) * 2}, {{340, 160}, 0ms, (windUp + 200ms) * 4}});
}

TEST_F(EnemyAttacks, NoNearAttackFromAChargerOrFromAnEnemyHitSinceItsLastStep) {
    Encounter& encounter = encounterOf({enemy::recruit});
    standAt(encounter, 1, EnemyState::front, 240);
    // An attack draw of 10 would make a ninjaGirl strike, but the charger goes on to the move
    // draw, and 90 sends it back.
    stepOnce(*this, encounter, 1, {0, 100, 10, 90});
    EXPECT_TRUE(markers().empty());
    EXPECT_EQ(encounter.slot(1).enemyState, EnemyState::back);

    Encounter& hurt = encounterOf({enemy::ninjaGirl});
    standAt(hurt, 1, EnemyState::front, 240);
    // Lowering the count by one stands in for a hit since the last step; the step then retreats
    // and restores the full count.
    hurt.slot(1).enemyEscapeCount -= 1;
    stepOnce(*this, hurt, 1, {0, 100, 10, 90});
    EXPECT_TRUE(markers().empty());
    EXPECT_EQ(hurt.slot(1).enemyState, EnemyState::back);
    EXPECT_EQ(hurt.slot(1).enemyEscapeCount, hurt.slot(1).stats.enemyEscapeOdd);
}

// One far attack: the draws that bring it about, where and when its markers strike, and the image
// its bullets use.
struct ShotCase {
    const char* name;
    EnemyKey key;
    int slot;
    std::vector<int> draws;
    /// Each marker's point and its time beyond the wind-up, before the doubling.
    std::vector<std::pair<Point, Duration>> marks;
    std::string bullet;
};

// The first offset counts from the enemy's x and y 160, each later one from the marker before it.
// For "both 2" that is 240 - 200 = 40 and 160 + 130 = 290, then 40 + 80 = 120 and 290 - 60 = 230.
// Slot 2 spaces its later markers wider in time than slot 1.
const std::vector<ShotCase> shotCases{
    {"both", enemy::ninjaGirl, 1, {0, 100, 30, 100, -50}, {{{340, 110}, 200ms}}, "images/ninjaBullet.png"},
    {"both 2 in slot 1",
     enemy::sirDaruma,
     1,
     {0, 100, 30, -200, 130, 80, -60},
     {{{40, 290}, 200ms}, {{120, 230}, 400ms}},
     "images/darumaBullet.png"},
    {"both 2 in slot 2",
     enemy::sirDaruma,
     2,
     {0, 100, 30, -200, 130, 80, -60},
     {{{40, 290}, 200ms}, {{120, 230}, 700ms}},
     "images/darumaBullet.png"},
    {"both 3 in slot 1",
     enemy::evilDaruma,
     1,
     {0, 100, 30, 0, 0, 50, 30, -50, -30},
     {{{240, 160}, 200ms}, {{290, 190}, 200ms}, {{240, 160}, 400ms}},
     "images/darumaBullet.png"},
    {"both 3 in slot 2",
     enemy::evilDaruma,
     2,
     {0, 100, 30, 0, 0, 50, 30, -50, -30},
     {{{240, 160}, 200ms}, {{290, 190}, 350ms}, {{240, 160}, 700ms}},
     "images/darumaBullet.png"},
};

TEST_F(EnemyAttacks, ShotsFromAfarFallWhereTheirTypeSaysWithTheirBullets) {
    for (const ShotCase& shot : shotCases) {
        SCOPED_TRACE(shot.name);
        // Slot 2 is filled only in a fight of two, so its cases need a partner, which takes no
        // step.
        Encounter& encounter = shot.slot == 1 ? encounterOf({shot.key}) : encounterOf({shot.key, shot.key});
        standAt(encounter, shot.slot, EnemyState::back, 240);
        for (const int draw : shot.draws)
            random.tell({draw});
        moveEnemy(encounter, shot.slot);
        EXPECT_TRUE(random.allTaken());
        encounter.slot(shot.slot).enemyMoveTimer.cancel();
        EXPECT_EQ(shownImages(shot.bullet).size(), 0U) << "a bullet shows only in the second half";

        const Duration windUp = encounter.slot(shot.slot).stats.enemyAttackSpeed;
        std::vector<TimedMark> timeline;
        // The extra time is doubled together with the wind-up: an extra of 700 ms ends 1400 ms
        // after twice the wind-up.
        for (const auto& [at, extra] : shot.marks)
            timeline.push_back({at, 0ms, (windUp + extra) * 2});
        // This also runs the clock to the last marker's end, so none is left over when the next
        // case starts.
        expectTimeline(timeline);
    }
}

TEST_F(EnemyAttacks, ABulletGrowsInOverTheSecondHalfOfItsMarker) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::back, 240);
    stepOnce(*this, encounter, 1, {0, 100, 30, 0, 0});
    const Duration time = (encounter.slot(1).stats.enemyAttackSpeed + 200ms) * 2;
    engine.advance(time / 2 + 1ms);
    const std::vector<Box> early = shownImages("images/ninjaBullet.png");
    ASSERT_EQ(early.size(), 1U);
    EXPECT_LT(early[0].size().width, 5) << "a tenth of its size, a little turned";
    // Half plus 1 ms and half less 2 ms make the whole time less 1 ms, the last moment at which
    // the bullet shows.
    engine.advance(time / 2 - 2ms);
    const std::vector<Box> late = shownImages("images/ninjaBullet.png");
    ASSERT_EQ(late.size(), 1U);
    EXPECT_GT(late[0].size().width, 140);
    engine.advance(1ms);
    EXPECT_TRUE(shownImages("images/ninjaBullet.png").empty());
}

TEST_F(EnemyAttacks, ASpiderWebsFromAfarAndItsChampionChargesInstead) {
    Encounter& encounter = encounterOf({enemy::spider});
    standAt(encounter, 1, EnemyState::back, 240);
    // The spider takes one draw more than the ninjaGirl's far shot, and its marker lasts just as
    // long.
    stepOnce(*this, encounter, 1, {0, 100, 30, 0, 0, 0});
    engine.advance((encounter.slot(1).stats.enemyAttackSpeed + 200ms) * 2);
    EXPECT_EQ(state.playerState, PlayerState::webbed);

    Encounter& champion = encounterOf({enemy::overlord});
    standAt(champion, 1, EnemyState::back, 240);
    // Direction 1 lands the champion at 240 + 120 = 360, and the last draw puts the strike at 300
    // - 40 = 260. The time is that of a near marker, without the doubling.
    stepOnce(*this, champion, 1, {1, 100, 30, 0, -40});
    EXPECT_EQ(champion.slot(1).enemyState, EnemyState::front);
    expectTimeline({{{360, 260}, 0ms, champion.slot(1).stats.enemyAttackSpeed + 200ms}});
}

TEST_F(EnemyAttacks, AMeleeEnemyNeverShoots) {
    Encounter& encounter = encounterOf({enemy::cursedArmor});
    standAt(encounter, 1, EnemyState::back, 240);
    // Even an attack draw of 1 does not make it shoot; the 20 and 400 go to a sidestep instead.
    stepOnce(*this, encounter, 1, {0, 100, 1, 20, 400});
    EXPECT_TRUE(markers().empty());
}

TEST_F(EnemyAttacks, AChargeOfEachSlotStrikesAtItsLanding) {
    Encounter& encounter = encounterOf({enemy::captain, enemy::captain});
    standAt(encounter, 1, EnemyState::back, 140);
    standAt(encounter, 2, EnemyState::back, 340);
    // With two enemies the landing is 100 from the lane's middle, 140 - 100 = 40 here and 340 +
    // 100 = 440 for slot 2. The strike lies at 300 plus the last draw, so at 180 and 300.
    stepOnce(*this, encounter, 1, {-1, 100, 80, -120});
    stepOnce(*this, encounter, 2, {1, 100, 80, 0});
    const Duration time = encounter.slot(1).stats.enemyAttackSpeed + 200ms;
    expectTimeline({{{40, 180}, 0ms, time}, {{440, 300}, 0ms, time}});
}

TEST_F(EnemyAttacks, AnEscapeCountersByItsOddsWithAWideMarker) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::front, 300);
    EnemySlot& enemy = encounter.slot(1);
    const EnemyStats& stats = enemy.stats;
    // A draw equal to the odds still counters. The next two give the strike's x and its height
    // from 300: 300 - 100 = 200.
    random.tell({stats.enemyCounteringOdd, 100, -100});
    enemyEscape(encounter, 1);
    EXPECT_TRUE(random.allTaken());
    EXPECT_EQ(enemy.enemyState, EnemyState::countering);
    // Multiplying by 0.75 gives a fractional duration, so both times are rounded back to whole
    // ticks of Duration.
    const Duration strike = std::chrono::round<Duration>((stats.enemyAttackSpeed + stats.enemyJumpingSpeed) * 0.75);
    const Duration turn = std::chrono::round<Duration>(stats.enemyJumpingSpeed * 0.75);
    engine.advance(turn - 1ms);
    EXPECT_EQ(enemy.enemyState, EnemyState::countering);
    engine.advance(1ms);
    EXPECT_EQ(enemy.enemyState, EnemyState::front);
    // The enemy is in front again, and a further step of its own would disturb the timeline.
    enemy.enemyMoveTimer.cancel();
    // The turn has already passed, so only the rest of the strike time remains. The ring is 50
    // wide in radius, against 25 for a plain marker.
    expectTimeline({{{100, 200}, 0ms, strike - turn, 50}});
    EXPECT_EQ(enemy.feet(), (Point{100, 370}));
}

TEST_F(EnemyAttacks, AnEscapeAboveTheOddsJumpsBackToTheLane) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::front, 300);
    EnemySlot& enemy = encounter.slot(1);
    // One above the odds is the lowest draw that no longer counters, and the retreat takes no
    // further draw.
    random.tell({enemy.stats.enemyCounteringOdd + 1});
    enemyEscape(encounter, 1);
    EXPECT_EQ(enemy.enemyState, EnemyState::back);
    const Duration next = enemy.stats.enemyJumpingSpeed + 500ms;
    engine.advance(next - 1ms);
    EXPECT_EQ(enemy.feet(), (Point{240, 280}));
    // The escape itself draws no pace, so the count stays at 0 until the next step, 500 ms after
    // the landing.
    EXPECT_EQ(stepsTaken(), 0);
    EXPECT_TRUE(markers().empty());
    engine.advance(1ms);
    EXPECT_EQ(stepsTaken(), 1);
}

TEST_F(EnemyAttacks, SlotTwoCountersNearerTheMiddleWithASlowerShadowAndJumpsBackToItsLane) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl, enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::back, 140);
    standAt(encounter, 2, EnemyState::front, 340);
    EnemySlot& enemy = encounter.slot(2);
    const Duration jump = enemy.stats.enemyJumpingSpeed;
    random.tell({1, 220, -180});
    enemyEscape(encounter, 2);
    enemy.enemyMoveTimer.cancel();
    EXPECT_EQ(markerCentres(), (std::vector<Point>{{220, 120}}));
    engine.advance(jump);
    EXPECT_EQ(enemy.feet(), (Point{220, 370}));
    // The shadow travels from 340 to 220, so it is at 280 when the body has already landed.
    EXPECT_DOUBLE_EQ(enemy.enemyShadow.x(), 280) << "halfway, over twice the jump";
    engine.advance(jump);
    EXPECT_DOUBLE_EQ(enemy.enemyShadow.x(), 220);

    standAt(encounter, 2, EnemyState::front, 200);
    // A draw of 100 lies above the odds, so slot 2 jumps back to its lane at 320, and this time
    // the shadow arrives together with the body.
    random.tell({100});
    enemyEscape(encounter, 2);
    engine.advance(jump);
    EXPECT_EQ(enemy.feet(), (Point{320, 280}));
    EXPECT_EQ(enemy.enemyShadow.position(), (Point{320, 265}));
}

TEST_F(EnemyAttacks, ACounteringEnemyKilledMeanwhileStaysDead) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::front, 300);
    EnemySlot& enemy = encounter.slot(1);
    random.tell({1, 100, -100});
    enemyEscape(encounter, 1);
    // Set while the counter is still in the air; the change to front due at three quarters of the
    // jump must not overwrite it.
    enemy.enemyState = EnemyState::dead;
    engine.advance(enemy.stats.enemyJumpingSpeed * 2);
    EXPECT_EQ(enemy.enemyState, EnemyState::dead);
}

TEST_F(EnemyAttacks, TheKindOfAMarkerSetsItsReachAndWhatABlockOfItDoes) {
    struct KindCase {
        MarkerKind kind;
        // How far under the centre of the block box the marker lies. At 40 the plain one is out of
        // reach while the wider kinds are blocked; at 60 even a power marker is missed.
        double below;
        bool blocked;
        bool struggle;
    };
    for (const KindCase marker :
         {KindCase{MarkerKind::plain, 40, false, false}, KindCase{MarkerKind::counter, 40, true, false},
          KindCase{MarkerKind::power, 40, true, true}, KindCase{MarkerKind::power, 60, false, false}}) {
        SCOPED_TRACE(markerRadius(marker.kind) + marker.below);
        Encounter& encounter = encounterOf({enemy::sumo});
        encounter.startInput();
        blockAt({240, 200});
        state.damageTaken = 0;
        // Plays add up over the cases, so a block is seen as a rise above this count.
        const int blocks = timesPlayed(SoundBank::blockSound);
        spawnEnemyAttack(encounter, 500ms, {240, 200 + marker.below}, std::nullopt, marker.kind);
        engine.advance(500ms);
        EXPECT_EQ(timesPlayed(SoundBank::blockSound) > blocks, marker.blocked && !marker.struggle)
            << "a blocked power charge is a struggle rather than a block";
        EXPECT_EQ(state.damageTaken > 0, !marker.blocked);
        EXPECT_EQ(state.playerState == PlayerState::powering, marker.struggle);
        // Both fingers are lifted so that blockAt can put them down again in the next case.
        send(TouchPhase::ended, {0, 0}, 1);
        send(TouchPhase::ended, {0, 0}, 2);
        battle.clearFightEffects();
    }
}

TEST_F(EnemyAttacks, AMarkerIsTestedWhereTheSwayingLayerHasCarriedIt) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    encounter.startInput();
    blockAt({270, 210});
    spawnEnemyAttack(encounter, 500ms, {270, 270}, std::nullopt);
    // This carries the marker from y 270 to 210, right under the block. Tested at its unmoved
    // place it would be 60 away, beyond a plain marker's reach.
    encounter.enemyAttackLayer.setPosition({0, -60});
    engine.advance(500ms);
    EXPECT_EQ(timesPlayed(SoundBank::blockSound), 1);
    EXPECT_DOUBLE_EQ(state.damageTaken, 0);
}

TEST_F(EnemyAttacks, BehindTheDefeatDialogEnemiesStillAttackButHurtNobody) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::front, 240);
    // Changed before the step: the marker still comes out, but running out it deals no damage.
    page = Page::gameOver;
    stepOnce(*this, encounter, 1, {0, 100, 40, 30, -100});
    EXPECT_EQ(markers().size(), 1U);
    engine.advance(2s);
    EXPECT_DOUBLE_EQ(state.damageTaken, 0);
}

} // namespace
} // namespace isles
