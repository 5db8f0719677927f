/*
 * Paints a night street in one-point perspective, 568 by 384, and registers it under an image
 * name. Sky, pagoda, paving, house rows and near houses are laid down in that order, each covering
 * part of what is behind it. Depth comes from two things that change together: sizes grow away
 * from the horizon, and the Air value handed to each building holds a smaller fade the nearer it
 * stands. A single Dice runs through the scene, so the order of the draws is part of the picture.
 */
#include "places.h"
#include "scenery.h"

#include "kit/ornament.h"

#include <cmath>
#include <tuple>

namespace isles::art {
namespace {

using namespace ink;

// The temple town by night: a paved street between plastered houses hung with red lanterns, running to a
// pagoda under the moon. The moon lights from the upper left, the lanterns pool warm light on the stones.
constexpr Colour haze = mix(indigo, wisteria, .45);
// Sky, ground, paving and house rows are all placed from this line. The sky runs 4 below it and
// the ground starts 4 above, so no gap can open between them.
constexpr double horizon = 222;
// Moonlight: what the lanterns do not reach sinks towards this blue.
constexpr Colour moonlit = mix(night, indigo, .45);

void nightSky(Canvas& c, Dice& dice) {
    sky(c, 0, 0, 568, horizon + 4,
        {{0, mix(night, sumi, .4)}, {.45, night}, {.8, mix(indigo, wisteria, .4)}, {1, mix(wisteria, peach, .35)}});
    for (int k = 0; k < 60; ++k) {
        // The height is drawn first because the opacity depends on it: a star at y 4 gets .83 and
        // one at 150 only .1, so they die out towards the horizon.
        const double y = dice.uniform(4, 150);
        c.dot(dice.uniform(0, 568), y, dice.uniform(.4, 1.1), washi, .85 - y / 200);
    }
    // The halo goes under the disc, which keeps the moon's edge crisp.
    glow(c, 130, 74, 120, mix(washi, asagi, .3), .5);
    c.dot(130, 74, 30, Paint::down({{0, washi}, {1, mix(washi, gold, .35)}}));
    c.dot(140, 68, 26, mix(washi, gold, .15), .35);
    mist(c, 150, 80, 200, 9, mix(wisteria, washi, .3), .5);
    mist(c, 330, 120, 220, 10, mix(wisteria, washi, .3), .4);
    ridge(c, dice, -10, 580, horizon - 20, 40, horizon + 8, mix(night, wisteria, .35), 6);
}

// The five-roofed pagoda at the street's end, half hidden by mist.
void pagoda(Canvas& c) {
    const Air far{haze, .45};
    const double x = 300;
    // The mast is painted before the storeys so that the top one, whose wall spans 88 to 106,
    // hides its foot at 96.
    c.line(Strokes(Outline({{x, 56}, {x, 96}})), 1.4, far.tone(gold));
    for (double y : {62.0, 70.0, 78.0, 86.0})
        c.dot(x, y, 2, far.tone(gold));
    for (int k = 0; k < 5; ++k) {
        // Each storey stands 26 higher and is 8 narrower than the one below, from 74 wide at y 210
        // to 42 at y 106. Walls are 18 high, which leaves 8 between them for a roof.
        const double y = 210 - k * 26, w = 74 - k * 8;
        c.flat(box(x - w * .32, y - 18, w * .64, 18), far.tone(mix(crimson, night, .3)));
        c.flat(box(x - w * .2, y - 14, w * .4, 9), far.tone(mix(gold, vermilion, .3)), .6);
        tiledRoof(c, x, y - 16, w, 12, night, far);
    }
    // Laid last, so that the mist veils the tower's foot at 210.
    mist(c, 160, horizon - 26, 280, 16, mix(wisteria, washi, .35), .55);
}

// A house facing the street: plaster, a lit lattice window, a tiled roof and a lantern under its eaves.
void house(Canvas& c, Dice& dice, double x, double ground, double w, Air air, bool lanternLeft) {
    // Everything is measured from w, with x as the middle of the front and ground as its foot, so
    // one routine serves fronts from 30 to 150 wide.
    const double h = w * .85;
    timberWall(c, x - w / 2, ground - h, w, ground, 3, air);
    c.shape(box(x - w * .28, ground - h * .72, w * .56, h * .34),
            {.fill = mix(gold, washi, .35 - air.fade * .3), .ink = .6, .inner = [&] {
                 glow(c, x, ground - h * .55, w * .4, gold, .6);
                 std::vector<Outline> lattice;
                 // Five bars make six panes. They run from .72 to .38 of the height, exactly the
                 // window's extent, and the rail at .55 is its middle.
                 for (int k = 1; k < 6; ++k)
                     lattice.push_back(Outline({{x - w * .28 + k * w * .56 / 6, ground - h * .72},
                                                {x - w * .28 + k * w * .56 / 6, ground - h * .38}}));
                 lattice.push_back(Outline({{x - w * .28, ground - h * .55}, {x + w * .28, ground - h * .55}}));
                 // The floor of .6 keeps bars visible on small houses: a width of 30 would give
                 // .45, while 150 gives 2.25.
                 c.line(Strokes(lattice), std::max(.6, w * .015), air.tone(mix(bark, sumi, .4)));
             }});
    tiledRoof(c, x, ground - h + 2, w * 1.25, w * .32, night, air);
    // The lantern hangs at the wall's edge. Houses left of the street pass false and those on the
    // right true, which puts it on the street side.
    const double lx = x + (lanternLeft ? -w * .5 : w * .5);
    paperLantern(c, lx, ground - h + 4, w * .07, mix(vermilion, crimson, .2));
    (void)dice;
}

void street(Canvas& c, Dice& dice) {
    c.flat(box(-10, horizon - 4, 588, 170),
           Paint::down({{0, mix(wisteria, night, .4)}, {.4, mix(wisteria, ochre, .3)}, {1, mix(night, bark, .5)}}));
    const Outline road{{286, horizon, true}, {314, horizon, true}, {400, 290},
                       {470, 394, true},     {130, 394, true},     {200, 290}};
    c.shape(road, {.fill = Paint::down(
                       {{0, mix(wisteria, washi, .3)}, {.5, mix(ochre, wisteria, .45)}, {1, mix(bark, wisteria, .4)}}),
                   .ink = .6,
                   .inner =
                       [&] {
                           // The row height h grows with y, from 1.53 at 226. The added 14 keeps
                           // it above zero even at the horizon, and without a positive h the loop
                           // would not advance.
                           for (double y = horizon + 4; y < 394;) {
                               const double h = (y - horizon + 14) * .085, t = (y - horizon) / 172;
                               // At t = 0 the edges are 286 and 314 and at t = 1 they are 130 and
                               // 470, the road's own corners, so change both together.
                               const double lx = 286 - 156 * t, rx = 314 + 156 * t;
                               // Rows shift by the parity of y's whole part, which is irregular on
                               // purpose of nothing stricter: 226 stays put, while 227.5 and 229.2
                               // both shift.
                               const double shift = static_cast<int>(y) % 2 ? h * 1.4 : 0;
                               for (double x = lx - shift; x < rx; x += h * 3) {
                                   c.shape(box(x, y, h * 2.9, h * .9),
                                           {.fill = mix(mix(wisteria, washi, .35 - t * .2), ochre, dice.uniform(0, .2)),
                                            .ink = .3 + t * .4,
                                            .shadow = h * .1,
                                            .line = mix(night, wisteria, .3)});
                               }
                               y += h;
                           }
                           glow(c, 300, 320, 150, gold, .35);
                       },
                   .line = night});
}

void rows(Canvas& c, Dice& dice) {
    // Entries are centre, ground, width and fade, ordered far to near so that each house overlaps
    // the one behind. The right row mirrors this one about x 300, the pagoda's axis.
    const std::tuple<double, double, double, double> left[] = {{250, horizon + 4, 30, .55},
                                                               {222, horizon + 12, 44, .45},
                                                               {182, horizon + 24, 62, .32},
                                                               {120, horizon + 44, 92, .18}};
    for (auto [x, ground, w, fade] : left)
        house(c, dice, x, ground, w, {moonlit, .4 + fade * .5}, false);
    const std::tuple<double, double, double, double> right[] = {{350, horizon + 4, 30, .55},
                                                                {378, horizon + 12, 44, .45},
                                                                {418, horizon + 24, 62, .32},
                                                                {480, horizon + 44, 92, .18}};
    for (auto [x, ground, w, fade] : right)
        house(c, dice, x, ground, w, {moonlit, .4 + fade * .5}, true);
}

// The nearest houses, at the edges, with strings of lanterns across the street between them.
void nearSides(Canvas& c, Dice& dice) {
    const Air near{moonlit, .3};
    house(c, dice, 20, 330, 150, near, false);
    house(c, dice, 556, 330, 150, near, true);
    for (int k = 0; k < 2; ++k) {
        const double y0 = 150 + k * 40, sag = 30 - k * 8;
        Outline cord{{80, y0}, {300, y0 + sag}, {500, y0}};
        c.line(Strokes(cord), .8, sumi);
        for (int j = 1; j < 8; ++j) {
            // 4t(1 - t) is a parabola that is 0 at the ends and 1 in the middle, so the lanterns
            // follow the cord. On the first cord j = 4 gives x 290 and y 178.5. Dividing by 8.0
            // avoids integer division.
            const double t = j / 8.0, x = 80 + 420 * t, y = y0 + sag * 4 * t * (1 - t) * .95;
            paperLantern(c, x, y, 5 - k, k ? mix(washi, gold, .3) : mix(vermilion, crimson, .2));
        }
    }
    stoneLantern(c, 150, 360, 1.1, mix(wisteria, night, .2), .7);
    stoneLantern(c, 430, 360, 1.1, mix(wisteria, night, .2), .7);
    // This shade comes after the houses and stone lanterns so that it darkens their feet along
    // with the paving.
    c.flat(box(0, 340, 568, 44), Paint::down({{0, night.withAlpha(0)}, {1, night.withAlpha(.55)}}));
}

void templeTown(Canvas& c) {
    Dice dice(51);
    nightSky(c, dice);
    pagoda(c);
    street(c, dice);
    rows(c, dice);
    nearSides(c, dice);
}

} // namespace

void addTemple(Registry::Family& f) {
    // The painters' coordinates are written for this size.
    f.add("bg3.png", {568, 384}, templeTown);
}

} // namespace isles::art
