/*
 * Checks buying in the shops' offers panel: prices, refusals, the chest's rising tiers, closing,
 * and what a failed or interrupted save leaves behind. A test sets the purse, visits a shop, opens
 * the offers and taps a pay button by its position on the stage. Purchases are then read from the
 * profile, the bag, the files and the shopkeeper's face. A chest takes two numbers from the
 * scripted draws, so these must be set before the tap, and its card must be put away before the
 * next purchase.
 */
#include "shop_fixture.h"

#include "ui/yes_no_panel.h"

namespace isles {
namespace {

// Places of the pay buttons on the stage. The chest has its two side by side at y 155; the
// sorceress's goods have a column each, with gold at y 130 and crystals at y 160.
constexpr Point chestGold{115, 155};
constexpr Point chestCrystals{240, 155};
constexpr Point bombGold{270, 130};
constexpr Point bombCrystals{270, 160};
constexpr Point staminaGold{182, 130};
constexpr Point potionGold{94, 130};
constexpr Point potionCrystals{94, 160};
constexpr Point staminaCrystals{182, 160};

struct OffersTest : ShopFixture {
    /// The blacksmith's common chest, bought for gold, whose card then shows.
    void buyAChestForGold() {
        progress.profile.set(Supply::money, 5'000);
        visit("blacksmith1");
        offers();
        // The item's level is drawn first, then the next tier, where a 1 means the common chest
        // again.
        draws = ScriptedRandom({5, 1});
        tap(chestGold);
    }
};

// Each button is tried twice: with one coin or crystal too few, which must change nothing, and
// then with the exact price, which must leave zero. For a chest the good is given as the purse
// itself, as a chest has no count of its own in the profile.
TEST_F(OffersTest, EachGoodIsPaidInEitherCurrencyAndRefusedWhenItIsShort) {
    struct Case {
        const char* shop;
        Point button;
        Supply purse;
        std::int64_t price;
        Supply good;
        const char* refusal;
    };
    const std::vector<Case> cases{
        {"sorceress1", potionGold, Supply::money, 1500, Supply::potion, "You do not have enough gold coins."},
        {"sorceress1", staminaGold, Supply::money, 500, Supply::staminaPotion, "You do not have enough gold coins."},
        {"sorceress1", staminaCrystals, Supply::diamondCount, 2, Supply::staminaPotion,
         "You do not have enough crystals."},
        {"sorceress1", bombGold, Supply::money, 5000, Supply::bomb, "You do not have enough gold coins."},
        {"sorceress1", bombCrystals, Supply::diamondCount, 12, Supply::bomb, "You do not have enough crystals."},
        {"sorceress1", potionCrystals, Supply::diamondCount, 5, Supply::potion, "You do not have enough crystals."},
        {"blacksmith1", chestGold, Supply::money, 1000, Supply::money, "You do not have enough gold coins."},
        {"blacksmith1", chestCrystals, Supply::diamondCount, 10, Supply::diamondCount,
         "You do not have enough crystals."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.shop << " at " << each.button.x << "," << each.button.y);
        const bool crystals = each.purse == Supply::diamondCount;
        // This count runs on through all the cases, so only its growth is compared.
        const int offersBefore = premium.opened;
        progress.profile.set(each.purse, each.price - 1);
        visit(each.shop);
        offers();
        const std::int64_t goods = progress.profile.count(each.good);
        tap(each.button);
        EXPECT_EQ(toastText(), each.refusal);
        EXPECT_EQ(progress.profile.count(each.purse), each.price - 1);
        EXPECT_EQ(progress.profile.count(each.good), goods);
        EXPECT_TRUE(chests.opened.empty());
        EXPECT_EQ(face(), Face::normal);
        if (crystals) {
            // The offer of the premium shop comes with the refusal.
            tap({310, 207});
            EXPECT_EQ(premium.opened, offersBefore + 1);
            // The question has to fade out before the button below it is tapped again.
            engine.advance(YesNoPanel::fadeOut);
        }

        progress.profile.set(each.purse, each.price);
        draws = ScriptedRandom({5, 1});
        tap(each.button);
        // Puts the chest's card away, as a card that is showing would hold up the next taps.
        chests.showing = false;
        EXPECT_EQ(progress.profile.count(each.purse), 0);
        EXPECT_EQ(files.text(crystals ? "diamond.data" : "money.data"), "0");
        if (each.good != each.purse) {
            EXPECT_EQ(progress.profile.count(each.good), goods + 1);
            // The panel's counts start at the potion, so the place is the distance from it in
            // Supply: 0 for the potion itself. Changing the order of those values moves the places
            // too.
            const auto place = static_cast<std::size_t>(each.good) - static_cast<std::size_t>(Supply::potion);
            EXPECT_EQ(scene_->offersPanel->counts.at(place).text(), std::to_string(goods + 1));
        } else {
            EXPECT_EQ(chests.opened.size(), 1U);
            EXPECT_TRUE(held(bag(1)));
            EXPECT_TRUE(scene_->inventoryPage->itemIcon(bag(1)));
        }
        EXPECT_EQ(played().back(), SoundBank::buySound);
        EXPECT_EQ(face(), Face::happy);
        EXPECT_TRUE(scene_->inventoryPage->boughtSomething);

        scene_.close();
        // The next chest must find the first slot free and no opened chest in the list, or the
        // checks for bag(1) and for exactly one chest would fail.
        progress.items.removeItem(bag(1));
        chests.opened.clear();
    }
}

TEST_F(OffersTest, AFullBagRefusesAChestBeforeAnyPrice) {
    fillBag();
    // With no gold either reason would fit, so the message shows that the bag is looked at before
    // the price. The 55 crystals would pay for a chest, and they stay untouched.
    progress.profile.set(Supply::money, 0);
    visit("blacksmith1");
    offers();
    tap(chestGold);
    EXPECT_EQ(toastText(), OffersPanel::fullBag);
    tap(chestCrystals);
    EXPECT_EQ(toastText(), OffersPanel::fullBag);
    EXPECT_EQ(progress.profile.diamondCount(), 55);
    EXPECT_EQ(premium.opened, 0);
    EXPECT_TRUE(chests.opened.empty());
}

TEST_F(OffersTest, AnItemSoldOnTheSellSlotMakesRoomInAFullBagForTheNextChest) {
    fillBag();
    progress.profile.set(Supply::money, 0);
    visit("blacksmith1");
    offers();
    tap(chestCrystals);
    ASSERT_EQ(toastText(), OffersPanel::fullBag);

    // Read before the sale, while the slot still holds the item.
    const std::int64_t price = progress.items.itemValues(bag(7));
    drag(bag(7), discardSlotCentre);
    ASSERT_TRUE(engine.dialogs.alert());
    EXPECT_EQ(engine.dialogs.alert()->title, "Sell this item");
    // This answer confirms the sale; until then the item is only asked about.
    engine.dialogs.answer(2);
    EXPECT_FALSE(held(bag(7)));
    EXPECT_EQ(progress.profile.money(), price);
    EXPECT_EQ(face(), Face::normal) << "a sale is no purchase";

    draws = ScriptedRandom({5, 1});
    tap(chestCrystals);
    // 55 less the price of 10.
    EXPECT_EQ(progress.profile.diamondCount(), 45);
    ASSERT_EQ(chests.opened.size(), 1U);
    ASSERT_TRUE(held(bag(7)));
    EXPECT_EQ(held(bag(7))->type, EquipmentKind::sword) << "the chest's item fills the freed slot";
    EXPECT_EQ(scene_->inventoryPage->itemIcon(bag(7)).position(), slotCentre(bag(7)));
    EXPECT_EQ(face(), Face::happy);
}

TEST_F(OffersTest, TheChestTierClimbsOnATwoAndFallsBackOnAOne) {
    progress.profile.set(Supply::money, 10'000);
    visit("blacksmith1");
    OffersPanel& panel = offers();
    // Each chest draws its item level (5 to 20 above the hero's) and then the next tier.
    draws = ScriptedRandom({5, 2, 20, 2, 9, 2, 9, 1, 9, 2});
    std::vector<LootMode> tiers;
    for (int chest = 0; chest < 5; ++chest) {
        tiers.push_back(panel.chestTier);
        tap(chestGold);
        // Without this the second tap would buy nothing and the draws would fall out of step.
        chests.showing = false;
    }
    EXPECT_EQ(tiers, (std::vector{LootMode::draw, LootMode::boss, LootMode::ultra, LootMode::ultra, LootMode::draw}));
    EXPECT_EQ(chests.opened.front().first, 5);
    EXPECT_EQ(chests.opened.at(1).first, 20);
    EXPECT_EQ(panel.indicator.x(), panel.chests.at(1).x());
    EXPECT_EQ(panel.chests.at(1).alpha(), 1);
    EXPECT_EQ(panel.chests.at(2).alpha(), 0.5);
    EXPECT_EQ(progress.profile.money(), 5'000);

    leaveOffers();
    EXPECT_EQ(offers().chestTier, LootMode::draw) << "a new opening starts at the common chest";
}

TEST_F(OffersTest, ASecondTapWhileTheBoughtCardShowsBuysNothing) {
    buyAChestForGold();
    tap(chestGold);
    tap(chestCrystals);
    EXPECT_EQ(chests.opened.size(), 1U);
    // One chest at 1,000 out of 5,000; the later taps took neither gold nor crystals.
    EXPECT_EQ(progress.profile.money(), 4'000);
    EXPECT_EQ(progress.profile.diamondCount(), 55);
    EXPECT_FALSE(held(bag(2)));
}

TEST_F(OffersTest, ThePageWaitsForTheBoughtChestsCard) {
    buyAChestForGold();
    ASSERT_TRUE(chests.showing);
    // Leaving is refused while the card shows, and the same call works once it is put away.
    leaveOffers();
    EXPECT_EQ(page, Page::buy);
    EXPECT_TRUE(scene_->inventoryPage);
    chests.showing = false;
    leaveOffers();
    EXPECT_EQ(page, Page::blacksmith);
    EXPECT_FALSE(scene_->inventoryPage);
    EXPECT_EQ(face(), Face::happy);
}

TEST_F(OffersTest, NoButtonSellsOnceThePageHasBegunToClose) {
    // Buttons near the middle, which the folding page has not yet drawn away from under the finger.
    for (const auto& [shop, button] : {std::pair{"sorceress1", bombGold}, std::pair{"blacksmith1", chestGold}}) {
        SCOPED_TRACE(shop);
        // Enough for the chest and exactly the price of the bomb, so a refusal cannot come from
        // the purse.
        progress.profile.set(Supply::money, 5'000);
        const std::int64_t bombs = progress.profile.bomb();
        visit(shop);
        offers();
        tap({30, 290});
        // Part of the turn only: the page value has changed, but the page is still folding.
        engine.advance(50ms);
        ASSERT_NE(page, Page::buy) << "the page value is back at the shop's";
        draws = ScriptedRandom({5, 1});
        tap(button);
        EXPECT_EQ(progress.profile.money(), 5'000);
        EXPECT_EQ(progress.profile.bomb(), bombs);
        EXPECT_TRUE(chests.opened.empty());
        EXPECT_THAT(played(), testing::Not(testing::Contains(SoundBank::buySound)));
        EXPECT_EQ(face(), Face::angry) << "leaving without a purchase";
        scene_.close();
    }
}

TEST_F(OffersTest, ThePanelPaysFromTheBalancesInMemory) {
    // A write that failed leaves the file behind the game's own count.
    files.failFrom(1);
    visit("sorceress1");
    offers();
    tap(potionCrystals);
    EXPECT_EQ(progress.profile.diamondCount(), 50);
    // Moves the failure far out of reach, so later writes succeed, and then puts a larger balance
    // in the file for the panel to ignore.
    files.failFrom(1'000'000);
    files.put("diamond.data", "999");
    leaveOffers();
    offers();
    // 50 crystals pay for ten potions and the eleventh tap is refused. With the one bought before,
    // that makes 11 on top of the 6 at the start.
    for (int potion = 0; potion < 11; ++potion)
        tap(potionCrystals);
    EXPECT_EQ(progress.profile.diamondCount(), 0) << "no crystals come back from the file";
    EXPECT_EQ(progress.profile.potion(), 6 + 11);
    EXPECT_EQ(toastText(), "You do not have enough crystals.");
}

TEST_F(OffersTest, APaymentIsSavedAsOneChangeWithWhatItBuys) {
    for (const bool chest : {false, true}) {
        // Crashes at the first file operation, then the second and so on, until a purchase gets
        // through without a crash and ends the loop. Everything is built anew for each n, so the
        // balances start from 55 crystals and 6 potions again.
        for (int n = 1;; ++n) {
            MemoryFiles disk;
            Progress before(disk, console);
            FakeChests loot(before);
            Scope shop(&game);
            ScriptedRandom rolls({5, 1});
            const Open<InventoryPage> opened = shop.open<InventoryPage>(
                services(before),
                InventoryOpening{
                    chest ? InventoryMode::blacksmithBuy : InventoryMode::sorceressBuy, scene, townHUD, {}});
            const auto panel = shop.open<OffersPanel>(
                OffersServices{before.profile, before.items, before.store, sounds, toast, rolls, offer, loot}, opened,
                Callback{});
            engine.advance(InventoryPage::turnTime);
            // Armed after the page is open, just before the tap that buys.
            disk.crashAt(n);
            try {
                tap(chest ? chestCrystals : potionCrystals);
            } catch (const MemoryFiles::Crash&) {
                MemoryFiles again = disk.restarted({.namesKept = false});
                // Loaded from what the crash left in the files; the old progress may already hold
                // a purchase in memory that was not saved.
                Progress after(again, console);
                const bool paid = after.profile.diamondCount() < 55;
                const bool got = chest ? after.items.item(bag(1)).has_value() : after.profile.potion() == 7;
                // Both or neither: crystals gone without the good, or the good without payment,
                // would mean that the two were saved apart.
                EXPECT_EQ(paid, got) << (chest ? "chest" : "potion") << ", crash at operation " << n;
                continue;
            }
            EXPECT_EQ(before.profile.diamondCount(), chest ? 45 : 50);
            break;
        }
    }
}

} // namespace
} // namespace isles
