#pragma once

#include "catalogue/codes.h"
#include "catalogue/lookup_field.h"

#include <vector>

namespace isles {

/// Everything the catalogue knows of an ally at one level, in the order of its card: name, type, rarity, shot image,
/// skill name, then the level's damage, shot interval in milliseconds, cool-down, skill code and skill text.
std::vector<LookupField> allyLookup(PetKey key);

} // namespace isles
