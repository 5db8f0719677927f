#pragma once

#include "catalogue/codes.h"

#include <functional>
#include <string>
#include <string_view>

namespace isles {

// The roads out of the town that other screens build: its pages and the travel of a dungeon run. Each stays empty
// until its screen exists, and the town's control for an empty one does nothing.

struct TownPages {
    /// `setupInventoryPage` with no mode; `currentPage` is "inventory" by then.
    std::function<void()> setupInventoryPage;
    /// `setupPetPage`; `currentPage` is "petsMenu" by then.
    std::function<void()> setupPetPage;
    /// `setupDrawCardPage`, the summon page; `currentPage` is "summon" and the crystals are paid by then.
    std::function<void()> setupDrawCardPage;
    /// `setupShopPage` with "blacksmith1" or "sorceress1"; `currentPage` is the shop's by then.
    std::function<void(std::string_view shop)> setupShopPage;
    /// `setupIapPage`: the premium shop, which leaves `currentPage` as it is.
    std::function<void()> setupIapPage;
    /// `askForIAP`: the offer of the premium shop when crystals run short.
    std::function<void()> askForIAP;
    /// `yesNoPanel`: `answered` runs once the panel has faded out, true for "OK".
    std::function<void(std::string message, std::function<void(bool ok)> answered)> yesNoPanel;
};

struct TownLinks {
    TownPages pages;
    /// `startTravel`: the run of `currentDungeon`. The town and its scene group have gone by then, and the run
    /// makes its own.
    std::function<void(DungeonCode currentDungeon)> startTravel;
};

} // namespace isles
