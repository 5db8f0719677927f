/*
 * Checks the bars, the item buttons, the danger sign and the place of the enemies' health bars.
 * Touches go through the engine to the HUD's buttons, and the results are read from the fight
 * state, the profile, the saved files and the drawn nodes. Maximum values and supplies changed by
 * a test are followed by a new spawnUI, so that the HUD is built from them. What the battle
 * updates by the frame needs the clock advanced before it can be checked.
 */
#include "battle_fixture.h"

namespace isles {
namespace {

struct BattleHudTest : BattleFixture {
    BattleHudTest() { hero.playerStat[StatCode::crChance] = 0; }

    BattleHud& hud() { return *battle.hud; }
    // Looked up anew at each call, since spawnUI may have replaced the HUD and its buttons. The
    // supply must have a button, because the result of the search is dereferenced unchecked.
    BattleHud::ItemButton& item(Supply supply) {
        return *std::ranges::find(hud().items, supply, &BattleHud::ItemButton::supply);
    }
    // A button acts when the finger is lifted on it, so a use takes both touches at the same
    // point.
    void use(Supply supply) {
        const Point at = item(supply).button.position();
        send(TouchPhase::began, at, 4);
        send(TouchPhase::ended, at, 4);
    }
    double alphaOf(Supply supply) { return item(supply).button.alpha(); }
    std::string countOf(Supply supply) { return item(supply).countText.text(); }
    // Reads the stored file and not the profile, which proves that the new count was really saved.
    std::string savedText(const std::string& key) { return files.read(key).text; }
};

TEST_F(BattleHudTest, ARunStartsAtFullBarsWhateverTheLastRunLeft) {
    state.currentHP = 12;
    state.currentStamina = 3;
    battle.spawnUI(run);
    EXPECT_DOUBLE_EQ(state.currentHP, 500);
    EXPECT_DOUBLE_EQ(state.currentStamina, 100);
    EXPECT_EQ(hud().hpText.text(), "500");
    EXPECT_EQ(hud().staminaText.text(), "100");
    EXPECT_DOUBLE_EQ(hud().hpBar.xScale(), 1);
    EXPECT_FALSE(hud().lowStaminaSign.isVisible());
    EXPECT_FALSE(hud().dangerSign.isVisible());
}

TEST_F(BattleHudTest, TheBarsScaleFromTheirLeftEndAndShowWholeNumbers) {
    const double left = hud().hpBar.bounds().left;
    // The bar keeps the fraction, 137.9 / 500 = 0.2758, while the text cuts it off: 137, not 138.
    state.currentHP = 137.9;
    battle.updateHPBar();
    EXPECT_DOUBLE_EQ(hud().hpBar.xScale(), 137.9 / 500);
    EXPECT_DOUBLE_EQ(hud().hpBar.bounds().left, left);
    EXPECT_EQ(hud().hpText.text(), "137");
}

TEST_F(BattleHudTest, APotionHealsHalfTheMaximumRoundedUpAndCappedAndIsSaved) {
    // Half of the odd maximum 511 is 255.5, rounded up to 256, so 100 becomes 356. The second
    // potion would reach 612 and is capped at 511.
    hero.playerStat[StatCode::mHP] = 511;
    battle.spawnUI(run);
    state.currentHP = 100;
    use(Supply::potion);
    EXPECT_DOUBLE_EQ(state.currentHP, 356);
    EXPECT_EQ(savedText("potion.data"), "5");
    EXPECT_EQ(countOf(Supply::potion), "5");
    EXPECT_EQ(timesPlayed(SoundBank::usepotionSound), 1);
    use(Supply::potion);
    EXPECT_DOUBLE_EQ(state.currentHP, 511);
    EXPECT_EQ(hud().hpText.text(), "511");

    // At the maximum a potion is not spent.
    use(Supply::potion);
    EXPECT_EQ(profile.potion(), 4);
}

TEST_F(BattleHudTest, TheLastPotionDimsItsButtonForTheRestOfTheRun) {
    profile.set(Supply::potion, 1);
    battle.spawnUI(run);
    state.currentHP = 10;
    use(Supply::potion);
    EXPECT_EQ(savedText("potion.data"), "0");
    EXPECT_DOUBLE_EQ(alphaOf(Supply::potion), 0.5);
    // Lowered again, so that a heal from the empty supply would show.
    state.currentHP = 10;
    use(Supply::potion);
    EXPECT_DOUBLE_EQ(state.currentHP, 10);
    EXPECT_EQ(profile.potion(), 0);

    profile.set(Supply::bomb, 0);
    battle.spawnUI(run);
    EXPECT_DOUBLE_EQ(alphaOf(Supply::bomb), 0.5);
}

TEST_F(BattleHudTest, NoPotionWorksOnTheDefeatDialogAndALiftOutsideUsesNothing) {
    state.currentHP = 10;
    page = Page::gameOver;
    use(Supply::potion);
    EXPECT_DOUBLE_EQ(state.currentHP, 10);

    page = Page::free;
    const Point at = hud().items[0].button.position();
    send(TouchPhase::began, at, 4);
    // The touch begins on the button but is lifted 40 points below its centre, which is outside
    // it.
    send(TouchPhase::ended, at + Point{0, 40}, 4);
    EXPECT_DOUBLE_EQ(state.currentHP, 10);
    EXPECT_EQ(profile.potion(), 6);
}

TEST_F(BattleHudTest, AStaminaPotionHidesTheLowStaminaSign) {
    startFight();
    state.currentStamina = 5;
    // Just over one frame of 33.3 ms, as the sign is set by the frame. That frame also restores
    // 0.5, so the potion's 50 lifts the stamina from 5.5 to 55.5.
    engine.advance(34ms);
    EXPECT_TRUE(hud().lowStaminaSign.isVisible());
    use(Supply::staminaPotion);
    EXPECT_DOUBLE_EQ(state.currentStamina, 55.5);
    EXPECT_FALSE(hud().lowStaminaSign.isVisible());
}

TEST_F(BattleHudTest, ABombGoesOffAfter1900MillisecondsOnEveryLivingEnemy) {
    Encounter& encounter = setUpTwo({20, Tier::a});
    ASSERT_EQ(encounter.enemyCount, 2);
    // The wait and the tap of startFight are done by hand here, because startFight would set up
    // another encounter and lose the two enemies.
    engine.advance(1200ms);
    tap(stageCentre);
    for (int number : {1, 2}) {
        encounter.slot(number).stats.enemyDef = 0;
        // Enough health that the bomb kills nobody, and no defence, so that the loss is the plain
        // damage.
        encounter.slot(number).enemyHP = encounter.slot(number).stats.enemyMaxHP = 1000000;
    }
    // Slot 1 is dead but keeps its full health, so any damage the bomb did to it would be seen.
    encounter.slot(1).enemyState = EnemyState::dead;

    use(Supply::bomb);
    EXPECT_EQ(savedText("bomb.data"), "4");
    engine.advance(1899ms);
    EXPECT_DOUBLE_EQ(encounter.slot(2).enemyHP, 1000000);
    engine.advance(1ms);
    EXPECT_EQ(timesPlayed(SoundBank::bombSound), 1);
    // Twenty times the hero's 30, spread by 90 to 110 per cent.
    EXPECT_GE(1000000 - encounter.slot(2).enemyHP, 540);
    EXPECT_LE(1000000 - encounter.slot(2).enemyHP, 660);
    EXPECT_DOUBLE_EQ(encounter.slot(1).enemyHP, 1000000);
}

TEST_F(BattleHudTest, ABombBetweenFightsIsNotSpentAndOneWhoseFightEndsHurtsNobody) {
    use(Supply::bomb);
    EXPECT_EQ(profile.bomb(), 5);

    Encounter& encounter = startFight();
    use(Supply::bomb);
    // Leaving the fight's page ends the fight while the bomb is still burning: it is heard, but
    // the enemy keeps its health.
    page = Page::free;
    engine.advance(1900ms);
    EXPECT_EQ(timesPlayed(SoundBank::bombSound), 1);
    EXPECT_DOUBLE_EQ(encounter.slot(1).enemyHP, encounter.slot(1).stats.enemyMaxHP);
}

TEST_F(BattleHudTest, TheDangerSignBlinksBehindTheBarsAndTheButtons) {
    hud().showDangerSign(true);
    engine.advance(500ms);
    const auto& list = engine.stage.drawList();
    // Gives the position in drawing order, where a lower index lies further back. Content that is
    // not found yields the list's size, so a missing danger sign fails the comparison.
    const auto indexOf = [&list](const std::string& content) {
        return std::ranges::find_if(list, [&](const DrawItem& item) { return item.object->content == content; }) -
               list.begin();
    };
    for (const char* part : {"images/HPFrame.png", "images/staminaFrame.png", "images/potion.png",
                             "images/staminaPotion.png", "images/bomb.png"})
        EXPECT_LT(indexOf("images/dangerSign.png"), indexOf(part)) << part;
}

// The bosses and the ordinary types whose bar, placed over the hit box, would lie under the HUD up close.
TEST_F(BattleHudTest, AnEnemysHealthBarStaysBelowTheHudWhereverItStands) {
    // Lets the dungeons yield their bosses where they have one.
    world.boss = true;
    for (const DungeonCode dungeon : {DungeonCode{6, Tier::a}, DungeonCode{12, Tier::a}, DungeonCode{15, Tier::a},
                                      DungeonCode{40, Tier::a}, DungeonCode{50, Tier::a}}) {
        Encounter& encounter = setUp(dungeon);
        EnemySlot& enemy = encounter.slot(1);
        SCOPED_TRACE(enemy.key.text());
        EXPECT_GE(enemy.enemyHPBar.bounds().top, hudBottom);
        for (const double x : {100.0, 240.0, 380.0}) {
            // The near line at full scale is where the figure reaches highest, so the bar must be
            // held down below the HUD there.
            enemy.enemySprite.setPosition({x, 370}).setScale(enemy.type.enemyScaleCorrect);
            // The bar is placed by the frame, and 40 ms is sure to contain one.
            engine.advance(40ms);
            for (const Node bar : {enemy.enemyHPBar, enemy.enemyHPBarBack}) {
                // The tolerance allows for rounding when the bar rests exactly on the HUD's lower
                // edge.
                EXPECT_GE(bar.bounds().top, hudBottom - 1e-9) << x;
                EXPECT_LT(bar.bounds().top, stageSize.height) << x;
            }
        }
        // Once its figure is far again, the bar is back over its head.
        enemy.enemySprite.setPosition({240, 280}).setScale(Encounter::backScale * enemy.type.enemyScaleCorrect);
        engine.advance(40ms);
        EXPECT_LT(enemy.enemyHPBar.bounds().bottom, enemy.enemyIdle[0].bounds().bottom);
    }
}

} // namespace
} // namespace isles
