#pragma once

#include "profile/item_store.h"
#include "profile/stats.h"

#include <array>

namespace isles {

/// What the six equipment slots hold, or would hold, in the order "helm" to "ring".
using WornItems = std::array<const Item*, allEquipmentKinds.size()>;

WornItems wornItems(const ItemStore& items);

/// The stats that a start of the game gives with these items worn: the level's base, then each item's fields, slot
/// by slot in the order of `initializePlayerStat`, so that both come to the same numbers to the last bit.
PlayerStat equippedStat(int playerLevel, const WornItems& worn);

/// Replaces what the worn items give, `from`, by `to`, keeping whatever else holds the stats for a while (an ally's
/// skill). With nothing else in them the stats become exactly `to`, with no residue of the arithmetic.
void changeEquippedStat(PlayerStat& stat, const PlayerStat& from, const PlayerStat& to);

} // namespace isles
