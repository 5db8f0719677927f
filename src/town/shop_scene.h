#pragma once

#include "engine/scope.h"
#include "town/offers_panel.h"
#include "town/shopkeeper.h"
#include "town/town_services.h"
#include "ui/music.h"
#include "world/dialogue_box.h"

#include <string_view>

namespace isles {

struct ShopSceneServices {
    TownServices town;
    Music& music;
    DialogueLines& lines;
    OffersServices offers;
};

/// Where the scene lies: the town's scene group, and its counters, which stay above the scene.
struct ShopPlace {
    Node sceneGroup;
    Node townHUD;
};

/// `setupShopPage`: the blacksmith's or the sorceress's scene over the town, with the shopkeeper, whose face answers
/// what the player does, the shop's lines and the buttons Gossip, Buy/Sell, Player Stat and Leave. The opener has
/// set `currentPage` to the shop's; Leave sets it back to "free" as the scene goes.
class ShopScene final : public Screen {
public:
    static constexpr Duration firstLineAfter = 800ms;
    static constexpr Duration fadesIn = 800ms;
    static constexpr Duration goneAfterLeave = 1500ms;
    static constexpr double buttonsX = 455;
    static constexpr std::array<double, 4> buttonY{30, 80, 130, 180};
    static constexpr int gossipLines = 31;

    /// `shop` is "blacksmith1" or "sorceress1".
    ShopScene(Scope& outer, ShopSceneServices services, ShopPlace place, std::string_view shop);

    void getHappy() { shopkeeper->show(Face::happy); }
    void getAngry() { shopkeeper->show(Face::angry); }
    /// `firstLine`: the welcome.
    void firstLine();

    /// "blacksmith" or "sorceress".
    const Page page;
    Node shopPageGroup;
    std::optional<Shopkeeper> shopkeeper;
    Open<DialogueBox> dialogueBox;
    Open<InventoryPage> inventoryPage;
    Open<OffersPanel> offersPanel;

private:
    void buildButtons();
    void addButton(const std::string& picture, const std::string& caption, double y, Callback action);
    void openInventory(InventoryMode mode);
    void leave();

    ShopSceneServices services;
    ShopPlace place;
    const std::string shopId;
    Node buttons;
    bool leaving = false;
};

} // namespace isles
