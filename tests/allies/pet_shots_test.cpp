/*
 * Drives the allies' automatic shooting on a simulated clock. A run starts the shot loop of an
 * occupied slot, a fight gives that loop something to aim at, and a shot lands within 200 ms of
 * being fired. The tests call `join`, `startRun` and `startFight` in that order, then step the
 * clock to either side of a due moment to pin it down. Retirement, a new run and the burst skill
 * are covered because they stop, restart or delay the loop.
 */
#include "ally_fight_fixture.h"

namespace isles {
namespace {

/// Ally 001 shoots every 6000 ms for 27, with "images/bullet1.png".
struct PetShotsTest : AllyFight {
    // Without criticals a shot's damage stays inside the plain spread of 0.9 to 1.1 that the
    // damage bounds below rely on.
    PetShotsTest() { stat[StatCode::crChance] = 0; }

    /// Advances to a moment counted from the start of the game.
    void advanceTo(Duration moment) { engine.advance(moment - engine.now()); }
};

TEST_F(PetShotsTest, OnlyTheOccupiedSlotsHaveIcons) {
    join(1, 1);
    join(3, 5);
    startRun();
    EXPECT_EQ(allies.icons->slot(2), nullptr);
    for (const auto& [slot, x] : {std::pair{1, 30.0}, std::pair{3, 150.0}}) {
        const PartyIcons::SlotIcons& icons = *allies.icons->slot(slot);
        EXPECT_EQ(icons.petsIcon.position(), (Point{x, 290}));
        EXPECT_EQ(icons.petsIconGlow.position(), (Point{x, 280}));
        EXPECT_EQ(icons.petsIconGlow.alpha(), 0);
        // The icon's centre of 290 less 25 is 265, so the mask starts at the top edge of a
        // 50-point icon.
        EXPECT_EQ(icons.petsCooldownMask.bounds().top, 265);
        EXPECT_EQ(icons.petsCooldownMask.alpha(), 0.5);
    }
    EXPECT_EQ(pictures("images/petIcon005.png").size(), 1u);
}

TEST_F(PetShotsTest, TheIconsLieAboveTheEnemiesDuringAFight) {
    join(1, 1);
    startRun();
    startFight();
    const std::vector<DrawItem> drawn = engine.stage.drawList();
    // Gives the index of the first drawn item whose content has this prefix. Later items are
    // painted over earlier ones, so the greater index lies on top.
    const auto place = [&drawn](const std::string& prefix) {
        return std::ranges::find_if(drawn,
                                    [&](const DrawItem& item) { return item.object->content.starts_with(prefix); }) -
               drawn.begin();
    };
    EXPECT_GT(place("images/petIcon001.png"),
              place(std::string("images/") + std::string(battle.encounter->slot(1).type.enemyName)));
}

TEST_F(PetShotsTest, AnEmptyPartyHasNoIconsAndTheFightGoesOn) {
    startRun();
    startFight();
    engine.advance(20s);
    EXPECT_EQ(allies.icons->petsGroup.size(), (Size{}));
    EXPECT_EQ(shots(), 0);
}

TEST_F(PetShotsTest, AShotFliesAtTheEnemyAndHitsItOnArrival) {
    join(1, 1);
    startRun();
    // No fight yet: the loop's tick shoots nothing and only comes again.
    advanceTo(6100ms);
    EXPECT_EQ(shots(), 0);
    Encounter& encounter = startFight();
    // The loop counts from the start of the run, not of the fight: its ticks fall at 6000 and
    // 12000 ms although the fight began at 6100 ms.
    advanceTo(11999ms);
    EXPECT_EQ(shots(), 0);

    advanceTo(12000ms);
    EXPECT_EQ(shots(), 1);
    ASSERT_EQ(pictures("images/bullet1.png").size(), 1u);
    EXPECT_EQ(pictures("images/bullet1.png")[0].bounds().centre(), (Point{30, 290}));
    advanceTo(12200ms);
    EXPECT_TRUE(pictures("images/bullet1.png").empty());
    const EnemySlot& enemy = encounter.slot(1);
    // Y grows downwards, so taking half the height from the feet gives the middle of the body. The
    // splash may land up to 35 points beside it and 40 above or below.
    const Point middle = enemy.feet() - Point{0, enemy.type.enemyPhyH / 2.0};
    const std::vector<DrawItem> splash = pictures("images/smallSplash1.png");
    ASSERT_EQ(splash.size(), 1u);
    EXPECT_LE(std::abs(splash[0].bounds().centre().x - middle.x), 35);
    EXPECT_LE(std::abs(splash[0].bounds().centre().y - middle.y), 40);
    // 27 spreads from floor(24.3) = 24 to floor(29.7) = 29; the defence comes off after the
    // rounding, and at least 1 is lost.
    EXPECT_GE(enemyLoss(1), std::max(1.0, std::floor(27 * 0.9) - enemy.stats.enemyDef));
    EXPECT_LE(enemyLoss(1), std::max(1.0, std::floor(27 * 1.1) - enemy.stats.enemyDef));
    EXPECT_EQ(enemies.flinches, (std::vector<int>{1}));

    advanceTo(17999ms);
    EXPECT_EQ(shots(), 1);
    // The next shot is due 6000 ms after the last was fired, not after it landed.
    advanceTo(18000ms);
    EXPECT_EQ(shots(), 2);
}

TEST_F(PetShotsTest, ShotsGoToTheSecondEnemyOnceTheFirstIsDead) {
    join(1, 1);
    startRun();
    Encounter& encounter = startFight(2);
    encounter.slot(1).enemyState = EnemyState::dead;
    advanceTo(6200ms);
    EXPECT_EQ(enemies.flinches, (std::vector<int>{2}));
    EXPECT_EQ(enemyLoss(1), 0);
}

TEST_F(PetShotsTest, AShotWhoseTargetDiesInFlightStillLands) {
    join(1, 1);
    startRun();
    Encounter& encounter = startFight();
    advanceTo(6000ms);
    // The shot left at 6000 ms with its target already chosen, so a death in mid-flight neither
    // cancels nor redirects it.
    encounter.slot(1).enemyState = EnemyState::dead;
    advanceTo(6200ms);
    EXPECT_EQ(enemies.flinches, (std::vector<int>{1}));
    EXPECT_GT(enemyLoss(1), 0);
    EXPECT_EQ(pictures("images/smallSplash1.png").size(), 1u);
}

TEST_F(PetShotsTest, ARetiredAllysLoopEndsAndTheNextRunStartsItAgain) {
    join(1, 1);
    startRun();
    party.retire(1);
    // The tick at 6000 ms finds the slot empty and ends the loop. An ally joining later in the
    // same run does not revive it, though the following 20 s would hold three ticks.
    advanceTo(6100ms);
    join(1, 1);
    startFight();
    engine.advance(20s);
    EXPECT_EQ(shots(), 0);

    run.clear();
    startRun();
    startFight();
    engine.advance(6s);
    EXPECT_EQ(shots(), 1);
}

TEST_F(PetShotsTest, EveryRunTimesTheLoopAfreshWithoutASecondOne) {
    join(1, 1);
    startRun();
    advanceTo(3000ms);
    run.clear();
    startRun();
    startFight();
    // The second run began at 3000 ms, so its first shot is due at 9000 ms. A loop left over from
    // the first run would show itself with a shot at 6000 or 12000 ms.
    advanceTo(8999ms);
    EXPECT_EQ(shots(), 0);
    advanceTo(9000ms);
    EXPECT_EQ(shots(), 1);
    advanceTo(14999ms);
    EXPECT_EQ(shots(), 1);
}

TEST_F(PetShotsTest, ABurstPutsTheNextRegularShotBack) {
    join(1, 1);
    startRun();
    startFight();
    readySkill(1, "smg000010");
    const Duration fired = engine.now();
    tapIcon(1);
    advanceTo(fired + 950ms);
    EXPECT_EQ(shots(), 9);
    // The tenth and last shot of the burst comes by 1000 ms, and the regular one follows 6000 ms
    // after that. An undelayed loop would have added an eleventh shot by now.
    advanceTo(fired + 6999ms);
    EXPECT_EQ(shots(), 10);
    advanceTo(fired + 7000ms);
    EXPECT_EQ(shots(), 11);
}

TEST_F(PetShotsTest, TheBurstOfAFightThatEndsShootsNoMore) {
    join(1, 1);
    startRun();
    Encounter& encounter = startFight();
    readySkill(1, "smg000010");
    tapIcon(1);
    engine.advance(350ms);
    // The blow far exceeds any health and falls after three burst shots. The calls at 400 and 500
    // ms still find the enemy alive, which makes five.
    encounter.assignDamage(2e9, DamageKind::normal, 1);
    engine.advance(2s);
    EXPECT_EQ(currentPage, Page::free);
    // The enemy is dead 200 ms after the blow: the calls from then on find no target.
    EXPECT_EQ(shots(), 5);
}

} // namespace
} // namespace isles
