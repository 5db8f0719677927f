/*
 * Drives the encounter's damage routine directly and checks the enemy's health, its bar, the
 * number that flies up and the hand-over of the death. The tests start a fight on the virtual
 * clock, hit slot 1 and read the result from the slot, the stage's draw list or the deaths noted
 * by the fake end. Critical hits are switched off beforehand, so that the spread of a blow stays
 * predictable.
 */
#include "battle_fixture.h"

namespace isles {
namespace {

struct AssignDamage : BattleFixture {
    AssignDamage() { hero.playerStat[StatCode::crChance] = 0; }

    // Flying numbers are told from other texts by their font size of 24. Texts emptied after use
    // are skipped, so a number that has finished its flight no longer counts.
    std::vector<std::string> flyingNumbers() const {
        std::vector<std::string> numbers;
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::text && item.object->fontSize == 24 && item.object->content != "")
                numbers.push_back(item.object->content);
        return numbers;
    }
};

TEST_F(AssignDamage, ShowsTheNumberAndShortensTheBarFromItsLeftEnd) {
    Encounter& encounter = startFight();
    EnemySlot& enemy = encounter.slot(1);
    enemy.stats.enemyDef = 0;
    enemy.enemyHP = enemy.stats.enemyMaxHP = 1000;
    const double left = enemy.enemyHPBar.bounds().left;
    encounter.assignDamage(100, DamageKind::normal, 1);
    // The blow of 100 is spread by up to a tenth, so the bar and the number are checked against
    // the loss measured here.
    const double dealt = 1000 - enemy.enemyHP;
    EXPECT_GE(dealt, 90);
    EXPECT_LE(dealt, 110);
    EXPECT_DOUBLE_EQ(enemy.enemyHPBar.xScale(), enemy.enemyHP / 1000);
    EXPECT_DOUBLE_EQ(enemy.enemyHPBar.bounds().left, left);
    EXPECT_EQ(flyingNumbers(), (std::vector<std::string>{std::to_string(static_cast<int>(dealt))}));
    engine.advance(550ms);
    EXPECT_TRUE(flyingNumbers().empty());
}

TEST_F(AssignDamage, ALowHitFliesANoughtAndTakesNothing) {
    Encounter& encounter = startFight();
    // Even a certain critical must not turn a low hit into damage.
    hero.playerStat[StatCode::crChance] = 100;
    state.slashState = SlashState::low;
    encounter.assignDamage(30, DamageKind::low, 1);
    EXPECT_DOUBLE_EQ(encounter.slot(1).enemyHP, encounter.slot(1).stats.enemyMaxHP);
    EXPECT_EQ(flyingNumbers(), (std::vector<std::string>{"0"}));
}

TEST_F(AssignDamage, TheDeathComes200MillisecondsLaterAndOnlyOnce) {
    Encounter& encounter = startFight();
    EnemySlot& enemy = encounter.slot(1);
    encounter.assignDamage(1e7, DamageKind::normal, 1);
    EXPECT_DOUBLE_EQ(enemy.enemyHP, 0);
    EXPECT_FALSE(enemy.enemyHPBar.isVisible());
    // A second deadly blow before the 200 ms have passed must neither add a death nor put off the
    // first.
    encounter.assignDamage(1e7, DamageKind::normal, 1);
    engine.advance(199ms);
    EXPECT_TRUE(end.deaths.empty());
    engine.advance(1ms);
    EXPECT_EQ(end.deaths, (std::vector<int>{1}));

    // A shot that lands on the dead still shows its number and lowers the health.
    encounter.assignDamage(50, DamageKind::normal, 1);
    EXPECT_LT(enemy.enemyHP, 0);
    engine.advance(1s);
    EXPECT_EQ(end.deaths, (std::vector<int>{1}));
}

} // namespace
} // namespace isles
