#include "enemy_fixture.h"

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
    const LiveCounts before = engine.liveCounts();
    for (const std::vector<EnemyKey>& keys : fights) {
        SCOPED_TRACE(keys.front().text());
        Encounter& encounter = keys.size() == 1 ? encounterOf({keys[0]}) : encounterOf({keys[0], keys[1]});
        // Low on health, so that every boss shows its last patterns too; but never killed.
        for (int slot = 1; slot <= static_cast<int>(keys.size()); ++slot)
            encounter.slot(slot).enemyHP = encounter.slot(slot).stats.enemyMaxHP * 0.04;
        state.damageTakenFactor = 0;
        encounter.battleStart();
        engine.advance(60s);
        EXPECT_EQ(end.defeats, 0);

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

} // namespace
} // namespace isles
