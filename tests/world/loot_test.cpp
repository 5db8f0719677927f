/*
 * Follows a chest's contents through a live run: gold and health fly to their counters, while an
 * item opens a card that waits for Take or Leave. The fixture starts a run in dungeon 5,
 * openChest() scripts the draws and opens the chest, and the tests then advance the clock to see
 * when money, bag, card and next arrow change. Most of them first tap the starting arrow away, so
 * that a later arrow can be put down to the chest.
 */
#include "catalogue/item_catalogue.h"
#include "world/run_fixture.h"

namespace isles {
namespace {

constexpr DungeonCode fifthDungeon{5, Tier::a};

struct LootTest : RunFixture {
    LootTest() { startRun(fifthDungeon); }

    // The draws must be told before the chest is generated. They are asked for as outcome, then
    // for gold or health the percentage, and for an item the family, level offset and rarity. {10,
    // 1, 0, 1} is thus an item, a sword, level 5 + 0 and common, which gives Sword5.
    void openChest(std::initializer_list<int> draws, LootMode mode = LootMode::normal) {
        random.tell(draws);
        travel.generateRandomItem(fifthDungeon, mode);
    }
    /// An ordinary chest's Common sword of row 1.
    void openItemChest() { openChest({10, 1, 0, 1}); }
    // Fills the slots by number, so a test can free a chosen one and know that it is the first
    // empty slot.
    void fillBag() {
        const Item stone{.imageKey = "Ring1", .name = "Stone", .qualities = {StatField::parse("cr% +1  ").value()}};
        for (int slot = 1; slot <= bagSlotCount; ++slot)
            progress.items.addItem(ItemSlotKey::bag(slot), stone);
    }
    int arrows() const { return imagesShown("images/frontArrow.png"); }
};

TEST_F(LootTest, GoldFliesToTheRunsPurseAndTheNextArrowComesAtOnce) {
    tap(arrowAt);
    engine.advance(600ms);
    ASSERT_EQ(arrows(), 0);
    modifiers.setMoneyMultiplier(2);
    openChest({1, 150});
    // The share is cut to 22 and then doubled by the multiplier. The purse holds the gold at once;
    // its text follows when the flight ends at 400ms, and the arrow 100ms later.
    EXPECT_EQ(run().battleMoney, 44);
    EXPECT_EQ(timesPlayed(SoundBank::coinpickupSound), 1);
    EXPECT_TRUE(shows("+44"));
    engine.advance(399ms);
    EXPECT_EQ(run().battleMoneyText.text(), "0");
    engine.advance(1ms);
    EXPECT_EQ(run().battleMoneyText.text(), "44");
    EXPECT_FALSE(shows("+44"));
    engine.advance(100ms);
    EXPECT_EQ(arrows(), 1);
}

TEST_F(LootTest, HealthMayPassTheMaximumOnlyWhileItFlies) {
    const double maximum = progress.hero.playerStat[StatCode::mHP];
    openChest({3, 120});
    // The gain of 144 is added in full at once and cut back to the maximum when the flight ends.
    EXPECT_EQ(progress.hero.currentHP, maximum + 144);
    EXPECT_TRUE(shows("HP +144"));
    EXPECT_EQ(timesPlayed(SoundBank::coinpickupSound), 0);
    engine.advance(400ms);
    EXPECT_EQ(progress.hero.currentHP, maximum);
    EXPECT_FALSE(shows("HP +144"));
    EXPECT_EQ(battle.hud->hpText.text(), std::to_string(static_cast<int>(maximum)));
}

TEST_F(LootTest, TakeStoresTheItemInTheFirstEmptySlotAndBringsOneArrow) {
    progress.items.addItem(ItemSlotKey::bag(1), {.imageKey = "Helm1", .name = "Cap"});
    tap(arrowAt);
    engine.advance(600ms);
    openItemChest();
    ASSERT_TRUE(run().lootCard);
    EXPECT_FALSE(run().lootCard->leaveButton.alpha() > 0);
    engine.advance(2500ms);
    EXPECT_TRUE(shows("Common sword"));
    EXPECT_TRUE(shows("Required Lv: " + std::to_string(catalogueItem(EquipmentKind::sword, 5)->level)));
    // The first tap settles the card. The second Take must not fill slot 3, and Leave must not
    // take the item back out.
    tap(takeAt);
    tap(takeAt);
    tap(leaveAt);
    EXPECT_EQ(progress.items.item(ItemSlotKey::bag(2))->imageKey, "Sword5");
    EXPECT_FALSE(progress.items.item(ItemSlotKey::bag(3)));
    EXPECT_EQ(files.text("itemSlots2.data"), "Sword5");
    // The roll tells its level, and the card's one answer the page it was given in.
    EXPECT_THAT(console.lines, testing::ElementsAre("dungeonLevel 5", "currentPage free"));
    engine.advance(300ms);
    EXPECT_FALSE(run().lootCard);
    engine.advance(500ms);
    EXPECT_EQ(arrows(), 1);
}

TEST_F(LootTest, AFullBagKeepsTheCardOpenUntilItIsLeft) {
    fillBag();
    tap(arrowAt);
    engine.advance(600ms);
    openItemChest();
    engine.advance(2500ms);
    tap(takeAt);
    EXPECT_EQ(timesPlayed(SoundBank::itempickupSound), 1);
    EXPECT_THAT(neighbours.messages, testing::ElementsAre("Inventory is full, drop an item here or leave"));
    // Take on a full bag doesn't settle the card, so it stays and no arrow comes, however long the
    // wait.
    engine.advance(1000ms);
    ASSERT_TRUE(run().lootCard);
    EXPECT_EQ(arrows(), 0);

    // Player Stat stays open to the player beside the card.
    tap(playerStatAt);
    EXPECT_EQ(currentPage, Page::inventory);
    // Slot 7 becomes the one free place, so the second Take has to land there.
    progress.items.removeItem(ItemSlotKey::bag(7));
    tap(InventoryPage::closeAt);
    EXPECT_EQ(currentPage, Page::free);
    tap(takeAt);
    EXPECT_EQ(progress.items.item(ItemSlotKey::bag(7))->imageKey, "Sword5");
    engine.advance(800ms);
    EXPECT_EQ(arrows(), 1);
}

TEST_F(LootTest, LeaveDropsTheItem) {
    tap(arrowAt);
    engine.advance(600ms);
    openItemChest();
    engine.advance(2500ms);
    tap(leaveAt);
    // Leave has already settled the card, so this Take must store nothing.
    tap(takeAt);
    engine.advance(800ms);
    EXPECT_FALSE(run().lootCard);
    EXPECT_EQ(progress.items.findEmptySlot(), ItemSlotKey::bag(1));
    EXPECT_EQ(arrows(), 1);
}

TEST_F(LootTest, AnArrowThatComesWhileTheInventoryIsOpenLiesBeneathIt) {
    tap(arrowAt);
    engine.advance(600ms);
    openItemChest();
    engine.advance(2500ms);
    tap(playerStatAt);
    ASSERT_TRUE(neighbours.page);
    tap(takeAt);
    engine.advance(800ms);
    // The hit list runs from the top down, so the page standing before the arrow group means that
    // it covers it. The walk after closing the page shows that the arrow was indeed there.
    const std::vector<Node> under = engine.stage.hitTest(arrowAt);
    const auto page = std::ranges::find(under, neighbours.page->group);
    ASSERT_NE(page, under.end());
    EXPECT_LT(page, std::ranges::find(under, run().arrowGroup));
    tap(InventoryPage::closeAt);
    tap(arrowAt);
    EXPECT_GT(run().travelProgress, 1);
}

TEST_F(LootTest, ABoughtChestIsInTheBagAsItsCardOpensAndItsCardBringsNoArrow) {
    Scope shop(&game);
    currentPage = Page::buy;
    random.tell({7, 1, 0, 6});
    travel.openBoughtChest(shop, 12, LootMode::draw, {});
    ASSERT_TRUE(travel.boughtCard);
    EXPECT_THAT(console.lines, testing::ElementsAre("dungeonLevel 12"));
    // The item is stored as the card opens, before any tap. That is why the card has no Leave
    // button, and why the later Take closes it without putting a second sword in slot 2.
    EXPECT_EQ(progress.items.item(ItemSlotKey::bag(1))->imageKey, "Sword12");
    EXPECT_EQ(timesPlayed(SoundBank::itempickupSound), 1);
    EXPECT_FALSE(travel.boughtCard->leaveButton);

    // The inventory page, opened from the shop, closes beside the card: the card was settled as bought.
    currentPage = Page::free;
    engine.advance(2500ms);
    tap(takeAt);
    engine.advance(300ms);
    EXPECT_FALSE(travel.boughtCard);
    EXPECT_FALSE(progress.items.item(ItemSlotKey::bag(2)));
    engine.advance(600ms);
    EXPECT_EQ(arrows(), 1) << "only the run's own arrow";
}

} // namespace
} // namespace isles
