/*
 * Fights with a single ally in the party and steps the clock by whole frames, to check when its
 * skill cools, becomes ready and is spent. `startFight` and `winFight` alternate within a run, as
 * each fight has to end before the next one.
 */
#include "ally_fight_fixture.h"

namespace isles {
namespace {

constexpr Duration frame = Duration{1s} / framesPerSecond;

/// Ally 013 has a cool-down value of 30000: its shade loses 0.002 of its height a frame.
struct CoolDown : AllyFight {
    CoolDown() {
        join(1, 13);
        startRun();
    }

    double shade() { return allies.icons->slot(1)->petsCooldownMask.yScale(); }
    /// Kills the fight's enemy and closes the result screen, as the next step of the run would.
    void winFight() {
        // Twice the 1e9 health that `startFight` gives, so one blow is enough.
        battle.encounter->assignDamage(2e9, DamageKind::normal, 1);
        engine.advance(3s);
        ASSERT_EQ(currentPage, Page::free);
        ending.resultScreen.close();
    }
};

TEST_F(CoolDown, ASkillIsReadyAfterItsCoolDownOfFighting) {
    startFight();
    // 490 frames take 490 * 0.002 = 0.98 off the shade, and 500 empty it; the tolerance allows for
    // one frame more or less.
    engine.advance(490 * frame);
    EXPECT_FALSE(party.party(1)->petsSkillReady);
    EXPECT_NEAR(shade(), 0.02, 0.003);
    const PartyIcons::SlotIcons& icons = *allies.icons->slot(1);
    EXPECT_EQ(icons.petsIcon.y(), 290);

    engine.advance(10 * frame);
    EXPECT_TRUE(party.party(1)->petsSkillReady);
    EXPECT_EQ(shade(), PartyIcons::cooledDown);
    EXPECT_EQ(icons.petsCooldownMask.alpha(), 0);
    engine.advance(200ms);
    EXPECT_EQ(icons.petsIcon.y(), 280);
    EXPECT_EQ(icons.petsIconGlow.alpha(), 1);
}

TEST_F(CoolDown, OnlyFightingCoolsAndAReadySkillWaitsForTheNextFightOfTheRun) {
    startFight();
    // These 300 frames and the 200 of the next fight make up the 500 that the skill needs.
    engine.advance(300 * frame);
    winFight();
    const double afterTheFirst = shade();
    engine.advance(60s);
    EXPECT_EQ(shade(), afterTheFirst);

    startFight();
    engine.advance(200 * frame);
    EXPECT_TRUE(party.party(1)->petsSkillReady);
    winFight();
    tapIcon(1);
    EXPECT_TRUE(party.party(1)->petsSkillReady);

    startFight();
    state.currentHP = 100;
    tapIcon(1);
    EXPECT_FALSE(party.party(1)->petsSkillReady);
    EXPECT_EQ(state.currentHP, 230);
}

TEST_F(CoolDown, TheNextRunStartsEverySkillCoolingFromFull) {
    startFight();
    engine.advance(600 * frame);
    ASSERT_TRUE(party.party(1)->petsSkillReady);
    // `party` outlives the run, so the ready flag would carry over if starting a run did not reset
    // it.
    run.clear();
    startRun();
    EXPECT_FALSE(party.party(1)->petsSkillReady);
    EXPECT_EQ(shade(), 1);
    EXPECT_EQ(allies.icons->slot(1)->petsIconGlow.alpha(), 0);
}

} // namespace
} // namespace isles
