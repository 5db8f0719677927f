/*
 * Follows a lost fight from the blow that ends it through the defeat dialog to either a revival or
 * the return to town. A test calls loseFight, which opens the dialog, then answers by pressing a
 * button and advances the engine so that the answer takes effect. A revival is paid from the
 * profile's crystals and leads to a grace period in the same encounter; too few crystals open the
 * town's offer over the waiting dialog. Leaving closes the encounter and is checked against the
 * engine's live counts.
 */
#include "battle/fight_fixture.h"
#include "battle/hud_cover.h"

namespace isles {
namespace {

using testing::Contains;

struct DefeatTest : FightFixture {
    DefeatTest() {
        profile.set(Supply::diamondCount, 25);
        // Lets the enemies strike by themselves as time passes, so the fight is lost through an
        // ordinary attack and not by a direct call.
        enemies.attacking = true;
    }

    /// A fight whose first enemy attack takes the hero below 0 health.
    Encounter& loseFight() {
        Encounter& encounter = startFight();
        // Even the weakest spread, 90 per cent of 100, is far above the 50 health set below, so
        // the first attack to land is enough whatever is drawn.
        encounter.slot(1).stats.enemyDmg = 100;
        battle.state.currentHP = 50;
        engine.advance(600ms);
        return encounter;
    }

    // The dialog must be open, as its buttons are reached through it. The press takes effect as
    // the engine advances, which is why the tests run 300 ms after it.
    void answer(DefeatAnswer choice) {
        press(choice == DefeatAnswer::revive ? ending.defeatDialog->yesButton : ending.defeatDialog->leaveButton);
    }

    double maxHP() const { return hero.playerStat[StatCode::mHP]; }

    /// The alpha at which the stage draws this text, 0 when it draws none.
    double drawnAlpha(const std::string& text) const {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::text && item.object->content == text)
                return item.alpha;
        return 0;
    }
};

TEST_F(DefeatTest, ARevivalTakesTenCrystalsAndTheFightGoesOnAfterAGracePeriod) {
    loseFight();
    EXPECT_EQ(currentPage, Page::gameOver);
    ASSERT_TRUE(ending.defeatDialog);
    EXPECT_TRUE(shows("Use 10 crystals and recover to full health? (25 left)"));
    EXPECT_TRUE(shows("(You will lose all the loots from this level if you leave now.)"));
    // The health would be negative after such a blow; it is held at 0.01, and later attacks leave
    // it there because the page is no longer the battle.
    EXPECT_DOUBLE_EQ(battle.state.currentHP, 0.01);
    engine.advance(1000ms);
    EXPECT_THAT(audio.calls, Contains("play sounds/missionfailure1.ogg"));
    EXPECT_DOUBLE_EQ(battle.state.currentHP, 0.01) << "the enemies attack on, and hurt nobody";

    answer(DefeatAnswer::revive);
    engine.advance(300ms);
    EXPECT_FALSE(ending.defeatDialog);
    EXPECT_EQ(profile.diamondCount(), 15);
    // The new count of 25 - 10 = 15 is written to its file at the revival, not at the end of the
    // fight.
    EXPECT_EQ(files.text("diamond.data"), "15");
    EXPECT_EQ(world.counterUpdates, 1);
    EXPECT_EQ(currentPage, Page::battle);
    EXPECT_EQ(battle.state.currentHP, maxHP());
    EXPECT_TRUE(shows("Grace Period: 4s"));

    engine.advance(1000ms);
    EXPECT_TRUE(shows("Grace Period: 3s"));
    // The label counts down in whole seconds and still reads 1s at 3.9 seconds after the first
    // check. The next 100 ms remove it, and the enemies, who attacked all along, can hurt again.
    engine.advance(2900ms);
    EXPECT_TRUE(shows("Grace Period: 1s"));
    EXPECT_EQ(battle.state.currentHP, maxHP()) << "no ordinary hit hurts during the grace period";
    engine.advance(100ms);
    EXPECT_FALSE(shows("Grace Period: 1s"));
    engine.advance(500ms);
    EXPECT_LT(battle.state.currentHP, maxHP());

    // The fight goes on to its end.
    battle.state.currentHP = maxHP();
    hero.playerStat[StatCode::dmg] = 100000;
    enemies.attacking = false;
    slash(1);
    engine.advance(1600ms);
    EXPECT_TRUE(ending.resultScreen);
}

struct CrystalCase {
    const char* name;
    DungeonCode dungeon;
    std::int64_t crystals;
    std::string question;
    bool revives;
    std::int64_t crystalsLeft;

    // GoogleTest finds this function by argument-dependent lookup and prints the case's name in a
    // failure instead of its raw bytes.
    friend void PrintTo(const CrystalCase& crystals, std::ostream* out) { *out << crystals.name; }
};

// WithParamInterface adds the parameter to the existing fixture, so these cases share loseFight
// and answer with the plain tests.
struct RevivalPriceTest : DefeatTest, testing::WithParamInterface<CrystalCase> {};

TEST_P(RevivalPriceTest, TheRevivalCostsTenCrystalsOutsideTheFirstDungeon) {
    const CrystalCase& price = GetParam();
    // The dungeon and the crystals have to be in place before the fight is lost, because the
    // dialog words its question from them. The crystals replace the 25 of the fixture.
    world.dungeon = price.dungeon;
    profile.set(Supply::diamondCount, price.crystals);
    loseFight();
    EXPECT_TRUE(shows(price.question));
    answer(DefeatAnswer::revive);
    engine.advance(300ms);
    EXPECT_EQ(currentPage, price.revives ? Page::battle : Page::gameOver);
    EXPECT_EQ(profile.diamondCount(), price.crystalsLeft);
    // A refused revival changes neither the page nor the crystals: it opens one offer and leaves
    // the dialog standing for another answer.
    EXPECT_EQ(town.offers, price.revives ? 0 : 1);
    EXPECT_EQ(static_cast<bool>(ending.defeatDialog), !price.revives);
}

// The cases sit at the edges of the price: 25 stay 25 where it is free, 10 are just enough and
// leave 0, and 9 are refused. The names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Crystals, RevivalPriceTest,
    testing::Values(
        CrystalCase{"FreeInTheFirstDungeon", {1, Tier::a}, 25, "Recover to full health? (free this time)", true, 25},
        CrystalCase{"ExactlyTen", {2, Tier::a}, 10, "Use 10 crystals and recover to full health? (10 left)", true, 0},
        CrystalCase{
            "NineAreTooFew", {2, Tier::a}, 9, "Use 10 crystals and recover to full health? (9 left)", false, 9}),
    [](const testing::TestParamInfo<CrystalCase>& each) { return each.param.name; });

TEST_F(DefeatTest, TheGracePeriodReadsClearOfTheHud) {
    loseFight();
    ASSERT_TRUE(ending.defeatDialog);
    answer(DefeatAnswer::revive);
    engine.advance(300ms);
    Box grace;
    for (const DrawItem& item : engine.stage.drawList())
        if (item.object->content == "Grace Period: 4s")
            grace = item.bounds();
    // If the label was not drawn, the box was never filled in and the test stops here, before the
    // comparisons below could pass by chance.
    ASSERT_GT(grace.size().width, 0);
    EXPECT_LT(grace.bottom, stageSize.height / 4) << "at the top of the screen";
    EXPECT_THAT(hudPartsUnder(*battle.hud, grace), testing::IsEmpty());
    // The low-stamina sign's plate begins where the bars' frames do.
    EXPECT_LE(grace.right, battle.hud->hpFrame.bounds().left);
}

TEST_F(DefeatTest, CrystalsBoughtThroughTheOfferCountAtOnce) {
    profile.set(Supply::diamondCount, 9);
    loseFight();
    const std::string question = "Use 10 crystals and recover to full health? (9 left)";
    answer(DefeatAnswer::revive);
    engine.advance(300ms);
    ASSERT_EQ(town.offers, 1);
    // The dialog is wider than the offer: beneath it, it recedes so that only the offer reads.
    EXPECT_GT(drawnAlpha(question), 0);
    EXPECT_LE(drawnAlpha(question), 0.3);
    EXPECT_LE(drawnAlpha("Yes"), 0.3);

    // The dialog waits for the offer to close before it hears another answer.
    answer(DefeatAnswer::revive);
    engine.advance(300ms);
    EXPECT_EQ(town.offers, 1);

    // The question still reads "9 left", as its text was made when the dialog opened. The payment
    // goes by the count at the moment of the answer: 29 - 10 = 19.
    profile.set(Supply::diamondCount, 29);
    town.closeOffer();
    EXPECT_EQ(drawnAlpha(question), 1);
    answer(DefeatAnswer::revive);
    engine.advance(300ms);
    EXPECT_EQ(currentPage, Page::battle);
    EXPECT_EQ(profile.diamondCount(), 19);
    EXPECT_EQ(battle.state.currentHP, maxHP());
}

TEST_F(DefeatTest, LeavingGoesBackToTownWithoutTheRunsGold) {
    // Taken before the fight but with the HUD already standing, so the listeners of its items are
    // part of this count.
    const LiveCounts beforeTheFight = engine.liveCounts();
    Encounter& encounter = loseFight();
    answer(DefeatAnswer::leave);
    engine.advance(300ms);
    EXPECT_EQ(currentPage, Page::free);
    EXPECT_FALSE(engine.touches.isMultitouch());
    // The encounter outlives the answer for a while, so its slots may still be read here. It is
    // gone after the 1990 ms below, and the reference must not be used from then on.
    EXPECT_TRUE(encounter.slot(1).isDead());
    EXPECT_FALSE(encounter.slot(1).enemyMoveTimer) << "the old enemies act no more";
    EXPECT_THAT(imageAlphas("images/scene.png"), testing::ElementsAre(testing::DoubleNear(0.1, 0.01)));
    engine.advance(10ms);
    EXPECT_THAT(audio.calls, Contains("music sounds/itemmenu1.ogg 3000"));

    engine.advance(1990ms);
    EXPECT_EQ(world.townsBuilt, 1);
    EXPECT_FALSE(battle.encounter);
    EXPECT_EQ(battle.layers->bloodSplash.alpha(), 0);
    // The purse holds what it had before the run, and leaving costs no crystals either.
    EXPECT_EQ(profile.money(), 200);
    EXPECT_EQ(profile.diamondCount(), 25);
    EXPECT_DOUBLE_EQ(battle.state.currentHP, 0.01) << "the next run fills the health";
    // Leaving ends the run too: its battle items listen no more, though its HUD waits for the town's return.
    LiveCounts runEnded = beforeTheFight;
    runEnded.listeners -= battle.hud->items.size();
    expectNothingLeftOfTheFight(runEnded);
}

} // namespace
} // namespace isles
