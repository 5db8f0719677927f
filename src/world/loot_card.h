#pragma once

#include "engine/console.h"
#include "engine/scope.h"
#include "profile/item_store.h"
#include "ui/page.h"
#include "ui/sound_bank.h"

#include <functional>
#include <string>
#include <vector>

namespace isles {

struct LootCardServices {
    const SoundBank& sounds;
    ItemStore& items;
    /// `itemMenuMessage`.
    std::function<void(const std::string&)> message;
    /// Each answer on the card writes `currentPage` to the console.
    Console& console;
    const Page& currentPage;
};

/// The loot card: a panel that widens from the middle and reveals a new item line by line, with "Take" and "Leave".
/// A bought chest's item is in the bag as the card opens, put there by the sale, and its card has no "Leave";
/// whether the item was bought is settled then, once. The card takes one answer: from the release that closes it,
/// neither button acts. `closed` runs once it has gone; a bought card has nothing to follow.
class LootCard final : public Screen {
public:
    static constexpr Duration widens = 300ms;
    static constexpr Duration closes = 300ms;
    static constexpr Duration buttonsFrom = 2300ms;
    static constexpr const char* fullBag = "Inventory is full, drop an item here or leave";

    LootCard(Scope& outer, LootCardServices services, Item item, bool bought, Callback closed);

    const Item item;
    const bool bought;
    Node group;
    Node takeButton;
    /// None on a bought card.
    Node leaveButton;

private:
    void buildIcon();
    void buildLines();
    void buildButtons();
    void tellPage() const;
    void take();
    void closeCard(bool leadsOn);

    LootCardServices services;
    Callback closed;
    std::vector<Task> presses;
};

/// The card's lines below the name: the rank and kind, the required level, and one line per counted field.
std::vector<std::string> lootCardLines(const Item& item);

} // namespace isles
