/*
 * Paints a 480 by 320 harbour town at evening and registers it under an image name. Sky and water
 * go first, then the castle, the ground with its street, the houses, and last the pier, trees and
 * grass, so nearer things cover farther ones. Buildings take an Air built from the shared haze,
 * with less fade the closer they stand, down to zero for the smithy. The positions are absolute,
 * except in the boat and the cherry, which set up an origin of their own. One Dice feeds the
 * irregular details in call order.
 */
#include "places.h"
#include "scenery.h"

#include "kit/ornament.h"

#include <cmath>
#include <tuple>

namespace isles::art {
namespace {

using namespace ink;

// The harbour town in the late afternoon, lit from the upper left. Its houses stand where the town's icons
// are: the smithy under the Blacksmith's at (40, 160), the shop under the Shop's at (110, 150), the
// sorceress's hut under hers at (400, 150), and the boat at the pier under the Quest icon at (455, 280).
constexpr Colour haze = mix(peach, wisteria, .4);
// The sky ends 4 below this line and the water starts 2 above it, so the two overlap. The paving
// loop further down repeats the value as a plain 168 and has to be changed with it.
constexpr double horizon = 168;

void townSky(Canvas& c, Dice& dice) {
    // The colour stops bunch towards the lower end, so the change from violet to peach and gold
    // happens near the horizon.
    sky(c, 0, 0, 480, horizon + 4,
        {{0, mix(night, indigo, .5)},
         {.3, mix(indigo, wisteria, .6)},
         {.62, mix(wisteria, peach, .55)},
         {.85, peach},
         {1, mix(peach, gold, .35)}});
    // The halo lies under the disc to leave its edge clear, and the mists follow so that they can
    // drift across it.
    glow(c, 232, 78, 130, washi, .5);
    c.dot(232, 78, 40, Paint::down({{0, washi}, {1, mix(washi, gold, .5)}}));
    mist(c, 250, 66, 190, 11, peach, .6);
    mist(c, 20, 96, 150, 9, mix(peach, washi, .3), .5);
    birds(c, {{300, 40}, {314, 47}, {290, 30}}, .8, night);
    // The far peak, snow on its crown, hazing into the evening.
    c.shape("196,172! 250,130 290,92 312,62! 318,64! 324,60! 330,64! 358,96 400,132 452,172!",
            {.fill = Paint::down({{0, mix(indigo, wisteria, .65)}, {1, mix(haze, wisteria, .3)}}),
             .ink = .5,
             .inner =
                 [&] {
                     // The snow's lower edge zigzags between long and short points, such as 98, 88
                     // and 96, so that it looks like snow lying in gullies instead of a straight
                     // band.
                     c.flat("306,58! 340,58! 356,92! 346,86! 348,98! 338,88! 334,96! 328,88! 322,104! 316,86! 308,96! "
                            "304,86! 294,98! 298,84! 280,96!",
                            mix(washi, peach, .25));
                     c.flat("300,58! 320,62! 312,100! 290,130! 200,175!", indigo, .15);
                 },
             .line = mix(indigo, wisteria, .4)});
    // Mist hides the line where the mountain's foot meets the land at 172.
    mist(c, 180, 140, 300, 12, mix(washi, peach, .4), .7);
    ridge(c, dice, -10, 220, 150, 26, 180, mix(mix(ink::pine, wisteria, .5), haze, .45), 5);
    mist(c, -30, 152, 200, 10, mix(washi, peach, .4), .6);
}

void harbourWater(Canvas& c, Dice& dice) {
    // The box is deliberately plain on its left side: the ground painted later in street covers
    // that edge, and the shoreline is the outline of the ground, not of the water.
    c.flat(box(250, horizon - 2, 240, 160),
           Paint::down({{0, mix(asagi, washi, .35)}, {.35, mix(asagi, indigo, .45)}, {1, mix(indigo, night, .45)}}));
    ripples(c, dice, 250, 480, horizon, 320, mix(washi, peach, .5), mix(indigo, night, .2), 12);
    glow(c, 330, horizon + 8, 60, mix(washi, gold, .3), .5);
}

// The castle on its hill behind the town, far enough to be half mist.
void castle(Canvas& c, Dice& dice) {
    // This fade is the highest in the scene, a little above the .5 of the farthest houses, which
    // keeps the castle behind them.
    const Air far{haze, .55};
    ridge(c, dice, 150, 340, 160, 14, 190, far.tone(mix(ink::pine, moss, .3)), 3);
    const Colour wall = far.tone(washi);
    c.flat(polygon({{226, 168}, {232, 148}, {270, 148}, {276, 168}}), far.tone(mix(wisteria, asagi, .4)));
    // Three storeys, 30, 22 and 14 wide, share the centre x 251. Each roof is painted after its
    // own wall and before the next one up, so the eaves overlap the wall below while the upper
    // wall stands in front of the roof. Each roof sits 2 below its wall's top to leave no gap.
    c.flat(box(236, 130, 30, 18), wall);
    tiledRoof(c, 251, 132, 42, 8, indigo, far);
    c.flat(box(240, 118, 22, 12), wall);
    tiledRoof(c, 251, 120, 32, 7, indigo, far);
    c.flat(box(244, 108, 14, 10), wall);
    tiledRoof(c, 251, 110, 24, 7, indigo, far);
    c.dot(245, 101, 1.2, far.tone(gold));
    c.dot(257, 101, 1.2, far.tone(gold));
    // The four windows are 8 apart and spread evenly about 251, inside the lowest wall, which
    // spans 130 to 148.
    for (double x : {239.0, 247.0, 255.0, 263.0})
        c.flat(box(x - 1, 137, 2, 4), far.tone(night));
    pineTree(c, dice, 214, 168, .35, far, -1);
    pineTree(c, dice, 290, 166, .3, far);
}

// Houses down both sides of the street, smaller and paler as they near the castle.
void streetHouses(Canvas& c) {
    // Entries are centre, ground, width and fade, four on the left and then three on the right.
    // Within each side they run from far to near, because a later house has to overlap the one
    // before it.
    const std::tuple<double, double, double, double> houses[] = {
        {222, 178, 14, .5}, {206, 181, 20, .42}, {186, 186, 26, .34}, {162, 192, 32, .26},
        {280, 178, 14, .5}, {296, 182, 20, .42}, {318, 188, 28, .34}};
    for (auto [x, ground, w, fade] : houses) {
        const Air air{haze, fade};
        // The wall rises .8 of the width and the roof is set at .76, a small overlap that hides
        // the top of the wall. The fifth argument is the y of the foot, not a height as in box.
        timberWall(c, x - w / 2, ground - w * .8, w, ground, 2, air);
        tiledRoof(c, x, ground - w * .76, w * 1.25, w * .45, mix(indigo, night, .35), air);
    }
}

void street(Canvas& c, Dice& dice) {
    // The ground of the town and, down the middle, the paved street running to the castle's foot.
    c.flat("-10,178! 120,176 250,172 300,176 330,200 360,236 380,320! -10,320!",
           Paint::down({{0, mix(moss, haze, .4)}, {.4, mix(moss, ochre, .5)}, {1, mix(bark, ochre, .4)}}));
    // The road widens from 18 at y 174 to 180 at y 322, and the paving loop below works from the
    // same corners.
    const Outline road{{242, 174, true}, {260, 174, true}, {286, 230}, {330, 322, true}, {150, 322, true}, {214, 232}};
    c.shape(
        road,
        {.fill = Paint::down({{0, mix(washi, peach, .5)}, {.5, mix(ochre, peach, .45)}, {1, mix(ochre, bark, .5)}}),
         .ink = .6,
         .inner =
             [&] {
                 for (double y = 178; y < 322;) {
                     // Starting at 178 matters, since h is zero at 168 and the loop would never
                     // end from there. Each row is .075 of its distance from 168: .75 high at the
                     // start and over 11 near the bottom.
                     const double h = (y - 168) * .075;
                     // t runs from 0 at y 174 to 1 at 322, where the edges reach 150 and 330, the
                     // road's lower corners.
                     const double t = (y - 174) / 148, lx = 242 - 92 * t, rx = 260 + 70 * t;
                     // Beginning up to three row heights outside the left edge breaks up the
                     // joints from row to row. Step and stone width are drawn separately, so some
                     // stones overlap the one before and others leave a gap of up to 2.2 h.
                     for (double x = lx - dice.uniform(0, h * 3); x < rx; x += h * dice.uniform(2.6, 4.4)) {
                         const double w = h * dice.uniform(2.2, 3.8);
                         // The corners are slightly out of square, and the stone stops at .8 to
                         // .86 of the row height, which leaves a joint before the next row.
                         c.shape(
                             Outline(
                                 {{x, y}, {x + w, y + h * .05}, {x + w * 1.02, y + h * .8}, {x + w * .1, y + h * .86}}),
                             {.fill = mix(mix(washi, ochre, .4 + t * .3), wisteria, dice.uniform(0, .2)),
                              .ink = .25 + t * .3,
                              .shadow = h * .12,
                              .line = mix(bark, ochre, .3)});
                     }
                     y += h;
                 }
             },
         .line = bark});
    // This shade is laid before any of the buildings near the street, so it darkens the ground and
    // leaves their walls as they are.
    c.flat(box(0, 250, 480, 70), Paint::down({{0, night.withAlpha(0)}, {1, night.withAlpha(.35)}}));
}

// The smithy, nearest on the left: a deep roof, the forge glowing through its open front and smoke above.
void smithy(Canvas& c, Dice& dice) {
    // A fade of zero leaves the nearest building without haze.
    const Air near{haze, 0};
    // Five puffs climb from y 40 to 0, growing from radius 8 to 18 while their opacity falls from
    // .35 to .15. They come before the chimney, so its top at 46 stands in front of the lowest
    // puff.
    for (int k = 0; k < 5; ++k) {
        const double y = 40 - k * 10;
        c.dot(22 + k * 5 + dice.uniform(-2, 2), y, 8 + k * 2.5, mix(wisteria, washi, .3), .35 - k * .05);
    }
    c.shape(box(14, 46, 14, 46), {.fill = mix(wisteria, asagi, .3), .ink = .9, .shadow = 3});
    // The wall spans x -6 to 86 and runs off the picture on the left. Its foot at 232 is also the
    // foot of the open front.
    timberWall(c, -6, 116, 92, 232, 3, near);
    // The open front and the fire within.
    c.shape(box(10, 176, 48, 56),
            {.fill = mix(sumi, bark, .3), .ink = 1, .inner = [&] {
                 // The glow is painted first, the hearth block over it and the flames over both,
                 // so the block shows dark against the light.
                 glow(c, 34, 226, 40, vermilion, .9);
                 glow(c, 34, 226, 18, gold, .9);
                 c.shape("16,232! 22,214 46,214 52,232!", {.fill = mix(wisteria, night, .5), .ink = .6});
                 c.brush("26,214 30,204 28,196|36,214 40,200 38,190|44,214 45,206", 2.2, mix(gold, washi, .4), 1, .3);
             }});
    c.shape("62,232! 64,208 70,204 76,208 78,232!", {.fill = mix(wisteria, asagi, .2), .ink = .8, .shadow = 2});
    c.brush("64,204 70,196 80,196", 2.4, sumi);
    c.flat(box(62, 198, 18, 5), mix(steel, night, .3));
    // The roof is centred on the wall at x 40 and overhangs it by 13 on each side. It follows the
    // chimney because it has to hide the chimney's foot at 92.
    tiledRoof(c, 40, 122, 118, 40, mix(indigo, night, .45), near);
    // A hanging board with a hammer burnt into it.
    c.line("64,124 64,132|78,124 78,132", .8, sumi);
    // The board's top at 132 is where the two cords end, so the three lines move together.
    c.shape(box(60, 132, 22, 14), {.fill = mix(ochre, bark, .3), .ink = .8, .shadow = 1.5});
    c.line("66,142 75,135|73,134 77,138", 1.6, sumi);
}

// The shop beside it, a little further up the street: an indigo curtain over its door and a gold sign.
void shop(Canvas& c) {
    const Air air{haze, .12};
    timberWall(c, 80, 120, 66, 210, 3, air);
    // The doorway's foot is the wall's foot at 210. Its inner glow sits low, at y 200, so that it
    // shows beneath the curtain, which ends at 186.
    c.shape(box(92, 168, 42, 42),
            {.fill = mix(sumi, bark, .4), .ink = .8, .inner = [&] { glow(c, 113, 200, 30, gold, .5); }});
    for (int k = 0; k < 3; ++k)
        c.shape(box(93 + k * 14, 166, 13, 20), {.fill = indigo, .ink = .6, .shadow = 1.5, .inner = [&] {
                                                    c.dot(99.5 + k * 14, 174, 3, mix(washi, asagi, .3));
                                                }});
    tiledRoof(c, 113, 126, 82, 30, mix(indigo, night, .35), air);
    // The sign follows the roof so that it stands in front of the tiles.
    c.shape(box(98, 98, 30, 10), {.fill = mix(sumi, bark, .3), .ink = .6, .rim = .6, .light = gold});
    c.line("104,103 122,103", 1.2, gold);
    paperLantern(c, 86, 126, 4, vermilion);
    paperLantern(c, 140, 126, 4, vermilion);
}

// The sorceress's hut on its rise across the street, under wisteria, with lanterns of her violet fire.
void hut(Canvas& c, Dice& dice) {
    const Air air{haze, .08};
    c.shape(
        "330,212! 350,180 400,170 452,172 490,176! 490,236! 440,230 380,226!",
        {.fill = Paint::down({{0, mix(moss, ink::pine, .3)}, {1, mix(ink::pine, night, .3)}}), .ink = .9, .inner = [&] {
             c.flat("330,212! 380,226 440,230 490,236! 490,250! 330,250!", mix(wisteria, asagi, .4));
             c.line("350,220 352,236|372,226 373,240|396,228 397,244|420,230 421,246|446,231 447,248|470,234 471,250",
                    .6, night, .5);
         }});
    // The hut is centred on x 400, and so are its door and its roof. Its foot at 198 lies within
    // the green rise painted just before, which keeps it from floating.
    c.shape(box(362, 142, 76, 56), {.fill = mix(bark, ochre, .35), .ink = .9, .shadow = 3, .inner = [&] {
                                        std::vector<Outline> boards;
                                        for (double x = 366; x < 438; x += 6)
                                            boards.push_back(Outline({{x, 142}, {x + .5, 198}}));
                                        c.line(Strokes(boards), .6, mix(bark, sumi, .5), .6);
                                    }});
    c.shape(box(388, 164, 24, 34),
            {.fill = mix(wisteria, night, .4), .ink = .8, .inner = [&] { glow(c, 400, 186, 22, ghost, .7); }});
    // The thatch is 104 wide over a wall of 76, so the eaves reach 14 past it on each side and
    // give the blossom below something to hang from.
    thatchedRoof(c, dice, 400, 146, 104, 44, mix(ochre, gold, .2), air);
    // Wisteria falling from the eaves.
    for (int k = 0; k < 14; ++k) {
        // Clusters start every 7 from x 352 to 443, within the eaves' span of 348 to 452, and
        // small random shifts hide the even spacing.
        const double x = 352 + k * 7 + dice.uniform(-2, 2), y = 146 + dice.uniform(-2, 4), l = dice.uniform(8, 18);
        // Five dots taper from radius 2.2 to 1 down the length l, in alternating tints. With l =
        // 10 they sit 2 apart, and the last is 8 below the first.
        for (int j = 0; j < 5; ++j)
            c.dot(x + dice.uniform(-1.2, 1.2), y + j * l / 5, 2.2 - j * .3,
                  j % 2 ? wisteria : mix(wisteria, washi, .4));
    }
    paperLantern(c, 372, 150, 4.5, mix(wisteria, washi, .3));
    paperLantern(c, 430, 150, 4.5, mix(wisteria, washi, .3));
    stoneLantern(c, 346, 208, .55, mix(wisteria, asagi, .45), .5);
}

// The pier at the foot of the town, the boat that takes the hero to the isles moored at its end.
void pier(Canvas& c) {
    c.shape("360,250! 480,262! 480,272! 360,258!", {.fill = mix(bark, ochre, .3), .ink = .8, .shadow = 2});
    // The posts follow the deck's slope of .1: the first starts at y 259.2 and the last at 268.8.
    for (double x : {372.0, 396.0, 420.0, 444.0, 468.0})
        c.shape(box(x, 258 + (x - 360) * .1, 4, 18), {.fill = mix(bark, sumi, .3), .ink = .6});
    // From here on coordinates are relative to the boat's origin at (448, 298), so anything placed
    // in picture coordinates, like the pier, has to come before this. The variable is not read
    // again, but it should stay alive until the boat is finished.
    auto at = c.at(448, 298, 1);
    c.shape("-42,-12! 40,-14! 34,2 20,8 -24,8 -38,-2",
            {.fill = mix(bark, ochre, .25), .ink = 1.2, .shadow = 4, .rim = 1, .inner = [&] {
                 c.brush("-38,-6 0,-7 36,-10", 1.6, mix(ochre, washi, .3));
             }});
    // The mast starts at the hull's top edge, and the sail begins just to its right so that both
    // stay visible.
    c.shape("-2,-14! 2,-14! 2,-62! -2,-62!", {.fill = mix(bark, sumi, .3), .ink = .6});
    c.shape("3,-60! 28,-50 30,-24 4,-18!", {.fill = mix(washi, peach, .3), .ink = .9, .shadow = 3, .inner = [&] {
                                                c.line("3,-46 29,-40|3,-32 30,-30", .6, mix(ochre, bark, .4));
                                            }});
    // A streak of foam just under the keel, painted last, sets the boat in the water.
    c.brush("-48,10 -10,12 40,10", 2.4, mix(washi, asagi, .4), .9);
}

// A cherry in flower: a crooked trunk and clouds of pink, lit on the upper left.
void blossom(Canvas& c, Dice& dice, double x, double y, double s) {
    // The origin is the foot of the trunk, with negative y going up, and s scales the whole tree,
    // so callers give the spot where it stands.
    auto at = c.at(x, y, s);
    const Colour trunk = mix(bark, sumi, .25);
    c.brush("0,0 -2,-14 4,-26 0,-38", 5, trunk, 1, .05);
    c.brush("3,-24 14,-32 22,-34|0,-34 -10,-42 -18,-44", 2.4, trunk, 1, .1);
    for (int k = 0; k < 16; ++k) {
        // Drawing the radius evenly crowds the puffs towards the middle of the crown. The factors
        // 1.3 and .7 flatten the circle, so puffs lie within about 23 to the side and 13 up or
        // down of (0, -40).
        const double a = dice.uniform(0, 2 * M_PI), r = dice.uniform(0, 18);
        const double px = std::cos(a) * r * 1.3, py = -40 + std::sin(a) * r * .7;
        c.dot(px, py, dice.uniform(5, 8), mix(peach, crimson, .15));
        // The light spot is moved up and to the left to match the sun. It is painted right after
        // its puff, so later puffs can cover it and give the crown depth.
        c.dot(px - 1.5, py - 1.5, dice.uniform(3, 5), mix(washi, peach, .45));
    }
    // Loose petals are scattered around the trunk's foot, from 20 above it to 4 below.
    for (int k = 0; k < 10; ++k)
        c.dot(dice.uniform(-30, 30), dice.uniform(-20, 4), .9, mix(washi, peach, .3));
}

// A tea bench under a red parasol by the street, and the smith's barrels and his fence across the way.
void streetLife(Canvas& c) {
    const Colour wood = mix(bark, ochre, .3);
    c.shape("282,236! 318,236! 318,240! 282,240!", {.fill = vermilion, .ink = .8, .shadow = 1.5});
    c.shape("284,240! 287,240! 287,250! 284,250!", {.fill = wood, .ink = .6});
    c.shape("313,240! 316,240! 316,250! 313,250!", {.fill = wood, .ink = .6});
    // The pole reaches up to 196 and the canopy, painted next, covers its top.
    c.line("300,238 300,196", 1.4, mix(bark, sumi, .3));
    c.shape("276,206! 288,194 300,190 312,194 324,206! 300,202!",
            {.fill = mix(vermilion, crimson, .2),
             .ink = 1,
             .shadow = 3,
             .rim = 1,
             .inner =
                 [&] {
                     c.line("300,190 276,206|300,190 288,204|300,190 312,204|300,190 324,206", .6,
                            mix(crimson, sumi, .3), .7);
                 },
             .light = gold});
    for (double x = 88; x < 160; x += 12) {
        // The posts drop by .33 per unit along the fence to match the rails, which climb 24 over
        // 72. At x 148 the post's base is therefore near 216.
        const double y = 236 - (x - 88) * .33;
        c.shape(box(x, y - 14, 3, 15), {.fill = wood, .ink = .6});
    }
    c.line("88,226 160,202|88,232 160,208", 1.6, wood);
    for (auto [x, y] : {std::pair{96.0, 250.0}, {110.0, 246.0}}) {
        c.shape(
            Outline(
                {{x - 6, y}, {x - 7, y - 8}, {x - 6, y - 16, true}, {x + 6, y - 16, true}, {x + 7, y - 8}, {x + 6, y}}),
            {.fill = wood, .ink = .9, .shadow = 2.5, .inner = [&] {
                 // The hoops reach 8 to each side, a little past the barrel's widest half of 7, so
                 // they meet its outline.
                 c.line(Strokes(std::vector<Outline>{Outline({{x - 8, y - 4}, {x + 8, y - 4}}),
                                                     Outline({{x - 8, y - 12}, {x + 8, y - 12}})}),
                        1.2, mix(steel, night, .4));
             }});
        c.flat(oval(x, y - 16, 6, 1.6), mix(bark, sumi, .4));
    }
}

void foreground(Canvas& c, Dice& dice) {
    blossom(c, dice, 196, 232, 1.3);
    stoneLantern(c, 176, 262, .9, mix(wisteria, asagi, .45), .6);
    stoneLantern(c, 318, 252, .75, mix(wisteria, asagi, .45), .6);
    for (int k = 0; k < 26; ++k) {
        const double x = dice.uniform(0, 150), y = 240 + dice.uniform(0, 80);
        // Blade height follows depth: 9.8 for a tuft at y 240 and 21 at 320.
        grass(c, dice, x, y, (y - 170) * .14, dice.chance(.5) ? ink::pine : mix(moss, ink::pine, .4));
    }
    rock(c, 140, 292, 1.2, mix(wisteria, asagi, .4));
    for (int k = 0; k < 10; ++k)
        grass(c, dice, 330 + k * 5, 242 + dice.uniform(0, 10), 12, mix(ink::pine, moss, .3));
    // A pine at the right edge leans over the water, its boughs in tufts of the same size as the rest of the town's.
    const Colour trunk = mix(bark, night, .35);
    c.brush("488,252 482,206 474,168 480,128 472,96 464,78", 12, trunk, 1, .05);
    // Boughs are painted before the needles because the tufts are placed to cover their tips, such
    // as the one at (424, 148) over the bough ending at (426, 152).
    c.brush("476,170 452,160 426,152|478,130 458,116 440,110|474,100 488,86 500,80", 4, trunk, 1, .1);
    // One entry has to name std::tuple for the type to be deduced. The values are the tuft's x, y
    // and width.
    for (auto [x, y, w] : {std::tuple{424.0, 148.0, 24.0},
                           {446.0, 108.0, 22.0},
                           {466.0, 76.0, 24.0},
                           {456.0, 140.0, 18.0},
                           {488.0, 112.0, 18.0},
                           {494.0, 74.0, 16.0}})
        needles(c, dice, x, y, w, {haze, 0});
}

void townScene(Canvas& c) {
    // The fixed seed belongs to this layout: reordering the calls below changes which draws each
    // painter gets, even where nothing overlaps.
    Dice dice(21);
    townSky(c, dice);
    harbourWater(c, dice);
    castle(c, dice);
    street(c, dice);
    streetHouses(c);
    hut(c, dice);
    shop(c);
    // The smithy has to follow the shop, because its wall reaches x 86 and the shop's begins at
    // 80.
    smithy(c, dice);
    streetLife(c);
    pier(c);
    foreground(c, dice);
}

} // namespace

void addTown(Registry::Family& f) {
    // The size matches the 480 and 320 that the painters use as right and lower edges.
    f.add("scene.png", {480, 320}, townScene);
}

} // namespace isles::art
