/*
 * Checks the attack patterns of the bosses by scripting the random source. Each test puts one boss
 * at a place and a share of its health, tells the draws its next step will take, and compares the
 * markers with a timeline of positions, launch times and end times. The follow-up step is often
 * cancelled so that its markers do not mix in. Slow factors and health limits are tested on both
 * sides where a pattern depends on them.
 */
#include "battle/enemy_behaviour.h"
#include "enemy_fixture.h"

namespace isles {
namespace {

struct BossPatterns : EnemyFixture {
    /// The boss alone, standing `where` in the middle, at `share` of its health; its told step taken.
    Encounter& bossStep(EnemyKey key, EnemyState where, std::initializer_list<int> draws, double share = 1) {
        Encounter& encounter = encounterOf({key});
        standAt(encounter, 1, where, 240);
        EnemySlot& boss = encounter.slot(1);
        boss.enemyHP = boss.stats.enemyMaxHP * share;
        // Told after the setup and right before the step, so that nothing else uses up the draws.
        // A draw left over means the step took another branch than the test intends, and the check
        // below fails.
        random.tell(draws);
        moveEnemy(encounter, 1);
        EXPECT_TRUE(random.allTaken());
        return encounter;
    }
    // The A of the timelines, read from the slot so that the expected times follow the boss's own
    // stats.
    Duration windUp(const Encounter& encounter) const { return encounter.slot(1).stats.enemyAttackSpeed; }
    /// Markers all launched at once, each living A plus its extra.
    std::vector<TimedMark> volley(const Encounter& encounter, std::vector<std::pair<Point, Duration>> marks,
                                  int doubling = 1) const {
        std::vector<TimedMark> timeline;
        for (const auto& [at, extra] : marks)
            timeline.push_back({at, 0ms, (windUp(encounter) + extra) * doubling});
        // The doubling covers the wind-up and the extra together: with an extra of 200 ms and a
        // doubling of 2, a marker lives 2A + 400 ms.
        return timeline;
    }
};

TEST_F(BossPatterns, TheBanditFansOneRowAtHalfHealthAndThreeBelowIt) {
    Encounter& half = bossStep(enemy::bandit, EnemyState::front, {0, 100, 50, 20, -100, 1}, 0.5);
    // Stops the boss's next step, which would add markers of its own while the timeline is being
    // followed.
    half.slot(1).enemyMoveTimer.cancel();
    expectTimeline(volley(
        half,
        {{{150, 200}, 200ms}, {{200, 200}, 250ms}, {{250, 200}, 300ms}, {{300, 200}, 350ms}, {{350, 200}, 400ms}}));

    // Just below half, one more draw is taken: -50 puts the second row at 150, 50 above the first,
    // and the third as far below it at 250. The second row runs backwards. Marks within a row are
    // 50 ms apart and rows 300 ms, so 400 ms is followed by 700 ms.
    Encounter& low = bossStep(enemy::bandit, EnemyState::front, {0, 100, 50, 20, -100, 1, -50}, 0.4999);
    low.slot(1).enemyMoveTimer.cancel();
    expectTimeline(volley(low, {{{150, 200}, 200ms},
                                {{200, 200}, 250ms},
                                {{250, 200}, 300ms},
                                {{300, 200}, 350ms},
                                {{350, 200}, 400ms},
                                {{350, 150}, 700ms},
                                {{300, 150}, 750ms},
                                {{250, 150}, 800ms},
                                {{200, 150}, 850ms},
                                {{150, 150}, 900ms},
                                {{150, 250}, 1200ms},
                                {{200, 250}, 1250ms},
                                {{250, 250}, 1300ms},
                                {{300, 250}, 1350ms},
                                {{350, 250}, 1400ms}}));
}

TEST_F(BossPatterns, TheBanditsOtherNearAttackIsThreeAtOnce) {
    // Only the last draw differs from the fan at half health: 2 picks three marks that share one
    // extra of 200 ms and so land together.
    Encounter& encounter = bossStep(enemy::bandit, EnemyState::front, {0, 100, 50, 20, -100, 2});
    encounter.slot(1).enemyMoveTimer.cancel();
    expectTimeline(volley(encounter, {{{200, 200}, 200ms}, {{250, 200}, 200ms}, {{300, 200}, 200ms}}));
}

TEST_F(BossPatterns, TheBanditChargesIntoARowASweepOrABurst) {
    // At 0.29 four draws suffice, since the wide row is not drawn for. Its eight marks go from x
    // 50 at 200 ms to x 400 at 550 ms.
    Encounter& low = bossStep(enemy::bandit, EnemyState::back, {1, 100, 80, -100}, 0.29);
    low.slot(1).enemyMoveTimer.cancel();
    std::vector<std::pair<Point, Duration>> row;
    for (int k = 0; k < 8; ++k)
        row.push_back({{50.0 + 50 * k, 200}, 200ms + 50ms * k});
    expectTimeline(volley(low, row));

    // At full health a fifth draw chooses the attack: 1 is this sweep of seven marks, from x 130
    // to 430, and 2 the burst below.
    Encounter& sweep = bossStep(enemy::bandit, EnemyState::back, {1, 100, 80, -100, 1});
    sweep.slot(1).enemyMoveTimer.cancel();
    std::vector<std::pair<Point, Duration>> seven;
    for (int k = 0; k < 7; ++k)
        seven.push_back({{130.0 + 50 * k, 200}, 200ms + 50ms * k});
    expectTimeline(volley(sweep, seven));

    // The fourth draw sets the height: -40 instead of -100 moves the marks down by 60, from 200 to
    // 260.
    Encounter& burst = bossStep(enemy::bandit, EnemyState::back, {-1, 100, 80, -40, 2});
    burst.slot(1).enemyMoveTimer.cancel();
    expectTimeline(volley(
        burst,
        {{{100, 260}, 200ms}, {{150, 260}, 200ms}, {{200, 260}, 200ms}, {{250, 260}, 200ms}, {{300, 260}, 200ms}}));
}

TEST_F(BossPatterns, TheSamuraiShootsAChainUnderAVolleyOfMuzzleFlashes) {
    // The draw of 100 puts the first mark 100 to the right of the samurai at 240. Each later pair
    // of 10 and 5 moves the next mark on from the one before, so the chain runs from (340, 110) to
    // (380, 130).
    Encounter& encounter = bossStep(enemy::samurai, EnemyState::back,
                                    {0, 100, 30, 0, 100, -50, 0, 10, 5, 0, 10, 5, 0, 10, 5, 0, 10, 5, 0});
    encounter.slot(1).enemyMoveTimer.cancel();
    EXPECT_TRUE(encounter.slot(1).enemyMoveFrame.isVisible());
    // The volley of flashes ends at 505 ms, and the checks sit one millisecond on either side of
    // that.
    engine.advance(504ms);
    EXPECT_EQ(shownImages("images/gunMuzzle.png").size(), 1U) << "the fifth flash";
    engine.advance(1ms);
    EXPECT_TRUE(shownImages("images/gunMuzzle.png").empty()) << "gone by the volley's end";
    EXPECT_TRUE(encounter.slot(1).enemyIdle[0].isVisible());

    // A fresh encounter with the same draws, because the clock has already run 505 ms into the
    // first one and the timeline starts at the launch.
    Encounter& again = bossStep(enemy::samurai, EnemyState::back,
                                {0, 100, 30, 0, 100, -50, 0, 10, 5, 0, 10, 5, 0, 10, 5, 0, 10, 5, 0});
    again.slot(1).enemyMoveTimer.cancel();
    expectTimeline(volley(
        again,
        {{{340, 110}, 200ms}, {{350, 115}, 250ms}, {{360, 120}, 300ms}, {{370, 125}, 350ms}, {{380, 130}, 400ms}}, 2));
}

TEST_F(BossPatterns, TheSamuraiDashesAcrossUnderFireAndPausesLonger) {
    Encounter& encounter = bossStep(enemy::samurai, EnemyState::back, {0, 100, 80, -60, 20});
    const EnemySlot& samurai = encounter.slot(1);
    EXPECT_EQ(samurai.enemyShadow.position(), (Point{40, 280}));
    // The volley draws while the samurai is running, after bossStep has checked that the step's
    // own draws are used up. The first of each pair is the height of a shot, 100 to 190; the x is
    // not drawn but grows by 40 a shot.
    random.tell({100, 0, 110, 0, 120, 0, 130, 0, 140, 0, 150, 0, 160, 0, 170, 0, 180, 0, 190, 0});
    // At 400 ms the samurai has leapt out above the stage, and at 410 ms it is over the starting
    // side at x 40.
    engine.advance(400ms);
    EXPECT_DOUBLE_EQ(samurai.feet().y, -500);
    engine.advance(10ms);
    EXPECT_DOUBLE_EQ(samurai.feet().x, 40);
    // Now 1300 ms into the step: the samurai has come down to 230 and the ten shots are out.
    engine.advance(890ms);
    EXPECT_DOUBLE_EQ(samurai.feet().y, 230);
    std::vector<Point> shots;
    for (int k = 1; k <= 10; ++k)
        shots.push_back({40.0 + 40 * k, 90.0 + 10 * k});
    std::vector<Point> shown = markerCentres();
    // Sorted by x so that the comparison does not depend on the order in which the markers are
    // listed.
    std::ranges::sort(shown, {}, &Point::x);
    EXPECT_EQ(shown, shots);
    engine.advance(2000ms);
    EXPECT_DOUBLE_EQ(samurai.feet().x, 440);
    EXPECT_DOUBLE_EQ(samurai.enemyShadow.x(), 440);
    EXPECT_EQ(samurai.enemyState, EnemyState::back);
    random.asked.clear();
    // 3300 ms have passed so far, so this stops one millisecond short of the next step at 5400 ms.
    engine.advance(5400ms - 3300ms - 1ms);
    EXPECT_EQ(stepsTaken(), 0);
    engine.advance(1ms);
    EXPECT_EQ(stepsTaken(), 1);
}

TEST_F(BossPatterns, TheSamuraisDashVolleyKeepsTheSlowFactorOfItsStep) {
    // The factor is changed between the step and its volley, once up and once down, so a volley
    // that read the new value would fail both ways.
    struct Slowing {
        int atStep;
        int atVolley;
    };
    for (const Slowing slowing : {Slowing{1, 2}, Slowing{2, 1}}) {
        SCOPED_TRACE(slowing.atStep);
        state.enemySlowFactor = slowing.atStep;
        Encounter& encounter = bossStep(enemy::samurai, EnemyState::back, {0, 100, 80, -60, 20});
        // This cancels the next step alone; the volley already under way still comes.
        encounter.slot(1).enemyMoveTimer.cancel();
        state.enemySlowFactor = slowing.atVolley;
        random.tell({100, 0, 110, 0, 120, 0, 130, 0, 140, 0, 150, 0, 160, 0, 170, 0, 180, 0, 190, 0});
        // With a factor of 2 at the step the volley is due at 2600 ms, and its first marker lives
        // (A + 150 ms) * 4; with 1 it is due at 1300 ms and lives half as long.
        engine.advance(1300ms * slowing.atStep - 1ms);
        EXPECT_TRUE(markers().empty()) << "the volley waits for the run, slowed as the step was";
        engine.advance(1ms);
        std::vector<TimedMark> volley;
        for (int k = 1; k <= 10; ++k)
            volley.push_back(
                {{40.0 + 40 * k, 90.0 + 10 * k}, 0ms, (windUp(encounter) + 150ms * k) * 2 * slowing.atStep});
        expectTimeline(volley);
    }
}

TEST_F(BossPatterns, TheGeishaAimsAtTheMiddleAndTeleportsInFog) {
    Encounter& near = bossStep(enemy::geisha, EnemyState::front, {0, 100, 50, 60, -120});
    near.slot(1).enemyMoveTimer.cancel();
    expectTimeline(volley(near, {{{241, 158}, 200ms}}, 2));

    Encounter& encounter = bossStep(enemy::geisha, EnemyState::back, {1, 100, 80, 90});
    const EnemySlot& geisha = encounter.slot(1);
    const Duration jump = geisha.stats.enemyJumpingSpeed;
    // The state turns to front as soon as the step is taken, while the figure stays far until the
    // jump time is over.
    EXPECT_EQ(geisha.enemyState, EnemyState::front);
    engine.advance(jump - 1ms);
    EXPECT_EQ(geisha.feet(), (Point{240, 280})) << "she still stands far in the fog";
    EXPECT_GT(battle.layers->fog1.alpha(), 0);
    engine.advance(1ms);
    EXPECT_EQ(geisha.feet(), (Point{360, 370}));
    EXPECT_DOUBLE_EQ(geisha.enemySprite.xScale(), geisha.type.enemyScaleCorrect);
    EXPECT_EQ(geisha.enemyShadow.position(), (Point{360, 355}));
    engine.advance(1000ms);
    EXPECT_DOUBLE_EQ(battle.layers->fog1.alpha(), 0);
    EXPECT_DOUBLE_EQ(battle.layers->fog2.alpha(), 0);
}

TEST_F(BossPatterns, TheSumoStompsAlongAndItsChargeDropsMarkersBehindIt) {
    Encounter& stomp = bossStep(enemy::sumo, EnemyState::front, {0, 100, 50, 30, -100});
    stomp.slot(1).enemyMoveTimer.cancel();
    const Duration life = windUp(stomp) + 200ms;
    // The stomps come 200 ms apart, each 40 further right. The first mark lies 40 lower than the
    // rest, and all have the same life counted from their own launch.
    expectTimeline({{{202, 190}, 0ms, life},
                    {{242, 150}, 200ms, 200ms + life},
                    {{282, 150}, 400ms, 400ms + life},
                    {{322, 150}, 600ms, 600ms + life},
                    {{362, 150}, 800ms, 800ms + life}});

    // Exactly five per cent is still the ordinary charge; the power charge needs less.
    Encounter& charge = bossStep(enemy::sumo, EnemyState::back, {1, 100, 80, -100}, 0.05);
    charge.slot(1).enemyMoveTimer.cancel();
    const double runTime = inMilliseconds(windUp(charge));
    std::vector<TimedMark> trail;
    for (const double at : {200.0, 400.0, 600.0}) {
        // The marker drops 160 above the feet on the straight run from (240, 280) to (360, 370).
        // Halfway, at a share of 0.5, that is (300, 165).
        const double share = at / runTime;
        trail.push_back({{240 + 120 * share, 280 + 90 * share - 160}, milliseconds(at), milliseconds(at) + life});
    }
    // The last marker falls at the end of the run, where 370 - 160 gives 210.
    trail.push_back({{360, 210}, 800ms, 800ms + life});
    expectTimeline(trail);
}

TEST_F(BossPatterns, BelowFivePerCentTheSumoPowerChargesAndHoldsTwiceAsLongWhenSlowed) {
    state.enemySlowFactor = 2;
    Encounter& encounter = bossStep(enemy::sumo, EnemyState::back, {1, 100, 80, -100}, 0.0499);
    const EnemySlot& sumo = encounter.slot(1);
    EXPECT_TRUE(sumo.enemyMoveFrame.isVisible());
    EXPECT_EQ(markerCentres(), (std::vector<Point>{{360, 180}}));
    EXPECT_DOUBLE_EQ(markers().at(0).ringRadius, 50);
    // The pose is held for 13000 ms whatever the slow factor. The next step then comes at 26000
    // ms, twice the hold, because that wait does follow the factor of 2.
    engine.advance(13000ms - 1ms);
    EXPECT_TRUE(sumo.enemyMoveFrame.isVisible()) << "the hold is not slowed";
    engine.advance(1ms);
    EXPECT_TRUE(sumo.enemyIdle[0].isVisible());
    random.asked.clear();
    engine.advance(13000ms - 1ms);
    EXPECT_EQ(stepsTaken(), 0);
    engine.advance(1ms);
    EXPECT_EQ(stepsTaken(), 1);
}

TEST_F(BossPatterns, TheSpiderQueenCastsThreeWebsUnderABigWeb) {
    Encounter& encounter = bossStep(enemy::spiderQueen, EnemyState::back, {0, 100, 30, 0, 0});
    encounter.slot(1).enemyMoveTimer.cancel();
    // Her webs live twice the wind-up plus 200 ms, and they are cast 600 ms apart.
    const Duration life = (windUp(encounter) + 200ms) * 2;
    expectTimeline({{{240, 20}, 0ms, life}, {{400, 200}, 600ms, 600ms + life}, {{80, 200}, 1200ms, 1200ms + life}});

    Encounter& again = bossStep(enemy::spiderQueen, EnemyState::back, {0, 100, 30, 0, 0});
    again.slot(1).enemyMoveTimer.cancel();
    // By 700 ms the second web has been cast, so the search for bullets covers webs that are
    // really on the stage.
    engine.advance(700ms);
    EXPECT_EQ(shownImages("images/bigWeb.png").size(), 1U);
    for (const DrawItem& item : engine.stage.drawList())
        EXPECT_EQ(item.object->content.find("Bullet"), std::string::npos) << "her webs carry no bullet";
    engine.advance(700ms);
    EXPECT_TRUE(shownImages("images/bigWeb.png").empty());
}

TEST_F(BossPatterns, TheDarumaThrowsABombEveryStepAndTwoBelowThirtyPerCent) {
    struct BombCase {
        double share;
        EnemyState where;
        std::size_t bombs;
    };
    // Exactly thirty per cent still means one bomb; just below it there are two, whether he stands
    // near or far.
    for (const BombCase bombs : {BombCase{0.3, EnemyState::back, 1}, BombCase{0.29, EnemyState::front, 2},
                                 BombCase{0.29, EnemyState::back, 2}}) {
        SCOPED_TRACE(bombs.share);
        Encounter& encounter = encounterOf({enemy::daruma});
        standAt(encounter, 1, bombs.where, 240);
        encounter.slot(1).enemyHP = encounter.slot(1).stats.enemyMaxHP * bombs.share;
        // Called without telling any draws, since the number of bombs is checked and not where
        // they fly.
        moveEnemy(encounter, 1);
        EXPECT_EQ(shownImages("images/darumaBomb1.png").size(), bombs.bombs);
    }
}

} // namespace
} // namespace isles
