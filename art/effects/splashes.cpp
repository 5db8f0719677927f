#include "effects.h"

#include "kit/ornament.h"
#include "kit/random.h"

#include <cmath>
#include <string>

namespace isles::art {
namespace {

using namespace ink;

// What a blow is printed in: sparks and ink, pale and steel-blue for the hero's hits on a foe, vermilion
// and crimson for the foe's hits on the hero.
struct Sparks {
    Colour core, flash, ink;
};
constexpr Sparks steelSparks{washi, mix(ghost, gold, .3), sumi};
constexpr Sparks redSparks{mix(washi, peach, .4), vermilion, crimson};

// A burst at (x, y) that has spread to the fraction p of its radius r: a flash at the heart, spikes of
// light, flecks of ink thrown outwards and sparks that fly furthest.
void burst(Canvas& c, Dice dice, double x, double y, double r, double p, const Sparks& s) {
    const double fade = 1 - p * .55;
    glow(c, x, y, r * (.45 + .5 * p), s.flash, .9 * fade);
    const int spikes = 11;
    for (int k = 0; k < spikes; ++k) {
        const double a = (k + dice.uniform(-.3, .3)) * 2 * M_PI / spikes,
                     len = r * dice.uniform(.6, 1) * (.65 + .35 * p);
        const double from = p > .5 ? (p - .45) * r * 1.2 : 0;
        const Vec d{std::cos(a), std::sin(a)};
        // Each spike is edged in ink, so the burst reads on pale ground as well as on dark armour.
        c.brush(Strokes(Outline({{x + d.x * from, y + d.y * from}, {x + d.x * len * 1.03, y + d.y * len * 1.03}})),
                r * .16 * fade, s.ink, .7 * fade, .25);
        c.brush(Strokes(Outline({{x + d.x * from, y + d.y * from}, {x + d.x * len, y + d.y * len}})), r * .11 * fade,
                s.flash, fade, .25);
        c.brush(Strokes(Outline({{x + d.x * from, y + d.y * from}, {x + d.x * len * .8, y + d.y * len * .8}})),
                r * .045 * fade, s.core, fade, .25);
    }
    // Ink thrown off the blow in tapering flecks.
    for (int k = 0; k < 9; ++k) {
        const double a = dice.uniform(0, 2 * M_PI), d0 = r * (.2 + .6 * p), d1 = d0 + r * dice.uniform(.15, .35);
        const Vec d{std::cos(a), std::sin(a)};
        c.brush(Strokes(Outline({{x + d.x * d0, y + d.y * d0}, {x + d.x * d1, y + d.y * d1}})),
                r * dice.uniform(.05, .1) * (1.2 - p * .6), s.ink, .85 * fade, .7);
        c.dot(x + d.x * (d1 + r * .06), y + d.y * (d1 + r * .06), r * .025 * (1.3 - p), s.ink, .85 * fade);
    }
    for (int k = 0; k < 16; ++k) {
        const double a = dice.uniform(0, 2 * M_PI), d = r * dice.uniform(.4, 1) * (.35 + .65 * p);
        c.dot(x + std::cos(a) * d, y + std::sin(a) * d, r * dice.uniform(.012, .03), k % 3 ? s.core : s.flash, fade);
    }
    if (p < .5) {
        c.dot(x, y, r * (.16 - p * .2), s.core);
        c.flat(polygon({{x, y - r * .5},
                        {x + r * .06, y - r * .06},
                        {x + r * .5, y},
                        {x + r * .06, y + r * .06},
                        {x, y + r * .5},
                        {x - r * .06, y + r * .06},
                        {x - r * .5, y},
                        {x - r * .06, y - r * .06}}),
               s.core, 1 - p);
    } else {
        c.ring(x, y, r * p * .8, r * .05 * (1 - p) * 2, s.core, 1 - p);
    }
}

void hitSplash(Canvas& c, int frame, const Sparks& s) {
    burst(c, Dice(70), 106, 118, 104, .2 + frame * .26, s);
}

void smallSplash(Canvas& c, const Sparks& s) {
    burst(c, Dice(71), 25, 25, 24, .45, s);
}

// The mark a cut leaves in the air: a long crescent of pale light edged in ink, thinning to both points.
void largeSplash(Canvas& c) {
    const Outline arc{{8, 120, true},  {110, 70}, {210, 52}, {320, 62},
                      {396, 96, true}, {318, 82}, {210, 78}, {112, 96}};
    c.flat(arc, mix(ghost, washi, .3), .35);
    c.brush("8,122 110,84 210,66 320,74 396,98", 30, mix(ghost, indigo, .2), .55, .5);
    c.brush("8,120 110,80 210,62 320,70 396,96", 16, mix(ghost, washi, .5), .9, .5);
    c.brush("20,116 110,76 210,60 320,68 386,92", 5, washi, 1, .5);
    c.brush("30,128 120,96 220,80 300,86", 2.4, sumi, .7, .55);
    Dice dice(72);
    for (int k = 0; k < 14; ++k) {
        const double t = dice.uniform(.1, .9), x = 8 + t * 388, y = 120 - std::sin(t * M_PI) * 58 + 6;
        c.brush(Strokes(Outline({{x, y}, {x - 10 - dice.uniform(0, 20), y + dice.uniform(6, 16)}})), 2, washi, .8, .2);
    }
}

// Struck: crimson ink thrown outwards from the middle of the screen, as a print of the blow rather than a
// wound. Its heart stays clear, since the foe's face and wind-up must still read through it while it fades.
void bloodSplash(Canvas& c) {
    Dice dice(73);
    const double x = 146, y = 150;
    glow(c, x, y, 140, vermilion, .22);
    // Tongues of ink that burst from the edge of the clear heart, thick where they leave it and thinning to
    // a run of drops; they fall unevenly, as a splash does.
    for (int k = 0; k < 10; ++k) {
        const double a = dice.uniform(0, 2 * M_PI), from = dice.uniform(52, 74), len = from + dice.uniform(24, 80),
                     width = dice.uniform(9, 20);
        const Vec d{std::cos(a), std::sin(a)};
        const Colour tone = k % 3 ? crimson : mix(crimson, vermilion, .4);
        c.dot(x + d.x * from, y + d.y * from, width * .55, tone);
        c.brush(
            Strokes(Outline({{x + d.x * from, y + d.y * from},
                             {x + d.x * len + d.y * dice.uniform(-8, 8), y + d.y * len - d.x * dice.uniform(-8, 8)}})),
            width, tone, .9, .08);
        for (int drop = 0; drop < 3; ++drop) {
            const double t = len + 7 + drop * dice.uniform(7, 12);
            c.dot(x + d.x * t + dice.uniform(-3, 3), y + d.y * t + dice.uniform(-3, 3), 3.6 - drop * .9, tone, .9);
        }
    }
    for (int k = 0; k < 30; ++k) {
        const double a = dice.uniform(0, 2 * M_PI), d = dice.uniform(75, 142);
        c.dot(x + std::cos(a) * d, y + std::sin(a) * d, dice.uniform(1, 2.6), k % 5 ? crimson : mix(washi, peach, .4),
              .85);
    }
}

} // namespace

void addSplashes(Registry::Family& f) {
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        f.add("hitSplash" + n + ".png", {212, 236}, [k](Canvas& c) {
             hitSplash(c, k, steelSparks);
         }).add("hitSplash" + n + "Red.png", {212, 236}, [k](Canvas& c) { hitSplash(c, k, redSparks); });
    }
    f.add("smallSplash1.png", {50, 50}, [](Canvas& c) { smallSplash(c, steelSparks); })
        .add("smallSplash1Red.png", {50, 50}, [](Canvas& c) { smallSplash(c, redSparks); })
        .add("largeSplash.png", {404, 182}, largeSplash)
        .add("bloodSplash.png", {291, 300}, bloodSplash);
}

} // namespace isles::art
