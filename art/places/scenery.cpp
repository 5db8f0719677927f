/*
 * Draws the pieces that landscapes are assembled from, straight onto the Canvas it is handed,
 * keeping no state between calls. Pieces that take an Air pass their colours through its tone, and
 * some also drop ink or detail as the fade grows. Larger pieces build on smaller ones: a pine
 * calls needles for its foliage, and ripples calls waveRow. What is drawn later covers what came
 * before, so the order inside a piece is part of its shape. The Dice belongs to the caller, so
 * using more or fewer values here shifts everything random drawn afterwards.
 */
#include "scenery.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {

using namespace ink;

// The dark oval goes down first to back the gaps between tufts. The rows then run from back to
// front, each wider and lower than the last, so the front row overlaps those behind.
void needles(Canvas& c, Dice& dice, double x, double y, double w, Air air) {
    // Below a fade of .2 the tufts are large and get needle strokes; from exactly .2 on they are
    // small and stay flat.
    const double r = air.fade < .2 ? 7.5 : 4.5;
    c.flat(oval(x, y - 1, w * .95, w * .17), air.tone(mix(ink::pine, sumi, .5)));
    const std::pair<double, double> rows[] = {{.35, -.34}, {.68, -.18}, {.92, 0}};
    const Colour rowColours[] = {moss, ink::pine, sumi};
    for (int row = 0; row < 3; ++row) {
        const auto [span, dy] = rows[row];
        // For w = 32 and r = 7.5 the rows get 3, 5 and 7 tufts. The minimum of 2 matters for
        // narrow fans: with w = 10 the back row would round to 1, and u below would divide by n -
        // 1 = 0.
        const int n = std::max(2, static_cast<int>(std::lround(span * w * 2 / (r * 1.15))));
        for (int i = 0; i < n; ++i) {
            // u runs from -1 at the left end to 1 at the right. It places the tuft and also sets
            // the last argument, from -20 to 20, which opens the row like a fan.
            const double u = static_cast<double>(i) / (n - 1) * 2 - 1;
            auto at = c.at(x + u * span * w + dice.uniform(-1, 1), y + dy * w + dice.uniform(-1.5, 1.5),
                           r * dice.uniform(.85, 1.15) / 7, u * 20);
            // The tuft is about 7 units in radius, which is why the scale above divides r by 7.
            // Its 17 points sweep the upper half circle, even ones further out than odd ones,
            // giving nine tips with eight notches between them.
            Outline tuft{{0, 2, true}};
            for (int j = 0; j < 17; ++j) {
                const double a = j * M_PI / 16;
                tuft.knots.push_back(
                    {(j % 2 == 0 ? 7.6 : 6) * std::cos(a), -(j % 2 == 0 ? 7 : 5.5) * std::sin(a), true});
            }
            c.flat(tuft, air.tone(mix(ink::pine, rowColours[row], .3)));
            if (air.fade < .2) {
                std::vector<Outline> strands;
                for (double a : {.35, .85, 1.35, 1.8, 2.3, 2.8})
                    strands.push_back(Outline({{0, 1}, {6.5 * std::cos(a), -6 * std::sin(a)}}));
                c.brush(Strokes(strands), .45, air.tone(mix(moss, ink::pine, row * .28)), 1, .7);
            }
        }
    }
}

// Positions are in the tree's own units around its foot, so lean mirrors it without moving the
// foot. The needle fans go on after the wood to hide the bare branch ends, and the crown comes
// last, over the top of the trunk.
void pineTree(Canvas& c, Dice& dice, double x, double y, double scale, Air air, double lean) {
    const Colour trunk = air.tone(mix(bark, night, .3));
    auto at = c.at(x, y, scale);
    auto side = c.flip(lean);
    c.brush("0,2 3,-18 -4,-36 2,-56", 6, trunk, 1, .05);
    c.brush("2,-22 12,-30 20,-30|-3,-34 -14,-42|1,-48 9,-54", 2.4, trunk, 1, .1);
    needles(c, dice, 18, -31, 13, air);
    needles(c, dice, -14, -42, 13, air);
    needles(c, dice, 9, -54, 10, air);
    needles(c, dice, 3, -58, 15, air);
}

// Boughs go from the top down, each lapping over the one above. Their tops lie about .12 h apart
// while a bough is .2 h deep, so no gap opens. With h = 100 the first starts 100 above the foot
// and the last about 30, ending near 10, which leaves a short length of trunk in sight.
void cedar(Canvas& c, Dice& dice, double x, double y, double h, Air air) {
    const Colour dark = air.tone(mix(ink::pine, sumi, .45)), mid = air.tone(ink::pine),
                 lit = air.tone(mix(ink::pine, moss, .45));
    c.flat(polygon({{x - h * .018, y}, {x - h * .012, y - h * .9}, {x + h * .012, y - h * .9}, {x + h * .018, y}}),
           air.tone(mix(bark, sumi, .3)));
    const int tiers = 7;
    for (int k = 0; k < tiers; ++k) {
        const double t = static_cast<double>(k) / tiers;
        const double top = y - h * (1 - t * .82), w = h * (.07 + t * .16) * dice.uniform(.9, 1.1);
        const double bottom = top + h * .2;
        Outline bough{{x, top - h * .04, true},       {x + w * .45, top + h * .08}, {x + w, bottom, true},
                      {x + w * .4, bottom - h * .03}, {x, bottom + h * .01},        {x - w * .5, bottom - h * .02},
                      {x - w * .95, bottom, true},    {x - w * .4, top + h * .09}};
        c.flat(bough, dark);
        c.flat(Outline({{x - w * .1, top},
                        {x - w * .5, top + h * .1},
                        {x - w * .85, bottom - h * .01, true},
                        {x - w * .3, bottom - h * .05},
                        {x + w * .1, bottom - h * .03}}),
               k % 2 ? mid : lit, .8);
    }
}

// humps must be at least 1, since it divides the width. Each pass adds a peak and a dip half a
// step further on; a peak shifts by at most .2 of a step, so these points keep their order from
// left to right. Peaks rise .45 to 1 of the height above the base, dips only .1 to .45.
void ridge(Canvas& c, Dice& dice, double left, double right, double base, double height, double bottom, Paint fill,
           int humps) {
    Outline hill{{left - 10, bottom, true}, {left - 10, base}};
    const double step = (right - left) / humps;
    for (int k = 0; k <= humps; ++k) {
        const double x = left + k * step;
        hill.knots.push_back({x + dice.uniform(-.2, .2) * step, base - height * dice.uniform(.45, 1)});
        hill.knots.push_back({x + step * .5, base - height * dice.uniform(.1, .45)});
    }
    hill.knots.push_back({right + 10, base - height * .3});
    hill.knots.push_back({right + 10, bottom, true});
    c.flat(hill, fill);
}

// Integer division makes the number of blades odd: 7 gives k from -3 to 3, and so does 6. Tips
// spread wider than roots and carry a constant shift of .25 s to the right, so even the middle
// blade leans.
void grass(Canvas& c, Dice& dice, double x, double y, double s, Colour colour, int blades) {
    std::vector<Outline> tufts;
    for (int k = -blades / 2; k <= blades / 2; ++k) {
        const double h = s * dice.uniform(.6, 1.1);
        tufts.push_back(Outline(
            {{x + k * s * .05, y}, {x + k * s * .12 + s * .04, y - h * .6}, {x + k * s * .22 + s * .25, y - h}}));
    }
    c.brush(Strokes(tufts), s * .09, colour, 1, .15);
}

// Parts of the shading and moss reach past the stone's outline, so they count on the inner drawing
// being cut to the shape.
void rock(Canvas& c, double x, double y, double s, Colour stone) {
    auto at = c.at(x, y, s);
    c.shape("-12,0! -10,-7! -4,-13! 3,-12! 6,-7! 11,-5! 13,0! 0,1.5",
            {.fill = stone, .ink = .8 * s, .inner = [&] {
                 c.flat("-1,-13! 1,-6! -2,2! 15,2! 12,-14!", night, .35);
                 c.brush("-4,-13 -5,-7! -8,-3|6,-7 4,-2", .7);
                 c.flat("-10,-7! -4,-14! 3,-12! -2,-10 -5,-9", moss);
             }});
}

// The ridge is .55 of the eave width, so w = 100 gives a ridge of 55. Past a fade of .5 the ink
// drops to 0 and the roof is left without its outline.
void tiledRoof(Canvas& c, double x, double y, double w, double h, Colour tile, Air air) {
    const Colour t = air.tone(tile), line = air.tone(mix(tile, sumi, .6)), lit = air.tone(mix(tile, washi, .35));
    const double hw = w / 2, top = y - h, ridgeW = hw * .55;
    // The eaves sag in the middle and sweep up at the corners.
    Outline body{{x - hw - h * .12, y - h * .18, true}, {x - hw * .6, y},        {x + hw * .6, y},
                 {x + hw + h * .12, y - h * .18, true}, {x + ridgeW, top, true}, {x - ridgeW, top, true}};
    c.shape(body, {.fill = t,
                   .ink = air.fade > .5 ? 0 : .9,
                   .shadow = h * .12,
                   .inner =
                       [&] {
                           std::vector<Outline> rows;
                           // About one gap for every 5 units of width, but never fewer than 4: w =
                           // 100 gives 21 lines, w = 10 gives 5. Each line keeps the same fraction
                           // u at ridge and eaves, so the lines fan out with the slope.
                           const int n = std::max(4, static_cast<int>(w / 5));
                           for (int k = 0; k <= n; ++k) {
                               const double u = static_cast<double>(k) / n * 2 - 1;
                               rows.push_back(Outline({{x + u * ridgeW, top}, {x + u * hw * 1.02, y + 1}}));
                           }
                           c.line(Strokes(rows), std::max(.5, w / 160), line, .7);
                           c.flat(box(x - hw * 1.2, top, w * 1.2, h * .16), lit, .35);
                       },
                   .line = air.tone(sumi)});
    // The ridge cap overlaps the roof by .06 h to cover its top edge, so it has to follow the
    // body.
    c.shape(Outline({{x - ridgeW - h * .14, top - h * .16, true},
                     {x - ridgeW, top + h * .06, true},
                     {x + ridgeW, top + h * .06, true},
                     {x + ridgeW + h * .14, top - h * .16, true},
                     {x + ridgeW * .8, top - h * .06},
                     {x - ridgeW * .8, top - h * .06}}),
            {.fill = air.tone(mix(tile, sumi, .35)), .ink = air.fade > .5 ? 0 : .7, .line = air.tone(sumi)});
    c.brush(Strokes(Outline({{x - hw - h * .1, y - h * .16},
                             {x - hw * .6, y + .5},
                             {x + hw * .6, y + .5},
                             {x + hw + h * .1, y - h * .16}})),
            std::max(1.2, h * .08), lit, .8, .5);
}

// Unlike tiledRoof, the ink stays at .9 whatever the fade; only the colours move towards the haze.
void thatchedRoof(Canvas& c, Dice& dice, double x, double y, double w, double h, Colour straw, Air air) {
    const double hw = w / 2, top = y - h;
    const Colour s = air.tone(straw), dark = air.tone(mix(straw, bark, .55));
    Outline body{{x - hw - h * .08, y + h * .04, true}, {x - hw * .3, y + h * .08}, {x + hw * .3, y + h * .08},
                 {x + hw + h * .08, y + h * .04, true}, {x + hw * .22, top, true},  {x - hw * .22, top, true}};
    c.shape(body, {.fill = s,
                   .ink = .9,
                   .shadow = h * .14,
                   .inner =
                       [&] {
                           std::vector<Outline> straws;
                           // Slightly more than one straw per unit of width. The sideways range
                           // grows with the depth v, from .34 hw at v = .15 to 1.02 hw at the
                           // eaves, to follow the widening roof. Each straw takes two dice values,
                           // so the width decides how far the dice advance.
                           for (int k = 0; k < w * 1.1; ++k) {
                               const double u = dice.uniform(-1, 1), v = dice.uniform(.15, 1);
                               const double px = x + u * (hw * .22 + (hw * .8) * v), py = top + h * v;
                               straws.push_back(Outline({{px, py - h * .22}, {px + u * 2, py}}));
                           }
                           c.line(Strokes(straws), .6, dark, .55);
                       },
                   .line = air.tone(mix(bark, sumi, .5))});
    c.shape(box(x - hw * .26, top - h * .12, hw * .52, h * .14),
            {.fill = air.tone(mix(bark, straw, .3)), .ink = .7, .shadow = 1});
}

void timberWall(Canvas& c, double x, double top, double w, double ground, int bays, Air air) {
    const Colour plaster = air.tone(mix(washi, peach, .25)), post = air.tone(mix(bark, sumi, .3));
    c.shape(box(x, top, w, ground - top),
            {.fill = plaster,
             .ink = .8,
             .shadow = 2,
             .inner =
                 [&] {
                     // The footing starts 28 percent of the wall's height above the ground: with
                     // top 100 and ground 200, at 172.
                     c.flat(box(x, ground - (ground - top) * .28, w, ground), air.tone(mix(wisteria, asagi, .35)));
                     std::vector<Outline> stones;
                     for (double sx = x + 3; sx < x + w; sx += 7)
                         stones.push_back(Outline({{sx, ground - (ground - top) * .28}, {sx + 2, ground}}));
                     c.line(Strokes(stones), .5, air.tone(night), .4);
                 },
             .line = air.tone(sumi)});
    // There is one post more than there are bays, so x = 10, w = 90 and bays = 3 put them at 10,
    // 40, 70 and 100. The outer two stick out 1.6 beyond the wall. bays must be at least 1, as it
    // is the divisor.
    for (int k = 0; k <= bays; ++k) {
        const double px = x + w * k / bays;
        c.flat(box(px - 1.6, top, 3.2, ground - top), post);
    }
    c.flat(box(x, top, w, 3), post);
    c.flat(box(x, top + (ground - top) * .45, w, 2.2), post);
}

// Everything hangs from the cord's upper end and scales with r: for r = 10 the cord is 3 long, the
// paper runs from y + 3 to y + 23 and the lower cap ends at y + 24. Line widths have a floor so
// that small lanterns keep visible lines.
void paperLantern(Canvas& c, double x, double y, double r, Colour paper, bool lit) {
    if (lit)
        glow(c, x, y + r * 1.3, r * 3.2, gold, .55);
    c.line(Strokes(Outline({{x, y}, {x, y + r * .3}})), std::max(.5, r * .1), sumi);
    c.shape(oval(x, y + r * 1.3, r * .85, r),
            {.fill = Paint::radial({{0, mix(paper, washi, lit ? .7 : .2)}, {1, paper}}),
             .ink = std::max(.4, r * .12),
             .shadow = r * .2,
             .inner = [&] {
                 std::vector<Outline> ribs;
                 for (double v : {-.5, 0.0, .5})
                     ribs.push_back(
                         Outline({{x - r, y + r * (1.3 + v)}, {x, y + r * (1.36 + v)}, {x + r, y + r * (1.3 + v)}}));
                 c.line(Strokes(ribs), std::max(.3, r * .06), mix(paper, sumi, .4), .6);
             }});
    c.flat(box(x - r * .45, y + r * .22, r * .9, r * .2), sumi);
    c.flat(box(x - r * .45, y + r * 2.2, r * .9, r * .2), sumi);
}

// Only the right half of each part is written out, from the axis at x = 0 outwards, and mirrored
// completes it.
void stoneLantern(Canvas& c, double x, double y, double s, Colour stone, double glowing) {
    auto at = c.at(x, y, s);
    const Look look{.fill = stone, .ink = .7 * s, .shadow = 2, .rim = .9};
    for (const char* half : {"0,-5! 9,-5! 10,0! 0,1", "0,-22! 3.6,-22! 3.2,-13 4.6,-5! 0,-4.5",
                             "0,-26! 9,-26! 8.5,-23.5! 4,-21! 0,-21", "0,-37! 6,-37! 6,-26! 0,-26"})
        c.shape(mirrored(half), look);
    // The halo comes after the body so that it falls on the stone, and before the roof and finial,
    // which stay in front of it. A glowing of 0 drops the halo alone; the opening keeps its gold
    // fill.
    if (glowing > 0)
        glow(c, 0, -31, 20, gold, glowing);
    c.shape(mirrored("0,-35! 3.4,-35! 3.4,-28! 0,-28"), {.fill = mix(gold, washi, .6), .ink = .5 * s});
    c.shape(mirrored("0,-45! 3,-44.5 7,-40.5 14,-40! 12,-36.5! 0,-36"), look);
    c.shape(mirrored("0,-52! 2.6,-47.5 0,-44.5"), {.fill = stone, .ink = .6 * s});
}

// The posts are written for the right side and drawn once per side through the flip. Their feet
// stand wider apart than their tops.
void torii(Canvas& c, double x, double y, double s, Air air) {
    const Colour red = air.tone(mix(vermilion, peach, .12)), line = air.tone(mix(sumi, crimson, .35)),
                 black = air.tone(night);
    const double w = air.fade > .5 ? 0 : .7;
    auto at = c.at(x, y, s);
    for (double side : {-1.0, 1.0}) {
        auto f = c.flip(side);
        c.shape("21,-74! 27,-74! 31,0! 23.5,0!", {.fill = red, .ink = w, .shadow = 2.6, .rim = 1, .line = line});
        c.shape("22.5,-10! 31.5,-10! 32.5,1! 22.5,1!", {.fill = black, .ink = w * .8, .rim = .8});
    }
    c.shape("-38,-60! 38,-60! 38,-54.5! -38,-54.5!", {.fill = red, .ink = w, .shadow = 2.4, .line = line});
    c.shape(mirrored("0,-76 24,-77 42,-80.5! 40,-74.5! 24,-71.5 0,-70.5"),
            {.fill = red, .ink = w, .shadow = 3, .line = line});
    c.shape(mirrored("0,-80 26,-81.5 48,-88! 45,-80.5! 25,-76.5 0,-75.5"), {.fill = black, .ink = w, .rim = 1});
    // The plaque spans -73 to -59 and overlaps both beams, so it comes after them.
    c.shape("-4.5,-73! 4.5,-73! 4.5,-59! -4.5,-59!", {.fill = air.tone(gold), .ink = w * .8});
}

void birds(Canvas& c, std::initializer_list<Vec> where, double s, Colour colour) {
    for (Vec p : where) {
        auto at = c.at(p.x, p.y, s);
        c.brush("-6,-1 -3,-2 0,1! 3,-3 7,-3.5", 1.3, colour, 1, .5);
    }
}

// w must be above 0, or x stops advancing and the loop never ends. A stroke spans 2 w with its
// crest at w, and the next begins 2 to 3.4 w further on, leaving gaps of up to 1.4 w. The random
// start keeps stacked rows from lining up.
void waveRow(Canvas& c, Dice& dice, double left, double right, double y, double w, double width, Colour light,
             Colour dark) {
    for (double x = left - dice.uniform(0, 20); x < right; x += w * dice.uniform(2, 3.4))
        c.brush(Strokes(Outline({{x, y},
                                 {x + w * .6, y - w * .08},
                                 {x + w, y - w * .2, true},
                                 {x + w * 1.3, y - w * .05},
                                 {x + w * 2, y}})),
                width, dice.chance(.6) ? light : dark, .8, .5);
}

// The squared term widens the gaps towards the viewer, and the small linear one keeps the top rows
// from bunching. With top 214, bottom 300 and 12 rows, row 0 lies at 216 with w = 5, and row 6 at
// about 239.7 with w = 18.
void ripples(Canvas& c, Dice& dice, double left, double right, double top, double bottom, Colour light, Colour dark,
             int rows) {
    for (int j = 0; j < rows; ++j) {
        const double t = static_cast<double>(j) / rows;
        const double y = top + (bottom - top) * t * t * .9 + (bottom - top) * t * .1 + 2, w = 5 + t * 26;
        waveRow(c, dice, left, right, y, w, .5 + t * 1.4, light, dark);
    }
}

} // namespace isles::art
