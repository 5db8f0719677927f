/*
 * Paints the glow and rank decoration centred on the origin, the star glints near the corners, and
 * a hanging tassel for other drawings to add. aura and glints both choose by the item's rank.
 * glints scatters its stars with dice seeded from the item and draws each through sparkle.
 */
#include "item.h"

#include "kit/ornament.h"
#include "kit/random.h"

#include <cmath>

namespace isles::art::items {

using namespace ink;

void sparkle(Canvas& c, double x, double y, double r, Colour colour) {
    Outline o;
    for (int k = 0; k < 8; ++k) {
        // Radius alternates between r and .22 r, so eight 45 degree steps give four points: k = 0
        // reaches (x + r, y), k = 1 stays close in.
        const double a = k * M_PI / 4, q = k % 2 ? r * .22 : r;
        o.knots.push_back({x + q * std::cos(a), y + q * std::sin(a), true});
    }
    c.shape(o, {.fill = colour, .ink = r * .12, .line = mix(colour, sumi, .55)});
}

void tassel(Canvas& c, double x, double y, double length, Colour colour, double degrees) {
    auto at = c.at(x, y, 1, degrees);
    const Colour dark = mix(colour, sumi, .45);
    c.line("0,0 0.4,2.5", 1.3, dark);
    c.shape(oval(.4, 3.6, 1.8, 1.5), {.fill = colour, .ink = .7, .line = dark});
    // Length counts from the hanging point; below about 6.6 the knots at l * .7 would rise above
    // the skirt's top at 4.6.
    const double l = length;
    c.shape(
        Outline({{-.9, 4.6, true}, {1.7, 4.6, true}, {2.6, l * .7}, {2.4, l, true}, {-1.6, l, true}, {-1.8, l * .7}}),
        {.fill = colour,
         .ink = .8,
         .shadow = .9,
         .inner =
             [&] {
                 c.line(Strokes(std::vector<Outline>{Outline({{-.2, 6}, {-.6, l}}), Outline({{1.1, 6}, {1.3, l}})}),
                        .45, dark, .6);
             },
         .line = dark});
    c.line(Outline({{-1.4, 5.2}, {2.2, 5.2}}), .8, mix(colour, washi, .5));
}

void aura(Canvas& c, const Item& item) {
    const double g = item.grandeur();
    // The colour's alpha scales the strength, so the colour itself goes in opaque: alpha .5 at
    // grandeur 1 gives strength .5 * .8 = .4.
    if (item.material.aura.a > 0)
        glow(c, 0, 0, 22 + 6 * g, item.material.aura.withAlpha(1), item.material.aura.a * (.45 + .35 * g));
    switch (item.rank) {
    case Rank::common:
        return;
    case Rank::uncommon:
        // Bright enough to show on the bag's dark lacquer, deep enough to read as blue on the card's paper.
        glow(c, 0, 0, half, mix(rank::blue, ghost, .3), 1);
        c.ring(0, 0, 25.5, 2.6, mix(indigo, night, .2), .7);
        c.ring(0, 0, 25.5, 1.4, rank::paleBlue, .95);
        return;
    case Rank::rare: {
        glow(c, 0, 0, half, rank::gold, .95);
        // Rays from behind, alternately long and short.
        for (int k = 0; k < 12; ++k) {
            auto turn = c.at(0, 0, 1, k * 30 + 15);
            const double r = k % 2 ? 24 : 29;
            c.flat(polygon({{-2.8, -8}, {2.8, -8}, {0, -r}}), k % 2 ? rank::paleGold : rank::gold, .55);
        }
        return;
    }
    }
}

void glints(Canvas& c, const Item& item) {
    if (!item.ranked())
        return;
    Dice dice(item.seed());
    const Colour colour = item.rank == Rank::rare ? mix(gold, washi, .35) : mix(ghost, washi, .4);
    const int count = item.rank == Rank::rare ? 3 : 1;
    constexpr Vec spots[] = {{-20, -19}, {21, 17}, {-19, 20}, {20, -20}};
    // Wrapping from a rolled start uses neighbouring entries, and three glints at most over four
    // spots never repeat one: a start of 3 gives 3, 0, 1.
    const int first = dice.below(4);
    for (int k = 0; k < count; ++k) {
        const Vec p = spots[(first + k) % 4];
        sparkle(c, p.x + dice.uniform(-2, 2), p.y + dice.uniform(-2, 2), k == 0 ? 5.5 : 3.8, colour);
    }
}

} // namespace isles::art::items
