/*
 * Buys, sells and summons through scripted touches, and checks crystals, gold, bag and page after
 * each deal. Every test begins with start(), which writes the save files, selects the sandbox
 * store and enters the town. A purchase then runs from a shop control to the store's question,
 * which an "answer" command settles by button number. Results are read from the running state and
 * often from the save files as well, so a deal that shows on screen but is not stored would fail.
 */
#include "playtest_fixture.h"

#include "ui/premium_offer.h"

namespace isles {
namespace {

// These touches are bare positions on the stage, so each works only while the page it belongs to
// is open. panelOK serves both the summon prompt and the crystal offer.
constexpr const char* intoTown = "tap 240 160";
constexpr const char* shopIcon = "tap 110 150";
constexpr const char* crystalPack1 = "tap 100 200";
constexpr const char* crystalPack2 = "tap 170 200";
constexpr const char* summonIcon = "tap 170 40";
constexpr const char* summonAgain = "tap 190 270";
constexpr const char* panelOK = "tap 310 207";
constexpr const char* crystalPotion = "tap 94 160";

/// A returning player in the windowless game, with the test store.
struct ShopsByTouch : PlaytestFixture {
    // Hides the fixture's own start(), which is called by its qualified name below. The files are
    // written first so that the game finds them when it starts, and the given ones come last so
    // that they can replace the two defaults.
    void start(std::initializer_list<std::pair<const char*, const char*>> files) {
        put("oldPlayer.data", "2");
        put("tutorial.data", "3");
        for (const auto& [key, text] : files)
            put(key, text);
        PlaytestOptions options;
        options.host.store = StoreKind::sandbox;
        PlaytestFixture::start(options);
        play({intoTown, "wait 500"});
    }
    Json state() { return game->run("state"); }
    Json alert() { return scene()["alert"]; }
};

TEST_F(ShopsByTouch, EachAnswerOfTheStoreEndsThePurchaseAndClosesThePage) {
    start({});
    struct Case {
        int button;
        int diamondCount;
        const char* alert;
    };
    // The three cases share one game, so their order matters. Button 1 adds the 10 crystals and
    // brings the count to 65; buttons 2 and 3 must leave it there.
    for (const Case& each : {Case{1, 65, nullptr}, Case{2, 65, nullptr},
                             Case{3, 65, "Transaction failed, type: declined (test store: nothing was charged)"}}) {
        play({shopIcon, "wait 300", crystalPack1});
        ASSERT_TRUE(alert().is_object());
        EXPECT_EQ(alert()["message"], "No money is charged here.\nBuy 10 crystals for $1.99?");
        play({"answer " + std::to_string(each.button), "wait 1000"});
        EXPECT_EQ(state()["diamondCount"], each.diamondCount);
        // Only the failed purchase leaves a message of its own. It has to be answered before the
        // page is checked and the next case begins.
        if (each.alert) {
            EXPECT_EQ(alert()["message"], each.alert);
            play({"answer 1"});
        }
        EXPECT_EQ(count("images/returnIcon.png"), 0U) << "the page has closed";
        EXPECT_EQ(count("65"), 1U) << "the town's crystal counter";
    }
    EXPECT_EQ(saved("diamond.data"), "65");

    play({shopIcon, "wait 300", "tap 380 100"});
    EXPECT_EQ(alert()["message"], "No money is charged here.\nBuy 150000 gold coins for $99.99?");
}

TEST_F(ShopsByTouch, ACrystalPackBoughtFromTheDefeatPaysForTheRevival) {
    start({{"dungeonAvailable1b.data", "1"}, {"diamond.data", "3"}});
    // The hero enters the fight and then does nothing for 90 seconds, long enough to be defeated.
    play({"tap 455 280", "wait 1700", "tap 112 82", "wait 600", "tap 370 170", "wait 3500", "tap 240 190", "wait 3200",
          "tap 240 160", "wait 90000"});
    ASSERT_EQ(game->run("scene")["page"], "gameOver");

    // Too few crystals: the offer, the premium shop, a pack, and the revival the pack pays for.
    play({"tap 310 210", "wait 400"});
    EXPECT_EQ(count("Not enough diamonds. Buy Now?"), 1U);
    play({"tap 310 207", "wait 400", crystalPack1, "wait 100", "answer 1", "wait 1200"});
    // The count goes from 3 to 13 with the pack of 10. The same touch that was refused before now
    // revives the hero, takes 10 and leaves 3.
    EXPECT_EQ(state()["diamondCount"], 13);
    EXPECT_EQ(saved("diamond.data"), "13");
    play({"tap 310 210", "wait 1000"});
    EXPECT_EQ(game->run("scene")["page"], "battle");
    EXPECT_EQ(state()["diamondCount"], 3);
    EXPECT_EQ(state()["currentHP"], 500);
}

TEST_F(ShopsByTouch, EachOfferInTownLeavesItsCallerAsItWasToSpendTheCrystalsBought) {
    struct Case {
        const char* caller;
        const char* crystals;
        /// From the town to the refusal that offers the premium shop.
        std::vector<std::string_view> shortOfCrystals;
        const char* page;
        /// The same control again, paid for by the crystals bought.
        std::vector<std::string_view> again;
        const char* pageAfter;
        int diamondCount;
    };
    // The second pack holds 30 crystals. A first summon costs 30, so 29 is one short, and 29 + 30
    // - 30 leaves 29. Starting with 30, the first summon leaves 0, Again 25 is refused, and 0 + 30
    // - 25 leaves 5. The potion costs 5: 4 is refused, and 4 + 30 - 5 leaves 29.
    const std::vector<Case> cases{
        {"the summon prompt",
         "29",
         {summonIcon, "wait 100", panelOK, "wait 300"},
         "free",
         {summonIcon, "wait 100", panelOK, "wait 300"},
         "summon",
         29},
        {"the summon page's Again 25",
         "30",
         {summonIcon, "wait 100", panelOK, "wait 9500", summonAgain, "wait 300"},
         "summon",
         {summonAgain, "wait 300"},
         "summon",
         5},
        {"the sorceress's crystal price",
         "4",
         {"tap 400 150", "wait 1700", "tap 455 80", "wait 300", crystalPotion},
         "buy",
         {crystalPotion},
         "buy",
         29},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caller);
        // Each case starts its own game with its own crystals, so no balance carries over from the
        // case before.
        start({{"diamond.data", each.crystals}});
        for (const std::string_view command : each.shortOfCrystals)
            play({command});
        EXPECT_EQ(count(PremiumOffer::message), 1U);
        // Accepts the offer, picks the second pack and confirms it in the store. The checks that
        // follow expect the caller's page again, not the town in every case.
        play({panelOK, "wait 300", crystalPack2, "wait 100", "answer 1", "wait 1200"});
        EXPECT_EQ(count("images/rateBtn.png"), 0U) << "the premium shop has closed";
        EXPECT_EQ(count(PremiumOffer::message), 0U);
        EXPECT_EQ(game->run("scene")["page"], each.page);

        // Only the last control is used again where the caller is still open. The summon prompt
        // has to be opened anew from the town.
        for (const std::string_view command : each.again)
            play({command});
        EXPECT_EQ(count(PremiumOffer::message), 0U) << "paid for, with no second offer";
        EXPECT_EQ(game->run("scene")["page"], each.pageAfter);
        EXPECT_EQ(state()["diamondCount"], each.diamondCount);
        EXPECT_EQ(saved("diamond.data"), std::to_string(each.diamondCount));
    }
}

TEST_F(ShopsByTouch, EachShopsPlayerStatSellsAnItemAtItsPriceAndGoesBackToTheShop) {
    for (const auto& [shop, icon] : {std::pair{"blacksmith1", "tap 40 160"}, {"sorceress1", "tap 400 150"}}) {
        SCOPED_TRACE(shop);
        start({{"money.data", "200"},
               {"itemSlots1.data", "Sword1"},
               {"itemNames1.data", "A sword"},
               {"itemQualities1.data", "dmg +3  "},
               {"itemRanks1.data", "Common"},
               {"itemTypes1.data", "sword"},
               {"itemAttributes1.data", "1"},
               {"itemLevels1.data", "1"}});
        play({icon, "wait 1700", "tap 455 130", "wait 300"});
        EXPECT_EQ(game->run("scene")["page"], "inventory");

        // The finger stays down, since the price is read from the tooltip of the held item. The
        // same touch is then moved and lifted to drop the item for sale.
        play({"down 1 101 211"});
        int price = 0;
        const Json held = game->run("scene");
        for (const Json& object : held["objects"])
            if (const std::string text = object.value("text", ""); text.starts_with("Selling price: "))
                price = std::stoi(text.substr(15));
        ASSERT_GT(price, 0) << "the tooltip names the price";
        play({"move 1 440 160", "up 1 440 160"});
        ASSERT_TRUE(alert().is_object());
        EXPECT_EQ(alert()["title"], "Sell this item");
        play({"answer 2"});
        EXPECT_EQ(state()["money"], 200 + price);
        EXPECT_EQ(count(std::to_string(200 + price)), 1U) << "the town's gold counter, above the page";
        EXPECT_EQ(saved("money.data"), std::to_string(200 + price));
        EXPECT_EQ(saved("itemSlots1.data"), "empty");

        play({"tap 30 290", "wait 300"});
        // The page's name is the shop's without its final digit, so "blacksmith1" must return to
        // "blacksmith".
        EXPECT_EQ(game->run("scene")["page"], std::string_view(shop).substr(0, std::string_view(shop).size() - 1));
        EXPECT_EQ(count("images/" + std::string(shop) + "npcFaceNormal.png"), 1U) << "a sale leaves the face as it was";
    }
}

TEST_F(ShopsByTouch, TheBlacksmithSellsAChestWhoseItemIsInTheBagAsItsCardOpens) {
    start({{"money.data", "2500"}});
    // The two touches on the chest are 100 ms apart. A chest costs 1000, so 2500 falls to 1500 if
    // only the first one counts.
    play({"tap 40 160", "wait 1600", "tap 455 80", "wait 300", "tap 115 155", "wait 100", "tap 115 155"});
    EXPECT_EQ(state()["money"], 1500) << "the second tap, as the card grows, buys nothing";
    EXPECT_NE(saved("itemSlots1.data"), "empty");
    EXPECT_EQ(count("images/blacksmith1npcFaceHappy.png"), 1U);
    play({"wait 2500"});
    EXPECT_EQ(count("Take"), 1U);
    EXPECT_EQ(count("Leave"), 1U) << "only the scene's own Leave: a bought card has none";
    play({"tap 30 290", "wait 300"});
    EXPECT_EQ(scene()["page"], "buy") << "the page waits for its card";
    EXPECT_EQ(count("Take"), 1U);
    // Taking the item closes the card, and only then can another chest be bought. The first item
    // still fills slot 1, so the second goes to slot 2.
    play({"tap 340 220", "wait 400", "tap 115 155", "wait 3000", "tap 340 220", "wait 400"});
    EXPECT_EQ(state()["money"], 500);
    EXPECT_NE(saved("itemSlots2.data"), "empty");
    EXPECT_EQ(saved("money.data"), "500");
}

} // namespace
} // namespace isles
