/*
 * Paints the world map: for each isle a land picture, a shore picture and a sea picture, besides
 * one building and one ship that serve all six. Land and shore both come from isleHeight, traced
 * at different levels by coast, so their edges nest round the same shape. The isle number picks
 * the palette and the kind of scenery through lookOf, and also the dice seeds. decorate scatters
 * its scenery over the spots that freeSpots finds, after the ground has been painted.
 */
#include "coast.h"
#include "isles.h"
#include "places.h"
#include "scenery.h"

#include "catalogue/dungeon_rows.h"

#include "kit/ornament.h"

#include <cmath>
#include <string>
#include <tuple>

namespace isles::art {
namespace {

using namespace ink;

// What each isle is made of, in the order of the map's tabs.
enum class Ground { fields, town, forest, storm, peaks, ash };

// The sea picture uses deep and shallow, the shore shallow alone, and the land sand and grass; the
// ground chooses the branch in decorate.
struct IsleLook {
    Ground ground;
    Colour sand, grass, deep, shallow;
};

// The position in the table is the isle's number less one, so reordering the rows would give the
// isles each other's looks.
constexpr IsleLook looks[] = {
    {Ground::fields, mix(washi, ochre, .35), mix(moss, gold, .2), mix(indigo, asagi, .35), mix(asagi, washi, .35)},
    {Ground::town, mix(washi, ochre, .3), mix(moss, ink::pine, .3), mix(indigo, night, .3), mix(asagi, indigo, .2)},
    {Ground::forest, mix(ochre, moss, .4), mix(ink::pine, moss, .35), mix(ink::pine, indigo, .5), mix(asagi, moss, .3)},
    {Ground::storm, mix(washi, wisteria, .35), mix(moss, asagi, .35), mix(night, indigo, .45),
     mix(asagi, wisteria, .35)},
    {Ground::peaks, mix(washi, asagi, .2), mix(moss, washi, .3), mix(indigo, asagi, .5), mix(asagi, washi, .5)},
    {Ground::ash, mix(wisteria, ochre, .3), mix(bark, wisteria, .4), mix(night, crimson, .25),
     mix(wisteria, asagi, .35)},
};

// Takes 1 to 6; there is no range check, and another number would read outside the table.
const IsleLook& lookOf(int isle) {
    return looks[isle - 1];
}

// A higher level gives a line further inland and a negative one a line out in the water. Step 3
// samples the map on 163 by 109 nodes, and the shore's step 4 on 123 by 83.
std::vector<Outline> coast(int isle, double level, double step = 3) {
    return contours([isle](Vec p) { return isleHeight(isle, p); }, level, 480, 320, step);
}

// Places for the isle's trees, houses and peaks: well inland and clear of every building and its plates.
std::vector<Vec> freeSpots(int isle, Dice& dice, double spacing, double inland) {
    std::vector<Vec> spots;
    // Rows run from the top down, so scenery lower on the map is mostly drawn later and overlaps
    // what stands behind it.
    for (double y = 20; y < 312; y += spacing)
        for (double x = 10; x < 470; x += spacing) {
            // The jitter is at most .4 of the spacing each way, so neighbours in a row stay at
            // least .2 of it apart. Both draws are made before any test, so a rejected spot does
            // not shift the jitter of the next. The braces fix their order, x first.
            const Vec p{x + dice.uniform(-.4, .4) * spacing, y + dice.uniform(-.4, .4) * spacing};
            if (isleHeight(isle, p) < inland)
                continue;
            bool clear = true;
            for (int k = 0; k < dungeonsPerIsland && clear; ++k) {
                const Point b = dungeonRows[static_cast<std::size_t>((isle - 1) * dungeonsPerIsland + k)].building;
                // A spot is clear when it is more than 33 to the side, 36 above or 34 below. For a
                // building at (100, 100), (130, 100) is refused and (134, 100) passes. The first
                // building in the way ends the loop.
                clear = std::abs(p.x - b.x) > 33 || p.y < b.y - 36 || p.y > b.y + 34;
            }
            if (clear)
                spots.push_back(p);
        }
    return spots;
}

// The point x, y is the foot of the trunk, and s scales a tree 11 units high.
void tinyPine(Canvas& c, double x, double y, double s, Colour leaf) {
    c.flat(box(x - .6 * s, y - 3 * s, 1.2 * s, 3 * s), mix(bark, sumi, .3));
    c.shape(Outline({{x, y - 11 * s}, {x + 5 * s, y - 3 * s}, {x, y - 2 * s}, {x - 5 * s, y - 3 * s}}),
            {.fill = leaf, .ink = .6, .inner = [&] { c.flat(box(x, y - 12 * s, 6 * s, 10 * s), sumi, .25); }});
}

// The point x, y is the middle of the ground line. The roof starts half a unit below the top of
// the walls, so no gap shows, and overhangs them by 2 on each side, all times s.
void tinyHouse(Canvas& c, double x, double y, double s, Colour roof) {
    c.shape(box(x - 4 * s, y - 4 * s, 8 * s, 4 * s), {.fill = mix(washi, peach, .2), .ink = .5});
    c.shape(Outline({{x - 6 * s, y - 3.5 * s, true},
                     {x - 3 * s, y - 7.5 * s, true},
                     {x + 3 * s, y - 7.5 * s, true},
                     {x + 6 * s, y - 3.5 * s, true}}),
            {.fill = roof, .ink = .6});
}

// w is half the width at the foot and h the full height, so 15 and 20 give a peak 30 wide.
void peak(Canvas& c, double x, double y, double w, double h, Colour rock, bool snow) {
    c.shape(
        Outline(
            {{x - w, y, true}, {x - w * .3, y - h * .7}, {x, y - h, true}, {x + w * .4, y - h * .6}, {x + w, y, true}}),
        {.fill = rock, .ink = .8, .inner = [&] {
             c.flat(Outline({{x, y - h, true}, {x + w * .4, y - h * .6}, {x + w, y, true}, {x + w * .1, y, true}}),
                    night, .3);
             // The snow follows the shading so that it stays white on the dark flank. Its ragged
             // lower edge runs between .55 and .68 of the height.
             if (snow)
                 c.flat(Outline({{x - w * .35, y - h * .68, true},
                                 {x, y - h, true},
                                 {x + w * .38, y - h * .62, true},
                                 {x + w * .15, y - h * .55, true},
                                 {x, y - h * .66, true},
                                 {x - w * .15, y - h * .55, true}}),
                        washi);
         }});
}

void volcano(Canvas& c, double x, double y) {
    auto at = c.at(x, y);
    // The smoke drifts right as it climbs, growing and fading: the first puff is at (-2, -40) with
    // size 6 and opacity .45, the last at (14, -72) with 14.8 and .21.
    for (int k = 0; k < 5; ++k)
        c.dot(k * 4 - 2, -40 - k * 8, 6 + k * 2.2, mix(wisteria, sumi, .3), .45 - k * .06);
    c.shape("-34,0! -12,-30! -6,-32 6,-32 12,-30! 34,0!",
            {.fill = Paint::down({{0, mix(bark, sumi, .3)}, {1, mix(wisteria, bark, .5)}}), .ink = 1, .shadow = 4});
    // Glow, lava and the bright crater go over the cone, in that order, so the crater's edge
    // covers the heads of the streams.
    glow(c, 0, -30, 16, vermilion, .8);
    c.brush("-4,-30 -8,-18 -14,-4|4,-30 10,-16 8,-2", 2.2, mix(vermilion, gold, .3), 1, .2);
    c.flat("-7,-31! 7,-31! 5,-29 -5,-29", gold);
}

// The dice are shared with the caller and advance with each draw. freeSpots finishes all its draws
// before a loop body makes its first, so changing a spacing alters everything drawn from them
// afterwards.
void decorate(Canvas& c, int isle, Dice& dice) {
    const IsleLook& l = lookOf(isle);
    switch (l.ground) {
    case Ground::fields:
        // Of the free spots about 60% get a pine, 20% a house and 20% stay empty, as the second
        // chance is taken only when the first fails.
        for (Vec p : freeSpots(isle, dice, 14, .25))
            if (dice.chance(.6))
                tinyPine(c, p.x, p.y, dice.uniform(.8, 1.1), mix(ink::pine, moss, .25));
            else if (dice.chance(.5))
                tinyHouse(c, p.x, p.y, .9, mix(indigo, night, .3));
        break;
    case Ground::town:
        // Each free spot gets a house here, so the spacing alone sets how dense the town is.
        for (Vec p : freeSpots(isle, dice, 15, .2)) {
            tinyHouse(c, p.x, p.y, dice.uniform(1.2, 1.45), dice.chance(.3) ? crimson : mix(indigo, night, .4));
            if (dice.chance(.3))
                paperLantern(c, p.x + 9, p.y - 9, 1.6, vermilion);
        }
        break;
    case Ground::forest:
        // The closest spacing and the lowest inland limit of all the grounds make a thick wood
        // that comes nearest to the shore. The mist follows, to lie over the trees.
        for (Vec p : freeSpots(isle, dice, 9, .15))
            tinyPine(c, p.x, p.y, dice.uniform(.9, 1.3), dice.chance(.5) ? mix(ink::pine, sumi, .3) : ink::pine);
        for (int k = 0; k < 4; ++k)
            mist(c, dice.uniform(0, 380), dice.uniform(40, 280), 120, 8, washi, .5);
        break;
    // The braces give rain a scope of its own; without them the later case labels would jump past
    // its initialisation, which does not compile.
    case Ground::storm: {
        for (Vec p : freeSpots(isle, dice, 16, .25))
            if (dice.chance(.55))
                tinyPine(c, p.x, p.y, 1, mix(ink::pine, night, .3));
            else
                peak(c, p.x, p.y, 10, 12, mix(wisteria, night, .3), false);
        // The rain has its own dice, so that it falls the same however many spots the buildings leave.
        Dice rain(300 + isle);
        for (int k = 0; k < 40; ++k) {
            const double x = rain.uniform(0, 480), y = rain.uniform(0, 320);
            c.line(Strokes(Outline({{x, y}, {x - 4, y + 12}})), 1.1, mix(washi, asagi, .4), .65);
        }
        // Thunderheads over the isle's far corners, one lit from within.
        for (auto [x, y, w] : {std::tuple{420.0, 40.0, 70.0}, {40.0, 262.0, 60.0}}) {
            // Seven puffs stand w / 7 apart about the centre: for x 420 and w 70 they run from 390
            // to 450. Each gets a smaller, paler puff up and to the left as its lit side.
            for (int k = 0; k < 7; ++k) {
                const double px = x + (k - 3) * w / 7, py = y + dice.uniform(-6, 6), r = w * dice.uniform(.16, .24);
                c.dot(px, py, r, mix(night, wisteria, .3), .9);
                c.dot(px - r * .2, py - r * .3, r * .7, mix(wisteria, washi, .2), .5);
            }
            c.flat(oval(x, y + w * .12, w * .55, w * .1), mix(night, indigo, .3), .8);
        }
        // The bolt has fixed coordinates beneath the cloud at (420, 40), so the two must be moved
        // together.
        c.line("420,56 412,72 422,74 410,96", 2, mix(washi, gold, .3));
        break;
    }
    case Ground::peaks:
        for (Vec p : freeSpots(isle, dice, 20, .3))
            peak(c, p.x, p.y + 4, dice.uniform(12, 18), dice.uniform(16, 24), mix(wisteria, asagi, .35), true);
        break;
    case Ground::ash:
        // Half the spots on average get a dark peak and the others a glowing streak on the ground.
        for (Vec p : freeSpots(isle, dice, 18, .25))
            if (dice.chance(.5))
                peak(c, p.x, p.y, 9, 10, mix(bark, sumi, .35), false);
            else
                c.brush(Strokes(Outline({{p.x - 8, p.y}, {p.x, p.y + 2}, {p.x + 9, p.y - 1}})), 2,
                        mix(vermilion, gold, .3), .8);
        // The volcano stands at a fixed point, not at a free spot, and comes last so that it
        // covers the small scenery behind it.
        volcano(c, 206, 196);
        break;
    }
}

// The isle alone, for the sea and the shore to show round it.
void isleMap(Canvas& c, int isle) {
    // The seed depends only on the isle. The sea counts from 200 and the rain from 300, which
    // keeps the three sequences apart.
    Dice dice(100 + isle);
    const IsleLook& l = lookOf(isle);
    // The strip between level 0 and level .14 is left as sand, since the grass is laid over the
    // inner outlines only.
    const auto outer = coast(isle, 0), inner = coast(isle, .14);
    // The dark underside of all the pieces goes down before any sand, so one piece cannot shade
    // the top of its neighbour.
    for (const Outline& o : outer) {
        auto down = c.place(2, 4);
        c.flat(o, mix(bark, night, .5));
    }
    for (const Outline& o : outer)
        c.shape(o, {.fill = l.sand, .ink = 1.1, .shadow = 2, .line = mix(bark, sumi, .3)});
    for (const Outline& o : inner)
        c.shape(o, {.fill = Paint::down({{0, mix(l.grass, washi, .2)}, {1, mix(l.grass, sumi, .2)}}),
                    .ink = .6,
                    .shadow = 3,
                    .line = mix(l.grass, sumi, .5)});
    for (const Outline& o : coast(isle, .5))
        c.flat(o, mix(l.grass, gold, .15), .45);
    decorate(c, isle, dice);
}

// The shallows round the isle and the surf on its beaches, over the open sea.
void shoreMap(Canvas& c, int isle) {
    const IsleLook& l = lookOf(isle);
    // The fills run from the widest line to the narrowest. Being translucent they add up, so the
    // water grows paler towards the beach.
    for (const Outline& o : coast(isle, -.3, 4))
        c.flat(o, l.shallow, .45);
    for (const Outline& o : coast(isle, -.14, 4))
        c.flat(o, mix(l.shallow, washi, .4), .55);
    for (const Outline& o : coast(isle, -.05, 4)) {
        // contours does not repeat the first knot at the end. A fill closes by itself, but a
        // stroked line would leave a gap there, so the first knot is added to a copy.
        Outline open = o;
        open.knots.push_back(o.knots.front());
        c.line(Strokes(open), 1.4, washi, .85);
    }
}

// The open sea, wider than the map, for it sways and turns beneath it.
void seaMap(Canvas& c, int isle) {
    Dice dice(200 + isle);
    const IsleLook& l = lookOf(isle);
    c.fillAll(Paint::down({{0, mix(l.deep, l.shallow, .35)}, {1, l.deep}}));
    c.fillAll(Paint::textile(Textile::waves, mix(l.deep, washi, .18), 2.4), .5);
    // Seen from above, the swell runs in even rows of little crests.
    for (double y = 6; y < 338; y += 13)
        for (double x = -dice.uniform(0, 30); x < 510; x += dice.uniform(38, 64)) {
            // A crest is 1.8 times w long, at most 32.4, while the next starts at least 38 further
            // on, so crests in a row never touch. The random start of each row keeps them from
            // lining up in columns.
            const double w = dice.uniform(10, 18);
            c.brush(
                Strokes(Outline(
                    {{x, y}, {x + w * .5, y - 2.4}, {x + w, y - 3.4, true}, {x + w * 1.3, y - 1}, {x + w * 1.8, y}})),
                1.3, dice.chance(.6) ? mix(l.shallow, washi, .5) : mix(l.deep, sumi, .3), .8, .5);
        }
}

// One dungeon on the map: a little keep on a stone base, its stars at its foot. The tier tag's plate lies over the
// picture's top ten points, so the keep stays below it and its banner flies on a pole at the side.
void building(Canvas& c) {
    const Colour stone = mix(wisteria, asagi, .35);
    c.shape("10,52! 14,38! 46,38! 50,52!", {.fill = stone, .ink = 1, .shadow = 3, .inner = [&] {
                                                c.line("12,45 48,45|20,38 18,52|30,38 30,52|40,38 42,52", .6, night,
                                                       .5);
                                            }});
    c.shape(box(18, 26, 24, 12), {.fill = washi, .ink = 1, .shadow = 2});
    tiledRoof(c, 30, 28, 34, 8, mix(indigo, night, .3));
    // The upper storey is drawn after the lower roof, so that it seems to rise out of it.
    c.shape(box(23, 16, 14, 8), {.fill = washi, .ink = .9, .shadow = 1.5});
    tiledRoof(c, 30, 18, 24, 6, mix(indigo, night, .3));
    c.flat(box(26, 30, 3, 4), night);
    c.flat(box(32, 30, 3, 4), night);
    // The pole's foot is at y 38, level with the top of the stone base, and its tip at 13 stays
    // clear of the tag's plate.
    c.line("48,38 48,13", 1, sumi);
    c.shape("48.5,14! 56,14! 56,25 52.2,22.5 48.5,25!", {.fill = vermilion, .ink = .6});
}

// The ship that carries the hero between the isles, under a sail with the crest of the six isles.
void ship(Canvas& c) {
    // The wake lies under the hull, so it goes first. In the same way the mast precedes the sail,
    // which hides its middle.
    c.brush("2,40 20,42 37,39", 2, washi, .8);
    c.shape("2,30! 37,30! 32,38 20,40 8,38",
            {.fill = mix(bark, ochre, .25), .ink = 1, .shadow = 2, .rim = .8, .inner = [&] {
                 c.line("4,33 35,33", .8, mix(ochre, washi, .3));
             }});
    c.shape("18,30! 20,30! 20,4! 18,4!", {.fill = mix(bark, sumi, .3), .ink = .6});
    c.shape("8,6! 31,6! 32,26 7,26!", {.fill = mix(washi, peach, .25), .ink = 1, .shadow = 2.5, .inner = [&] {
                                           c.line("8,13 32,13|8,20 32,20", .6, mix(ochre, bark, .4));
                                       }});
    // 19.5 is the middle of the sail's upper edge, which runs from 8 to 31.
    c.ring(19.5, 16, 4.5, 1.4, vermilion);
    c.shape("19,4! 19,-1 26,1.5!", {.fill = vermilion, .ink = .5});
}

} // namespace

void addMaps(Registry::Family& f) {
    // The range has to match the six rows of looks. Each callback copies isle, so it keeps its own
    // number when the loop moves on.
    for (int isle = 1; isle <= 6; ++isle) {
        const std::string n = std::to_string(isle);
        f.add("bigmap" + n + ".png", {480, 320}, [isle](Canvas& c) { isleMap(c, isle); })
            .add("shore" + n + ".png", {480, 320}, [isle](Canvas& c) { shoreMap(c, isle); })
            .add("sea" + n + ".png", {510, 338}, [isle](Canvas& c) { seaMap(c, isle); });
    }
    f.add("bigMapBuilding2.png", {60, 60}, building).add("smallShip.png", {39, 45}, ship);
}

} // namespace isles::art
