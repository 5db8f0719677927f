#pragma once

#include "profile/progress.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace isles {

/// What the player owns at one moment: the rules say how each part may change from one touch to the next.
struct Holdings {
    /// Gold, crystals, potions, stamina potions and bombs, in the order of `Supply`.
    std::array<std::int64_t, 5> supplies{};
    /// Every slot, in the order of the saves.
    std::vector<std::optional<Item>> slots;
    int playerLevel = 0;
    std::int64_t playerExp = 0;

    friend bool operator==(const Holdings&, const Holdings&) = default;
};

Holdings holdingsOf(const Progress& progress);

/// Where the player was around one action, which decides what it may have earned or spent.
struct Moment {
    /// A dungeon was on before or after the action: loot, potions, bombs and the revival are possible.
    bool inRun = false;
    /// A run ended during the action: the run's gold is banked and a first clear pays its crystals.
    bool backInTown = false;
    /// The inventory page that throws items away rather than selling them was open.
    bool mayTrash = false;
    /// A shop's offers were open: goods and chests may be bought.
    bool shopping = false;
    /// The summon's page was open.
    bool summoning = false;
    /// The store was answered lately, so that a pack may be delivered.
    bool storeDelivers = false;
};

/// What went wrong from `before` to `after`, if anything. Every change must be made of the rules' own deals: a sale
/// at the item's value, an item thrown away, a payment for goods, a chest, a summon or a revival, a pack the store
/// delivered, the rating's potions, and in a run its loot, its potions and bombs used, its gold and its first clear's
/// crystals. Nothing may fall below zero, no item may be copied, and experience is never taken away.
std::optional<std::string> holdingsFault(const Holdings& before, const Holdings& after, Moment moment);

/// The stats that only the allies' timed boosts raise.
bool isBoostedStat(StatCode code);

/// Whether `playerStat` is the base, the level's health and the worn items; the boosted stats are left out while a
/// boost may still run.
std::optional<std::string> statFault(const Progress& progress, bool boostsMayRun);

/// Where two holdings differ, as a sentence; nothing if they are the same.
std::optional<std::string> difference(const Holdings& memory, const Holdings& restarted);

} // namespace isles
