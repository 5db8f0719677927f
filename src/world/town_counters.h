#pragma once

#include "engine/scope.h"
#include "profile/profile.h"

namespace isles {

/// `townHUD`: the gold and crystal counters in the town's top left corner. They follow every change of the purse
/// for as long as `town` lasts. Each number keeps its right edge where it was placed while it fits its panel; a
/// longer one widens the panel, so that no count the save can hold touches a picture or the other counter.
struct TownCounters {
    Node townHUD;
    Node moneyText;
    Node diamondText;
};

/// `setupHUD`: built into `sceneGroup`, above what the town holds already.
TownCounters setupHUD(Scope& town, Node sceneGroup, Profile& profile);

} // namespace isles
