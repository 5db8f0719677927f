/*
 * Covers when a touch on an icon fires a skill, and what happens when effects overlap or outlive
 * their run. `readyParty` sets up a fight with one ready skill per slot; the tests then touch
 * icons and step the clock past one end at a time. The overlap tests record how separate effects
 * share one value: boosts take back their own gain, while invincibility and the slow factor are
 * reset by whichever ends first.
 */
#include "ally_fight_fixture.h"

namespace isles {
namespace {

struct SkillFiring : AllyFight {
    /// A fight in which each given slot's ally holds a ready skill.
    void readyParty(std::initializer_list<std::string_view> codes) {
        // Ally 001, which a new game owns, then allies 005 and 006.
        for (int slot = 1; slot <= static_cast<int>(codes.size()); ++slot)
            join(slot, slot == 1 ? 1 : 3 + slot);
        // The allies have to be in their slots before the run starts, because the run sets up
        // icons and shot loops for the party it finds.
        startRun();
        startFight();
        int slot = 0;
        for (const std::string_view code : codes)
            readySkill(++slot, code);
    }
};

TEST_F(SkillFiring, AReadyIconFiresOnlyOnAReleaseDuringAFight) {
    struct Case {
        Page page;
        TouchPhase phase;
    };
    for (const Case& each : {Case{Page::free, TouchPhase::ended}, Case{Page::gameOver, TouchPhase::ended},
                             Case{Page::battle, TouchPhase::began}, Case{Page::battle, TouchPhase::moved},
                             Case{Page::battle, TouchPhase::cancelled}}) {
        readyParty({"+ak000050"});
        // The fight itself stays set up and just the page changes, so the page alone decides
        // whether the release counts.
        currentPage = each.page;
        engine.touch({each.phase, 3, allies.icons->slot(1)->petsIcon.position()});
        EXPECT_TRUE(party.party(1)->petsSkillReady) << pageText(each.page);
        // A boost of 50 percent would have made this 45.
        EXPECT_EQ(stat[StatCode::dmg], 30);
        EXPECT_TRUE(pictures("images/petSkillTrigger001.png").empty());
        // Clears the run and the page so that the next case can build its own from the start.
        run.clear();
        currentPage = Page::free;
    }
}

TEST_F(SkillFiring, AReleaseFiresWhereverTheTouchBegan) {
    readyParty({"+ak000050"});
    const Point icon = allies.icons->slot(1)->petsIcon.position();
    // The touch begins far from the icon; the place of the release is what counts.
    engine.touch({TouchPhase::began, 3, {400, 100}});
    engine.touch({TouchPhase::moved, 3, icon});
    engine.touch({TouchPhase::ended, 3, icon});
    EXPECT_FALSE(party.party(1)->petsSkillReady);
    EXPECT_EQ(stat[StatCode::dmg], 45);
}

TEST_F(SkillFiring, ASkillWhoseConditionFailsIsSpentAndDoesNothingElse) {
    struct Case {
        std::string_view code;
        std::string caption;
    };
    for (const Case& each :
         {Case{"+hp000130", "Heal"}, Case{"+st000030", "Recover Stamina"}, Case{"aHP000030", "Absorb HP"},
          Case{"aSt000100", "Absorb Stamina"}, Case{"mgf100030", ""}}) {
        readyParty({each.code});
        // Health and stamina are full here, so the refilling skills have nothing to fill. The copy
        // shows that no stat moved either.
        const PlayerStat before = stat;
        tapIcon(1);
        EXPECT_FALSE(party.party(1)->petsSkillReady) << each.code;
        // A mask at full height means that the cooldown has started over, although the skill had
        // no effect.
        EXPECT_EQ(allies.icons->slot(1)->petsCooldownMask.yScale(), 1);
        EXPECT_EQ(pictures("images/petSkillTrigger001.png").size(), 1u);
        EXPECT_TRUE(each.caption.empty() || !shows(each.caption)) << each.code;
        EXPECT_EQ(state.currentHP, 500);
        EXPECT_EQ(state.currentStamina, 100);
        EXPECT_EQ(stat, before);
        EXPECT_EQ(timedBars(), 0);
        run.clear();
        currentPage = Page::free;
    }
}

TEST_F(SkillFiring, TheFirstInvincibilityToEndLeavesTheHeroOpenToHits) {
    readyParty({"ivc003000", "ivc005000"});
    tapIcon(1);
    engine.advance(1s);
    tapIcon(2);
    engine.advance(2100ms);
    // The first effect ends 3 s after its touch and sets the factor back to 1. The second still
    // has a bar, as it was due to run until 6 s.
    EXPECT_EQ(state.damageTakenFactor, 1);
    EXPECT_EQ(timedBars(), 1);
}

TEST_F(SkillFiring, OverlappingSlowDownsSpeedTheEnemiesUpAtTheFirstEnd) {
    readyParty({"slo003000", "slo005000"});
    tapIcon(1);
    engine.advance(1s);
    tapIcon(2);
    // The frame time is multiplied by each effect, 500 to 1000 to 2000 ms, and halved at each end,
    // whereas the factor drops straight to 1 at the first end.
    EXPECT_EQ(state.frameTimes.enemyIdleFrameTime, 2000ms);
    engine.advance(2100ms);
    EXPECT_EQ(state.enemySlowFactor, 1);
    EXPECT_EQ(state.frameTimes.enemyIdleFrameTime, 1000ms);
    engine.advance(3000ms);
    EXPECT_EQ(state.frameTimes.enemyIdleFrameTime, 500ms);
}

TEST_F(SkillFiring, OverlappingBoostsAndASwordPutOnMeanwhileEndAtTheBaseAndTheSword) {
    readyParty({"+ak000050", "+ak000010"});
    tapIcon(1);
    EXPECT_EQ(stat[StatCode::dmg], 45);
    engine.advance(1s);
    tapIcon(2);
    EXPECT_EQ(stat[StatCode::dmg], 50);
    stat[StatCode::dmg] += 3;
    engine.advance(9100ms);
    // The second boost raised 45 by 10 percent, 49.5 rounded up to 50, a gain of 5. With the sword
    // the stat is 53; the first end takes 15, leaving 38, and the second takes 5, leaving 33.
    EXPECT_EQ(stat[StatCode::dmg], 38);
    engine.advance(1s);
    EXPECT_EQ(stat[StatCode::dmg], 33);
}

TEST_F(SkillFiring, AnEffectRunsOutOnItsOwnTimeAfterTheRunHasEnded) {
    join(1, 1);
    battle.initBattleGraphics();
    // Counted after the battle graphics are made, so that what they create belongs to the
    // baseline.
    const LiveCounts beforeTheRun = engine.liveCounts();
    world.build(run);
    battle.spawnUI(run);
    allies.spawnPets(run, world.scene);
    startFight();
    readySkill(1, "+ak000050");
    tapIcon(1);
    engine.advance(2s);
    run.clear();
    // The boost goes on after the run is cleared and must still remove its bar and its gain at 10
    // s.
    EXPECT_EQ(stat[StatCode::dmg], 45);
    EXPECT_EQ(timedBars(), 1);

    engine.advance(8100ms);
    EXPECT_EQ(stat[StatCode::dmg], 30);
    const LiveCounts after = engine.liveCounts();
    EXPECT_EQ(after.objects, beforeTheRun.objects);
    EXPECT_EQ(after.listeners, beforeTheRun.listeners);
    // Only the slot's shot loop, which lasts as long as the game.
    EXPECT_EQ(after.timers, beforeTheRun.timers + 1);
}

} // namespace
} // namespace isles
