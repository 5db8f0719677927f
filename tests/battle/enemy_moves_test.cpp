/*
 * Steers single enemy steps through queued random draws and checks where the move lands, how it
 * travels and when the next step is due. The table covers jumps, sidesteps and charges for a lone
 * enemy and for pairs; the other tests look at the arc, the health bar, the pause and the slow
 * skill. A move fixes its duration when it starts, so stats and slow factor matter at that moment.
 */
#include "battle/enemy_behaviour.h"
#include "enemy_fixture.h"

namespace isles {
namespace {

using EnemyMoves = EnemyFixture;

// One step from a given stance, with the draws that choose the move and the place where it must
// end.
struct MoveCase {
    const char* name;
    int slot;
    int enemies;
    EnemyKey key;
    EnemyState from;
    double fromX;
    /// Direction, pace, attack draw, then what the branch draws.
    std::vector<int> draws;
    Point feet;
    /// Of the enemy's own scale; none where the move keeps it.
    std::optional<double> share;
    // Its y is 15 above the ground line the feet use, so 355 in front and 265 at the back, even
    // when the body ends higher.
    Point shadow;
    EnemyState to;
};

// The attack draw of 80 lets the enemy move instead of strike. Then 20 picks a sidestep, whose
// last draw is the target x, and 90 picks a jump. A lone enemy jumps in to 240 plus or minus 120
// and back to 240 plus or minus 60; in a pair the landing in front is 100 outward from 140 or 340.
// The spider has one draw more, and its 1 brings the high jump.
const std::vector<MoveCase> moveCases{
    {"jump back",
     1,
     1,
     enemy::ninjaGirl,
     EnemyState::front,
     300,
     {1, 100, 80, 90},
     {300, 280},
     0.65,
     {300, 265},
     EnemyState::back},
    {"near sidestep from the right",
     1,
     1,
     enemy::ninjaGirl,
     EnemyState::front,
     300,
     {0, 100, 80, 20, 100},
     {100, 370},
     1,
     {100, 355},
     EnemyState::front},
    {"jump to the front",
     1,
     1,
     enemy::ninjaGirl,
     EnemyState::back,
     240,
     {-1, 100, 80, 90},
     {120, 370},
     1,
     {120, 355},
     EnemyState::front},
    {"far sidestep from the left",
     1,
     1,
     enemy::ninjaGirl,
     EnemyState::back,
     200,
     {1, 100, 80, 20, 400},
     {400, 280},
     0.65,
     {400, 265},
     EnemyState::back},
    {"slot 1 of two keeps to its lane",
     1,
     2,
     enemy::ninjaGirl,
     EnemyState::back,
     140,
     {-1, 100, 80, 90},
     {40, 370},
     1,
     {40, 355},
     EnemyState::front},
    {"slot 2 of two keeps to its lane",
     2,
     2,
     enemy::ninjaGirl,
     EnemyState::back,
     340,
     {1, 100, 80, 90},
     {440, 370},
     1,
     {440, 355},
     EnemyState::front},
    {"slot 2 sidesteps near its lane, keeping its scale",
     2,
     2,
     enemy::ninjaGirl,
     EnemyState::front,
     340,
     {0, 100, 80, 20, 150},
     {150, 370},
     std::nullopt,
     {150, 355},
     EnemyState::front},
    {"slot 2 sidesteps far within its own range",
     2,
     2,
     enemy::ninjaGirl,
     EnemyState::back,
     200,
     {0, 100, 80, 20, 330},
     {330, 280},
     std::nullopt,
     {330, 265},
     EnemyState::back},
    {"a spider jumps in high",
     1,
     1,
     enemy::spider,
     EnemyState::back,
     240,
     {0, 100, 80, 1, 90},
     {240, 190},
     1,
     {240, 355},
     EnemyState::front},
    {"a charger runs straight in",
     1,
     1,
     enemy::recruit,
     EnemyState::back,
     240,
     {1, 100, 80, -100},
     {360, 370},
     1,
     {360, 355},
     EnemyState::front},
};

TEST_F(EnemyMoves, EachMoveLandsWhereItsTableSays) {
    for (const MoveCase& move : moveCases) {
        SCOPED_TRACE(move.name);
        Encounter& encounter = move.enemies == 1 ? encounterOf({move.key}) : encounterOf({move.key, move.key});
        // 3 - slot is the other slot, and its enemy waits in its own lane.
        if (move.enemies == 2)
            standAt(encounter, 3 - move.slot, EnemyState::back, move.slot == 1 ? 340 : 140);
        standAt(encounter, move.slot, move.from, move.fromX);
        const EnemySlot& enemy = encounter.slot(move.slot);
        // Needed for the cases without a share, in which the move must leave the scale as it was.
        const double scaleBefore = enemy.enemySprite.xScale();
        for (const int draw : move.draws)
            random.tell({draw});

        moveEnemy(encounter, move.slot);
        // The state changes as the step begins, before any time has passed.
        EXPECT_EQ(enemy.enemyState, move.to);
        EXPECT_TRUE(random.allTaken());
        const bool charging = move.key == enemy::recruit;
        // A charge runs for the attack speed, the other moves for the jumping speed. Stopping
        // exactly then checks that the move is complete at that moment.
        engine.advance(charging ? enemy.stats.enemyAttackSpeed : enemy.stats.enemyJumpingSpeed);

        EXPECT_EQ(enemy.feet(), move.feet);
        const double scale = move.share ? *move.share * enemy.type.enemyScaleCorrect : scaleBefore;
        EXPECT_DOUBLE_EQ(enemy.enemySprite.xScale(), scale);
        EXPECT_DOUBLE_EQ(enemy.enemySprite.yScale(), scale);
        EXPECT_EQ(enemy.enemyShadow.position(), move.shadow);
    }
}

TEST_F(EnemyMoves, AJumpArcsThroughItsPeakAtHalfTimeAndItsShadowFlattens) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::front, 240);
    const EnemySlot& enemy = encounter.slot(1);
    const Duration jump = enemy.stats.enemyJumpingSpeed;
    random.tell({1, 100, 80, 90});
    moveEnemy(encounter, 1);
    engine.advance(jump / 2);
    EXPECT_DOUBLE_EQ(enemy.feet().y, 150);
    // The jump goes from 240 to 240 + 60 = 300, so halfway it is at 270.
    EXPECT_DOUBLE_EQ(enemy.feet().x, 270);
    engine.advance(jump / 2);
    EXPECT_DOUBLE_EQ(enemy.enemyShadow.xScale(), 0.7);
    EXPECT_DOUBLE_EQ(enemy.enemyShadow.yScale(), 0.08);
}

// The window draws sixty pictures a second, twice a tick of the fight, and the bar must hold at each of them.
TEST_F(EnemyMoves, ALeapingFiguresHealthBarStaysBelowTheHudInEveryPictureDrawn) {
    // The boss step of the Coast Road brings a Water Cursed Armor, whose bar rides high on its leaps.
    world.dungeon = {6, Tier::a};
    world.boss = true;
    battle.main(run);
    // encounterOf would put in an enemy of its own, so this fight keeps the one the dungeon
    // brings, and the count and the page are set by hand.
    Encounter& encounter = *battle.encounter;
    const EnemySlot& enemy = encounter.slot(1);
    ASSERT_EQ(enemy.key.type, 9);
    encounter.enemiesAlive = 1;
    page = Page::battle;
    standAt(encounter, 1, EnemyState::front, 240);
    constexpr Duration tick = Duration{1s} / framesPerSecond;
    engine.advance(tick);
    random.tell({1, 100, 80, 90});
    moveEnemy(encounter, 1);

    constexpr Duration picture = tick / 2;
    // Starts at the stage's bottom edge; y grows downward, so the minimum keeps the highest point
    // reached.
    double highestFeet = stageSize.height;
    for (Duration drawn{}; drawn < enemy.stats.enemyJumpingSpeed; drawn += picture) {
        engine.advance(picture);
        highestFeet = std::min(highestFeet, enemy.feet().y);
        // Both bars are checked after every half tick, with a tiny tolerance for rounding.
        for (const Node bar : {enemy.enemyHPBarBack, enemy.enemyHPBar})
            ASSERT_GE(bar.bounds().top, hudBottom - 1e-9) << inMilliseconds(drawn + picture) << " ms";
    }
    // It leapt near its arc's peak at y 150, far above where its bar may go.
    EXPECT_LT(highestFeet, 160);
}

TEST_F(EnemyMoves, TheSurvivorOfAPairMovesToTheMiddleLane) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl, enemy::ninjaGirl});
    encounter.slot(1).enemyState = EnemyState::dead;
    // With the count at one the survivor uses the lone enemy's landing: 240 + 120 = 360, where
    // slot 2 of a pair would reach 440.
    encounter.enemiesAlive = 1;
    standAt(encounter, 2, EnemyState::back, 340);
    random.tell({1, 100, 80, 90});
    moveEnemy(encounter, 2);
    engine.advance(encounter.slot(2).stats.enemyJumpingSpeed);
    EXPECT_EQ(encounter.slot(2).feet(), (Point{360, 370}));
}

TEST_F(EnemyMoves, TheNextStepComesAfterThePaceTimesTheMovingSpeedSlowed) {
    struct PauseCase {
        int pace;
        int slowFactor;
    };
    for (const PauseCase pause : {PauseCase{50, 1}, PauseCase{150, 1}, PauseCase{50, 2}}) {
        // The products 50, 150 and 100 differ, so the trace tells the cases apart.
        SCOPED_TRACE(pause.pace * pause.slowFactor);
        state.enemySlowFactor = pause.slowFactor;
        Encounter& encounter = encounterOf({enemy::cursedArmor});
        standAt(encounter, 1, EnemyState::back, 240);
        random.tell({0, pause.pace, 80, 20, 400});
        moveEnemy(encounter, 1);
        // Pace is a percentage of the moving speed: 50 gives half of it, and a slow factor of 2
        // brings that back to the full time.
        const Duration due = encounter.slot(1).stats.enemyMovingSpeed * pause.pace / 100 * pause.slowFactor;
        engine.advance(due - 1ms);
        // This one is the step called above; the draws were cleared when the fight was set up.
        EXPECT_EQ(stepsTaken(), 1);
        engine.advance(1ms);
        EXPECT_EQ(stepsTaken(), 2);
    }
}

TEST_F(EnemyMoves, TheSlowSkillStretchesNewMovesButNotThoseUnderWay) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    standAt(encounter, 1, EnemyState::back, 240);
    const EnemySlot& enemy = encounter.slot(1);
    const Duration jump = enemy.stats.enemyJumpingSpeed;
    random.tell({1, 100, 80, 90});
    moveEnemy(encounter, 1);
    // Changed in mid-jump: the landing still comes after one plain jump time.
    state.enemySlowFactor = 2;
    engine.advance(jump);
    EXPECT_EQ(enemy.feet(), (Point{360, 370}));

    random.tell({-1, 100, 80, 90});
    moveEnemy(encounter, 1);
    engine.advance(jump);
    // The second jump goes from 360 to 180 in twice the time, so after one jump time it is
    // halfway, at 270.
    EXPECT_DOUBLE_EQ(enemy.feet().x, 270);
    engine.advance(jump);
    EXPECT_EQ(enemy.feet(), (Point{180, 280}));
}

TEST_F(EnemyMoves, AStepOfADeadEnemyDoesNothingAndArmsNothing) {
    Encounter& encounter = encounterOf({enemy::ninjaGirl});
    encounter.slot(1).enemyState = EnemyState::dead;
    moveEnemy(encounter, 1);
    enemyEscape(encounter, 1);
    // Both calls must return before their first draw. The fight was never started, so no earlier
    // timer could be there either.
    EXPECT_TRUE(random.asked.empty());
    EXPECT_FALSE(encounter.slot(1).enemyMoveTimer);
}

} // namespace
} // namespace isles
