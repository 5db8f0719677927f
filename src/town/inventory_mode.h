#pragma once

#include "ui/page.h"

#include <string_view>

namespace isles {

/// `mode` of `setupInventoryPage`: none from the town's and the travel bar's Player Stat, a shop's name from its Player
/// Stat, and a shop's offers ("blacksmith1Buy", "sorceress1Buy") from its Buy/Sell.
enum class InventoryMode { none, blacksmith, sorceress, blacksmithBuy, sorceressBuy };

/// The offers panel stands where the stat panel would be.
constexpr bool isBuyMode(InventoryMode mode) {
    return mode == InventoryMode::blacksmithBuy || mode == InventoryMode::sorceressBuy;
}

/// In a shop the discard slot sells; elsewhere it throws away.
constexpr bool sells(InventoryMode mode) {
    return mode != InventoryMode::none;
}

/// What `currentPage` becomes when the page closes.
constexpr Page returnPage(InventoryMode mode) {
    switch (mode) {
    case InventoryMode::none:
        return Page::free;
    case InventoryMode::blacksmith:
    case InventoryMode::blacksmithBuy:
        return Page::blacksmith;
    case InventoryMode::sorceress:
    case InventoryMode::sorceressBuy:
        return Page::sorceress;
    }
    return Page::free;
}

/// "", "blacksmith", "sorceress", "blacksmith1Buy" or "sorceress1Buy".
std::string_view modeText(InventoryMode mode);

} // namespace isles
