/*
 * Draws the things a player earns or buys: coins, crystals, stars, chests and the packs that grow
 * with their size. Single pieces scale themselves to the canvas, so one routine serves pictures of
 * several sizes, while the packs place their pieces at fixed points of a 60 by 60 picture. A chest
 * takes its colours from a ChestLook and its light from a number, and the largest coin pack draws
 * a chest behind its coins.
 */
#include "emblems.h"
#include "interface.h"
#include "style.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// The coin is 22 units wide, so dividing by 24.5 leaves a margin for its ink: at 24 points the
// scale is about .98 and the coin about 21.6 wide.
void coinPicture(Canvas& c) {
    koban(c, c.width() / 2, c.height() / 2, c.width() / 24.5);
}

// The crystal keeps a margin at the top and left of its picture: the town's counter sets it against the top
// of the screen, just right of its number.
void crystal(Canvas& c) {
    auto at = c.place(c.width() / 2 + c.width() * .06, c.height() / 2 + c.height() * .1, c.width() / 20.5);
    gem(c, 1, mix(asagi, ghost, .45));
}

void starPicture(Canvas& c, Colour colour) {
    // A star reaches r above its centre but only about .81 r below it, so the centre is set
    // slightly low to balance the picture.
    auto at = c.place(c.width() / 2, c.height() / 2 + c.height() * .05);
    star(c, c.width() * .46, colour, std::max(.7, c.width() * .04));
}

// A tier not yet cleared: a dark star set in a pale rim, so that it reads on the slate of the map's buildings as
// well as the gold one does.
void unearnedStar(Canvas& c) {
    auto at = c.place(c.width() / 2, c.height() / 2 + c.height() * .05);
    const double r = c.width() * .46;
    c.shape(starOutline(r), {.fill = mix(washi, gold, .2), .ink = std::max(.5, c.width() * .03)});
    // The smaller star has the same centre and no ink of its own; what it leaves uncovered of the
    // first star is the pale rim.
    star(c, r * .72, mix(sumi, night, .5), 0);
}

// The body colour serves both walls and lid, bands the two upright straps, and metal the strip
// along the seam and the lock.
struct ChestLook {
    Colour body, bands, metal;
};

// A lacquered treasure chest seen from the front and a little above, its lid slightly ajar with light inside.
void chest(Canvas& c, ChestLook look, double glowing) {
    const double w = c.width(), h = c.height();
    // The chest is designed for 50 by 40 and takes the smaller ratio so that it fits both ways: a
    // 60 by 60 picture gives min(1.2, 1.5) = 1.2.
    const double s = std::min(w / 50, h / 40);
    auto at = c.place(w / 2, h / 2 + 2 * s, s);
    c.flat(oval(0, 15.5, 22, 3.5), sumi, .35);
    // The glow goes on before the chest, so the body and lid cover its middle and the light shows
    // only around them.
    if (glowing > 0)
        glow(c, 0, -4, 24, gold, glowing);
    c.shape("-20,-2! 20,-2! 19,15! -19,15!",
            {.fill = Paint::down({{0, look.body}, {1, mix(look.body, sumi, .35)}}),
             .ink = 1.2,
             .shadow = 2.6,
             .pattern = Paint::textile(Textile::hexagons, mix(look.body, sumi, .25).withAlpha(.5), .6)});
    c.shape("-20,-3! -18,-13 -8,-17 8,-17 18,-13 20,-3!",
            {.fill = Paint::down({{0, mix(look.body, washi, .2)}, {1, look.body}}),
             .ink = 1.2,
             .shadow = 2.2,
             .rim = 1,
             .light = washi});
    for (double x : {-12.0, 12.0}) {
        c.shape(polygon({{x - 2.5, -16}, {x + 2.5, -16}, {x + 2.5, 15}, {x - 2.5, 15}}),
                {.fill = look.bands, .ink = .8, .shadow = 1, .rim = .6, .light = washi});
        for (double y : {-12.0, 4.0, 11.0})
            c.dot(x, y, .9, mix(look.bands, sumi, .5));
    }
    // The walls stop at -2 and the lid at -3; this strip, from -4 to -1, hides the gap and crosses
    // the straps, so it has to follow all of them.
    c.shape("-20,-4! 20,-4! 20,-1! -20,-1!", {.fill = look.metal, .ink = .8, .rim = .5, .light = washi});
    c.shape(mirrored(Outline("0,-6 4,-5 4.5,1 3,4.5! 0,6")),
            {.fill = look.metal, .ink = .9, .shadow = 1.2, .rim = .7, .light = washi});
    c.dot(0, 0, 1.3, sumi);
    c.line("0,0 0,3", .9, sumi);
}

constexpr ChestLook plainChest{mix(bark, crimson, .35), mix(sumi, bark, .3), gold};
constexpr ChestLook goldenChest{mix(gold, ochre, .25), crimson, mix(gold, washi, .35)};
constexpr ChestLook commonChest{mix(bark, ochre, .35), mix(bark, sumi, .4), mix(steel, bark, .3)};
constexpr ChestLook uncommonChest{indigo, mix(night, sumi, .3), mix(steel, asagi, .4)};
constexpr ChestLook rareChest{mix(gold, ochre, .15), vermilion, mix(gold, washi, .4)};

void indicator(Canvas& c) {
    const double w = c.width(), m = w / 2;
    glow(c, m, m, m, gold, .35);
    c.ring(m, m, m - 5, 1.4, gold, .9);
    // One arrowhead is turned in quarter steps. Its base lies near the edge and its tip 8 points
    // further in, so all four point at the centre.
    for (int k = 0; k < 4; ++k) {
        auto at = c.at(m, m, 1, k * 90);
        c.shape(polygon({{-7, -(m - 1)}, {7, -(m - 1)}, {0, -(m - 9)}}),
                {.fill = gold, .ink = .9, .shadow = 1, .rim = .6, .light = washi});
    }
}

// Gold: more pieces, and then a chest, as the packs grow.
void coinPack(Canvas& c, int size) {
    const double w = c.width(), h = c.height();
    glow(c, w / 2, h / 2, w * .5, gold, .25 + size * .08);
    c.flat(oval(w / 2, h - 9, 10 + size * 3.5, 3 + size * .4), sumi, .3);
    // The chest is painted before the coins and raised 4 points, while the coins drop by 4, so
    // they lie in front of it without hiding it.
    if (size == 5) {
        auto lift = c.place(0, -4);
        chest(c, goldenChest, .8);
    }
    struct Piece {
        double x, y, deg;
    };
    // A pack takes the first pieces of this list, so each larger pack keeps the smaller one's
    // coins and adds more. The largest count must not exceed the list's length.
    constexpr Piece pieces[] = {{30, 44, -8},  {20, 46, 12}, {40, 46, -14}, {25, 38, 20}, {36, 37, -4}, {30, 30, 8},
                                {14, 40, -20}, {46, 40, 18}, {20, 31, -10}, {40, 29, 14}, {30, 22, -6}, {12, 47, 4}};
    // Sizes run from 1 to 5 and index the counts from 0; a size outside that range would read past
    // the array.
    const int count = std::array{2, 4, 6, 9, 12}[static_cast<std::size_t>(size - 1)];
    for (int i = 0; i < count; ++i) {
        const Piece& p = pieces[static_cast<std::size_t>(i)];
        koban(c, p.x, p.y + (size == 5 ? 4 : 0), .8 + size * .03, p.deg);
    }
}

void diamondPack(Canvas& c, int size) {
    const double w = c.width(), h = c.height();
    glow(c, w / 2, h / 2, w * .5, ghost, .25 + size * .08);
    c.flat(oval(w / 2, h - 8, 8 + size * 3.6, 3 + size * .4), sumi, .3);
    struct Piece {
        double x, y, scale;
    };
    constexpr Piece pieces[] = {{30, 36, 1.5}, {19, 42, 1.05}, {41, 42, 1.1}, {25, 26, 1.0}, {37, 25, .95},
                                {11, 46, .8},  {49, 46, .8},   {30, 15, 1.1}, {16, 30, .8},  {45, 31, .8}};
    const int count = std::array{1, 3, 5, 7, 10}[static_cast<std::size_t>(size - 1)];
    // Counting down paints the first and largest gem last, in front of the others. The test comes
    // before the decrement, so with 3 gems the body sees 2, 1, 0.
    for (int i = count; i-- > 0;) {
        const Piece& p = pieces[static_cast<std::size_t>(i)];
        auto at = c.place(p.x, p.y);
        // Indices 2, 5 and 8 turn violet: the smallest pack has none, the second has one and the
        // largest three.
        gem(c, p.scale * (1 + size * .04), i % 3 == 2 ? mix(wisteria, ghost, .35) : mix(asagi, ghost, .45));
    }
    if (size >= 4)
        for (auto [x, y] : {std::pair{12.0, 14.0}, {50.0, 12.0}, {52.0, 30.0}}) {
            auto at = c.place(x, y);
            star(c, 2.5, washi, 0);
        }
}

} // namespace

void addGoods(Registry::Family& f) {
    f.add("goldCoin.png", {24, 17}, coinPicture)
        .add("diamond.png", {18, 21}, crystal)
        .add("star.png", {25, 24}, [](Canvas& c) { starPicture(c, gold); })
        .add("smallStar.png", {16, 15}, [](Canvas& c) { starPicture(c, gold); })
        .add("smallStarBlack.png", {16, 15}, unearnedStar)
        .add("chest.png", {50, 40}, [](Canvas& c) { chest(c, plainChest, 0); })
        .add("goldenChest.png", {50, 40}, [](Canvas& c) { chest(c, goldenChest, .5); })
        .add("commonChest.png", {60, 60}, [](Canvas& c) { chest(c, commonChest, 0); })
        .add("uncommonChest.png", {60, 60}, [](Canvas& c) { chest(c, uncommonChest, .2); })
        .add("rareChest.png", {60, 60}, [](Canvas& c) { chest(c, rareChest, .5); })
        .add("indicator.png", {75, 75}, indicator);
    // Each lambda copies size, so a picture keeps its own number after the loop has moved on.
    for (int size = 1; size <= 5; ++size) {
        f.add("iapCoin" + std::to_string(size) + ".png", {60, 60}, [size](Canvas& c) { coinPack(c, size); });
        f.add("iapDiamond" + std::to_string(size) + ".png", {60, 60}, [size](Canvas& c) { diamondPack(c, size); });
    }
}

} // namespace isles::art
