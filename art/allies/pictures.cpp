/*
 * Paints an ally as an icon, a dark silhouette icon, a card and a banner, all from one AllyLook.
 * The four share sit, which scales the sitter until its head has the size asked for and lands on
 * the point asked for. They paint the ground first and the figure over it inside a clip, and the
 * icons and the banner add their edges once that clip has ended.
 */
#include "pictures.h"

#include "ui/layout.h"
#include "ui/style.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {

using namespace ink;

namespace {

// The edge that says how rare an ally is: bronze, silver, gold, then gold on vermilion and on wisteria.
Colour rarityEdge(int rarity) {
    // Anything outside 1 to 4 takes the last colour, so 0 would look like the highest rarity.
    switch (rarity) {
    case 1:
        return mix(ochre, bark, .3);
    case 2:
        return mix(steel, washi, .3);
    case 3:
        return gold;
    case 4:
        return mix(gold, vermilion, .35);
    default:
        return mix(gold, wisteria, .3);
    }
}

// Draws the sitter with its head of that radius centred on (x, y), leaning by the degrees.
void sit(Canvas& c, const AllyLook& ally, double x, double y, double headRadius, Moment m, double lean = 0) {
    const Sitter& s = ally.sitter;
    const double scale = headRadius / s.headSize;
    const Vec head = m == Moment::action ? s.actionHead : s.head;
    // The outer placement moves to (x, y) and turns; the inner one then brings the scaled head to
    // that origin, so the lean pivots on the head. Both have to be alive while the sitter draws.
    auto turn = c.place(x, y, 1, lean);
    auto at = c.place(-head.x * scale, -head.y * scale, scale);
    s.draw(c, m);
}

void rays(Canvas& c, double x, double y, double length, int count, Colour colour, double opacity) {
    for (int k = 0; k < count; ++k) {
        // A wedge fills a quarter of its step: 12 rays stand 30 degrees apart and are 7.5 wide.
        const double a = k * 2 * M_PI / count, b = a + M_PI / count * .5;
        c.flat(polygon({{x, y},
                        {x + std::cos(a) * length, y + std::sin(a) * length},
                        {x + std::cos(b) * length, y + std::sin(b) * length}}),
               colour, opacity);
    }
}

const Outline iconShape = chamfered(2, 2, 46, 46, 7);

} // namespace

void allyIcon(Canvas& c, const AllyLook& a) {
    c.shape(iconShape,
            {.fill = Paint::radial({{0, mix(a.colour, washi, .55)}, {1, mix(a.colour, night, .25)}}), .ink = 1.2});
    {
        auto inside = c.clip(iconShape);
        if (a.rarity >= 4)
            rays(c, 25, 20, 40, 12, washi, .18);
        sit(c, a, 25, 22, 12.5, Moment::rest);
    }
    goldFillet(c, 2, 2, 46, 46, 7, a.rarity >= 3 ? 2.6 : 2);
    c.flat(chamfered(3.2, 3.2, 43.6, 43.6, 6), Paint::down({{0, rarityEdge(a.rarity).withAlpha(0)},
                                                            {.8, rarityEdge(a.rarity).withAlpha(0)},
                                                            {1, rarityEdge(a.rarity).withAlpha(.55)}}));
}

void allyShadowIcon(Canvas& c, const AllyLook& a) {
    c.shape(iconShape,
            {.fill = Paint::radial({{0, mix(asagi, indigo, .45)}, {1, mix(indigo, night, .6)}}), .ink = 1.2});
    {
        auto inside = c.clip(iconShape);
        // The silhouette: the figure laid down as a mask, first in a pale rim shifted up and left, then dark.
        cairo_t* cr = c.cairo();
        // The group catches the figure off the canvas, and the masks below use its opacity alone,
        // so none of its own colours show.
        cairo_push_group(cr);
        sit(c, a, 25, 24, 9, Moment::rest);
        cairo_pattern_t* figure = cairo_pop_group(cr);
        cairo_save(cr);
        cairo_translate(cr, -.8, -.8);
        cairo_set_source_rgba(cr, ghost.r, ghost.g, ghost.b, .8);
        cairo_mask(cr, figure);
        cairo_restore(cr);
        // Back at the unshifted place, the dark copy covers the pale one except for a sliver at
        // the upper left.
        cairo_set_source_rgba(cr, sumi.r, sumi.g, sumi.b, 1);
        cairo_mask(cr, figure);
        // The popped pattern belongs to this function and would leak without this.
        cairo_pattern_destroy(figure);
    }
    goldFillet(c, 2, 2, 46, 46, 7, 2);
    c.flat(iconShape, night, .2);
}

void allyCard(Canvas& c, const AllyLook& a) {
    using namespace layout;
    const Box w = cardPicture;
    const double cx = (w.left + w.right) / 2, width = w.right - w.left, height = w.bottom - w.top;
    auto inside = c.clip(box(w.left, w.top, width, height));
    sky(c, w.left, w.top, width, height,
        {{0, mix(a.colour, night, .55)}, {.55, mix(a.colour, peach, .45)}, {1, mix(peach, washi, .4)}});
    cloth(c, w.left, w.top, width, height, a.rarity >= 4 ? Textile::hexagons : Textile::waves,
          mix(a.colour, washi, .5).withAlpha(.18), transparent, 1.4);
    if (a.rarity >= 3)
        rays(c, cx, w.top + 52, 170, 16 + 2 * a.rarity, mix(gold, washi, .5), .1 + .04 * (a.rarity - 3));
    glow(c, cx, w.top + 52, 70, a.rarity >= 4 ? mix(gold, washi, .4) : washi, .55);
    mist(c, w.left - 10, w.bottom - 36, 120, 12, washi, .5);
    mist(c, cx + 10, w.bottom - 28, 110, 10, washi, .45);
    // A larger reach shrinks the head, and the drop in the next line shrinks with it, so the crown
    // stays near 28 below the top: a reach of 1 gives a radius of 23 and a centre at 53.3.
    const double head = 23 / a.sitter.reach;
    sit(c, a, cx, w.top + 28 + head * 1.1, head, Moment::rest);
}

void allyBanner(Canvas& c, const AllyLook& a) {
    const Outline ribbon = polygon({{1, 4}, {112, 4}, {124, 25}, {112, 46}, {1, 46}});
    c.shape(ribbon,
            {.fill = Paint::across({{0, mix(a.colour, night, .45)}, {.45, a.colour}, {1, mix(a.colour, washi, .35)}}),
             .ink = 1.2});
    {
        auto inside = c.clip(ribbon);
        {
            // An effect 92 by 42 centred here spans x 32 to 124 and y 4 to 46, right up to the
            // ribbon's tip.
            auto at = c.place(78, 25);
            feelEffect(c, a.feel, 92, 42);
        }
        c.flat(box(0, 4, 58, 42), Paint::across({{0, mix(a.colour, night, .6).withAlpha(.85)}, {1, transparent}}));
        // Leaning into the skill, towards the foe.
        sit(c, a, 25, 21, 10, Moment::action, 8);
    }
    // Inked again because the effect and the figure may have covered the inner half of the first
    // outline.
    c.shape(ribbon, {.fill = transparent, .ink = 1.4});
    c.line("2,7 111,7", 1.2, rarityEdge(a.rarity), .9);
    c.line("2,43 111,43", 1.2, rarityEdge(a.rarity), .9);
}

} // namespace isles::art
