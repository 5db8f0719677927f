/*
 * Paints a 568 by 384 picture of a foggy pine wood from back to front, so that later steps cover
 * earlier ones. pineWood fixes that order: hazy rows of trunks, floor and road, light, wayside
 * things, and last the large trunks that frame the view. One Dice runs through the steps that use
 * chance, so a draw added or removed early changes the random places after it. Trunks and shrubs
 * keep away from x 300, where the road enters the trees.
 */
#include "places.h"
#include "scenery.h"

#include "kit/ornament.h"

#include <cmath>
#include <tuple>

namespace isles::art {
namespace {

using namespace ink;

// The misty pine wood: rows of trunks fading back into the fog, a mossy road winding between them to a
// bright clearing, and shafts of light from the upper left. It also backs the summoning, so its middle is
// the palest part.
constexpr Colour haze = mix(washi, asagi, .4);
// The height where wood and ground meet; the rows' feet, the sky's lower edge and the road's far
// end are set from it. The 236 and 158 in woodFloor's dots repeat it as plain numbers (158 is 394
// - 236) and must move with it.
constexpr double floorLine = 236;

// A straight trunk from its foot up past the top of the picture, w wide at the foot.
void trunk(Canvas& c, Dice& dice, double x, double foot, double w, Air air) {
    const Colour wood = air.tone(mix(bark, night, .35)), dark = air.tone(mix(bark, sumi, .6)),
                 lit = air.tone(mix(bark, peach, .35));
    // The top shifts by lean times foot, so a trunk with its foot at 394 leans at most 15.76 to
    // either side.
    const double lean = dice.uniform(-.04, .04);
    Outline body{
        {x - w * .62, foot + 2, true},          {x - w * .5, foot - w * .4}, {x - w * .42 + lean * foot, -10, true},
        {x + w * .42 + lean * foot, -10, true}, {x + w * .5, foot - w * .4}, {x + w * .66, foot + 2, true}};
    // Outline, cracks and roots are only for trunks with a fade below .4. The rows of woodDepths
    // go down to .42, so they stay plain shapes and draw nothing but the lean from the dice.
    const bool inked = air.fade < .4;
    c.shape(body, {.fill = wood,
                   .ink = inked ? std::max(.6, w * .04) : 0,
                   .inner =
                       [&] {
                           c.flat(Outline({{x + w * .1, foot + 2, true},
                                           {x + w * .18 + lean * foot, -10, true},
                                           {x + w * .5 + lean * foot, -10, true},
                                           {x + w * .7, foot + 2, true}}),
                                  dark, .5);
                           c.flat(Outline({{x - w * .5, foot + 2, true},
                                           {x - w * .42 + lean * foot, -10, true},
                                           {x - w * .3 + lean * foot, -10, true},
                                           {x - w * .34, foot + 2, true}}),
                                  lit, .6);
                           if (inked) {
                               std::vector<Outline> cracks;
                               for (int k = 0; k < static_cast<int>(foot / 9); ++k) {
                                   const double y = dice.uniform(0, foot),
                                                px = x + lean * y + dice.uniform(-.35, .35) * w;
                                   cracks.push_back(Outline({{px, y}, {px + dice.uniform(-1, 1), y + w * .3}}));
                               }
                               c.brush(Strokes(cracks), std::max(.6, w * .06), dark, .8, .5);
                           }
                       },
                   .line = air.tone(sumi)});
    // Roots spreading into the moss.
    if (inked)
        c.brush(Strokes(std::vector<Outline>{
                    Outline({{x - w * .3, foot - 4}, {x - w * .8, foot + 1}, {x - w * 1.2, foot + 4}}),
                    Outline({{x + w * .3, foot - 4}, {x + w * .9, foot + 2}, {x + w * 1.3, foot + 5}})}),
                w * .22, wood, 1, .2);
}

// A low clump of undergrowth, lit on its upper left.
void shrub(Canvas& c, Dice& dice, double x, double y, double w, Air air) {
    for (int k = 0; k < 6; ++k) {
        const double px = x + dice.uniform(-.5, .5) * w, py = y - dice.uniform(0, .3) * w,
                     r = w * dice.uniform(.18, .3);
        c.flat(oval(px, py, r * 1.3, r), air.tone(mix(ink::pine, sumi, .3)));
        c.flat(oval(px - r * .3, py - r * .35, r * .8, r * .5), air.tone(mix(ink::pine, moss, .4)), .8);
    }
}

void woodDepths(Canvas& c, Dice& dice) {
    sky(c, 0, 0, 568, floorLine + 10,
        {{0, mix(asagi, ink::pine, .35)}, {.4, mix(asagi, washi, .5)}, {1, mix(washi, moss, .15)}});
    glow(c, 300, 200, 170, washi, .8);
    // Four rows of trunks, each nearer and darker, with a band of mist before each.
    const std::tuple<double, double, double, int> rows[] = {
        {.82, floorLine - 18, 7, 16}, {.64, floorLine - 10, 11, 12}, {.42, floorLine, 17, 8}};
    // The rows must stay in this order, far to near: the feet drop from 218 to 236, the widths
    // grow from 7 to 17, and each row is painted over the last.
    for (auto [fade, foot, w, n] : rows) {
        const Air air{haze, fade};
        for (int k = 0; k < n; ++k) {
            // Each trunk has its own slot and lands in the middle four fifths of it, so a row
            // never bunches up. With 16 trunks a slot is 35.5 wide, and the first falls between
            // 3.55 and 31.95.
            const double x = (k + dice.uniform(.1, .9)) * 568.0 / n;
            // Keeps the view to the clearing open, wider in nearer rows: 20.5 to each side for
            // width 7, 35.5 for width 17. A skipped trunk is not placed elsewhere, so a row can
            // hold fewer than n.
            if (std::abs(x - 300) < w * 1.5 + 10)
                continue;
            trunk(c, dice, x, foot, w * dice.uniform(.8, 1.2), air);
        }
        if (fade < .5)
            for (int k = 0; k < 5; ++k)
                needles(c, dice, dice.uniform(0, 568), dice.uniform(10, 60), w * 3, air.further(.05));
        for (int k = 0; k < n; ++k)
            if (const double x = dice.uniform(0, 568); std::abs(x - 300) > 50)
                shrub(c, dice, x, foot + 2, w * 2.2, air);
        // Comes after this row's trunks and shrubs but before the next row, so it veils only what
        // stands behind it.
        mist(c, -30, foot - 40, 640, 26, washi, .55);
    }
}

void woodFloor(Canvas& c, Dice& dice) {
    // Starts 4 above floorLine and is painted over the feet of the nearest row, which hides their
    // cut ends.
    c.flat(box(-10, floorLine - 4, 588, 160),
           Paint::down({{0, mix(moss, haze, .5)}, {.3, mix(moss, ink::pine, .35)}, {1, mix(ink::pine, night, .45)}}));
    const Outline road{{290, floorLine - 2, true}, {312, floorLine - 2, true}, {330, 262}, {300, 300},
                       {380, 394, true},           {170, 394, true},           {238, 300}, {278, 262}};
    c.shape(road,
            {.fill = Paint::down({{0, mix(washi, ochre, .3)}, {.5, mix(ochre, moss, .35)}, {1, mix(bark, ochre, .4)}}),
             .ink = .6,
             .inner =
                 [&] {
                     for (int k = 0; k < 50; ++k) {
                         // t runs from about .09 at y 250 to 1 at 394, so the dots grow from about
                         // .8 to 3 towards the viewer.
                         const double y = dice.uniform(250, 394), t = (y - 236) / 158;
                         c.dot(dice.uniform(180, 380), y, .6 + t * 2.4, mix(moss, ink::pine, .3), .5);
                     }
                 },
             .line = mix(bark, moss, .3)});
    mist(c, 120, floorLine - 6, 340, 16, washi, .6);
}

void lightShafts(Canvas& c) {
    // Each shaft slants to the right and widens by 70 on its way down, the first from 40 to 110.
    // Only the first entry names the pair type; the bare braces after it are converted to that.
    for (auto [x, w] : {std::pair{180.0, 40.0}, {250.0, 26.0}, {330.0, 50.0}}) {
        c.flat(polygon({{x, -10}, {x + w, -10}, {x + w + 150, 394}, {x + 80, 394}}),
               Paint::down({{0, washi.withAlpha(.32)}, {.6, washi.withAlpha(.12)}, {1, washi.withAlpha(0)}}));
    }
}

// A moss-grown stone figure by the road, and ferns.
void wayside(Canvas& c, Dice& dice) {
    const Colour stone = mix(wisteria, asagi, .45);
    {
        auto at = c.at(206, 282, 1);
        c.shape("-9,0! -10,-14 -7,-22 7,-22 10,-14 9,0!", {.fill = stone, .ink = .9, .shadow = 3, .rim = 1});
        c.shape(circle(0, -28, 7), {.fill = stone, .ink = .9, .shadow = 2.5, .rim = 1});
        c.shape("-10,-22! 10,-22! 8,-16 0,-13 -8,-16", {.fill = vermilion, .ink = .7, .shadow = 1.5});
        c.brush("-3,-28 -1,-28|1,-28 3,-28", .8);
        c.flat(oval(-4, -34, 5, 2), moss);
    }
    stoneLantern(c, 372, 274, .8, stone, .35);
    auto fern = [&](double x, double y, double s, double side) {
        auto at = c.at(x, y, s);
        auto f = c.flip(side);
        for (int k = 0; k < 5; ++k) {
            // The five fronds fan out from -60 to 28 degrees. turn ends with each pass, so the
            // angles do not add up.
            auto turn = c.at(0, 0, 1, -60 + k * 22);
            c.brush("0,0 8,-14 10,-30", 2.4, mix(ink::pine, moss, .4 + k * .08), 1, .2);
            std::vector<Outline> leaves;
            for (int j = 1; j < 8; ++j)
                leaves.push_back(Outline({{8 - j * .1, -j * 4.0}, {14 - j * .6, -j * 4.0 - 3}}));
            c.brush(Strokes(leaves), 1.2, mix(ink::pine, moss, .5), 1, .3);
        }
    };
    fern(60, 340, 1.6, 1);
    fern(140, 374, 1.8, -1);
    fern(470, 352, 1.7, -1);
    fern(520, 330, 1.3, 1);
    for (int k = 0; k < 40; ++k)
        grass(c, dice, dice.uniform(0, 568), dice.uniform(300, 394), dice.uniform(10, 18),
              dice.chance(.5) ? mix(ink::pine, sumi, .3) : mix(moss, ink::pine, .4));
}

void nearTrunks(Canvas& c, Dice& dice) {
    // Both fades used here are below .4, so these trunks get outline, cracks and roots. The outer
    // pair stands at 394, below the picture's edge at 384, so only the inner pair shows its roots.
    trunk(c, dice, 30, 394, 56, {haze, 0});
    trunk(c, dice, 112, 330, 30, {haze, .12});
    trunk(c, dice, 460, 320, 28, {haze, .12});
    trunk(c, dice, 540, 394, 62, {haze, 0});
    for (auto [x, y, w] : {std::tuple{60.0, 20.0, 40.0},
                           {130.0, 40.0, 30.0},
                           {500.0, 30.0, 44.0},
                           {440.0, 56.0, 30.0},
                           {10.0, 50.0, 34.0},
                           {190.0, 14.0, 36.0},
                           {390.0, 16.0, 36.0},
                           {560.0, 70.0, 30.0}})
        needles(c, dice, x, y, w, {haze, 0});
    shrub(c, dice, 90, 334, 50, {haze, .05});
    shrub(c, dice, 490, 326, 46, {haze, .05});
    // Painted last, so the darkening from 330 down also falls on the road, the ferns and the
    // trunks.
    c.flat(box(0, 330, 568, 54), Paint::down({{0, night.withAlpha(0)}, {1, night.withAlpha(.5)}}));
}

void pineWood(Canvas& c) {
    Dice dice(41);
    woodDepths(c, dice);
    woodFloor(c, dice);
    lightShafts(c);
    wayside(c, dice);
    nearTrunks(c, dice);
}

} // namespace

void addWood(Registry::Family& f) {
    f.add("bg2.png", {568, 384}, pineWood);
}

} // namespace isles::art
