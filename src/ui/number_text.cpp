#include "ui/number_text.h"

#include <fmt/format.h>

namespace isles {

std::string numberText(double value) {
    // A sum that cancels out may be a negative zero, which the player should read as 0.
    if (value == 0)
        value = 0;
    return fmt::format("{:.14g}", value);
}

} // namespace isles
