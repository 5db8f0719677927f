/*
 * Builds one of two shops into the inventory page's panel and carries out its sales. A buy button
 * leads to `buyChest` or `buyGood`, which start a `SaveBatch`, let `pay` take the price into it,
 * and have the goods saved in that same batch. A refusal returns before the purse is touched.
 * After each chest the tier moves on, and the dimmed pictures and the indicator follow it.
 */
#include "town/offers_panel.h"

#include "ui/pressable_button.h"

namespace isles {
namespace {

// The shops' dark green, through which the page beneath still shows a little.
constexpr Colour panelColour{0, 100, 50};
constexpr double panelAlpha = 0.78;
constexpr double dimmedChest = 0.5;
constexpr Size goodSize{60, 60};
constexpr Size indicatorSize{75, 75};
constexpr Size markSize{14, 14};

constexpr Point blacksmithCorner{60, 40};
constexpr Size blacksmithSize{235, 150};
constexpr std::array<const char*, 3> chestPictures{"images/commonChest.png", "images/uncommonChest.png",
                                                   "images/rareChest.png"};
constexpr std::array<double, 3> chestX{110, 177.5, 245};
constexpr double chestY = 85;
constexpr Size chestButtonSize{90, 20};
constexpr Point chestGoldAt{115, 155};
constexpr Point chestCrystalAt{240, 155};
constexpr Point orAt{177.5, 155};

constexpr Point sorceressCorner{50, 40};
constexpr Size sorceressSize{265, 150};
constexpr std::array<double, 3> goodX{94, 182, 270};
constexpr double goodY = 75;
constexpr Size goodButtonSize{80, 20};
constexpr double goldButtonY = 130;
constexpr double crystalButtonY = 160;
constexpr Point countOffset{27, -25};

} // namespace

OffersPanel::OffersPanel(Scope& outer, OffersServices given, Open<InventoryPage> opened, Callback happy)
    : Screen(outer), services(given), page(std::move(opened)), getHappy(std::move(happy)) {
    panel = page->buyPanelGroup;
    // The mode is read once, here: anything but `blacksmithBuy` gets the sorceress's goods.
    if (page->mode == InventoryMode::blacksmithBuy)
        buildBlacksmith();
    else
        buildSorceress();
}

void OffersPanel::buildBlacksmith() {
    panel.addRect(blacksmithSize, blacksmithCorner, panelColour).setAnchor(anchor::topLeft).setAlpha(panelAlpha);
    for (std::size_t place = 0; place < chests.size(); ++place)
        chests.at(place) = panel.addImage(chestPictures.at(place), goodSize, {chestX.at(place), chestY});
    indicator = panel.addImage("images/indicator.png", indicatorSize, {chestX.front(), chestY});
    // Needs the chest pictures and the indicator made above, and marks the starting tier before
    // anything is bought.
    showTier();
    addBuyButton(chestGoldAt, chestButtonSize, Currency::gold, chestPrice.gold, 10,
                 [this] { buyChest(Currency::gold); });
    panel.addText("OR", orAt, {.size = 18});
    addBuyButton(chestCrystalAt, chestButtonSize, Currency::crystals, chestPrice.crystals, 14,
                 [this] { buyChest(Currency::crystals); });
}

void OffersPanel::buildSorceress() {
    panel.addRect(sorceressSize, sorceressCorner, panelColour).setAnchor(anchor::topLeft).setAlpha(panelAlpha);
    for (std::size_t place = 0; place < sorceressGoods.size(); ++place) {
        const Good& good = sorceressGoods.at(place);
        const Point at{goodX.at(place), goodY};
        panel.addImage(good.picture, goodSize, at);
        // The node is kept so that `buyGood` can rewrite the number after a sale.
        counts.at(place) = panel.addText(std::to_string(services.profile.count(good.supply)),
                                         {at.x + countOffset.x, at.y + countOffset.y}, {.size = 8});
        // `place` is captured by value, since the loop's variable is gone by the time of a tap.
        addBuyButton({at.x, goldButtonY}, goodButtonSize, Currency::gold, good.price.gold, 10,
                     [this, place] { buyGood(place, Currency::gold); });
        addBuyButton({at.x, crystalButtonY}, goodButtonSize, Currency::crystals, good.price.crystals, 14,
                     [this, place] { buyGood(place, Currency::crystals); });
    }
}

void OffersPanel::addBuyButton(Point at, Size size, Currency currency, std::int64_t price, double textSize,
                               Callback buy) {
    // The picture, the mark and the price share one group, and the press is heard on the group, so
    // they act as one button.
    const Node button = panel.addGroup();
    button.addImage("images/buyButton.png", size, at);
    const char* mark = currency == Currency::gold ? "images/goldCoin.png" : "images/diamond.png";
    // The mark's centre lies 12 points in from the left edge: a button 80 wide at x = 94 puts it
    // at 94 - 40 + 12 = 66. The price is moved 7 points right to make room for it.
    button.addImage(mark, markSize, {at.x - size.width / 2 + 12, at.y});
    button.addText(std::to_string(price), {at.x + 7, at.y}, {.size = textSize});
    // It acts whatever `currentPage` holds, but not once the page has begun to close.
    makePressable(scope, button, std::move(buy), {.gate = [this](TouchPhase) { return page && page->takesTouches(); }});
}

// On true the purse in memory is already lower, so the caller must get `change` saved; on false
// neither the purse nor `change` has been altered.
bool OffersPanel::pay(Currency currency, std::int64_t price, SaveBatch& change) {
    Profile& profile = services.profile;
    // A balance equal to the price is enough: 1500 gold buys a potion and leaves 0.
    if (profile.count(purse(currency)) < price) {
        services.toast.itemMenuMessage(shortOf(currency));
        if (currency == Currency::crystals)
            services.offer.askForIAP();
        return false;
    }
    profile.add(purse(currency), -price, change);
    return true;
}

void OffersPanel::bought() {
    services.sounds.play(SoundBank::buySound);
    // The callback may be empty, and the page is tested before its flag is set.
    if (getHappy)
        getHappy();
    if (page)
        page->boughtSomething = true;
}

void OffersPanel::buyGood(std::size_t place, Currency currency) {
    const Good& good = sorceressGoods.at(place);
    SaveBatch change;
    if (!pay(currency, good.price.in(currency), change))
        return;
    services.profile.add(good.supply, 1, change);
    // The price and the good are in one batch, so neither is written without the other.
    services.saves.save(change);
    counts.at(place).setText(std::to_string(services.profile.count(good.supply)));
    bought();
}

void OffersPanel::buyChest(Currency currency) {
    // A second tap while the card still grows, before it covers the buttons, buys nothing.
    if (services.chests.boughtCardShowing())
        return;
    // Looked up before paying, so that a full bag costs nothing.
    const auto slot = services.items.findEmptySlot();
    if (!slot) {
        services.toast.itemMenuMessage(fullBag);
        return;
    }
    SaveBatch change;
    if (!pay(currency, chestPrice.in(currency), change))
        return;
    bought();
    // A roll of 5 for a hero of level 10 gives an item of level 15, so the item's level is above
    // the hero's.
    const int itemLevel = services.random.between(5, 20) + services.profile.playerLevel();
    // The batch is handed over unsaved, for the payment to be saved together with the item. The
    // tier goes in before it advances, so the chest opened is the one the indicator marked.
    services.chests.openBoughtChest(scope, itemLevel, chestTier, std::move(change));
    // Uses the slot found before the chest was opened: the item fills it by now, and a new search
    // would give another.
    if (page)
        page->addItemIcon(*slot);
    chestTier = nextChestTier(chestTier, services.random.between(1, 2));
    showTier();
}

void OffersPanel::showTier() {
    const int chosen = chestPlace(chestTier);
    // Starts at 1 because the first chest is never dimmed. With `chosen` 1, the second chest is at
    // full alpha, the third at 0.5, and the indicator at x = 177.5.
    for (std::size_t place = 1; place < chests.size(); ++place)
        chests.at(place).setAlpha(static_cast<int>(place) <= chosen ? 1 : dimmedChest);
    indicator.setX(chestX.at(static_cast<std::size_t>(chosen)));
}

} // namespace isles
