/*
 * Plays one enemy animation at a time against a clock the tests move by hand, and reads back which
 * frame node is visible. A set-up fight hands over at 1000 ms of game time, so absolute times in
 * the tests count from there. Frame times, the slow factor and the attack frame reached live in
 * the shared run state, so they must be set before an animation starts and can outlast a fight.
 */
#include "battle/enemy_animation.h"
#include "enemy_fixture.h"

namespace isles {
namespace {

struct EnemyAnimation : EnemyFixture {
    /// Which frame of the slot shows: "idle 1", "move", "hit 2", "attack 3" and the like; "" for none or several.
    std::string showing(const Encounter& encounter, int slot = 1) const {
        const EnemySlot& enemy = encounter.slot(slot);
        std::vector<std::string> shown;
        const auto note = [&shown](Node frame, const std::string& name) {
            if (frame.isVisible())
                shown.push_back(name);
        };
        for (int index = 0; index < 3; ++index)
            note(enemy.enemyIdle.at(index), "idle " + std::to_string(index + 1));
        note(enemy.enemyMoveFrame, "move");
        for (int index = 0; index < 2; ++index)
            note(enemy.enemyHitFrames.at(index), "hit " + std::to_string(index + 1));
        for (int index = 0; index < 4; ++index)
            note(enemy.enemyAttackFrames.at(index), "attack " + std::to_string(index + 1));
        // Two frames visible at once give "" just as none does, so a match with a name also proves
        // that the other frames are hidden.
        return shown.size() == 1 ? shown[0] : "";
    }
    /// Advances to `at` ms of game time and tells what shows then.
    std::string at(const Encounter& encounter, int milliseconds) {
        // The time is absolute and Duration counts microseconds, hence the factor of 1000. Calls
        // within a test must go forward in time, since the difference would otherwise be negative.
        engine.advance(Duration(milliseconds * 1000) - engine.now());
        return showing(encounter);
    }
};

TEST_F(EnemyAnimation, TheIdleCycleBlinksOnlyAfterAnEvenSecond) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    idleAni(encounter, 1);
    // The cycle starts at 1000 ms with 500 ms a frame. Idle 2 comes at 1500, in odd second 1, so
    // 2000 goes straight to idle 1; it comes again at 2500, in even second 2, so 3000 brings the
    // 30 ms blink.
    EXPECT_EQ(at(encounter, 1499), "idle 1");
    EXPECT_EQ(at(encounter, 1500), "idle 2");
    EXPECT_EQ(at(encounter, 2000), "idle 1") << "idle 2 showed in second 1";
    EXPECT_EQ(at(encounter, 2500), "idle 2");
    EXPECT_EQ(at(encounter, 3000), "idle 3") << "idle 2 showed in second 2";
    EXPECT_EQ(at(encounter, 3029), "idle 3");
    EXPECT_EQ(at(encounter, 3030), "idle 1");
}

TEST_F(EnemyAnimation, TheSlowSkillsFrameTimesStretchTheCycleButNotTheBlink) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    // Set before idleAni, so that the cycle runs with it from its first frame. Idle 2 now starts
    // at 2000, an even second, so the blink follows at 3000 and still lasts 30 ms.
    state.frameTimes.enemyIdleFrameTime = 1000ms;
    idleAni(encounter, 1);
    EXPECT_EQ(at(encounter, 1999), "idle 1");
    EXPECT_EQ(at(encounter, 2000), "idle 2");
    EXPECT_EQ(at(encounter, 2999), "idle 2");
    EXPECT_EQ(at(encounter, 3000), "idle 3");
    EXPECT_EQ(at(encounter, 3030), "idle 1");
}

TEST_F(EnemyAnimation, AnAttackHoldsItsFirstFrameAndPulsesAroundItsEnd) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    const EnemySlot& enemy = encounter.slot(1);
    // Read before the attack, because the pulse multiplies the enemy's own scale.
    const double scale = enemy.enemySprite.xScale();
    attackAni(encounter, 1, 300ms);
    EXPECT_EQ(showing(encounter), "attack 1");
    EXPECT_EQ(at(encounter, 1299), "attack 1");
    EXPECT_EQ(at(encounter, 1300), "attack 2");
    EXPECT_DOUBLE_EQ(enemy.enemySprite.xScale(), scale * 1.025);
    EXPECT_EQ(at(encounter, 1325), "attack 2");
    EXPECT_DOUBLE_EQ(enemy.enemySprite.xScale(), scale * 1.05);
    EXPECT_EQ(at(encounter, 1400), "attack 3");
    EXPECT_DOUBLE_EQ(enemy.enemySprite.xScale(), scale);
    EXPECT_EQ(at(encounter, 1599), "attack 3");
    EXPECT_EQ(at(encounter, 1600), "idle 1");
    // A finished attack puts the stored frame back to 1, so the next one starts with the long
    // hold; index 0 belongs to slot 1.
    EXPECT_EQ(state.enemyAttackFrame[0], 1);
}

TEST_F(EnemyAnimation, AnInterruptedAttackGoesOnFromItsFrameEvenInTheNextFight) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    attackAni(encounter, 1, 300ms);
    EXPECT_EQ(at(encounter, 1300), "attack 2");
    // The hit cuts the attack off at frame 2, and the stored frame is not reset.
    hitAni(encounter, 1);

    Encounter& next = encounterOf({enemy::ninjaGirl});
    const double scale = next.slot(1).enemySprite.xScale();
    const Duration start = engine.now();
    attackAni(next, 1, 300ms);
    EXPECT_EQ(showing(next), "attack 3") << "neither the long first frame nor the pulse again";
    engine.advance(100ms);
    EXPECT_EQ(showing(next), "attack 3");
    EXPECT_DOUBLE_EQ(next.slot(1).enemySprite.xScale(), scale);
    // 100 ms have passed already, so this adds the other 100: the resumed attack lasts 200 ms in
    // all.
    engine.advance(start + 200ms - engine.now());
    EXPECT_EQ(showing(next), "idle 1");
}

TEST_F(EnemyAnimation, QuickHitsAlternateTheirFramesAndAHitAfterIdleStartsAgain) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    hitAni(encounter, 1);
    EXPECT_EQ(showing(encounter), "hit 1");
    engine.advance(100ms);
    hitAni(encounter, 1);
    EXPECT_EQ(showing(encounter), "hit 2");
    // The second hit starts the 300 ms hold anew, so idle returns 400 ms after the first hit.
    engine.advance(299ms);
    EXPECT_EQ(showing(encounter), "hit 2");
    engine.advance(1ms);
    EXPECT_EQ(showing(encounter), "idle 1");
    hitAni(encounter, 1);
    EXPECT_EQ(showing(encounter), "hit 1");

    dieAni(encounter, 1);
    engine.advance(10s);
    EXPECT_EQ(showing(encounter), "hit 2") << "the death frame stays";
}

TEST_F(EnemyAnimation, AMoveFrameHoldsForTheSlowedJump) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    state.enemySlowFactor = 2;
    // The hold is the jump time multiplied by the slow factor, which must be set before moveAni.
    const Duration jump = encounter.slot(1).stats.enemyJumpingSpeed * 2;
    moveAni(encounter, 1);
    engine.advance(jump - 1ms);
    EXPECT_EQ(showing(encounter), "move");
    engine.advance(1ms);
    EXPECT_EQ(showing(encounter), "idle 1");
}

TEST_F(EnemyAnimation, MuzzleFlashesSweepToTheVolleysEndThroughAHitAndThenTheMuzzleIsGone) {
    Encounter& encounter = encounterOf({enemy::samurai});
    standAt(encounter, 1, EnemyState::back, 240);
    fireAni(encounter, 10, 200ms, 78);
    EXPECT_EQ(showing(encounter), "move");
    const Duration start = engine.now();
    engine.advance(150ms);
    hitAni(encounter, 1);
    engine.advance(start + 1000ms - engine.now());
    const std::vector<Box> flash = shownImages("images/gunMuzzle.png");
    ASSERT_EQ(flash.size(), 1U) << "the fifth flash, after the hit frame came and went";
    // Flashes come 200 ms apart, so the fifth is due at 1000 ms with four tenths of the sweep
    // behind it: 240 + 31.2 - 58 = 213.2.
    EXPECT_DOUBLE_EQ(flash[0].centre().x, 240 + 78.0 * 4 / 10 - 58);
    EXPECT_DOUBLE_EQ(flash[0].centre().y, 280 - 83);
    engine.advance(60ms);
    EXPECT_TRUE(shownImages("images/gunMuzzle.png").empty());
    engine.advance(start + 2010ms - 1ms - engine.now());
    EXPECT_EQ(shownImages("images/gunMuzzle.png").size(), 1U);
    // Counted 1 ms before the end, so that a muzzle merely hidden, and not removed, would fail the
    // check.
    const std::size_t objects = engine.stage.objectCount();
    engine.advance(1ms);
    EXPECT_EQ(engine.stage.objectCount(), objects - 1) << "removed as the volley ends";
}

} // namespace
} // namespace isles
