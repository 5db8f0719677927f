#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>

namespace isles {

using Json = nlohmann::ordered_json;

/// Whole numbers are written without a decimal point, the others at full precision.
inline Json jsonNumber(double value) {
    constexpr double wholeLimit = 9e15;
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < wholeLimit)
        return static_cast<std::int64_t>(value);
    return value;
}

} // namespace isles
