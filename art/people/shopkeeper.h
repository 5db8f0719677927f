#pragma once

#include "bust.h"

#include "kit/registry.h"

#include <string>

namespace isles::art {

// A shopkeeper's scene lays four pictures of 568 x 384 over each other: the figure without a face, then
// one face for each mood it can take, in the same place.
void addShopkeeper(Registry::Family& family, const std::string& id, const Figure& figure);

} // namespace isles::art
