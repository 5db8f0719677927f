#pragma once

#include "catalogue/scripted_random.h"
#include "inventory_fixture.h"
#include "town/shop_scene.h"

namespace isles {

/// Chests whose item is a plain sword, saved with its payment, and whose card stays up until the test closes it.
struct FakeChests final : ChestLoot {
    explicit FakeChests(Progress& saved) : progress(saved) {}

    void openBoughtChest(Scope& /*shop*/, int itemLevel, LootMode mode, SaveBatch payment) override {
        opened.emplace_back(itemLevel, mode);
        if (const auto slot = progress.items.findEmptySlot())
            progress.items.addItem(*slot, makeItem(EquipmentKind::sword, "dmg +3  "), payment);
        progress.store.save(payment);
        showing = true;
    }
    bool boughtCardShowing() const override { return showing; }

    Progress& progress;
    std::vector<std::pair<int, LootMode>> opened;
    bool showing = false;
};

/// A premium shop that closes as soon as it opens.
struct CountingShop final : PremiumShop {
    void setupIapPage(Callback closed) override {
        ++opened;
        if (closed)
            closed();
    }
    int opened = 0;
};

inline constexpr Point gossipAt{ShopScene::buttonsX, ShopScene::buttonY[0]};
inline constexpr Point buySellAt{ShopScene::buttonsX, ShopScene::buttonY[1]};
inline constexpr Point playerStatAt{ShopScene::buttonsX, ShopScene::buttonY[2]};
inline constexpr Point leaveAt{ShopScene::buttonsX, ShopScene::buttonY[3]};

/// A town with the saves in memory, over which a shop's scene opens as its icon opens it.
struct ShopFixture : InventoryFixture {
    ShopScene& visit(std::string_view shop) {
        page = shop.starts_with("bla") ? Page::blacksmith : Page::sorceress;
        scene_ = game.open<ShopScene>(ShopSceneServices{services(progress), music, lines,
                                                        OffersServices{progress.profile, progress.items, progress.store,
                                                                       sounds, toast, draws, offer, chests}},
                                      ShopPlace{scene, townHUD}, shop);
        engine.advance(1600ms);
        return *scene_;
    }
    /// Buy/Sell, and the page turned open.
    OffersPanel& offers() {
        tap(buySellAt);
        engine.advance(InventoryPage::turnTime);
        return *scene_->offersPanel;
    }
    void leaveOffers() { closeWithReturnIcon(); }
    Face face() const { return scene_->shopkeeper->face(); }
    std::string line() const { return scene_->dialogueBox->lineText().text(); }
    void fillBag() {
        for (int slot = 1; slot <= bagSlotCount; ++slot)
            give(bag(slot), makeItem(EquipmentKind::helm, "def +1  "));
    }

    DialogueLines lines;
    ScriptedRandom draws;
    FakeChests chests{progress};
    CountingShop premium;
    PremiumOffer offer{game, sounds, premium};
    Open<ShopScene> scene_;
};

} // namespace isles
