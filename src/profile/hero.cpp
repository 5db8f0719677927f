/*
 * Builds the hero's stats in layers and refills health and stamina whenever a layer is added. The
 * constructor sets the maximum health for the level, and the worn items then add to it. Adding
 * starts from whatever is there, so initializePlayerStat() belongs to a fresh hero: a second call
 * would count each item twice.
 */
#include "profile/hero.h"

namespace isles {

Hero::Hero(int playerLevel) {
    playerStat[StatCode::mHP] = levelMaxHealth(playerLevel);
    restore();
}

void Hero::restore() {
    currentHP = playerStat[StatCode::mHP];
    currentStamina = playerStat[StatCode::mSt];
}

void Hero::reachLevel(int playerLevel) {
    // Added to the maximum, not set anew, so that health gained from items is kept.
    playerStat[StatCode::mHP] += levelHealthBonus(playerLevel);
    restore();
}

void addItemStats(PlayerStat& stat, const Item& item) {
    for (const StatField& field : item.stats())
        stat[field.code] += field.value;
}

void initializePlayerStat(Hero& hero, const ItemStore& items) {
    for (const EquipmentKind slot : {EquipmentKind::helm, EquipmentKind::sword, EquipmentKind::armor,
                                     EquipmentKind::boots, EquipmentKind::amulet, EquipmentKind::ring})
        calculateInitialPlayerStat(hero, items, slot);
}

void calculateInitialPlayerStat(Hero& hero, const ItemStore& items, EquipmentKind slot) {
    if (const auto& worn = items.item(ItemSlotKey::worn(slot)))
        addItemStats(hero.playerStat, *worn);
    // Current values follow the maxima only through this call; it runs for an empty slot too.
    hero.restore();
}

HeroExpStep heroExpStep(int playerLevel, std::int64_t total) {
    // Stops at one threshold at a time: with the next level at 100, a total of 140 gives 100 and
    // true. Below it, or with no next level, the total comes back whole with false.
    const auto next = nextRequiredExp(playerLevel);
    if (!next || total < *next)
        return {total, false};
    return {*next, true};
}

} // namespace isles
