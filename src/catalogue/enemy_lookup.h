#pragma once

#include "catalogue/codes.h"
#include "catalogue/lookup_fields.h"

namespace isles {

/// Everything the catalogue holds for one enemy key, under the names of the fight's enemy slot; times in
/// milliseconds, and "none" for a type without a bullet.
LookupFields lookupEnemy(EnemyKey key);

} // namespace isles
