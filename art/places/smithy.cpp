/*
 * Paints the 568 by 384 interior of a forge and registers it under an image name. The scene is
 * built back to front on one Canvas: wall, window, rack, tools and hearth, then the floor, which
 * covers the feet of what stands behind it. The painters use absolute picture coordinates, so
 * moving one object means checking its neighbours' numbers too. One Dice is handed by reference
 * from painter to painter, so an added or dropped draw shifts the values later ones receive.
 */
#include "places.h"
#include "scenery.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// Inside the smithy, behind the smith: a plank wall under smoky beams, daylight from a lattice window on the
// left, blades on their rack, tools on their pegs, and the forge glowing red on the right.
constexpr Colour wood = mix(bark, ochre, .25);

void walls(Canvas& c, Dice& dice) {
    c.fillAll(Paint::down({{0, mix(bark, sumi, .55)}, {.5, mix(bark, sumi, .25)}, {1, mix(bark, sumi, .45)}}));
    std::vector<Outline> seams;
    // Steps of 16 to 24 put between 24 and 36 seams across the wall, each leaning by at most 1 at
    // its foot.
    for (double x = 0; x < 568; x += dice.uniform(16, 24))
        seams.push_back(Outline({{x, 60}, {x + dice.uniform(-1, 1), 300}}));
    c.line(Strokes(seams), 1, mix(bark, sumi, .6), .7);
    for (double x : {36.0, 206.0, 356.0, 540.0})
        c.shape(box(x - 9, 40, 18, 262), {.fill = mix(wood, sumi, .35), .ink = 1.2, .shadow = 4, .rim = 1.2});
    // The beam follows the posts because it has to hide their heads: it spans 36 to 58 and they
    // start at 40.
    c.shape(box(-10, 36, 588, 22), {.fill = mix(wood, sumi, .3), .ink = 1.2, .shadow = 4, .rim = 1.2});
    c.shape(box(-10, -10, 588, 46), {.fill = mix(sumi, bark, .3), .ink = 0});
    for (double x : {80.0, 250.0, 420.0})
        c.shape(box(x - 12, -10, 24, 44), {.fill = mix(wood, sumi, .45), .ink = 1, .shadow = 3});
}

void window(Canvas& c) {
    c.shape(box(66, 80, 96, 70),
            {.fill = Paint::down({{0, washi}, {1, mix(washi, peach, .4)}}), .ink = 1.4, .shadow = 3, .inner = [&] {
                 std::vector<Outline> lattice;
                 // Both steps divide the window exactly, 96 / 12 and 70 / 14, so the last of nine
                 // uprights and of six rails lands on the frame. Keep that true if the box is
                 // resized.
                 for (double x = 66; x <= 162; x += 12)
                     lattice.push_back(Outline({{x, 80}, {x, 150}}));
                 for (double y = 80; y <= 150; y += 14)
                     lattice.push_back(Outline({{66, y}, {162, y}}));
                 c.line(Strokes(lattice), 1.6, mix(bark, sumi, .3));
             }});
    // The shaft's upper edge is the window sill, 66 to 162 at y 150, so the two must move
    // together.
    c.flat(polygon({{66, 150}, {162, 150}, {330, 384}, {150, 384}}),
           Paint::down({{0, washi.withAlpha(.28)}, {1, washi.withAlpha(0)}}));
}

// Finished blades on a rack, hilts out.
void rack(Canvas& c) {
    c.shape(box(52, 176, 124, 8), {.fill = wood, .ink = 1, .shadow = 2});
    c.shape(box(52, 226, 124, 8), {.fill = wood, .ink = 1, .shadow = 2});
    for (int k = 0; k < 3; ++k) {
        const double y = 168 + k * 24;
        c.shape(Outline({{58, y}, {150, y - 4}, {172, y - 9}, {150, y + 1}, {58, y + 4}}),
                {.fill = k == 1 ? mix(crimson, sumi, .3) : mix(sumi, night, .4), .ink = 1, .rim = 1, .light = gold});
        // The guard is laid over the blade at x 150, and the hilt starts where the guard ends, at
        // 154.
        c.shape(box(150, y - 8, 4, 12), {.fill = gold, .ink = .7});
        c.shape(box(154, y - 5, 26, 6), {.fill = mix(indigo, night, .4),
                                         .ink = .8,
                                         .pattern = Paint::textile(Textile::crosses, washi.withAlpha(.8), .5)});
    }
}

// Tongs and hammers on their pegs between the smith and the forge.
void tools(Canvas& c) {
    const Colour iron = mix(steel, night, .55);
    // The loop variable's type is deduced from the entry that names std::pair, so at least one
    // must keep it. Both legs share a peg and end 8 apart.
    for (auto [x, len] : {std::pair{300.0, 80.0}, {322.0, 96.0}}) {
        c.dot(x, 120, 3, wood);
        c.line(Strokes(Outline({{x, 120}, {x - 4, 120 + len}})), 2.4, iron);
        c.line(Strokes(Outline({{x, 120}, {x + 4, 120 + len}})), 2.4, iron);
    }
    for (auto [x, y] : {std::pair{380.0, 110.0}, {400.0, 126.0}}) {
        c.dot(x, y, 3, wood);
        c.shape(box(x - 2, y, 4, 46), {.fill = wood, .ink = .8});
        // The head goes on last and reaches from y + 40 to y + 50, covering the haft's end at y +
        // 46.
        c.shape(box(x - 9, y + 40, 18, 10), {.fill = iron, .ink = 1, .shadow = 2, .rim = 1, .light = washi});
    }
}

void forge(Canvas& c, Dice& dice) {
    // The hood and chimney, the stone hearth, then the fire in its mouth.
    c.shape("430,36! 520,36! 536,120! 414,120!", {.fill = mix(wisteria, sumi, .45), .ink = 1.3, .shadow = 6});
    // This ledge covers the joint between the hood, which ends at 120, and the stonework, which
    // starts at 128.
    c.shape(box(410, 118, 130, 10), {.fill = mix(wood, sumi, .3), .ink = 1, .shadow = 2});
    c.shape(box(416, 128, 118, 172),
            {.fill = mix(wisteria, bark, .45), .ink = 1.4, .shadow = 8, .inner = [&] {
                 for (double y = 128; y < 300; y += 14)
                     for (double x = 416 + (static_cast<int>(y) / 14 % 2) * 12; x < 534; x += 24)
                         c.shape(box(x, y, 22, 12), {.fill = mix(mix(wisteria, bark, .45), ochre, dice.uniform(0, .25)),
                                                     .ink = .5,
                                                     .shadow = 1.5});
             }});
    c.shape(Outline({{440, 240, true}, {440, 196}, {475, 176}, {510, 196}, {510, 240, true}}),
            {.fill = mix(sumi, crimson, .3), .ink = 1.2, .inner = [&] {
                 glow(c, 475, 236, 48, vermilion, 1);
                 glow(c, 475, 236, 24, gold, 1);
                 c.brush("456,240 462,222 458,206|474,240 480,214 476,196|492,240 494,222 498,210", 4,
                         mix(gold, washi, .4), 1, .3);
             }});
    // The wide glow waits until the stones are painted so that it tints them, and the sparks go
    // over it.
    glow(c, 475, 230, 150, vermilion, .35);
    for (int k = 0; k < 14; ++k)
        c.dot(475 + dice.uniform(-30, 30), dice.uniform(130, 200), dice.uniform(.8, 1.6), gold, .9);
}

void floorAndAnvil(Canvas& c, Dice& dice) {
    // Starting at 296 hides the posts' feet at 302 and the hearth's at 300, so the floor has to
    // follow both.
    c.shape(box(-10, 296, 588, 100),
            {.fill = Paint::down({{0, mix(wood, sumi, .2)}, {1, mix(wood, sumi, .6)}}), .ink = 1.2, .inner = [&] {
                 std::vector<Outline> planks;
                 // The gap grows with the distance from the back edge, giving lines at 306, 323,
                 // about 345 and about 374, which makes the boards seem to come nearer.
                 for (double y = 306; y < 384; y += 14 + (y - 296) * .3)
                     planks.push_back(Outline({{-10, y}, {578, y}}));
                 c.line(Strokes(planks), 1, mix(bark, sumi, .6), .8);
             }});
    c.shape("94,340! 170,340! 162,320 190,312 196,300! 60,300! 70,312 100,320!",
            {.fill = mix(steel, night, .5), .ink = 1.4, .shadow = 6, .rim = 1.4, .light = mix(washi, vermilion, .3)});
    c.shape(box(104, 340, 56, 44), {.fill = mix(wood, sumi, .3), .ink = 1.2, .shadow = 4});
    c.brush("62,302 190,300", 2, mix(washi, vermilion, .4), .7);
    (void)dice;
    c.flat(box(0, 330, 568, 54), Paint::down({{0, sumi.withAlpha(0)}, {1, sumi.withAlpha(.5)}}));
}

void smithy(Canvas& c) {
    Dice dice(61);
    walls(c, dice);
    window(c);
    rack(c);
    tools(c);
    forge(c, dice);
    floorAndAnvil(c, dice);
}

} // namespace

void addSmithy(Registry::Family& f) {
    // This size has to agree with the 568 and 384 written into the painters.
    f.add("blacksmith1.png", {568, 384}, smithy);
}

} // namespace isles::art
