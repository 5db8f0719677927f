#pragma once

#include "profile/item_store.h"
#include "profile/stats.h"

namespace isles {

/// The hero's maxima and how much of them is left, which the battle spends and the town restores.
struct Hero {
    /// With the level's health; the worn items join it once the title has gone (`initializePlayerStat`).
    explicit Hero(int playerLevel);

    /// Health and stamina back at their maxima.
    void restore();
    /// A level reached in play: more health, and both at their maxima.
    void reachLevel(int playerLevel);

    PlayerStat playerStat = basePlayerStat();
    double currentHP = 0;
    double currentStamina = 0;
};

/// Adds the item's counted fields to the stats.
void addItemStats(PlayerStat& stat, const Item& item);

/// Adds what is worn, slot by slot from "helm" to "ring", once per start of the game.
void initializePlayerStat(Hero& hero, const ItemStore& items);
void calculateInitialPlayerStat(Hero& hero, const ItemStore& items, EquipmentKind slot);

/// One step of the result screen's count towards `total` from `playerLevel`: the experience it reaches, and whether
/// that is the next level. At level 99 the whole gain is kept and no level follows.
struct HeroExpStep {
    std::int64_t playerExp = 0;
    bool levelUp = false;
};
HeroExpStep heroExpStep(int playerLevel, std::int64_t total);

} // namespace isles
