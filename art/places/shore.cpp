/*
 * Paints the shore road backdrop and registers it as bg1.png. One function runs the scene from
 * back to front: sky, sea, beach and road, bluff, beached boat, then the dark pine and grass of
 * the foreground. Later layers hide the lower edges of earlier ones, so the calls can't be
 * reordered freely. Many outlines run about 10 units past the 568 by 384 picture to keep their
 * edges out of sight.
 */
#include "places.h"
#include "scenery.h"

#include "kit/ornament.h"

#include <cmath>
#include <tuple>

namespace isles::art {
namespace {

using namespace ink;

// The shore road: sand and surf on the left, a bluff of wind-bent pines on the right, the road running
// between them towards a far headland. The morning light comes from the upper left; the middle stays
// pale so that the dark figures fought on it stand out.
constexpr Colour haze = mix(washi, asagi, .3);
// Sky, sea and ripples are placed from this line, but the headland, lighthouse and sailing boat
// have fixed coordinates that suit 214 and must be moved by hand if it changes.
constexpr double horizon = 214;

// The sky reaches 4 below the horizon and the far range 6. The sea is then painted from the
// horizon down over both, which leaves no seam.
void shoreSky(Canvas& c, Dice& dice) {
    sky(c, 0, 0, 568, horizon + 4,
        {{0, mix(indigo, asagi, .45)},
         {.35, mix(asagi, washi, .45)},
         {.75, mix(washi, peach, .3)},
         {1, mix(washi, peach, .55)}});
    // The glow and the disc share a centre, and sea puts the reflection at the same x of 150, so
    // the three move together.
    glow(c, 150, 70, 150, washi, .7);
    c.dot(150, 70, 34, Paint::down({{0, washi}, {1, mix(washi, gold, .3)}}));
    mist(c, 190, 60, 240, 12, washi, .7);
    mist(c, -20, 112, 190, 10, washi, .6);
    mist(c, 330, 130, 250, 11, mix(washi, peach, .3), .55);
    birds(c, {{260, 92}, {276, 100}, {250, 84}, {420, 70}}, .9, mix(night, asagi, .3));
    // The far headland with its lighthouse, and a long blue range behind the bluff.
    ridge(c, dice, 300, 580, horizon - 6, 44, horizon + 6, mix(mix(indigo, wisteria, .4), haze, .55), 4);
    c.flat("-10,216! 20,204 60,196 92,200 118,208 140,216!", mix(mix(ink::pine, indigo, .5), haze, .45));
    c.flat(box(70, 182, 6, 16), mix(washi, haze, .2));
    c.flat(polygon({{68, 182}, {73, 176}, {78, 182}}), mix(vermilion, haze, .4));
    mist(c, -40, horizon - 12, 260, 10, washi, .6);
}

// The water runs down to 334, well under the sand laid over it later, so the sand's upper edge
// alone draws the shoreline.
void sea(Canvas& c, Dice& dice) {
    c.flat(box(0, horizon, 568, 120),
           Paint::down({{0, mix(asagi, washi, .45)}, {.3, mix(asagi, indigo, .35)}, {1, mix(indigo, night, .3)}}));
    ripples(c, dice, 0, 568, horizon, 300, mix(washi, peach, .3), mix(indigo, night, .2), 12);
    glow(c, 150, horizon + 10, 90, washi, .5);
    // A fishing boat far out, its sail catching the light.
    c.flat("196,232! 222,232! 218,237! 200,237!", mix(bark, haze, .3));
    c.flat("208,231! 208,214! 218,229!", mix(washi, haze, .2));
    // Surf running up the sand in fans of foam.
    for (auto [x, y, w] : {std::tuple{40.0, 262.0, 90.0}, {140.0, 270.0, 110.0}, {250.0, 276.0, 90.0}}) {
        // A thick stroke makes the foam front and a thin one trails a few units below it. The sand
        // comes later and covers what runs past its edge.
        c.brush(Strokes(Outline({{x - w / 2, y}, {x - w / 4, y - 4}, {x + w / 4, y - 3}, {x + w / 2, y + 2}})), 5,
                washi, .9, .5);
        c.brush(Strokes(Outline({{x - w * .4, y + 5}, {x, y + 2}, {x + w * .45, y + 6}})), 1.6, washi, .7, .5);
    }
}

void beachAndRoad(Canvas& c, Dice& dice) {
    // The sand, then the bluff's grassy foot, then the road between them.
    c.flat("-10,276! 60,268 150,276 250,282 330,270 380,250 420,238 580,232! 580,394! -10,394!",
           Paint::down({{0, mix(washi, ochre, .25)}, {.5, mix(ochre, peach, .5)}, {1, mix(ochre, bark, .35)}}));
    std::vector<Outline> sand;
    for (int k = 0; k < 70; ++k) {
        const double x = dice.uniform(0, 560), y = dice.uniform(284, 380);
        // Streaks lengthen towards the viewer, from 6.4 at y = 284 to 16 at y = 380.
        sand.push_back(Outline({{x, y}, {x + 6 + (y - 280) * .1, y + .5}}));
    }
    c.line(Strokes(sand), .7, mix(ochre, bark, .3), .5);
    c.shape("404,250! 430,240 470,228 580,220! 580,394! 540,394 500,330 452,296 424,274!",
            {.fill = Paint::down(
                 {{0, mix(moss, haze, .2)}, {.5, mix(moss, ink::pine, .45)}, {1, mix(ink::pine, night, .4)}}),
             .ink = .9,
             .line = ink::pine});
    const Outline road{{372, 256, true}, {396, 252, true}, {420, 290}, {470, 394, true}, {150, 394, true}, {300, 300}};
    c.shape(
        road,
        {.fill = Paint::down({{0, mix(washi, peach, .35)}, {.6, mix(washi, ochre, .45)}, {1, mix(ochre, bark, .3)}}),
         .ink = .7,
         .inner =
             [&] {
                 std::vector<Outline> ruts;
                 // u is a rut's place across the road, and its factor grows from 10 to 160 as the
                 // road widens: u = -.35 passes x = 380.5, 349 and 254.
                 for (double u : {-.35, .3})
                     ruts.push_back(Outline({{384 + u * 10, 256}, {370 + u * 60, 310}, {310 + u * 160, 394}}));
                 c.brush(Strokes(ruts), 4, mix(ochre, bark, .35), .45, .6);
                 for (int k = 0; k < 40; ++k) {
                     // t is the way down the road, 0 at y = 256 and 1 at 394. It widens the
                     // scatter and enlarges the pebbles, from about .9 at y = 264 to 2.7 at 390.
                     const double y = dice.uniform(264, 390), t = (y - 256) / 138;
                     c.dot(384 - 150 * t * dice.uniform(0, 1.6) + 80 * t, y, .8 + t * 2, mix(ochre, bark, .3), .6);
                 }
             },
         .line = mix(bark, ochre, .3)});
    // Darkens the ground from 320 to the picture's lower edge. The boat and near pine are painted
    // later and so keep their own colours.
    c.flat(box(0, 320, 568, 64), Paint::down({{0, night.withAlpha(0)}, {1, night.withAlpha(.45)}}));
}

void bluff(Canvas& c, Dice& dice) {
    const Colour stone = mix(wisteria, asagi, .4);
    c.shape("424,244! 436,214! 446,200! 462,190! 470,178! 488,172! 500,160! 520,158! 540,148! 580,146! 580,244!",
            {.fill = Paint::down({{0, stone}, {1, mix(stone, night, .45)}}), .ink = 1.1, .shadow = 6, .inner = [&] {
                 c.brush("470,176 476,206 470,236|510,166 520,200 514,236|548,158 556,196", 1.2, mix(stone, night, .5));
                 // The first eight points repeat the cliff's crest above, so a change to one
                 // outline needs the same change in the other.
                 c.flat("446,200! 462,190! 470,178! 488,172! 500,160! 520,158! 540,148! 580,146! 580,158! 540,160! "
                        "520,170! 500,172! 488,184! 470,190! 462,200! 450,210!",
                        moss);
             }});
    // These tufts break up the cliff's straight base at 244.
    for (int k = 0; k < 18; ++k)
        grass(c, dice, dice.uniform(440, 568), dice.uniform(228, 244), 12, mix(ink::pine, moss, .3));
    // Pines bent by the sea wind, all leaning away from it, over the road.
    pineTree(c, dice, 456, 196, 1.1, {haze, .2}, -1);
    // A fade of .1 gives this pine large tufts with needle strokes, while the one before, at .2,
    // gets the small flat ones.
    pineTree(c, dice, 500, 174, 1.3, {haze, .1}, -1);
    torii(c, 388, 256, .34, {haze, .3});
    rock(c, 412, 266, 1.2, stone);
    stoneLantern(c, 352, 272, .7, stone, .3);
}

// A fishing boat drawn up on the sand, its nets drying over the gunwale.
void beachedBoat(Canvas& c) {
    auto at = c.at(84, 312, 1, -6);
    c.shape("-58,-14! 52,-16! 44,0 20,8 -34,8 -52,-2",
            {.fill = mix(bark, ochre, .2), .ink = 1.2, .shadow = 5, .rim = 1.2, .inner = [&] {
                 c.brush("-54,-8 0,-10 48,-12", 2, mix(ochre, washi, .3));
             }});
    c.brush("-30,-14 -26,-2 -18,4|-20,-15 -14,-4 -6,2|-10,-15 -4,-4 4,2", 1, mix(washi, ochre, .4), .8);
    // The shadow's top meets the hull's lowest point at 8, so it can come last without covering
    // the boat.
    c.flat(oval(0, 12, 56, 4), mix(bark, ochre, .4), .35);
}

void nearPine(Canvas& c, Dice& dice) {
    const Colour trunk = mix(bark, night, .35);
    c.shape("548,394! 540,320 530,250 510,190 480,140 440,110 400,98! 404,90! 446,98 492,124 528,170 556,240 572,320 "
            "580,394!",
            {.fill = trunk, .ink = 1.4, .shadow = 4, .inner = [&] {
                 // The band of bark strokes shifts by .3 for each unit of y to follow the slanting
                 // trunk: x is 470 to 520 at y = 100, and 557 to 607 at 390.
                 for (int k = 0; k < 70; ++k) {
                     const double y = dice.uniform(100, 390), x = 470 + (y - 100) * .3 + dice.uniform(0, 50);
                     c.brush(
                         Strokes(Outline({{x, y}, {x + dice.uniform(2, 4), y + 3}, {x + dice.uniform(0, 2), y + 8}})),
                         1, sumi, .55);
                 }
             }});
    c.brush("500,160 470,150 430,156|450,104 420,80 390,70|530,210 500,214 470,230", 4.5, trunk, 1, .1);
    // The fans sit around the trunk's tip and the branch ends, so they are drawn after the wood.
    const std::tuple<double, double, double> clusters[] = {{400, 92, 32},  {372, 66, 26}, {430, 150, 30},
                                                           {470, 228, 28}, {440, 60, 24}, {500, 110, 24}};
    for (auto [x, y, w] : clusters)
        needles(c, dice, x, y, w, {haze, 0});
    for (int k = 0; k < 40; ++k)
        grass(c, dice, dice.uniform(-10, 140), dice.uniform(330, 394), dice.uniform(12, 22),
              dice.chance(.5) ? mix(ink::pine, sumi, .3) : mix(moss, ink::pine, .4));
}

void shoreRoad(Canvas& c) {
    // One Dice goes by reference through the painters, so an extra draw in an early layer changes
    // the random details of the later ones.
    Dice dice(31);
    shoreSky(c, dice);
    sea(c, dice);
    beachAndRoad(c, dice);
    bluff(c, dice);
    beachedBoat(c);
    nearPine(c, dice);
}

} // namespace

void addShore(Registry::Family& f) {
    // The painter is handed over, not called here. The size has to match the coordinates written
    // into the layers.
    f.add("bg1.png", {568, 384}, shoreRoad);
}

} // namespace isles::art
