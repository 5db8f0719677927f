/*
 * Plays fights on the battle fixture and checks how health, stamina and deaths come out. One test
 * swipes until the fight's ending records a death, the other gives two enemies very different
 * damage and calls an attack directly.
 */
#include "battle_fixture.h"

namespace isles {
namespace {

using FightByTouch = BattleFixture;

TEST_F(FightByTouch, SwipesAloneWearAnEnemyDownToItsDeath) {
    Encounter& encounter = startFight({1, Tier::a});
    const Point enemy = bringToFront(encounter);
    int swipes = 0;
    // The cap of 500 ends the loop when swipes never kill, so the test fails instead of hanging.
    while (end.deaths.empty() && swipes < 500) {
        swipe(enemy + Point{-60, 0}, enemy + Point{60, 0}, 2);
        // Enough time for the stamina a slash costs to come back.
        engine.advance(700ms);
        ++swipes;
    }
    EXPECT_EQ(end.deaths, (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(encounter.slot(1).enemyHP, 0);
    EXPECT_GE(state.currentStamina, 90);
    EXPECT_EQ(enemies.count("hit 1"), swipes);
}

TEST_F(FightByTouch, EveryAttackHurtsWithTheFirstSlotsDamageEvenOnceItHasDied) {
    Encounter& encounter = setUpTwo({20, Tier::a});
    ASSERT_EQ(encounter.enemyCount, 2);
    engine.advance(1200ms);
    tap(stageCentre);
    encounter.slot(1).stats.enemyDmg = 13;
    encounter.slot(2).stats.enemyDmg = 1000;
    encounter.slot(1).enemyState = EnemyState::dead;
    encounter.slot(1).enemyHP = 0;

    encounter.decideHit({300, 100}, 25, AttackKind::plain);
    // Slot 1's 13 gives a loss between 8.7 and 11.3; slot 2's 1000 would go far past that.
    EXPECT_GE(500 - state.currentHP, 13 * 0.9 - 3);
    EXPECT_LE(500 - state.currentHP, 13 * 1.1 - 3);
}

} // namespace
} // namespace isles
