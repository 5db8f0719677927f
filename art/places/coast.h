#pragma once

#include "kit/outline.h"

#include <functional>
#include <vector>

namespace isles::art {

// The closed lines along which a height field over the rectangle crosses the level, traced on a grid of
// the given step. The rectangle's border counts as below the level, so every line closes.
std::vector<Outline> contours(const std::function<double(Vec)>& height, double level, double width, double height_,
                              double step);

} // namespace isles::art
