/*
 * Turns a loot source, a family and a mode into a finished item by a series of random draws. The
 * source gives an item level, a row near that level gives the common item, and a rarity draw
 * decides how many extra fields are added. Rarity is built up in steps, so a Rare item first
 * passes through everything an Uncommon one gets.
 */
#include "world/item_roll.h"

#include "catalogue/item_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace isles {
namespace {

constexpr std::array familyDraws{EquipmentKind::sword, EquipmentKind::sword, EquipmentKind::helm,  EquipmentKind::helm,
                                 EquipmentKind::armor, EquipmentKind::armor, EquipmentKind::boots, EquipmentKind::boots,
                                 EquipmentKind::ring,  EquipmentKind::amulet};

constexpr int tierLevelStep = 5;
constexpr int highestRowOffset = 2;
constexpr int commonUpTo = 6;
constexpr int rareFrom = 9;

StatField field(StatCode code, double value) {
    return StatField::make(code, statValueText(value)).value();
}

/// The second field of an Uncommon item: more health, more stamina or a harder critical hit.
StatField uncommonField(int level, Random& random) {
    const int kind = random.between(1, 3);
    const double share = random.between(50, 150);
    const double l = level;
    switch (kind) {
    case 1:
        // The share is a percentage: level 20 at 50 gives 10 + 10 = 20 health.
        return field(StatCode::mHP, std::ceil(l * share / 100) + 10);
    case 2:
        // Level 12 at 100 gives 2 + 5 = 7. The division is done on doubles, so low levels are not
        // cut to 0 before rounding up.
        return field(StatCode::mSt, std::ceil(l / 6 * share / 100) + 5);
    default:
        // Rounded up to a whole number of tenths: level 44 at 150 gives 3 / 10 = 0.3, and even
        // level 1 gets 0.1.
        return field(StatCode::crd, std::ceil(l / 22 * share / 100) / 10);
    }
}

/// The third field of a Rare item: a little recovery or critical chance, the same at every level.
StatField rareField(Random& random) {
    switch (random.between(1, 3)) {
    case 1:
        return field(StatCode::HPR, random.between(1, 2) / 100.0);
    case 2:
        return field(StatCode::StR, random.between(1, 1) / 10.0);
    default:
        return field(StatCode::crChance, random.between(1, 2) / 10.0);
    }
}

} // namespace

int itemLevel(LootSource where) {
    if (const int* level = std::get_if<int>(&where))
        return *level;
    const DungeonCode code = std::get<DungeonCode>(where);
    // Dungeon 3 gives 3 in the first tier, 8 in the second and 13 in the third.
    return code.number + tierLevelStep * static_cast<int>(code.tier);
}

EquipmentKind lootFamily(int draw) {
    // Draws outside 1 to 10 are pulled to the nearest end, so the index stays within the ten
    // entries.
    return familyDraws.at(static_cast<std::size_t>(std::clamp(draw, 1, 10) - 1));
}

int lowestRarityDraw(LootMode mode) {
    switch (mode) {
    case LootMode::boss:
        // With a modifier of 0, a draw of 6 is still common, 7 and 8 are uncommon, and 9 and 10
        // are rare.
        return 6;
    case LootMode::ultra:
        // Starts above the common threshold of 6, so no common item comes out unless a negative
        // modifier raises that threshold.
        return 8;
    case LootMode::normal:
    case LootMode::draw:
        break;
    }
    return 1;
}

ItemRank lootRank(int draw, int magicModifier) {
    // With a modifier of 2, draws up to 4 are common, 5 and 6 uncommon, and 7 upwards rare.
    if (draw <= commonUpTo - magicModifier)
        return ItemRank::common;
    return draw >= rareFrom - magicModifier ? ItemRank::rare : ItemRank::uncommon;
}

Item rollLootItem(LootSource where, EquipmentKind family, LootMode mode, int magicModifier, Random& random) {
    const int level = itemLevel(where);
    // The catalogue ends where a bought chest at the highest level reaches; anything past it takes the last row.
    const int row = std::clamp(level + random.between(0, highestRowOffset), 1, itemRowCount);
    const CatalogueItem common = catalogueItem(family, row).value();
    Item item{.imageKey = common.imageKey,
              .name = std::string(common.name),
              .qualities = {StatField::parse(common.quality).value()},
              .attributes = 1,
              .rank = ItemRank::common,
              .type = common.kind,
              .level = common.level};

    const ItemRank rank = lootRank(random.between(lowestRarityDraw(mode), 10), magicModifier);
    if (rank == ItemRank::common)
        return item;
    item.imageKey += "Uncommon";
    item.attributes = 2;
    item.rank = ItemRank::uncommon;
    item.qualities.push_back(uncommonField(level, random));
    if (rank == ItemRank::uncommon)
        return item;
    // Appended to the key already extended above, so a Rare item's picture key ends in
    // "UncommonRare".
    item.imageKey += "Rare";
    item.attributes = 3;
    item.rank = ItemRank::rare;
    item.qualities.push_back(rareField(random));
    return item;
}

} // namespace isles
