/*
 * Paints the title screen as separate 480 by 320 pictures: a far sky with islands and sea, a wave,
 * a pine and the logo. Each painter works from back to front on its own canvas, so later strokes
 * hide the loose ends of earlier ones. The sky, wave and pine each roll their scatter from a Dice
 * of their own, so a change in one leaves the others' rolls alone. Within a painter the rolls come
 * in sequence, and one more or one fewer shifts everything scattered after it.
 */
#include "interface.h"
#include "style.h"

#include "kit/ornament.h"
#include "kit/random.h"
#include "places/scenery.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// Islands blend towards this colour by their fade, and the needles on islands and pine are tinted
// with it.
constexpr Colour haze = mix(peach, wisteria, .45);
// The waterline: islands stand on it, the sea starts at it and the sky ends 2 below it, so no seam
// shows between them.
constexpr double horizon = 206;
// Where the logo's sun comes to rest on the title screen, 40 points above its place in the logo.
constexpr double moonX = 240, moonY = 106;

// One breaking wave with claws of foam, drawn around its foot at (0, 0), about 60 wide.
void breaker(Canvas& c) {
    c.shape("-30,4! -16,-2 -6,-12 4,-16 13,-12 15,-7! 8,-9 5,-4 10,2 24,5!",
            {.fill = indigo,
             .ink = .5,
             .inner = [&] { c.brush("-22,4 -9,-4 0,-12|-12,5 -3,-3 2,-9|-2,5 1,0 2,-5", 1.2, asagi); },
             .line = night});
    c.brush("-18,-1 -6,-12.5 4,-15.5 14,-9", 4.5, washi, 1, .7);
    // One curl serves for every claw: each entry gives its place on the crest and its turn,
    // fanning from 30 to -25 and back.
    for (auto [a, b, d] : {std::tuple{-6.0, -11.0, 30.0},
                           {-1.0, -14.0, 20.0},
                           {4.0, -15.0, 0.0},
                           {8.0, -15.0, -25.0},
                           {12.0, -12.0, -10.0},
                           {7.0, -12.0, 20.0}}) {
        auto at = c.at(a, b, 1, d);
        c.brush("-1,0 4,1 5,5.5", 2.2, washi, 1, .2);
    }
    for (auto [x, y, r] : {std::tuple{20.0, -12.0, .8}, {18.0, -17.0, .6}, {21.0, -6.0, .6}})
        c.dot(x, y, r, washi);
    c.brush("-32,5 -4,6 28,5", 2.2, washi);
}

// x is the middle of the foot, w its width and h the height of the summit, which stands right of
// the middle. The island at 330, 90 wide and 30 high, spans 285 to 375 and peaks at (340.8, 176).
// A fade of 0 keeps the land's own colour and 1 turns it wholly to haze.
void island(Canvas& c, Dice& dice, double x, double w, double h, double fade) {
    const Colour land = mix(mix(pine, wisteria, .45), haze, fade);
    // Two humps with a saddle between, the far side in shade.
    c.flat(Outline({{x - w / 2, horizon + 1, true},
                    {x - w * .34, horizon - h * .45},
                    {x - w * .18, horizon - h * .62},
                    {x - w * .02, horizon - h * .5},
                    {x + w * .12, horizon - h},
                    {x + w * .3, horizon - h * .6},
                    {x + w / 2, horizon + 1, true}}),
           land);
    // The shaded side repeats the summit and right slope of the outline above, so a change to one
    // has to be made in both.
    c.flat(Outline({{x + w * .12, horizon - h, true},
                    {x + w * .3, horizon - h * .6},
                    {x + w / 2, horizon + 1, true},
                    {x + w * .16, horizon + 1, true},
                    {x + w * .2, horizon - h * .5}}),
           mix(land, night, .3), .55);
    // The trees climb with the slope, at .6, .7 and .96 of the height. The last has the summit's
    // x.
    for (int k = 0; k < 3; ++k)
        needles(c, dice, x - w * .16 + k * w * .14, horizon - h * (.6 + (k == 2 ? .36 : k * .1)) + 1, w * .03 + 1.5,
                {haze, .45 + fade * .5});
    c.brush(Strokes(Outline({{x - w * .55, horizon}, {x, horizon - 1}, {x + w * .55, horizon}})), 1.4,
            mix(washi, haze, fade * .6), .8, .5);
}

void sea(Canvas& c, Dice& dice, double left, double right, double top, double bottom) {
    c.flat(box(left, top, right - left, bottom - top),
           Paint::down({{0, mix(indigo, wisteria, .3)}, {.25, mix(indigo, asagi, .55)}, {1, mix(night, indigo, .5)}}));
    for (int j = 0; j < 14; ++j) {
        // Rows spread out towards the viewer: the first gap is 3.9 and the last 15.9, while the
        // wave width grows from 5 to 33.6. The last row lies 132.7 below the top whatever the
        // bottom is, since the bottom bounds only the wash of colour.
        const double y = top + 4 + j * 3.4 + j * j * .5, w = 5 + j * 2.2;
        waveRow(c, dice, left, right, y, w, .5 + j * .12, mix(washi, peach, .5), mix(indigo, night, .3));
    }
}

// The far layer: a night sky paling to dawn, the moon, and the six islands on the sea. The moon sits
// exactly behind the logo's sun, which covers it once the logo has risen, so the scene keeps one light.
void titleSky(Canvas& c) {
    Dice dice(11);
    sky(c, 0, 0, 480, horizon + 2,
        {{0, night}, {.2, indigo}, {.5, mix(wisteria, peach, .4)}, {.8, peach}, {1, mix(peach, vermilion, .45)}});
    for (int k = 0; k < 40; ++k) {
        // The height is rolled first because the opacity depends on it: about .77 at 4 and .11 at
        // 90, so stars die out as the sky pales.
        const double y = dice.uniform(4, 90);
        c.dot(dice.uniform(0, 480), y, dice.uniform(.4, 1.1), washi, .8 - y / 130);
    }
    glow(c, moonX, moonY, 130, washi, .5);
    // A radius of 58 against the logo sun's 74 leaves 16 to spare all round.
    c.dot(moonX, moonY, 58, Paint::down({{0, washi}, {1, mix(washi, gold, .45)}}));
    mist(c, moonX + 20, moonY - 16, 200, 12, peach, .6);
    mist(c, 60, 70, 130, 9, peach, .5);
    for (auto [x, y, s] : {std::tuple{190.0, 48.0, 1.0}, {204.0, 56.0, .8}, {178.0, 40.0, .7}}) {
        auto at = c.at(x, y, s);
        c.brush("-6,-1 -3,-2 0,1! 3,-3 7,-3.5", 1.3, night, 1, .5);
    }
    // Middle, width, height and fade. The smaller an island, the more it fades, which sets it
    // farther off.
    const std::tuple<double, double, double, double> isles[] = {{70, 70, 26, .55},  {150, 40, 14, .65},
                                                                {215, 56, 20, .6},  {330, 90, 30, .5},
                                                                {410, 46, 16, .62}, {455, 34, 11, .68}};
    for (auto [x, w, h, fade] : isles)
        island(c, dice, x, w, h, fade);
    // These mists veil the islands' feet, and the sea painted next covers whatever hangs below the
    // waterline.
    mist(c, -40, horizon - 14, 200, 12, mix(washi, peach, .4), .65);
    mist(c, 240, horizon - 12, 240, 11, mix(washi, peach, .4), .6);
    sea(c, dice, 0, 480, horizon, 320);
    // The moon's path across the water.
    for (int j = 0; j < 9; ++j) {
        // w is half the streak's length. From the first streak to the last it grows from 26 to 98
        // while the opacity falls from .75 to .27.
        const double y = horizon + 6 + j * 11, w = 26 + j * 9;
        c.brush(Strokes(Outline({{moonX - w, y}, {moonX + w, y}})), 1.6 + j * .2, mix(washi, gold, .3), .75 - j * .06,
                .5);
    }
}

// The layer that slides in from the left: a great wave rearing over the near sea.
void titleWave(Canvas& c) {
    Dice dice(12);
    // The water runs past the left and bottom edges of the canvas, so its ends there stay out of
    // sight.
    c.flat(Outline({{-10, 270, true}, {120, 262}, {260, 276}, {300, 300}, {300, 330, true}, {-10, 330, true}}),
           Paint::down({{0, mix(indigo, asagi, .3)}, {1, night}}));
    {
        // At 4.4 the wave's body runs from x = -12 to about 226. The block ends this placement
        // before the next wave sets its own, so the scales do not multiply.
        auto at = c.place(120, 300, 4.4);
        breaker(c);
    }
    {
        auto at = c.place(240, 312, 1.6);
        breaker(c);
    }
    for (int k = 0; k < 24; ++k)
        c.dot(dice.uniform(90, 240), dice.uniform(190, 250), dice.uniform(.8, 2.2), washi, .9);
    c.flat(box(0, 300, 320, 20), Paint::down({{0, night.withAlpha(0)}, {1, night.withAlpha(.7)}}));
}

// The layer that slides in from the right: a pine leaning out from its cliff.
void titlePine(Canvas& c) {
    Dice dice(13);
    const Colour rock = mix(wisteria, asagi, .35);
    c.shape("330,330! 344,276 372,250 398,236 430,226 462,222 490,224! 490,330!",
            {.fill = Paint::down({{0, rock}, {1, mix(rock, night, .6)}}), .ink = 1.4, .shadow = 6, .inner = [&] {
                 c.brush("372,252 384,280 380,320|410,236 424,270 420,320|446,226 452,262", 1.2, mix(rock, night, .5));
             }});
    // The moss follows the cliff's top edge point for point, so reshape the two together.
    c.flat("344,276! 372,250 398,236 430,226 462,222 490,224! 490,232! 460,232 430,236 396,246 368,262!", moss);
    const Colour trunk = mix(bark, night, .35);
    c.shape("440,228! 436,190 424,150 400,116 380,96 360,86! 366,80! 388,88 412,104 440,140 456,186 460,228!",
            {.fill = trunk, .ink = 1.4, .shadow = 3, .inner = [&] {
                 for (int k = 0; k < 60; ++k) {
                     const double y = dice.uniform(90, 228), x = 360 + (228 - y) * -.05 + dice.uniform(20, 90);
                     c.brush(
                         Strokes(Outline({{x, y}, {x + dice.uniform(2, 4), y + 3}, {x + dice.uniform(0, 2), y + 8}})),
                         1, sumi, .6);
                 }
             }});
    c.brush("420,148 392,140 356,146|404,114 380,104 350,112|446,190 470,176 490,178", 4, trunk, 1, .1);
    // The clumps sit mostly about the trunk's tip and the branch ends drawn above. Move a branch
    // and its clump has to follow.
    const std::tuple<double, double, double> clusters[] = {{356, 80, 30}, {330, 106, 26}, {350, 140, 28},
                                                           {398, 98, 24}, {478, 170, 26}, {420, 132, 20}};
    for (auto [x, y, w] : clusters)
        needles(c, dice, x, y, w, {haze});
    for (int k = 0; k < 26; ++k) {
        // The blades go down the slope from 240 to 315, so lower, nearer ones overlap those
        // behind.
        const double x = dice.uniform(340, 490), y = 240 + k * 3;
        c.brush(Strokes(Outline({{x, y}, {x + 2, y - 8}, {x + 5, y - 14}})), 2,
                dice.chance(.5) ? pine : mix(pine, moss, .5), 1, .15);
    }
}

void logo(Canvas& c) {
    glow(c, 240, 150, 150, vermilion, .35);
    c.dot(240, 146, 74, Paint::down({{0, mix(vermilion, gold, .3)}, {1, mix(vermilion, crimson, .5)}}));
    c.ring(240, 146, 74, 2.2, sumi);
    // The dark stroke goes between sun and letters, giving the gold something to stand out
    // against.
    c.brush("78,178 170,170 300,172 404,166", 34, sumi, .88, .45);
    goldLettering(c, "Six Isles", 240, 186, 66);
    for (int k = 0; k < 6; ++k) {
        // Subtracting 2.5 centres the row on 240: the diamonds stand from 180 to 300, 24 apart,
        // pale and gold by turns.
        auto at = c.at(240 + (k - 2.5) * 24, 214);
        c.shape(polygon({{0, -5}, {5, 0}, {0, 5}, {-5, 0}}),
                {.fill = k % 2 ? gold : washi, .ink = .9, .shadow = 1, .rim = .6, .light = washi});
    }
}

} // namespace

// The numbers do not follow the order of the painters above: 2 is the pine from the right and 3
// the wave from the left.
void addTitle(Registry::Family& f) {
    f.add("logoBG1.png", {480, 320}, titleSky)
        .add("logoBG2.png", {480, 320}, titlePine)
        .add("logoBG3.png", {480, 320}, titleWave)
        .add("logo.png", {480, 320}, logo);
}

} // namespace isles::art
