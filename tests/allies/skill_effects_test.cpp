/*
 * Runs the active skills through one shared scenario, with a table row holding what differs
 * between them. A row prepares the fight, then gives one check for while the skill acts and one
 * for after its end, both timed from the touch on the icon. For the timed effects the two moments
 * lie 100 ms either side of the end, so an effect that stops early or late fails. The
 * parameterised test at the bottom does the readying, the touch and the checks that are common to
 * all rows.
 */
#include "ally_fight_fixture.h"

#include <functional>

namespace isles {
namespace {

using Check = std::function<void(AllyFight&)>;

/// One skill fired from slot 1 in a fight: what stands before it, what holds `checkedAt` after the touch, and what
/// holds once its time is over (`endedBy` after the touch).
struct SkillCase {
    std::string_view code;
    std::string caption;
    // Runs after the skill is ready and just before the touch, so the values it sets are the ones
    // the skill meets.
    Check arrange;
    Duration checkedAt;
    Check whileItRuns;
    // Counted from the touch like `checkedAt`, and no smaller than it, since the test advances by
    // the difference.
    Duration endedBy;
    Check afterItEnds;
};

// GoogleTest finds this overload by its name and prints the code in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const SkillCase& each, std::ostream* out) {
    *out << each.code;
}

/// A hit of `amount` on an enemy with this defence, as `assignDamage` spreads it, without a critical.
void expectHit(double loss, double amount, double defence) {
    // The spread is rounded down before the defence comes off: an amount of 270 gives 243 to 297,
    // less the defence. A critical would break the upper bound, so callers switch criticals off
    // first.
    EXPECT_GE(loss, std::floor(amount * 0.9) - defence);
    EXPECT_LE(loss, std::floor(amount * 1.1) - defence);
}

std::vector<SkillCase> skillCases() {
    const Check nothing = [](AllyFight&) {};
    // The checks that use `expectHit` need this, because the chance is 2 unless a test changes it.
    const Check noCriticals = [](AllyFight& fight) { fight.stat[StatCode::crChance] = 0; };
    return {
        {"smg000005", "Multiple Shots", nothing, 350ms, [](AllyFight& fight) { EXPECT_EQ(fight.shots(), 3); }, 1s,
         [](AllyFight& fight) {
             EXPECT_EQ(fight.shots(), 5);
             // One flinch for each of the five shots shows that they have all landed by then, not
             // merely been fired.
             EXPECT_EQ(fight.enemies.flinches.size(), 5u);
         }},
        {"slo004000", "Slow Down", nothing, 3900ms,
         [](AllyFight& fight) {
             // A factor of 2 doubles the frame times, 500 to 1000 ms, 100 to 200 ms and 300 to 600
             // ms, so the enemy moves at half speed until 4000 ms.
             EXPECT_EQ(fight.state.enemySlowFactor, 2);
             EXPECT_EQ(fight.state.frameTimes.enemyIdleFrameTime, 1000ms);
             EXPECT_EQ(fight.state.frameTimes.enemyAttackFrameTime, 200ms);
             EXPECT_EQ(fight.state.frameTimes.enemyHitFrameTime, 600ms);
             EXPECT_EQ(fight.timedBars(), 1);
         },
         4100ms,
         [](AllyFight& fight) {
             EXPECT_EQ(fight.state.enemySlowFactor, 1);
             EXPECT_EQ(fight.state.frameTimes.enemyIdleFrameTime, 500ms);
             EXPECT_EQ(fight.state.frameTimes.enemyAttackFrameTime, 100ms);
             EXPECT_EQ(fight.state.frameTimes.enemyHitFrameTime, 300ms);
             EXPECT_EQ(fight.timedBars(), 0);
         }},
        {"+hp000130", "Heal", [](AllyFight& fight) { fight.state.currentHP = 450; }, 0ms,
         [](AllyFight& fight) {
             // Health rises from 450 to its maximum of 500 and stops there, and the text on the
             // screen follows at once.
             EXPECT_EQ(fight.state.currentHP, 500);
             EXPECT_EQ(fight.battle.hud->hpText.text(), "500");
         },
         5s, [](AllyFight& fight) { EXPECT_EQ(fight.state.currentHP, 500); }},
        {"+st000030", "Recover Stamina", [](AllyFight& fight) { fight.state.currentStamina = 5; }, 0ms,
         [](AllyFight& fight) {
             // Checked with no time passed, because stamina also recovers by itself, as the later
             // check of more than 35 shows.
             EXPECT_EQ(fight.state.currentStamina, 35);
             EXPECT_FALSE(fight.battle.hud->lowStaminaSign.isVisible());
         },
         1s, [](AllyFight& fight) { EXPECT_GT(fight.state.currentStamina, 35); }},
        {"ivc003000", "Invincible", nothing, 2900ms,
         [](AllyFight& fight) {
             EXPECT_EQ(fight.state.damageTakenFactor, 0);
             EXPECT_EQ(fight.timedBars(), 1);
         },
         3100ms, [](AllyFight& fight) { EXPECT_EQ(fight.state.damageTakenFactor, 1); }},
        {"siv003000", "Unlimited Stamina", nothing, 2900ms,
         [](AllyFight& fight) { EXPECT_EQ(fight.state.staminaCost, 0); }, 3100ms,
         [](AllyFight& fight) { EXPECT_EQ(fight.state.staminaCost, 10); }},
        {"+ak000005", "Attack Boost", nothing, 9900ms,
         [](AllyFight& fight) {
             // 30 raised by 5 percent is 31.5, which rounds up to 32.
             EXPECT_EQ(fight.stat[StatCode::dmg], 32);
             EXPECT_EQ(fight.timedBars(), 1);
         },
         10100ms,
         [](AllyFight& fight) {
             EXPECT_EQ(fight.stat[StatCode::dmg], 30);
             EXPECT_EQ(fight.timedBars(), 0);
         }},
        {"+df000025", "Defence Boost", nothing, 9900ms,
         [](AllyFight& fight) { EXPECT_EQ(fight.stat[StatCode::def], 4); }, 10100ms,
         [](AllyFight& fight) { EXPECT_EQ(fight.stat[StatCode::def], 3); }},
        // An amulet's critical damage of 0.3 is neither lost nor kept twice.
        {"+cd002000", "Critical Damage Boost", [](AllyFight& fight) { fight.stat[StatCode::crd] = 2.3; }, 1900ms,
         [](AllyFight& fight) { EXPECT_EQ(fight.stat[StatCode::crd], 5); }, 2100ms,
         [](AllyFight& fight) { EXPECT_EQ(fight.stat[StatCode::crd], 2.3); }},
        {"+c%002000", "Critical Chance Boost", nothing, 1900ms,
         [](AllyFight& fight) { EXPECT_EQ(fight.stat[StatCode::crChance], 4); }, 2100ms,
         [](AllyFight& fight) { EXPECT_EQ(fight.stat[StatCode::crChance], 2); }},
        {"+%d002000", "Critical Burst", [](AllyFight& fight) { fight.stat[StatCode::crd] = 2.3; }, 1900ms,
         [](AllyFight& fight) {
             // Both stats go to fixed values, 2 to 4 and 2.3 to 5. Each must come back to what it
             // was before the touch, not to a default.
             EXPECT_EQ(fight.stat[StatCode::crChance], 4);
             EXPECT_EQ(fight.stat[StatCode::crd], 5);
         },
         2100ms,
         [](AllyFight& fight) {
             EXPECT_EQ(fight.stat[StatCode::crChance], 2);
             EXPECT_EQ(fight.stat[StatCode::crd], 2.3);
         }},
        {"aHP000030", "Absorb HP",
         [](AllyFight& fight) {
             fight.state.currentStamina = 10;
             fight.state.currentHP = 100;
         },
         0ms,
         [](AllyFight& fight) {
             // Stamina goes from 10 to 85, while health would fall below zero from 100 and is held
             // at 1, so the skill cannot kill the hero.
             EXPECT_EQ(fight.state.currentStamina, 85);
             EXPECT_EQ(fight.state.currentHP, 1);
             EXPECT_EQ(fight.timedBars(), 1);
         },
         10100ms,
         [](AllyFight& fight) {
             // Health taken by the skill is not given back when its bar runs out.
             EXPECT_EQ(fight.state.currentHP, 1);
             EXPECT_EQ(fight.timedBars(), 0);
         }},
        {"aSt000100", "Absorb Stamina", [](AllyFight& fight) { fight.state.currentHP = 200; }, 0ms,
         [](AllyFight& fight) {
             // The same exchange the other way round: stamina is drained down to its floor of 1
             // and health is filled from 200 to 500.
             EXPECT_EQ(fight.state.currentStamina, 1);
             EXPECT_EQ(fight.state.currentHP, 500);
         },
         10100ms, [](AllyFight& fight) { EXPECT_EQ(fight.timedBars(), 0); }},
        {"ssg000030", "Super Attack Burst", nothing, 2900ms,
         [](AllyFight& fight) {
             // The ally's own damage is doubled for the time of the burst, in the party entry
             // itself, so it has to be put back to 27 afterwards. This effect shows no timed bar.
             EXPECT_EQ(fight.party.party(1)->petsDmg, 54);
             EXPECT_EQ(fight.timedBars(), 0);
         },
         3100ms,
         [](AllyFight& fight) {
             EXPECT_EQ(fight.party.party(1)->petsDmg, 27);
             EXPECT_EQ(fight.shots(), 30);
         }},
        {"aoe000010", "Super Nova", noCriticals, 0ms,
         [](AllyFight& fight) {
             // The hit is there without advancing the clock, unlike a shot, which has to fly
             // first.
             expectHit(fight.enemyLoss(1), 270, fight.battle.encounter->slot(1).stats.enemyDef);
             EXPECT_FALSE(fight.pictures("images/bigLightning0.png").empty());
         },
         // One blow, never a second.
         1s,
         [](AllyFight& fight) { expectHit(fight.enemyLoss(1), 270, fight.battle.encounter->slot(1).stats.enemyDef); }},
        // Health that falls while the boost runs does not shrink the damage below what it was.
        {"rak005000", "Revengeful Attack", [](AllyFight& fight) { fight.state.currentHP = 250; }, 0ms,
         [](AllyFight& fight) {
             // Half of the health is gone, which doubles 30 to 60, as `revengefulDamage(30, 250,
             // 500)` does.
             EXPECT_EQ(fight.stat[StatCode::dmg], 60);
             // Health changes in the middle of the boost, so an end that worked out the gain
             // afresh would take off more than was added and miss 30.
             fight.state.currentHP = 100;
         },
         5100ms, [](AllyFight& fight) { EXPECT_EQ(fight.stat[StatCode::dmg], 30); }},
        {"lam000010", "Super Nova",
         [](AllyFight& fight) {
             fight.stat[StatCode::crChance] = 0;
             fight.state.currentHP = 250;
         },
         0ms,
         [](AllyFight& fight) {
             // The blow is worth 2250 to 2750 before the defence, and costs the hero all health
             // but 1.
             expectHit(fight.enemyLoss(1), 2500, fight.battle.encounter->slot(1).stats.enemyDef);
             EXPECT_EQ(fight.state.currentHP, 1);
             EXPECT_FALSE(fight.pictures("images/bigLightning0.png").empty());
         },
         1s, [](AllyFight& fight) { EXPECT_EQ(fight.state.currentHP, 1); }},
    };
}

// `AllyFight` is already a fixture, so the parameter is added through the interface class rather
// than through `TestWithParam`.
struct SkillInFight : AllyFight, testing::WithParamInterface<SkillCase> {};

TEST_P(SkillInFight, ActsWhileItRunsAndIsUndoneAtItsEnd) {
    const SkillCase& skill = GetParam();
    join(1, 1);
    startRun();
    startFight();
    readySkill(1, skill.code);
    ASSERT_TRUE(party.party(1)->petsSkillReady);
    skill.arrange(*this);

    tapIcon(1);
    EXPECT_FALSE(party.party(1)->petsSkillReady);
    // 290 is the height at which an icon rests when its skill is not ready.
    EXPECT_EQ(allies.icons->slot(1)->petsIcon.y(), 290);
    EXPECT_EQ(pictures("images/petSkillTrigger001.png").size(), 1u);
    EXPECT_TRUE(shows(skill.caption));
    engine.advance(skill.checkedAt);
    skill.whileItRuns(*this);
    engine.advance(skill.endedBy - skill.checkedAt);
    skill.afterItEnds(*this);
    // The shortest rows end 1 s after the touch, so the banner has to be gone within that second.
    EXPECT_TRUE(pictures("images/petSkillTrigger001.png").empty());
}

INSTANTIATE_TEST_SUITE_P(EveryActiveSkill, SkillInFight, testing::ValuesIn(skillCases()),
                         [](const testing::TestParamInfo<SkillCase>& tested) {
                             // Test names may not hold spaces and must differ. The index keeps the
                             // two skills captioned "Super Nova" apart, as SuperNova14 and
                             // SuperNova16.
                             std::string name = tested.param.caption;
                             std::erase(name, ' ');
                             return name + std::to_string(tested.index);
                         });

} // namespace
} // namespace isles
