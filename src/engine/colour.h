/*
 * Holds a colour as three 8-bit channels, white by default, with equality compared channel by
 * channel.
 */
#pragma once

#include <cstdint>

namespace isles {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

} // namespace isles
