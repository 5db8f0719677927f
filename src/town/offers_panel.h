#pragma once

#include "engine/random.h"
#include "engine/scope.h"
#include "profile/item_store.h"
#include "profile/save_store.h"
#include "town/chest_tier.h"
#include "town/inventory_page.h"
#include "town/offers.h"
#include "ui/premium_offer.h"

#include <array>

namespace isles {

/// The chests that the blacksmith sells, whose items the dungeons' loot rolls and shows.
class ChestLoot {
public:
    virtual ~ChestLoot() = default;

    /// Rolls an item of `itemLevel`, puts it into the lowest empty bag slot, saved with `payment` as one change, and
    /// shows it on a card in `shop` until its "Take".
    virtual void openBoughtChest(Scope& shop, int itemLevel, LootMode mode, SaveBatch payment) = 0;
    /// Whether a bought chest's card is still showing.
    virtual bool boughtCardShowing() const = 0;
};

struct OffersServices {
    Profile& profile;
    ItemStore& items;
    SaveStore& saves;
    const SoundBank& sounds;
    Toast& toast;
    Random& random;
    PremiumOffer& offer;
    ChestLoot& chests;
};

/// `buyPanelGroup` filled: the shop's goods, each paid in gold or in crystals from the balances the game holds. A
/// payment is saved as one change with what it buys. It lives in the shop's scene beside the page, which does not
/// close while a bought chest's card shows above it.
class OffersPanel final : public Screen {
public:
    static constexpr const char* fullBag = "Inventory is full, drop an item here or leave";

    OffersPanel(Scope& outer, OffersServices services, Open<InventoryPage> page, Callback getHappy);

    /// `chestTier`: the loot mode of the next chest, "draw" at every opening.
    LootMode chestTier = LootMode::draw;
    /// The blacksmith's three chests, common to rare; none at the sorceress's.
    std::array<Node, 3> chests;
    Node indicator;
    /// The sorceress's counts of potions, stamina potions and bombs.
    std::array<Node, 3> counts;

private:
    void buildBlacksmith();
    void buildSorceress();
    void addBuyButton(Point at, Size size, Currency currency, std::int64_t price, double textSize, Callback buy);
    /// Takes the price into `change`, or says what is short.
    bool pay(Currency currency, std::int64_t price, SaveBatch& change);
    void bought();
    void buyGood(std::size_t good, Currency currency);
    void buyChest(Currency currency);
    void showTier();

    OffersServices services;
    Open<InventoryPage> page;
    Callback getHappy;
    Node panel;
};

} // namespace isles
