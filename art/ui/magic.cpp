/*
 * Draws two magic wheels, each in a plain and a glowing version. A wheel is a function of colour
 * and extra line width, and drawn and glowing call it twice, a wide pass under a thin one, so both
 * versions share exactly the same lines.
 */
#include "interface.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// Half of the 80 x 80 pictures; the wheels' radii are fixed to suit it.
constexpr double centre = 40;

// The outer wheel: a double ring with eight trigram-like marks between its rims.
void outerWheel(Canvas& c, Colour colour, double inkWidth) {
    c.ring(centre, centre, 38, 1.6 + inkWidth, colour);
    c.ring(centre, centre, 32, .9 + inkWidth, colour);
    for (int k = 0; k < 8; ++k) {
        auto turn = c.at(centre, centre, 1, k * 45);
        for (int bar = 0; bar < 3; ++bar) {
            // The bits of k choose the broken bars, so the eight marks all differ: k = 5 is 101 in
            // binary and breaks the first and third.
            const bool broken = (k >> bar) & 1;
            const double y = -33.6 - bar * 1.5;
            if (broken)
                c.line(Strokes(std::vector<Outline>{Outline({{-3, y}, {-.7, y}}), Outline({{.7, y}, {3, y}})}),
                       .8 + inkWidth * .5, colour);
            else
                c.line(Strokes(Outline({{-3, y}, {3, y}})), .8 + inkWidth * .5, colour);
        }
        auto half = c.at(0, 0, 1, 22.5);
        c.dot(0, -35, .9 + inkWidth * .3, colour);
    }
}

// The inner wheel: a ring with a six-pointed star whose points touch it.
void innerWheel(Canvas& c, Colour colour, double inkWidth) {
    c.ring(centre, centre, 30, 1.2 + inkWidth, colour);
    for (int t = 0; t < 2; ++t) {
        Outline tri;
        for (int k = 0; k < 3; ++k) {
            // The second triangle is turned by 60 degrees, which makes the star.
            double a = -M_PI / 2 + t * M_PI / 3 + k * 2 * M_PI / 3;
            tri.knots.push_back({centre + 29.4 * std::cos(a), centre + 29.4 * std::sin(a), true});
        }
        // A stroked line doesn't close by itself, so the first corner is repeated.
        tri.knots.push_back(tri.knots.front());
        c.line(Strokes(tri), .7 + inkWidth * .5, colour, .8);
    }
    for (int k = 0; k < 6; ++k) {
        // Multiples of 60 degrees fall midway between the star's points.
        double a = k * M_PI / 3;
        c.dot(centre + 26 * std::cos(a), centre + 26 * std::sin(a), 1.3 + inkWidth * .3, colour);
    }
}

void drawn(Canvas& c, void (*wheel)(Canvas&, Colour, double)) {
    // The dark pass must come first: being 1.2 wider, it edges the gold rings by .6.
    wheel(c, sumi, 1.2);
    wheel(c, gold, 0);
}

void glowing(Canvas& c, void (*wheel)(Canvas&, Colour, double)) {
    {
        // The wide pass fades as one layer, so crossing lines don't grow denser. The layer ends
        // before the sharp pass.
        auto soft = c.layer(.55);
        wheel(c, ghost, 2.6);
    }
    wheel(c, mix(ghost, washi, .6), 0);
}

} // namespace

void addMagic(Registry::Family& f) {
    f.add("outerMagicCircle.png", {80, 80}, [](Canvas& c) { drawn(c, outerWheel); })
        .add("innerMagicCircle.png", {80, 80}, [](Canvas& c) { drawn(c, innerWheel); })
        .add("outerMagicCircleGlow.png", {80, 80},
             [](Canvas& c) {
                 glow(c, centre, centre, 40, ghost, .3);
                 glowing(c, outerWheel);
             })
        .add("innerMagicCircleGlow.png", {80, 80}, [](Canvas& c) {
            glow(c, centre, centre, 32, ghost, .35);
            glowing(c, innerWheel);
        });
}

} // namespace isles::art
