#pragma once

#include <string>

namespace isles {

/// A number as the game writes it into texts: its shortest form with at most 14 significant digits, whole values
/// without a decimal point and others without trailing zeros (15, 0.3, 2.5).
std::string numberText(double value);

} // namespace isles
