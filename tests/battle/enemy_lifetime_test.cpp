/*
 * Runs whole fights with the enemies acting on their own timers, and checks what is left when they
 * end. One test closes fights after a minute and compares the engine's live counts; the other
 * kills an enemy with swipes and watches for further steps. Damage to the player is switched off
 * in both, so that no defeat cuts a fight short.
 */
#include "enemy_fixture.h"

#include <set>

namespace isles {
namespace {

using EnemyLifetime = EnemyFixture;

TEST_F(EnemyLifetime, AMinuteOfEachKindOfFightLeavesNothingBehindOnceItEnds) {
    const std::vector<std::vector<EnemyKey>> fights{{enemy::ninjaGirl, enemy::recruit},
                                                    {enemy::sirDaruma, enemy::evilDaruma},
                                                    {enemy::spider, enemy::overlord},
                                                    {enemy::bandit},
                                                    {enemy::samurai},
                                                    {enemy::daruma},
                                                    {enemy::spiderQueen},
                                                    {enemy::geisha},
                                                    {enemy::sumo}};
    // Taken once, before the first fight, so anything a fight leaves behind fails its own check
    // and those after it.
    const LiveCounts before = engine.liveCounts();
    for (const std::vector<EnemyKey>& keys : fights) {
        SCOPED_TRACE(keys.front().text());
        // encounterOf takes an initializer list, which a vector cannot turn into, so the two sizes
        // are spelled out.
        Encounter& encounter = keys.size() == 1 ? encounterOf({keys[0]}) : encounterOf({keys[0], keys[1]});
        // Low on health, so that every boss shows its last patterns too; but never killed.
        for (int slot = 1; slot <= static_cast<int>(keys.size()); ++slot)
            encounter.slot(slot).enemyHP = encounter.slot(slot).stats.enemyMaxHP * 0.04;
        state.damageTakenFactor = 0;
        encounter.battleStart();
        engine.advance(60s);
        EXPECT_EQ(end.defeats, 0);

        // Effects go first, while the encounter they act in is still open.
        battle.clearFightEffects();
        battle.encounter.close();
        // A whole second on, so that the HUD's own blinking stands where it stood before.
        engine.advance(1000ms);
        EXPECT_EQ(engine.liveCounts(), before);
        EXPECT_EQ(state.playerState, PlayerState::normal);
        EXPECT_DOUBLE_EQ(battle.layers->fog1.alpha(), 0);
        EXPECT_DOUBLE_EQ(battle.layers->fog2.alpha(), 0);
    }
}

TEST_F(EnemyLifetime, SwipesWearARealEnemyDownThroughItsMovesAndOnceDeadItActsNoMore) {
    // The fight is entered as a player would, by a tap after the intro, so the enemy's steps start
    // without any call from the test.
    world.dungeon = {1, Tier::a};
    battle.main(run);
    engine.advance(1200ms);
    tap(stageCentre);
    ASSERT_EQ(page, Page::battle);
    Encounter& encounter = *battle.encounter;
    const EnemySlot& enemy = encounter.slot(1);
    state.damageTakenFactor = 0;
    std::set<EnemyState> seen;
    // The limit ends the test if the enemy never dies; 3000 turns are at least 300 s of game time.
    for (int turn = 0; turn < 3000 && end.deaths.empty(); ++turn) {
        seen.insert(enemy.enemyState);
        if (enemy.enemyState == EnemyState::front) {
            // Aimed afresh each time, as the enemy's body moves between turns.
            const Point box = enemy.enemyPhysics.bounds().centre();
            swipe(box + Point{-60, 0}, box + Point{60, 0}, 2);
        }
        engine.advance(100ms);
    }
    ASSERT_EQ(end.deaths, (std::vector<int>{1}));
    EXPECT_TRUE(seen.contains(EnemyState::back) && seen.contains(EnemyState::front));

    // Lets whatever was under way at the death finish before the draws are cleared, so that a pace
    // drawn in the next 20 s could only come from a new step.
    engine.advance(5s);
    random.asked.clear();
    engine.advance(20s);
    EXPECT_EQ(stepsTaken(), 0);
    EXPECT_TRUE(markers().empty());
}

} // namespace
} // namespace isles
