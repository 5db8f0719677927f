#include "effects.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// The flare of a power struggle: gold rays round a white heart. It turns while the struggle lasts, so its
// rays are uneven enough to be seen turning.
void flare(Canvas& c) {
    const double x = 146.5, y = 148.5;
    glow(c, x, y, 146, gold, .6);
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8, len = k % 2 ? 96 : 142, half = k % 2 ? .12 : .17;
        c.flat(polygon({{x + std::cos(a - half) * 28, y + std::sin(a - half) * 28},
                        {x + std::cos(a) * len, y + std::sin(a) * len},
                        {x + std::cos(a + half) * 28, y + std::sin(a + half) * 28}}),
               k % 2 ? mix(gold, washi, .4) : gold, .85);
    }
    c.ring(x, y, 60, 3, mix(gold, washi, .5), .7);
    c.ring(x, y, 44, 1.2, washi, .8);
    glow(c, x, y, 50, washi, 1);
    c.dot(x, y, 16, washi);
}

} // namespace

void addFlare(Registry::Family& f) {
    f.add("flare.png", {293, 297}, flare);
}

} // namespace isles::art
