/*
 * Checks the inventory page as a whole: what it draws, where its slots stand, how its modes differ
 * and how it closes. The tests read the stage's draw list, so they see what is really shown and in
 * which order. The page is opened through the fixture, which hands it a mode, the opening page and
 * a callback that counts angry faces, and it is closed by a tap on the return icon followed by the
 * time of the turn. Only after that time is the page's handle empty.
 */
#include "town/inventory_fixture.h"

#include "battle/battle_hud.h"

namespace isles {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The texts drawn on the stage, back to front.
std::vector<std::string> textsOn(const Stage& stage) {
    std::vector<std::string> texts;
    for (const DrawItem& item : stage.drawList())
        if (item.object->kind == ObjectKind::text)
            texts.push_back(item.object->content);
    return texts;
}

// Counts drawn objects whose content is the file name, so a picture that is hidden or already
// removed is not counted.
int picturesOn(const Stage& stage, const std::string& file) {
    const auto drawn = stage.drawList();
    return static_cast<int>(
        std::ranges::count_if(drawn, [&](const DrawItem& item) { return item.object->content == file; }));
}

using InventoryPageTest = InventoryFixture;

TEST_F(InventoryPageTest, FromTownWithNothingOwnedItShowsEmptyFramesTheBaseStatsAndTheTrash) {
    startGame();
    open();
    // One for each bag slot; the six worn frames have pictures of their own, checked below.
    EXPECT_EQ(picturesOn(engine.stage, "images/emptySlot.png"), 36);
    for (const char* frame :
         {"images/emptyHelm.png", "images/emptySword.png", "images/emptyArmor.png", "images/emptyBoots.png",
          "images/emptyAmulet.png", "images/emptyRing.png", "images/trashSlot.png"})
        EXPECT_EQ(picturesOn(engine.stage, frame), 1) << frame;
    const auto texts = textsOn(engine.stage);
    for (const char* line :
         {"drag item", "here", "to discard", "Lv: 0", "EXP: 0/200", "HP: 500/500", "Stamina: 100/100", "Damage: 30",
          "Defence: 3", "HP recover: 0", "Stamina recover: 15/s", "Critical chance: 2%", "Critical damage: X2"})
        EXPECT_THAT(texts, Contains(line));
    EXPECT_THAT(console.lines, ElementsAre("inventory"));
    EXPECT_THAT(played(), ElementsAre(SoundBank::scrollSound));

    closeWithReturnIcon();
    EXPECT_EQ(page, Page::free);
    EXPECT_FALSE(inventory);
    EXPECT_EQ(picturesOn(engine.stage, "images/emptySlot.png"), 0);
}

// The column is the slot modulo 12, at x = 70 + 31 * column. Slot 11 stands at 411, while 12 gives
// column 0 and x 70, yet stays in the first row at y 211; 24 and 36 end their rows in the same
// way, 31 points further on each time.
TEST_F(InventoryPageTest, EachRowsMultipleOfTwelveStandsAtItsLeftEnd) {
    for (const int slot : {1, 11, 12, 24, 36})
        give(bag(slot), makeItem(EquipmentKind::ring, "def +1  "));
    startGame();
    open();
    EXPECT_EQ(inventory->itemIcon(bag(12)).position(), (Point{70, 211}));
    EXPECT_EQ(inventory->itemIcon(bag(1)).position(), (Point{101, 211}));
    EXPECT_EQ(inventory->itemIcon(bag(11)).position(), (Point{411, 211}));
    EXPECT_EQ(inventory->itemIcon(bag(24)).position(), (Point{70, 242}));
    EXPECT_EQ(inventory->itemIcon(bag(36)).position(), (Point{70, 273}));
    EXPECT_EQ(picturesOn(engine.stage, "images/itemRing1.png"), 5);
}

// A mode with the page value it is opened under, what it should show, and what leaving it without
// a purchase should lead to.
struct ModeCase {
    InventoryMode mode;
    Page opener;
    const char* discardPicture;
    bool statsShown;
    Page afterReturn;
    int angryFaces;
};

TEST_F(InventoryPageTest, EachModeHasItsDiscardSlotPanelAndPageOnReturn) {
    startGame();
    const ModeCase cases[] = {
        {InventoryMode::none, Page::inventory, "images/trashSlot.png", true, Page::free, 0},
        {InventoryMode::blacksmith, Page::inventory, "images/sellSlot.png", true, Page::blacksmith, 0},
        {InventoryMode::sorceress, Page::inventory, "images/sellSlot.png", true, Page::sorceress, 0},
        {InventoryMode::blacksmithBuy, Page::buy, "images/sellSlot.png", false, Page::blacksmith, 1},
        {InventoryMode::sorceressBuy, Page::buy, "images/sellSlot.png", false, Page::sorceress, 1},
    };
    for (const ModeCase& mode : cases) {
        SCOPED_TRACE(static_cast<int>(mode.mode));
        // The callback adds to one counter in the fixture, so it starts again from zero for each
        // mode.
        angryFaces = 0;
        open(mode.mode, mode.opener);
        EXPECT_EQ(picturesOn(engine.stage, mode.discardPicture), 1);
        EXPECT_EQ(inventory->statPanel->statPanel.isVisible(), mode.statsShown);
        EXPECT_THAT(textsOn(engine.stage), Contains(sells(mode.mode) ? "to sell" : "to discard"));
        // The page must be gone before the next case opens, or its discard slot would be counted
        // along with the new one.
        closeWithReturnIcon();
        EXPECT_EQ(page, mode.afterReturn);
        EXPECT_EQ(angryFaces, mode.angryFaces);
    }
    EXPECT_THAT(console.lines, Contains("modesorceress1Buy"));
}

TEST_F(InventoryPageTest, LeavingTheOffersAfterAPurchaseLeavesTheShopkeeperHappy) {
    startGame();
    open(InventoryMode::sorceressBuy, Page::buy);
    // Set by hand in place of a real purchase; with it the return calls no angry face, where the
    // same mode in the table above gives one.
    inventory->boughtSomething = true;
    closeWithReturnIcon();
    EXPECT_EQ(page, Page::sorceress);
    EXPECT_EQ(angryFaces, 0);
}

TEST_F(InventoryPageTest, AClosingPageTakesNoTouchesAndGoesOnce) {
    give(bag(1), makeItem(EquipmentKind::sword, "dmg +13 "));
    startGame();
    // Taken before the page exists, so that equality at the end shows that closing removed every
    // object the page had added.
    const std::size_t objectsBefore = engine.stage.objectCount();
    open(InventoryMode::blacksmithBuy, Page::buy);
    tap({30, 290});
    engine.advance(100ms);
    // A second tap during the turn must not start another closing, which would count a second
    // angry face, and the drag after it must not equip the sword.
    tap({30, 290});
    drag(bag(1), sword);
    EXPECT_FALSE(held(sword));
    EXPECT_EQ(angryFaces, 1);
    engine.advance(100ms);
    EXPECT_FALSE(inventory);
    EXPECT_EQ(engine.stage.objectCount(), objectsBefore);
    EXPECT_EQ(engine.liveCounts().tweens, 0U);
}

TEST_F(InventoryPageTest, InTownTheCountersLieAboveThePage) {
    // This text is added before the page opens and must still be drawn last, so the page has to go
    // in beneath the town's counters and not simply on top of the stage.
    townHUD.addText("200", {97, 2});
    startGame();
    open();
    EXPECT_EQ(textsOn(engine.stage).back(), "200");
}

TEST_F(InventoryPageTest, TheNewItemOfAPurchaseGetsAnIconThatDrags) {
    startGame();
    open(InventoryMode::blacksmithBuy, Page::buy);
    give(bag(1), makeItem(EquipmentKind::sword, "dmg +13 "));
    // The page is already open when the item arrives, so its icon has to be asked for.
    inventory->addItemIcon(bag(1));
    drag(bag(1), sword);
    EXPECT_TRUE(held(sword));
    EXPECT_EQ(stat(StatCode::dmg), 43);
}

TEST_F(InventoryPageTest, DuringARunTheHudsBarsFollowTheMaxima) {
    give(helm, makeItem(EquipmentKind::helm, "mHP +100"));
    startGame();
    Scope run(&game);
    world.build(run);
    battle.spawnUI(run);
    // 500 of the hero's own and 100 from the helm, which is worn before the stats are first
    // computed.
    ASSERT_EQ(battle.hud->hpText.text(), "600");
    open();
    drag(helm, bag(1));
    EXPECT_EQ(progress.hero.currentHP, 500);
    // The bar is redrawn through the callback in the page's services. Health is cut from 600 to
    // the new maximum of 500, so the bar stays full at scale 1.
    EXPECT_EQ(battle.hud->hpText.text(), "500");
    EXPECT_EQ(battle.hud->hpBar.xScale(), 1);
}

} // namespace
} // namespace isles
