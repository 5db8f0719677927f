#pragma once

#include "catalogue/codes.h"
#include "engine/random.h"

#include <optional>
#include <vector>

namespace isles {

// Who a dungeon step brings. The three tiers of a dungeon bring the same enemies in the same order, tier b five
// levels and tier c ten levels above tier a. Dungeons above 60 bring nobody.

/// The enemies one slot of an ordinary step can bring, in draw order.
std::vector<EnemyKey> stepCandidates(DungeonCode dungeon);

/// The enemies one slot of the boss step can bring, in draw order: one, or a pair.
std::vector<EnemyKey> bossCandidates(DungeonCode dungeon);

/// One of the step candidates, each as likely; every call draws anew.
std::optional<EnemyKey> getMonsters(DungeonCode dungeon, Random& random);

/// The dungeon's one boss candidate without a draw, or one of its pair, each as likely.
std::optional<EnemyKey> getBoss(DungeonCode dungeon, Random& random);

} // namespace isles
