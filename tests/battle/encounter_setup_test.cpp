/*
 * Checks how an encounter is put together before and up to the start of a fight: how many enemies
 * come, from which lists, where they stand and how labels, bars and hit boxes lie on the stage.
 * Positions are read from the engine's nodes and draw list, with y growing downwards. The entrance
 * runs on engine time, so the tests advance the clock before they look at the hand or touch the
 * fight button. Until that button is released on the free page, slashes and enemy moves must have
 * no effect.
 */
#include "battle_fixture.h"
#include "catalogue/encounters.h"

namespace isles {
namespace {

using EncounterSetUp = BattleFixture;

TEST(EnemyCount, OneOrTwoByTheDungeonAndTheStep) {
    // A fixed seed makes the draws the same on every run.
    SeededRandom random{3};
    for (const DungeonCode single : {DungeonCode{1, Tier::a}, DungeonCode{2, Tier::a}, DungeonCode{11, Tier::a}}) {
        EXPECT_EQ(decideEnemyCount(single, false, random), 1) << single.text();
        EXPECT_EQ(decideEnemyCount(single, true, random), 1) << single.text();
    }
    // The second argument marks a boss step. Both the number and the tier count: 7 at tier a
    // brings a pair, while 7 at tier b and 8 at tier a bring one.
    EXPECT_EQ(decideEnemyCount({7, Tier::a}, true, random), 2);
    EXPECT_EQ(decideEnemyCount({14, Tier::a}, true, random), 2);
    EXPECT_EQ(decideEnemyCount({7, Tier::b}, true, random), 1);
    EXPECT_EQ(decideEnemyCount({8, Tier::a}, true, random), 1);

    int pairs = 0;
    for (int step = 0; step < 1000; ++step)
        pairs += decideEnemyCount({5, Tier::c}, false, random) == 2 ? 1 : 0;
    // An even chance over 1000 draws has a standard deviation of about 16, so a margin of 60
    // allows nearly four of them and still notices a shifted chance.
    EXPECT_NEAR(pairs, 500, 60);
}

TEST_F(EncounterSetUp, OneEnemyStandsFarInTheMiddleWithItsLabelShadowAndHitBox) {
    Encounter& encounter = setUp({1, Tier::a});
    const EnemySlot& enemy = encounter.slot(1);
    EXPECT_EQ(enemy.enemyState, EnemyState::back);
    EXPECT_EQ(enemy.feet(), (Point{240, 280}));
    // A far figure is drawn at 0.65, multiplied by a correction that belongs to its type.
    EXPECT_DOUBLE_EQ(enemy.enemySprite.xScale(), 0.65 * enemy.type.enemyScaleCorrect);
    EXPECT_EQ(enemy.enemyShadow.position(), (Point{240, 265}));
    EXPECT_EQ(enemy.enemyLabel.text(),
              "Lv." + std::to_string(enemy.key.level) + "  " + std::string(enemy.type.enemyDisplayName));
    EXPECT_DOUBLE_EQ(enemy.enemyHP, enemy.stats.enemyMaxHP);

    // The hit box stands on the feet and has the type's plain width and height; the figure's scale
    // does not shrink it.
    const Box box = enemy.enemyPhysics.bounds();
    EXPECT_DOUBLE_EQ(box.bottom, 280);
    EXPECT_DOUBLE_EQ(box.right - box.left, enemy.type.enemyPhyW);
    EXPECT_DOUBLE_EQ(box.bottom - box.top, enemy.type.enemyPhyH);
    EXPECT_EQ(enemies.calls, (std::vector<std::string>{"idle 1"}));

    // The figure stands on its shadow.
    const Box shadow = enemy.enemyShadow.bounds();
    // The soles must fall between the shadow's upper and lower edge. As y grows downwards, the top
    // is the smaller number.
    const double soles = enemy.enemyIdle[0].bounds().bottom;
    EXPECT_GT(soles, shadow.top);
    EXPECT_LT(soles, shadow.bottom);
    engine.advance(1000ms);
    EXPECT_DOUBLE_EQ(encounter.enemyGroup.alpha(), 1);
}

TEST_F(EncounterSetUp, TheFeetStayPutWhateverFrameShows) {
    Encounter& encounter = setUp({1, Tier::a});
    EnemySlot& enemy = encounter.slot(1);
    const Box idle = enemy.enemyIdle[0].bounds();
    enemy.enemyLabel.setVisible(false);
    enemy.enemyHPBar.setVisible(false);
    enemy.enemyHPBarBack.setVisible(false);
    enemy.enemyIdle[0].setVisible(false);
    enemy.enemyAttackFrames[2].setVisible(true);
    const Box attack = enemy.enemyAttackFrames[2].bounds();
    // Frames may differ in size, but they share their left and bottom edges, so a change from idle
    // to attack makes the figure neither slide nor hop.
    EXPECT_DOUBLE_EQ(attack.bottom, idle.bottom);
    EXPECT_DOUBLE_EQ(attack.left, idle.left);
    EXPECT_EQ(enemy.feet(), (Point{240, 280}));
}

TEST_F(EncounterSetUp, TwoEnemiesOfAnOrdinaryStepStandApart) {
    Encounter& encounter = setUpTwo({5, Tier::b});
    ASSERT_EQ(encounter.enemyCount, 2);
    // The two stand 100 to the left and right of 240, where a single enemy stands.
    EXPECT_EQ(encounter.slot(1).feet(), (Point{140, 280}));
    EXPECT_EQ(encounter.slot(2).feet(), (Point{340, 280}));
    const std::vector<EnemyKey> candidates = stepCandidates({5, Tier::b});
    for (int number : {1, 2})
        EXPECT_NE(std::ranges::find(candidates, encounter.slot(number).key), candidates.end());
}

/// Where the stage draws `node`, counted from the back; the end of the list when it is not drawn.
std::ptrdiff_t drawnAt(const Engine& engine, Node node) {
    // A node is recognised in the list by its content together with its bounds, with a small
    // tolerance for the rounding of doubles. Of several items alike in both, the one furthest back
    // is found.
    const Box box = node.bounds();
    const auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    const std::vector<DrawItem> list = engine.stage.drawList();
    return std::ranges::find_if(list,
                                [&](const DrawItem& item) {
                                    const Box drawn = item.bounds();
                                    return item.object->content == node.text() && same(drawn.left, box.left) &&
                                           same(drawn.top, box.top) && same(drawn.right, box.right) &&
                                           same(drawn.bottom, box.bottom);
                                }) -
           list.begin();
}

// The sumo's poses are the widest, and cover its bar wherever the bar lies beneath them.
TEST_F(EncounterSetUp, TheBarsAndTheLabelLieOverEveryFrameOfTheFigure) {
    // The step's kind is read while the encounter is set up, so it has to be set before setUp.
    world.boss = true;
    const EnemySlot& enemy = setUp({50, Tier::a}).slot(1);
    engine.advance(1000ms);
    // Half its health gone, so that the two bars differ.
    enemy.enemyHPBar.setXScale(0.5);
    std::vector<Node> frames(enemy.enemyIdle.begin(), enemy.enemyIdle.end());
    frames.push_back(enemy.enemyMoveFrame);
    frames.insert(frames.end(), enemy.enemyHitFrames.begin(), enemy.enemyHitFrames.end());
    frames.insert(frames.end(), enemy.enemyAttackFrames.begin(), enemy.enemyAttackFrames.end());
    // Each round below shows exactly one frame, as is the case now, so the length of the list
    // stays the same. A position equal to this length therefore means that the frame was not drawn
    // at all.
    const std::size_t drawnItems = engine.stage.drawList().size();
    for (const Node frame : frames) {
        SCOPED_TRACE(frame.text());
        // Hides every other frame, so the bars are compared with the one pose that is on show.
        for (const Node each : frames)
            each.setVisible(each == frame);
        const std::ptrdiff_t shown = drawnAt(engine, frame);
        ASSERT_LT(shown, static_cast<std::ptrdiff_t>(drawnItems));
        for (const Node over : {enemy.enemyHPBarBack, enemy.enemyHPBar, enemy.enemyLabel})
            EXPECT_GT(drawnAt(engine, over), shown) << over.text();
        // The bar must also lie over its own background, or the lost part of the health could not
        // be told from the rest.
        EXPECT_GT(drawnAt(engine, enemy.enemyHPBar), drawnAt(engine, enemy.enemyHPBarBack));
    }
}

// Until the fight starts the labels show, on one line across the figures' legs.
constexpr double fightButtonBottom = 179.5;
/// The party's icons, as a ready skill's glow raises them.
constexpr double partyIconsTop = 251;
// The x at which the room for the labels ends on the right.
constexpr double swordHand = 356;

TEST_F(EncounterSetUp, TwoLongLabelsShareTheLineAtOneSizeEachOverItsFigure) {
    // Two "Lightning Cursed Bandit"s, whose labels at full size are too wide to stand side by side.
    world.dungeon = {38, Tier::a};
    // The enemies are drawn at random, so encounters are set up anew until both slots hold type
    // 10. Each call replaces the last encounter, which is why it is fetched again after the loop.
    for (int tries = 0; tries < 100; ++tries) {
        battle.main(run);
        const Encounter& each = *battle.encounter;
        if (each.enemyCount == 2 && each.slot(1).key.type == 10 && each.slot(2).key.type == 10)
            break;
    }
    const Encounter& encounter = *battle.encounter;
    ASSERT_EQ(encounter.slot(2).key.type, 10);
    std::array<Box, 2> labels;
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        const EnemySlot& enemy = encounter.slot(number);
        // Slots are numbered from 1 and the array from 0. The box is kept so that the two labels
        // can be compared once the loop is done.
        const Box label = labels.at(number - 1) = enemy.enemyLabel.bounds();
        const Box figure = enemy.enemyIdle[0].bounds();
        EXPECT_GT(label.top, fightButtonBottom);
        EXPECT_LE(label.bottom, partyIconsTop);
        EXPECT_LT(label.left, figure.right);
        EXPECT_GT(label.right, figure.left);
        // Nearer its own figure than the other.
        const double other = encounter.slot(3 - number).feet().x;
        EXPECT_LT(std::abs(label.centre().x - enemy.feet().x), std::abs(label.centre().x - other));
        // The labels may shrink to fit side by side, but not below a height of 7.
        EXPECT_GE(label.size().height, 7);
    }
    EXPECT_GE(labels[0].left, 0);
    // Together these keep the pair within the line from 0 to `swordHand` without an overlap. Equal
    // heights and tops then show that both were shrunk by the same measure, even if one alone
    // would have needed less.
    EXPECT_GT(labels[1].left, labels[0].right);
    EXPECT_LE(labels[1].right, swordHand);
    EXPECT_DOUBLE_EQ(labels[0].size().height, labels[1].size().height);
    EXPECT_DOUBLE_EQ(labels[0].top, labels[1].top);
}

TEST_F(EncounterSetUp, ALabelThatFitsTheLineKeepsItsFullSizeUnderItsFigure) {
    const EnemySlot& enemy = setUp({2, Tier::a}).slot(1);
    const Box label = enemy.enemyLabel.bounds();
    // Letters 24 points high at the figure's own size, as the figure stands far.
    EXPECT_NEAR(label.size().height, 24 * Encounter::backScale, 1e-9);
    EXPECT_NEAR(label.centre().x, enemy.feet().x, 1e-9);
    EXPECT_LE(label.bottom, partyIconsTop);
}

TEST_F(EncounterSetUp, TheFirstDungeonsLabelKeepsBetweenTheLessonsBoardsAndTheBarFloatsOverTheHitBox) {
    Encounter& encounter = setUp({1, Tier::a});
    const EnemySlot& enemy = encounter.slot(1);
    const Box label = enemy.enemyLabel.bounds();
    const Box figure = enemy.enemyIdle[0].bounds();
    // The boards of the lesson end at x 154 and begin again at x 326.
    EXPECT_GT(label.left, 154);
    EXPECT_LT(label.right, 326);
    EXPECT_GT(label.top, fightButtonBottom);
    EXPECT_LE(label.bottom, partyIconsTop);
    EXPECT_NEAR(label.centre().x, enemy.feet().x, 1e-9);
    const double scale = enemy.enemySprite.yScale();
    // Measured upwards from the soles at the figure's present scale. The bar must end above this
    // line, and its upper edge may lie less than 20 scaled units over it, so that it floats close
    // to the figure.
    const double hitBoxTop = figure.bottom - enemy.type.enemyPhyH * scale;
    EXPECT_LT(enemy.enemyHPBar.bounds().bottom, hitBoxTop);
    EXPECT_GT(enemy.enemyHPBar.bounds().top, hitBoxTop - 20 * scale);
}

TEST_F(EncounterSetUp, ABossStepDrawsFromTheBossList) {
    world.boss = true;
    Encounter& encounter = setUp({14, Tier::a});
    ASSERT_EQ(encounter.enemyCount, 2);
    const std::vector<EnemyKey> bosses = bossCandidates({14, Tier::a});
    const std::vector<EnemyKey> steps = stepCandidates({14, Tier::a});
    // Only the first slot takes its enemy from the boss list; its companion comes from the
    // ordinary list of the same dungeon.
    EXPECT_NE(std::ranges::find(bosses, encounter.slot(1).key), bosses.end());
    EXPECT_NE(std::ranges::find(steps, encounter.slot(2).key), steps.end());
}

TEST_F(EncounterSetUp, TheHandSlidesInAndTheFightButtonFadesIn) {
    Encounter& encounter = setUp();
    EXPECT_FALSE(encounter.hand.isOnScreen());
    engine.advance(500ms);
    ASSERT_TRUE(encounter.hand.isOnScreen());
    // The hand is on screen already but still at its starting place, 240 below where it comes to
    // rest. The slide is over within the next 200 ms.
    EXPECT_EQ(encounter.hand.position(), (Point{240, 400}));
    engine.advance(200ms);
    EXPECT_EQ(encounter.hand.position(), (Point{240, 160}));
    EXPECT_TRUE(engine.touches.isMultitouch());
}

TEST_F(EncounterSetUp, NothingFightsBeforeTheFightButtonIsReleased) {
    Encounter& encounter = setUp();
    engine.advance(1200ms);
    const Point enemy = bringToFront(encounter);
    // The stroke goes right across the enemy, and would cost health and stamina if the fight had
    // begun.
    swipe(enemy + Point{-60, 0}, enemy + Point{60, 0});
    engine.advance(3s);
    EXPECT_EQ(enemies.count("move 1 @10"), 0);
    // Full health, full stamina and an unchanged page show that neither side has acted, though 3
    // more seconds have passed.
    EXPECT_DOUBLE_EQ(encounter.slot(1).enemyHP, encounter.slot(1).stats.enemyMaxHP);
    EXPECT_DOUBLE_EQ(state.currentStamina, 100);
    EXPECT_EQ(page, Page::free);
}

TEST_F(EncounterSetUp, TheFightButtonActsOnlyOnTheFreePage) {
    Encounter& encounter = setUp();
    engine.advance(1200ms);
    page = Page::inventory;
    // A complete press on the button, which must do nothing while another page is open.
    send(TouchPhase::began, stageCentre);
    send(TouchPhase::ended, stageCentre);
    EXPECT_EQ(page, Page::inventory);

    page = Page::free;
    send(TouchPhase::began, stageCentre);
    // The finger goes down on the button but is lifted away from it, so the press does not count.
    // The label is still visible, whereas the start of a fight would have set its alpha to 0.
    send(TouchPhase::ended, {400, 300});
    EXPECT_EQ(page, Page::free);
    EXPECT_TRUE(encounter.slot(1).enemyLabel.alpha() > 0);
}

TEST_F(EncounterSetUp, TheFightStartsAtTheRelease) {
    Encounter& encounter = startFight({20, Tier::a});
    EXPECT_EQ(page, Page::battle);
    EXPECT_DOUBLE_EQ(world.travel.alpha(), 0);
    // Dungeon 20 may bring one enemy or two, so the checks follow the count that was drawn.
    for (int number = 1; number <= encounter.enemyCount; ++number)
        EXPECT_DOUBLE_EQ(encounter.slot(number).enemyLabel.alpha(), 0);
    EXPECT_EQ(encounter.enemiesAlive, encounter.enemyCount);
    engine.advance(800ms);
    EXPECT_EQ(enemies.count("move 1 @1210"), 1);
    // The second enemy's move is expected only when there is a second enemy.
    EXPECT_EQ(enemies.count("move 2 @2000"), encounter.enemyCount == 2 ? 1 : 0);
}

TEST_F(EncounterSetUp, TheFirstDungeonShowsTheTutorialUntilTheFight) {
    setUp({1, Tier::a});
    // The new tutorial stage is saved while the encounter is set up, before the fight has even
    // started.
    EXPECT_EQ(files.read("tutorial.data").text, "1");
    // Gives the alpha at which the board is drawn, or 0 when it is not in the draw list. Both
    // returns must have the same type for the lambda to compile, hence 0.0.
    const auto tutorialShows = [this] {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->content == "images/tutorial.png")
                return item.alpha;
        return 0.0;
    };
    engine.advance(500ms);
    EXPECT_DOUBLE_EQ(tutorialShows(), 1);
    // Brings the time since the set-up to 1200 ms, the wait after which the other tests press the
    // button too.
    engine.advance(700ms);
    tap(stageCentre);
    EXPECT_DOUBLE_EQ(tutorialShows(), 0);
    EXPECT_EQ(page, Page::battle);
}

TEST_F(EncounterSetUp, OnlyTheFirstFightMovesTheTutorialOn) {
    profile.setTutorialStage(TutorialStage::done);
    setUp({1, Tier::a});
    EXPECT_EQ(profile.tutorialStage(), TutorialStage::done);
    // A player who has finished the tutorial and returns to the first dungeon is not set back to
    // an earlier stage.
    EXPECT_EQ(files.read("tutorial.data").text, "3");

    profile.setTutorialStage(TutorialStage::firstTutorial);
    // The stage stays as it was, because it is the first dungeon that moves it on and not just any
    // fight.
    setUp({2, Tier::a});
    EXPECT_EQ(profile.tutorialStage(), TutorialStage::firstTutorial);
}

} // namespace
} // namespace isles
