/*
 * Paints a different pattern for each Feel around the canvas origin, out of glows, strokes and
 * small repeated emblems. feelEffect halves the width and height, so the edges lie at plus and
 * minus w and h, with y growing downwards, and a switch then picks the pattern. Leaf, drop, heart
 * and bolt are drawn about one unit in radius and scaled by c.at, whose effect lasts as long as
 * the object it returns; that object therefore needs a name. Later calls paint over earlier ones,
 * so glows come first.
 */
#include "pictures.h"

#include "figures/effects.h"
#include "ui/emblems.h"

#include "kit/ornament.h"
#include "kit/random.h"

#include <cmath>

namespace isles::art {

using namespace ink;

namespace {

void leaf(Canvas& c, double x, double y, double size, double degrees, Colour colour) {
    auto at = c.at(x, y, size, degrees);
    c.shape("-1,0! -.4,-.45 .4,-.4 1,0! .4,.4 -.4,.45", {.fill = colour, .ink = .6, .shadow = .2, .light = washi});
}

void drop(Canvas& c, double x, double y, double size, Colour colour) {
    auto at = c.at(x, y, size);
    c.shape("0,-1.4! .8,-.1 .7,.6 0,1 -.7,.6 -.8,-.1", {.fill = colour, .ink = .6, .rim = .15, .light = washi});
}

void heart(Canvas& c, double x, double y, double size, Colour colour) {
    auto at = c.at(x, y, size);
    c.shape("0,-.5 .5,-1 1,-.6 .9,.1 0,1! -.9,.1 -1,-.6 -.5,-1",
            {.fill = colour, .ink = .6, .rim = .15, .light = washi});
}

// Puts a corner every 60 degrees starting on the x axis, so the plate is 2r wide from point to
// point but only about 1.73r tall: 12 by 10.4 for r = 6.
void plate(Canvas& c, double x, double y, double r, Colour colour) {
    Outline hex;
    for (int k = 0; k < 6; ++k)
        hex.knots.push_back({x + r * std::cos(k * M_PI / 3), y + r * std::sin(k * M_PI / 3), true});
    c.shape(hex, {.fill = colour.withAlpha(.55), .ink = .8, .line = mix(colour, washi, .6)});
}

void bolt(Canvas& c, double x, double y, double size, Colour colour) {
    auto at = c.at(x, y, size);
    c.shape("-.3,-1! .35,-1! .05,-.2! .45,-.2! -.35,1.1! -.05,.15! -.45,.15!",
            {.fill = colour, .ink = .5, .rim = .1, .light = washi});
}

// Sizes are given on the same scale as the other emblems and divided by ten for koban, so 6 to 9
// becomes a factor of .6 to .9.
void coin(Canvas& c, double x, double y, double size) {
    koban(c, x, y, size / 10);
}

} // namespace

// The seed depends on the feel alone, not on the size or on earlier calls. Changing a feel's
// underlying value changes its scatter, and so does adding or removing a dice call ahead of others
// in its case. There is no default branch: a feel without a case paints nothing.
void feelEffect(Canvas& c, Feel feel, double width, double height) {
    Dice dice(static_cast<unsigned>(feel) * 97 + 13);
    const double w = width / 2, h = height / 2;
    switch (feel) {
    case Feel::volley:
        for (int k = 0; k < 5; ++k) {
            // The rows are evenly spaced from 6 inside the top edge to 6 inside the bottom.
            // Stepping by three modulo five gives 0, 3, 1, 4, 2, so the darts end at .2, .575,
            // .325, .7 and .45 of w and look staggered rather than sloped.
            const double y = -h + 6 + k * (height - 12) / 4, x = w * (.2 + .5 * ((k * 3) % 5) / 4);
            c.flat(Outline({{-w, y + 1}, {x - 4, y - 1.6}, {x, y}, {x - 4, y + 1.6}}),
                   Paint::across({{0, washi.withAlpha(0)}, {1, washi.withAlpha(.9)}}));
            auto dart = c.at(x, y);
            c.shape("7,0! 0,-2.6 -3,-1! -3,1! 0,2.6", {.fill = mix(gold, washi, .4), .ink = .7});
        }
        break;
    case Feel::healing:
        glow(c, 0, 0, h * 1.6, mix(moss, ghost, .5), .7);
        for (int k = 0; k < 9; ++k)
            leaf(c, dice.uniform(-w, w), dice.uniform(-h, h), dice.uniform(3.5, 6), dice.uniform(0, 360),
                 mix(moss, washi, dice.uniform(0, .4)));
        c.line("-4,0 4,0|0,-4 0,4", 3, washi);
        break;
    case Feel::stamina:
        glow(c, 0, 0, h * 1.5, gold, .6);
        for (int k = 0; k < 3; ++k) {
            const double y = -h * .6 + k * h * .6;
            c.brush(Strokes(Outline({{-w, y}, {-w * .3, y - 6}, {w * .3, y + 4}, {w * .9, y - 3}})), 3,
                    mix(gold, washi, .4), .9);
        }
        break;
    case Feel::power:
        glow(c, -w * .2, 0, h * 1.7, vermilion, .7);
        // Ten strokes 36 degrees apart start 6 from the middle, leaving a gap there, and end on an
        // ellipse that passes the top and bottom edges by a fifth of h.
        for (int k = 0; k < 10; ++k) {
            const double a = k * M_PI / 5;
            c.brush(Strokes(Outline({{std::cos(a) * 6, std::sin(a) * 6}, {std::cos(a) * w, std::sin(a) * h * 1.2}})),
                    2.2, mix(vermilion, gold, .5), .85);
        }
        break;
    case Feel::critical:
        slashArc(c, Strokes(Outline({{-w * .8, h}, {0, -h * .2}, {w, -h}})), 7, washi);
        for (int k = 0; k < 4; ++k)
            glint(c, dice.uniform(-w * .6, w), dice.uniform(-h, h), dice.uniform(4, 7), gold);
        break;
    case Feel::guard:
        glow(c, 0, 0, h * 1.5, asagi, .6);
        // In C++ -1 % 2 is -1, which counts as true, so the rows above and below the middle both
        // shift by 5.5, half the column step of 11. The grid is 21 plates in fixed units and does
        // not stretch with the width or height.
        for (int row = -1; row <= 1; ++row)
            for (int col = -3; col <= 3; ++col)
                plate(c, col * 11 + (row % 2 ? 5.5 : 0), row * 9.5, 6, mix(asagi, indigo, .3));
        break;
    case Feel::venom:
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            c.line(Strokes(Outline({{0, 0}, {std::cos(a) * w, std::sin(a) * h * 1.3}})), .8, washi, .8);
        }
        // The rings keep fixed radii while the spokes scale with the canvas, so a larger effect
        // has longer bare threads outside the web.
        for (double r : {7.0, 14.0, 21.0})
            c.ring(0, 0, r, .7, washi, .7);
        for (int k = 0; k < 5; ++k)
            drop(c, dice.uniform(-w, w), dice.uniform(-h * .8, h * .8), 3.5, mix(moss, ghost, .3));
        break;
    case Feel::bloodPact:
        glow(c, 0, 0, h * 1.4, crimson, .7);
        for (int k = 0; k < 8; ++k)
            drop(c, dice.uniform(-w, w), dice.uniform(-h, h), dice.uniform(2.5, 4), mix(crimson, vermilion, .4));
        break;
    case Feel::veil:
        // A dome of spirit light that blows glance off, with the ghost lights that raise it.
        glow(c, -w * .3, 0, h * 1.6, ghost, .45);
        // Each arc bulges right from x = -w/2. At 125 by 50 the radii are 22.5, 30 and 37.5, so
        // the outer two run past the top and bottom, and the widest reaches x = 6.25.
        for (double r : {h * .9, h * 1.2, h * 1.5})
            c.brush(Strokes(Outline({{-w * .5, -r},
                                     {-w * .5 + r * .8, -r * .6},
                                     {-w * .5 + r, 0},
                                     {-w * .5 + r * .8, r * .6},
                                     {-w * .5, r}})),
                    2.2, mix(ghost, washi, .4), .75);
        for (int k = 0; k < 5; ++k) {
            const double x = dice.uniform(0, w), y = dice.uniform(-h * .8, h * .8);
            glow(c, x, y, 6, ghost, .7);
            c.dot(x, y, 1.8, washi);
        }
        break;
    case Feel::storm:
        glow(c, 0, 0, h * 1.6, mix(gold, washi, .5), .6);
        bolt(c, -w * .3, 0, 14, mix(gold, washi, .4));
        bolt(c, w * .4, -2, 11, mix(gold, washi, .4));
        break;
    case Feel::burst:
        glow(c, w * .2, 0, h * 1.8, mix(gold, washi, .4), .8);
        // The rays are centred at .2w, not at the origin. With a reach of 1.2w the leftmost ends
        // exactly on the left edge, at -w, and the rightmost runs out to 1.4w.
        for (int k = 0; k < 14; ++k) {
            const double a = k * M_PI / 7;
            c.brush(Strokes(Outline({{w * .2 + std::cos(a) * 8, std::sin(a) * 8},
                                     {w * .2 + std::cos(a) * w * 1.2, std::sin(a) * h * 1.3}})),
                    2.6, washi, .9);
        }
        break;
    case Feel::charm:
        glow(c, 0, 0, h * 1.5, mix(vermilion, washi, .5), .6);
        for (int k = 0; k < 7; ++k)
            heart(c, dice.uniform(-w, w), dice.uniform(-h * .8, h * .8), dice.uniform(3, 5.5),
                  mix(vermilion, washi, dice.uniform(.1, .5)));
        break;
    case Feel::fortune:
        glow(c, 0, 0, h * 1.5, gold, .7);
        for (int k = 0; k < 6; ++k)
            coin(c, dice.uniform(-w * .9, w * .9), dice.uniform(-h * .7, h * .7), dice.uniform(6, 9));
        break;
    case Feel::mirror:
        for (int k = 0; k < 7; ++k) {
            auto at = c.at(dice.uniform(-w, w), dice.uniform(-h, h), dice.uniform(4, 7), dice.uniform(0, 360));
            c.shape("0,-1! .6,.8! -.5,.5!", {.fill = mix(ghost, washi, .5), .ink = .6, .rim = .1, .light = washi});
        }
        c.ring(0, 0, h * .8, 2, washi, .7);
        break;
    case Feel::smash:
        impact(c, 0, 4, h * .9);
        // The ground line uses fixed coordinates, 92 units across, so it ignores the width; only
        // the impact follows the height.
        c.brush("-46,18 -20,14 0,20 24,14 46,18", 3, bark, .8);
        break;
    case Feel::darkness:
        glow(c, 0, 0, h * 1.8, wisteria, .8);
        c.shape("6,-16 16,-8 18,4 10,15 -2,18 6,8 8,-2 4,-10", {.fill = washi, .ink = .8, .rim = 1, .light = washi});
        for (int k = 0; k < 6; ++k) {
            auto at = c.place(dice.uniform(-w, w), dice.uniform(-h, h), dice.uniform(1.5, 2.5));
            star(c, 1, washi, .2);
        }
        break;
    }
}

} // namespace isles::art
