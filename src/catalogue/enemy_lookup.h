#pragma once

#include "catalogue/codes.h"
#include "catalogue/lookup_field.h"

#include <vector>

namespace isles {

/// Everything the catalogue holds for one enemy key, under the names of the fight's enemy slot: the type's look and
/// kind, then the level's values, times in whole milliseconds; "none" for a type without a bullet.
std::vector<LookupField> enemyLookup(EnemyKey key);

} // namespace isles
