#pragma once

#include "battle/neighbours.h"
#include "catalogue/codes.h"
#include "engine/random.h"
#include "profile/item.h"

#include <variant>

namespace isles {

/// What a chest is opened for: a dungeon of the run, or the item level of a chest bought at the blacksmith's.
using LootSource = std::variant<DungeonCode, int>;

/// The item level: the dungeon's number, 5 more in its second tier and 10 more in its third; a bought chest's own.
int itemLevel(LootSource where);

/// The family of a family draw 1 to 10: swords, helms, armour and boots twice as often as rings and amulets.
EquipmentKind lootFamily(int draw);

/// The lowest rarity draw of a mode: the boss's chest and the dearer bought ones skip the commoner draws.
int lowestRarityDraw(LootMode mode);

/// The rank of a rarity draw; the magic modifier lowers both thresholds.
ItemRank lootRank(int draw, int magicModifier);

/// `rollLootItem` without its card: the catalogue row near the item level, its rank, and the extra fields of the
/// higher ranks, whose values grow with the level (never with the row).
Item rollLootItem(LootSource where, EquipmentKind family, LootMode mode, int magicModifier, Random& random);

} // namespace isles
