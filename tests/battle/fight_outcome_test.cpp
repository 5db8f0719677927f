/*
 * Sets late events against the end of a fight: a kill behind the defeat dialog, a special attack
 * due after the last enemy fell, a second press on a button. The helpers build on each other, from
 * a started fight to one with attacks of 100 and on to a lost one with its dialog open. The tests
 * then move the engine's clock in exact steps, because the order of kill, answer and fade decides
 * what should happen.
 */
#include "battle/fight_fixture.h"
#include "battle/specials.h"

#include <functional>

namespace isles {
namespace {

// A fight has one outcome, each dialog takes one answer, and nothing of a fight outlives its end.

struct FightOutcomeTest : FightFixture {
    FightOutcomeTest() {
        // A revival takes 10 of these 25 crystals and leaves 15, so a second charge would show as
        // 5.
        profile.set(Supply::diamondCount, 25);
        enemies.attacking = true;
    }

    // The damage is set after the start, since the slot belongs to the new encounter. At 100 it is
    // twice the health that loseFight leaves the hero.
    Encounter& startHardFight() {
        Encounter& encounter = startFight();
        encounter.slot(1).stats.enemyDmg = 100;
        engine.advance(100ms);
        return encounter;
    }

    // Attacks come every 500 ms, so the wait holds one that takes 100 from a health of 50 and
    // brings up the defeat dialog.
    Encounter& loseFight() {
        Encounter& encounter = startHardFight();
        battle.state.currentHP = 50;
        engine.advance(500ms);
        return encounter;
    }

    /// A shot that was already flying, as an ally's, brings the last enemy down.
    void shotKills(Encounter& encounter) { encounter.assignDamage(1e9, DamageKind::normal, 1); }

    // Needs ending.defeatDialog to be set, also for a second answer that is given while the dialog
    // fades.
    void answer(DefeatAnswer choice) {
        press(choice == DefeatAnswer::revive ? ending.defeatDialog->yesButton : ending.defeatDialog->leaveButton);
    }
};

TEST_F(FightOutcomeTest, NoAttackHurtsTheHeroOnceEveryEnemyIsDown) {
    Encounter& encounter = startHardFight();
    shotKills(encounter);
    const double health = battle.state.currentHP;
    // Attacks land every 500 ms; the fight's listeners run until the end step, 800 ms after the kill.
    engine.advance(800ms);
    // At one attack every 500 ms, at least one falls within the 800 ms, so equal health shows that
    // it did nothing.
    EXPECT_EQ(battle.state.currentHP, health);
    EXPECT_EQ(currentPage, Page::free);
    EXPECT_FALSE(ending.defeatDialog);
}

/// A special attack that the enemy left running, and when it would hurt the hero.
struct LateHurt {
    const char* name;
    std::function<void(FightFixture&, Encounter&)> begin;
    // Counted from the moment begin runs, which lets the test place the kill 100 ms before it.
    Duration lands;

    // GoogleTest finds this by argument-dependent lookup and prints the case by its name instead
    // of as raw bytes.
    friend void PrintTo(const LateHurt& hurt, std::ostream* out) { *out << hurt.name; }
};

struct LateHurtTest : FightOutcomeTest, testing::WithParamInterface<LateHurt> {};

/// The hurt comes due in the 200 ms between the last enemy's fall and its death.
TEST_P(LateHurtTest, NoSpecialAttackHurtsTheHeroOnceEveryEnemyIsDown) {
    const LateHurt& hurt = GetParam();
    // Ordinary attacks would change the health too and hide whether the special attack did.
    enemies.attacking = false;
    Encounter& encounter = startHardFight();
    hurt.begin(*this, encounter);
    // For the bomb, the kill comes at 5000 ms, the hurt is due at 5100 and the checks follow at
    // 5200.
    engine.advance(hurt.lands - 100ms);
    const double health = battle.state.currentHP;
    shotKills(encounter);
    engine.advance(200ms);
    EXPECT_EQ(battle.state.currentHP, health);
    EXPECT_EQ(battle.layers->bloodSplash.alpha(), 0);
    EXPECT_THAT(audio.calls, testing::Not(testing::Contains(testing::HasSubstr(SoundBank::playerCrySound))));
}

INSTANTIATE_TEST_SUITE_P(
    Specials, LateHurtTest,
    testing::Values(LateHurt{"ABombsBlast",
                             [](FightFixture& fight, Encounter& encounter) {
                                 // A count of 3: it explodes at 4 s and hurts 1100 ms later.
                                 fight.random.tell({3, 200, 100});
                                 spawnBomb(encounter);
                             },
                             5100ms},
                    LateHurt{"AStrugglesTimeOut",
                             [](FightFixture& /*fight*/, Encounter& encounter) { spawnPower(encounter); }, 10000ms}),
    [](const testing::TestParamInfo<LateHurt>& each) { return each.param.name; });

TEST_F(FightOutcomeTest, AKillBehindTheDefeatDialogIsTheVictoryAfterARevival) {
    Encounter& encounter = loseFight();
    shotKills(encounter);
    engine.advance(1600ms);
    EXPECT_EQ(currentPage, Page::gameOver);
    EXPECT_FALSE(ending.resultScreen) << "no victory while the dialog shows";

    answer(DefeatAnswer::revive);
    engine.advance(300ms);
    EXPECT_EQ(profile.diamondCount(), 15);
    EXPECT_EQ(battle.state.currentHP, hero.playerStat[StatCode::mHP]);
    // No enemy is left to hold off, so the revival shows no countdown.
    EXPECT_FALSE(shows("Grace Period: 4s"));
    engine.advance(1400ms);
    EXPECT_EQ(currentPage, Page::free);
    EXPECT_TRUE(ending.resultScreen);
    EXPECT_FALSE(battle.encounter);
}

struct LeaveAfterKillTest : FightOutcomeTest, testing::WithParamInterface<bool> {};

/// Whether the enemy died before "Leave" was chosen, or its death came due as the dialog faded away.
TEST_P(LeaveAfterKillTest, LeavingDropsAKillBehindTheDefeatDialog) {
    Encounter& encounter = loseFight();
    if (GetParam()) {
        shotKills(encounter);
        engine.advance(200ms);
        answer(DefeatAnswer::leave);
    } else {
        answer(DefeatAnswer::leave);
        // The encounter is still used after this wait, so the 250 ms must end before leaving has
        // taken the fight away.
        engine.advance(250ms);
        shotKills(encounter);
    }
    engine.advance(5000ms);
    EXPECT_FALSE(ending.resultScreen);
    EXPECT_FALSE(ending.chest);
    EXPECT_EQ(world.townsBuilt, 1);
    EXPECT_EQ(profile.playerExp(), 0);
    EXPECT_EQ(currentPage, Page::free);
}

INSTANTIATE_TEST_SUITE_P(Kills, LeaveAfterKillTest, testing::Bool(), [](const testing::TestParamInfo<bool>& each) {
    return each.param ? "BeforeTheAnswer" : "AsTheDialogFades";
});

TEST_F(FightOutcomeTest, TheResultScreensOkTakesOneAnswer) {
    // One slash has to kill, so that a single stroke leads to the result screen.
    hero.playerStat[StatCode::dmg] = 100000;
    enemies.attacking = false;
    startFight();
    engine.advance(100ms);
    slash(1);
    engine.advance(1600ms + 1000ms);
    ASSERT_TRUE(ending.resultScreen);
    // A copy of the node, so that the second press doesn't depend on the result screen still being
    // set.
    const Node ok = ending.resultScreen->okButton;
    press(ok);
    engine.advance(100ms);
    press(ok);
    engine.advance(1000ms);
    // A second accepted press would show as a second chest image.
    EXPECT_EQ(imageAlphas("images/chest.png").size(), 1U);
    tap(ending.chest->image.bounds().centre());
    // Reads ending.chest again, so the chest has to stay set after the first tap has opened it.
    tap(ending.chest->image.bounds().centre());
    EXPECT_EQ(world.loot.size(), 1U) << "the chest opens once";
}

struct TwoAnswers {
    const char* name;
    DefeatAnswer first;
    DefeatAnswer second;
    // What holds 2500 ms after the second answer: a revival is charged once and builds no town,
    // while leaving keeps all 25 crystals and builds one.
    Page page;
    std::int64_t crystals;
    int townsBuilt;

    friend void PrintTo(const TwoAnswers& answers, std::ostream* out) { *out << answers.name; }
};

struct DefeatAnswerTest : FightOutcomeTest, testing::WithParamInterface<TwoAnswers> {};

TEST_P(DefeatAnswerTest, OnlyTheFirstAnswerCountsWhileTheDialogFades) {
    const TwoAnswers& answers = GetParam();
    loseFight();
    answer(answers.first);
    engine.advance(100ms);
    answer(answers.second);
    engine.advance(2500ms);
    EXPECT_EQ(currentPage, answers.page);
    EXPECT_EQ(profile.diamondCount(), answers.crystals);
    EXPECT_EQ(world.townsBuilt, answers.townsBuilt);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DefeatAnswerTest,
    testing::Values(TwoAnswers{"YesTwice", DefeatAnswer::revive, DefeatAnswer::revive, Page::battle, 15, 0},
                    TwoAnswers{"YesThenLeave", DefeatAnswer::revive, DefeatAnswer::leave, Page::battle, 15, 0},
                    TwoAnswers{"LeaveThenYes", DefeatAnswer::leave, DefeatAnswer::revive, Page::free, 25, 1}),
    [](const testing::TestParamInfo<TwoAnswers>& each) { return each.param.name; });

struct FightEffectsTest : FightOutcomeTest, testing::WithParamInterface<DefeatAnswer> {};

/// A win, or leaving a lost fight, ends what the special attacks left running or showing.
TEST_P(FightEffectsTest, TheEndOfAFightClearsItsSpecialAttacks) {
    Encounter& encounter = startHardFight();
    bool bombWentOff = false;
    // Plays the part of a bomb due at 1000 ms. The win is checked at 200 ms and the leaving at
    // 800, both before it is due, and the last 3000 ms give a surviving timer time to go off.
    encounter.specials.after(1000ms, [&bombWentOff] { bombWentOff = true; });
    battle.state.playerState = PlayerState::powering;
    battle.layers->fog1.setAlpha(0.5);
    battle.layers->powerFlare.setAlpha(0.7);

    // The parameter only picks the ending here: revive stands for a win by a kill, with no dialog
    // and no revival.
    if (GetParam() == DefeatAnswer::revive) {
        shotKills(encounter);
        engine.advance(200ms);
    } else {
        battle.state.currentHP = 50;
        engine.advance(500ms);
        answer(DefeatAnswer::leave);
        engine.advance(300ms);
    }
    EXPECT_EQ(battle.state.playerState, PlayerState::normal);
    EXPECT_EQ(battle.layers->fog1.alpha(), 0);
    EXPECT_EQ(battle.layers->powerFlare.alpha(), 0);
    EXPECT_EQ(world.sceneGroup().position(), stageCentre);
    EXPECT_EQ(world.sceneGroup().xScale(), 1);
    engine.advance(3000ms);
    EXPECT_FALSE(bombWentOff);
}

INSTANTIATE_TEST_SUITE_P(Ends, FightEffectsTest, testing::Values(DefeatAnswer::revive, DefeatAnswer::leave),
                         [](const testing::TestParamInfo<DefeatAnswer>& each) {
                             return each.param == DefeatAnswer::revive ? "Win" : "Leave";
                         });

} // namespace
} // namespace isles
