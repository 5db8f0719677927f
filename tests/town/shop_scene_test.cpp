/*
 * Plays visits to the two shops on the engine's clock, checking the shopkeeper's lines and face,
 * the music and the shared page value. That value decides which screen answers touches: the shop's
 * buttons work while it names the shop, and it goes back to free once the farewell is over.
 */
#include "shop_fixture.h"

namespace isles {
namespace {

using ShopSceneTest = ShopFixture;

TEST_F(ShopSceneTest, EachShopComesInOnItsTimesAndWelcomes) {
    struct Case {
        const char* shop;
        const char* backdrop;
        const char* music;
    };
    for (const Case& each : {Case{"blacksmith1", "images/blacksmith1.png", "sounds/blacksmith1.ogg"},
                             Case{"sorceress1", "images/bg3.png", "sounds/blacksmith1.ogg"}}) {
        // visit() would run to 1600 ms in one step, so the scene is opened by hand to look in at
        // 799, 999 and 2199 ms.
        page = Page::blacksmith;
        scene_ = game.open<ShopScene>(ShopSceneServices{services(progress), music, lines,
                                                        OffersServices{progress.profile, progress.items, progress.store,
                                                                       sounds, toast, draws, offer, chests}},
                                      ShopPlace{scene, townHUD}, each.shop);
        engine.advance(799ms);
        EXPECT_EQ(line(), "") << each.shop;
        engine.advance(200ms);
        EXPECT_FALSE(line().empty()) << "the welcome types from 800 ms";
        engine.advance(1200ms);
        EXPECT_EQ(line(), lines.find(std::string(each.shop) + "Welcome"));
        EXPECT_EQ(music.track(), each.music) << "the sorceress keeps the blacksmith's tune";
        const auto drawn = engine.stage.drawList();
        EXPECT_TRUE(std::ranges::any_of(
            drawn, [&](const DrawItem& item) { return item.object->content == each.backdrop && item.alpha == 1; }));
        EXPECT_TRUE(std::ranges::any_of(drawn, [](const DrawItem& item) {
            return item.object->content == "Leave" && item.alpha == 1;
        })) << "the buttons are fully shown at 1600 ms";
        scene_.close();
    }
}

// Leaving the offers without buying turns the face angry; a purchase turns it happy even after
// that, and closing the inventory changes neither face nor line. The mood belongs to the scene, so
// a new visit starts at normal.
TEST_F(ShopSceneTest, TheFaceTurnsAngryOrHappyForTheRestOfTheVisit) {
    visit("sorceress1");
    EXPECT_EQ(face(), Face::normal);
    offers();
    leaveOffers();
    EXPECT_EQ(face(), Face::angry);
    EXPECT_EQ(page, Page::sorceress);

    offers();
    tap({94, 160});
    leaveOffers();
    EXPECT_EQ(face(), Face::happy) << "a purchase keeps the shopkeeper from anger";

    const std::string welcome = line();
    tap(playerStatAt);
    EXPECT_EQ(page, Page::inventory);
    engine.advance(InventoryPage::turnTime);
    closeWithReturnIcon();
    EXPECT_EQ(page, Page::sorceress);
    EXPECT_EQ(face(), Face::happy);
    EXPECT_EQ(line(), welcome);

    scene_.close();
    visit("sorceress1");
    EXPECT_EQ(face(), Face::normal);
}

TEST_F(ShopSceneTest, GossipDrawsALineAtEveryPressWhileTheShopHasTheTouches) {
    visit("blacksmith1");
    // Two presses use the two sevens. The 31 would be drawn only if the third press, made while
    // page is buy, were heard.
    draws = ScriptedRandom({7, 7, 31});
    tap(gossipAt);
    engine.advance(1s);
    EXPECT_EQ(line(), lines.find("gossip7"));
    tap(gossipAt);
    engine.advance(1ms);
    EXPECT_NE(line(), lines.find("gossip7")) << "the same line types again from the start";
    engine.advance(1s);
    EXPECT_EQ(line(), lines.find("gossip7"));
    page = Page::buy;
    tap(gossipAt);
    EXPECT_EQ(draws.asked.size(), 2U) << "inert while another page has the touches";
}

TEST_F(ShopSceneTest, LeaveSaysGoodbyeSilencesTheButtonsAndFreesTheTownAfterwards) {
    visit("blacksmith1");
    tap(leaveAt);
    engine.advance(1s);
    // With nothing bought, the farewell is the angry one. It is fully typed by 1000 ms, but the
    // scene is gone only by 1500 ms, and until then page keeps the shop's value.
    EXPECT_EQ(line(), lines.find("blacksmith1ByeAngry"));
    tap(buySellAt);
    tap(gossipAt);
    EXPECT_FALSE(scene_->inventoryPage);
    EXPECT_EQ(page, Page::blacksmith) << "the town's icons stay inert while the farewell types";
    engine.advance(500ms);
    EXPECT_FALSE(scene_);
    EXPECT_EQ(page, Page::free);
    EXPECT_EQ(music.track(), "sounds/blacksmith1.ogg") << "the blacksmith's tune plays on in the town";
}

} // namespace
} // namespace isles
