/*
 * Computes the stats that a set of worn items gives, and swaps one such result for another inside
 * live stats.
 */
#include "town/worn_stats.h"

#include "profile/hero.h"

namespace isles {

// An empty slot stays null, which `equippedStat` skips.
WornItems wornItems(const ItemStore& items) {
    WornItems worn{};
    for (const EquipmentKind kind : allEquipmentKinds)
        if (const auto& item = items.item(ItemSlotKey::worn(kind)))
            worn[static_cast<std::size_t>(kind)] = &*item;
    return worn;
}

PlayerStat equippedStat(int playerLevel, const WornItems& worn) {
    Hero hero(playerLevel);
    for (const Item* item : worn)
        if (item)
            addItemStats(hero.playerStat, *item);
    return hero.playerStat;
}

void changeEquippedStat(PlayerStat& stat, const PlayerStat& from, const PlayerStat& to) {
    // Subtracting first matters: if `stat` equals `from`, the bracket is exactly 0.
    for (const StatCode code : allStatCodes)
        stat[code] = (stat[code] - from[code]) + to[code];
}

} // namespace isles
