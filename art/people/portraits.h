#pragma once

#include "bust.h"

#include "kit/registry.h"

#include <string>

namespace isles::art {

// The pictures every hero has, cut from the one figure: the round icon of the town's bar, the portrait
// of the inventory page, the circle of the result screen, the card of the choice at the start, and the
// outline on which the worn equipment is laid out.
void addHeroPictures(Registry::Family& family, const std::string& number, const Figure& figure, Colour tile);

} // namespace isles::art
