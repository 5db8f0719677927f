#pragma once

#include <cstdint>

namespace isles::art {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

constexpr Colour hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1};
}

constexpr Colour mix(Colour from, Colour to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

constexpr Colour transparent{0, 0, 0, 0};

// The fifteen inks of the woodblock palette; every other tone is a mix of them.
namespace ink {
constexpr Colour sumi = hex(0x19151f);
constexpr Colour night = hex(0x232b4d);
constexpr Colour indigo = hex(0x35558a);
constexpr Colour asagi = hex(0x72a9ae);
constexpr Colour washi = hex(0xf6ebd0);
constexpr Colour peach = hex(0xf2b488);
constexpr Colour vermilion = hex(0xd9452b);
constexpr Colour crimson = hex(0x8c2232);
constexpr Colour gold = hex(0xe6b048);
constexpr Colour ochre = hex(0xc0935c);
constexpr Colour bark = hex(0x5c3b33);
constexpr Colour pine = hex(0x27504a);
constexpr Colour moss = hex(0x819e58);
constexpr Colour wisteria = hex(0x7b6497);
constexpr Colour ghost = hex(0x9ff7e2);

constexpr Colour skin = mix(washi, peach, .55);
constexpr Colour steel = mix(washi, asagi, .35);
// The cel shadow: a cool, slightly warm-tinted dark laid over any colour.
constexpr Colour shade = mix(night, crimson, .22);
} // namespace ink

} // namespace isles::art
