#include "item.h"

#include "kit/ornament.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace isles::art::items {
namespace {

using namespace ink;

enum class Tip { pointed, angled, clipped, crescent, square, fang };
enum class Guard { cross, disc, knuckle, tsuba, oni, dragon, bar };
enum class Grip { bands, wrap, cord };

// A sword drawn upright, its blade from the guard at y = 0 up to the tip; the picture lays it corner to corner.
struct Pattern {
    std::string_view word;
    double length; // of the blade
    double width;  // at the guard
    double curve;  // how far the tip bends back
    double flare;  // how much wider the blade grows towards the tip
    Tip tip;
    Guard guard;
    double grip;
    Grip wrap;
};

// clang-format off
constexpr std::array patterns{
    //      word         length width curve flare tip             guard           grip wrap
    Pattern{"Sword",     44,    6.4,  0,    0,    Tip::pointed,   Guard::cross,   12,  Grip::bands},
    Pattern{"Sabre",     44,    5.6,  6,    .15,  Tip::angled,    Guard::cross,   12,  Grip::bands},
    Pattern{"Blade",     42,    6.6,  0,    .2,   Tip::pointed,   Guard::disc,    12,  Grip::bands},
    Pattern{"Falchion",  44,    6.2,  2,    .7,   Tip::clipped,   Guard::cross,   12,  Grip::bands},
    Pattern{"Cutlass",   42,    6.6,  5,    .3,   Tip::angled,    Guard::knuckle, 12,  Grip::bands},
    Pattern{"Scimitar",  46,    6.4,  12,   .6,   Tip::fang,      Guard::cross,   12,  Grip::bands},
    Pattern{"Kodachi",   40,    5.2,  3.5,  0,    Tip::angled,    Guard::tsuba,   12,  Grip::wrap},
    Pattern{"Katana",    50,    5.2,  5,    0,    Tip::angled,    Guard::tsuba,   15,  Grip::wrap},
    Pattern{"Tachi",     50,    5,    8,    0,    Tip::angled,    Guard::tsuba,   14,  Grip::cord},
    Pattern{"Nodachi",   58,    5.4,  6,    0,    Tip::angled,    Guard::tsuba,   17,  Grip::wrap},
    Pattern{"Edge",      44,    5.8,  0,    0,    Tip::pointed,   Guard::bar,     12,  Grip::bands},
    Pattern{"Longblade", 54,    5.8,  0,    0,    Tip::pointed,   Guard::cross,   14,  Grip::wrap},
    Pattern{"Wakizashi", 40,    5.4,  4,    0,    Tip::angled,    Guard::tsuba,   12,  Grip::wrap},
    Pattern{"Crescent",  46,    6,    17,   .5,   Tip::crescent,  Guard::tsuba,   13,  Grip::wrap},
    Pattern{"Razor",     44,    5.6,  2,    .1,   Tip::angled,    Guard::bar,     12,  Grip::bands},
    Pattern{"Cleaver",   42,    9.5,  0,    .5,   Tip::clipped,   Guard::oni,     13,  Grip::bands},
    Pattern{"Fang",      44,    7,    11,   .2,   Tip::fang,      Guard::tsuba,   12,  Grip::wrap},
    Pattern{"Odachi",    58,    6,    7,    0,    Tip::angled,    Guard::dragon,  17,  Grip::wrap},
    Pattern{"Brand",     46,    6.6,  0,    .15,  Tip::pointed,   Guard::cross,   13,  Grip::wrap},
    Pattern{"Zanbato",   52,    11,   2,    .15,  Tip::square,    Guard::tsuba,   17,  Grip::wrap},
};
// clang-format on

const Pattern& patternOf(std::string_view word) {
    auto it = std::find_if(patterns.begin(), patterns.end(), [&](const Pattern& p) { return p.word == word; });
    if (it == patterns.end())
        throw std::invalid_argument("no sword called " + std::string(word));
    return *it;
}

struct Side {
    double centre, edge, back; // x of the centre line and the two half widths
};

Side sideAt(const Pattern& p, double t) {
    const double w = p.width * (1 + p.flare * std::pow(t, 1.4));
    double edge = w * .5, back = w * .5;
    if (p.tip == Tip::crescent) {
        const double belly = std::sin(t * M_PI);
        edge = p.width * (.35 + .55 * belly);
        back = p.width * (.35 + .2 * belly) * (1 - t * .5);
    }
    return {-p.curve * t * t, edge, back};
}

// The blade's outline: up the edge side, over the tip, down the back; chips and notches are cut into the edge.
Outline bladeOutline(const Pattern& p, int chips, double chipDepth) {
    const double L = p.length;
    std::vector<Knot> edge, back;
    const double tipStart = p.tip == Tip::pointed ? .82 : p.tip == Tip::square ? .98 : .9;
    for (int i = 0; i <= 6; ++i) {
        const double t = tipStart * i / 6;
        const Side s = sideAt(p, t);
        edge.push_back({s.centre + s.edge, -L * t, i == 0});
        back.push_back({s.centre - s.back, -L * t, i == 0});
    }
    for (int k = 0; k < chips; ++k) {
        const double t = .22 + k * .17;
        const Side s = sideAt(p, t);
        const double x = s.centre + s.edge, y = -L * t;
        auto at = std::find_if(edge.begin(), edge.end(), [&](const Knot& knot) { return knot.y < y; });
        at = edge.insert(at, {x, y + 1.6, true});
        at = edge.insert(at + 1, {x - chipDepth, y + .3, true});
        edge.insert(at + 1, {x - chipDepth * .2, y - 1.2, true});
    }
    const Side top = sideAt(p, 1);
    std::vector<Knot> tip;
    switch (p.tip) {
    case Tip::pointed:
        tip = {{top.centre, -L, true}};
        break;
    case Tip::angled:
        tip = {{top.centre + top.edge * .5, -L * .97}, {top.centre - top.back, -L, true}};
        break;
    case Tip::fang:
        tip = {{top.centre + top.edge * .2, -L * .985}, {top.centre - top.back * 1.4, -L * 1.02, true}};
        break;
    case Tip::clipped:
        tip = {{top.centre + top.edge * 1.05, -L * .95},
               {top.centre + top.edge * .2, -L * 1.01, true},
               {top.centre - top.back, -L * .9, true}};
        break;
    case Tip::crescent:
        tip = {{top.centre - top.back * .5, -L * 1.03, true}};
        break;
    case Tip::square:
        tip = {{top.centre + top.edge, -L, true}, {top.centre - top.back, -L * .9, true}};
        break;
    }
    Outline o;
    o.knots = edge;
    o.knots.insert(o.knots.end(), tip.begin(), tip.end());
    o.knots.insert(o.knots.end(), back.rbegin(), back.rend());
    return o;
}

// A line along the blade at a fraction of the way from the back (-1) to the edge (1).
Outline along(const Pattern& p, double from, double to, double at) {
    Outline o;
    for (int i = 0; i <= 5; ++i) {
        const double t = from + (to - from) * i / 5;
        const Side s = sideAt(p, t);
        o.knots.push_back({s.centre + (at > 0 ? s.edge * at : s.back * at), -p.length * t});
    }
    return o;
}

void blade(Canvas& c, const Item& item, const Pattern& p) {
    const Material& m = item.material;
    const Make mk = item.make;
    const int chips = mk == Make::chipped || mk == Make::crippled ? 3 : mk == Make::notched ? 2 : 0;
    const Outline shape = bladeOutline(p, chips, mk == Make::notched ? 1.3 : 2);
    const bool bright = mk == Make::polished || mk == Make::tempered || mk == Make::hardened;
    // Worn blades are duller, iron ones darker, bright ones lighter.
    const double dulled = item.wear() * .12 + (mk == Make::iron ? .3 : 0);
    const Colour body = bright ? mix(m.body, m.light, .25) : mix(m.body, m.dark, dulled);
    const Vec lit = c.warped({-p.width, -p.length * .3}), dim = c.warped({p.width, -p.length * .3});
    c.shape(shape,
            {.fill = Paint::linear(lit, dim, {{0, mix(body, m.light, .55)}, {.45, body}, {1, mix(body, m.dark, .4)}}),
             .ink = 1.5,
             .shadow = 1.1,
             .inner =
                 [&] {
                     // Two tones: the back catches the light, the edge side falls away from it.
                     Outline bevel = along(p, 0, .95, .1);
                     const Outline edgeSide = along(p, 0, .95, 1.4);
                     bevel.knots.insert(bevel.knots.end(), edgeSide.knots.rbegin(), edgeSide.knots.rend());
                     c.flat(bevel, m.dark, .22);
                     // The edge is the brightest line; honed and tempered edges shine wider.
                     const double edgeWidth = mk == Make::honed || mk == Make::tempered ? 2.4 : 1.3;
                     c.line(along(p, .02, .93, .82), edgeWidth, mix(m.light, washi, .4), .9);
                     if (mk == Make::tempered || (p.wrap == Grip::wrap && item.wear() == 0)) {
                         Outline hamon;
                         for (int i = 0; i <= 12; ++i) {
                             const double t = .04 + .84 * i / 12;
                             const Side s = sideAt(p, t);
                             hamon.knots.push_back({s.centre + s.edge * (i % 2 ? .15 : .45), -p.length * t});
                         }
                         c.line(hamon, .9, washi, mk == Make::tempered ? .85 : .4);
                     }
                     c.line(along(p, .02, .86, -.35), .8, m.dark, .55);
                     // A polished blade carries a long gleam down its back.
                     if (mk == Make::polished)
                         c.line(along(p, .1, .8, -.55), 1.5, washi, .85);
                     // Engraved blades have a deep groove and a carved charm near the guard; inlaid ones a line of
                     // gold laid into the groove.
                     if (mk == Make::engraved || mk == Make::reinforced || mk == Make::inlaid) {
                         c.line(along(p, .06, .66, -.05), 2.2, mix(m.dark, sumi, .4), .85);
                         c.line(along(p, .06, .58, -.6), .6, m.dark, .6);
                     }
                     if (mk == Make::inlaid)
                         c.line(along(p, .07, .64, -.05), 1.2, mix(gold, vermilion, .3));
                     if (mk == Make::engraved) {
                         const Side s = sideAt(p, .16);
                         auto charm = c.at(s.centre, -p.length * .16);
                         c.line("-1.6,-2.6 1.6,-2.6|0,-4 0,2|-1.6,0 1.6,.6", .8, mix(m.dark, sumi, .5), .9);
                     }
                     if (m.word == "Storm")
                         c.line("0,-8! 2,-15! -1,-19! 2,-27! -.5,-31! 1.5,-38!", .9, ghost);
                     if (m.word == "Dragon")
                         c.flat(shape, Paint::textile(Textile::scales, mix(m.light, washi, .2).withAlpha(.35), 1.2));
                     // A blade of the gods is backed with gold from guard to tip.
                     if (m.word == "Divine")
                         c.line(along(p, .02, .9, -.8), 1.6, gold);
                     if (m.word == "Jade")
                         c.line(along(p, .1, .8, .1), 2.2, mix(ghost, washi, .3), .35);
                 },
             .light = m.light});
    if (mk == Make::cracked)
        c.brush("2.5,-20 .5,-23 1.2,-25 -1.5,-28", .9, sumi, .9);
    if (item.wear() == 2 && mk != Make::cracked) // rust and dents
        for (double t : {.3, .55})
            c.dot(sideAt(p, t).centre - 1, -p.length * t, 1.1, mix(bark, vermilion, .3), .7);
    if (mk == Make::polished)
        sparkle(c, sideAt(p, .6).centre, -p.length * .6, 5.5, washi);
    // A demon razor's back is jagged like a saw.
    if (m.word == "Demon" && p.word == "Razor")
        for (double t : {.3, .45, .6, .75}) {
            const Side s = sideAt(p, t);
            c.shape(polygon({{s.centre - s.back + .3, -p.length * t - 2.4},
                             {s.centre - s.back - 2.6, -p.length * t + 1.5},
                             {s.centre - s.back + .3, -p.length * t + 1.2}}),
                    {.fill = body, .ink = .8});
        }
}

void guard(Canvas& c, const Item& item, const Pattern& p) {
    const Material& m = item.material;
    const bool inlaid = item.make == Make::inlaid || item.rank == Rank::rare;
    const Colour metal = inlaid ? gold : m.fitting;
    const Look look{.fill = metal, .ink = 1.2, .shadow = 1, .rim = .6, .light = mix(metal, washi, .5)};
    switch (p.guard) {
    case Guard::cross:
        c.shape("-10,-1.2 -9,-2.6! 9,-2.6! 10,-1.2 9,.8! -9,.8!", look);
        for (double x : {-10.0, 10.0})
            c.shape(circle(x, -.9, 1.9), look);
        break;
    case Guard::bar:
        c.shape("-6.5,-2! 6.5,-2! 7.5,.5! -7.5,.5!", look);
        break;
    case Guard::disc:
        c.shape(oval(0, -.5, 6, 2.6), look);
        break;
    case Guard::knuckle:
        c.shape("-7,-2! 7,-2! 8,.6! -7,.6!", look);
        c.line("7,0 9.5,4 9.5,10 6.5,13.5 2.5,14", 1.8, sumi);
        c.line("7,0 9.5,4 9.5,10 6.5,13.5 2.5,14", .9, metal);
        break;
    case Guard::tsuba:
        c.shape(oval(0, -.6, 8, 3.2, 10), look);
        c.shape("-3,-4! 3,-4! 3,-1.8! -3,-1.8!", {.fill = gold, .ink = .7}); // the collar at the blade's foot
        break;
    case Guard::oni:
        c.shape(oval(0, -.5, 9.5, 5, 10), look);
        for (double x : {-3.0, 3.0})
            c.dot(x, -1.6, 1.3, vermilion);
        c.flat("-4,1.4! 4,1.4! 3,2.8! -3,2.8!", sumi);
        c.flat("-3,1.4! -2.3,3.2! -1.6,1.4!", washi);
        c.flat("3,1.4! 2.3,3.2! 1.6,1.4!", washi);
        c.shape("-5,-4 -7.5,-8! -3,-4.6", look);
        c.shape("5,-4 7.5,-8! 3,-4.6", look);
        break;
    case Guard::dragon: {
        c.shape(oval(0, -.6, 8.5, 3.4, 10), {.fill = gold, .ink = 1.2, .shadow = 1, .light = washi});
        // The dragon coils up the blade's foot and lifts its head on the back side.
        const Strokes body("5,-1 -3,-5 3,-10 -2,-15 -4.5,-18");
        c.line(body, 4.4, sumi);
        c.line(body, 2.8, gold);
        c.shape("-4.5,-17 -7.5,-21 -3,-22.5 -1.5,-19", {.fill = gold, .ink = .9});
        c.dot(-4.2, -20, .8, vermilion);
        break;
    }
    }
    if (inlaid && (p.guard == Guard::tsuba || p.guard == Guard::dragon))
        for (double x : {-5.0, 5.0})
            c.dot(x, -.6, 1.1, item.rank == Rank::rare ? vermilion : gold);
    // A famed sword wears its maker's crest, a gold flower on the guard.
    if (item.make == Make::famed)
        for (double x : {-5.2, 5.2}) {
            c.dot(x, -.6, 1.9, gold);
            c.dot(x, -.6, .8, vermilion);
        }
}

void grip(Canvas& c, const Item& item, const Pattern& p) {
    const Material& m = item.material;
    const double g = p.grip;
    const Colour wrap = item.rank == Rank::uncommon ? rank::blue : m.wrap;
    const Outline handle =
        p.tip == Tip::crescent || p.curve > 6
            ? Outline({{-2.3, 1, true}, {2.3, 1, true}, {2.6, g * .6}, {2.8, g, true}, {-2, g, true}, {-2.2, g * .6}})
            : Outline({{-2.3, 1, true}, {2.3, 1, true}, {2.4, g, true}, {-2.4, g, true}});
    c.shape(handle, {.fill = wrap,
                     .ink = 1.2,
                     .shadow = .8,
                     .inner =
                         [&] {
                             if (p.wrap == Grip::bands || item.make == Make::tattered) {
                                 for (double y = 3; y < g - 1; y += 3)
                                     c.line(Outline({{-3, y - 1}, {3, y + 1}}), .9, mix(wrap, sumi, .5));
                                 return;
                             }
                             // The crossed wrap over pale ray skin.
                             for (double y = 2; y < g - 1; y += 3.2) {
                                 c.flat(polygon({{0, y - .9}, {1.2, y + .7}, {0, y + 2.3}, {-1.2, y + .7}}),
                                        mix(washi, ochre, .15));
                             }
                         },
                     .light = mix(wrap, washi, .4)});
    if (item.make == Make::tattered)
        c.brush("2,5 5,8 4.5,11|2,9 4,13", .9, mix(wrap, washi, .3));
    const Colour metal = item.rank == Rank::rare ? gold : m.fitting;
    if (m.word == "Jade" && p.word == "Longblade")
        c.shape(circle(0, g + 2.4, 3.2), {.fill = Paint::radial({{0, mix(ghost, washi, .3)}, {1, m.body}}),
                                          .ink = 1.1,
                                          .shadow = 1,
                                          .light = washi});
    else
        c.shape(Outline({{-2.7, g, true}, {2.7, g, true}, {2.4, g + 2.4}, {0, g + 3}, {-2.4, g + 2.4}}),
                {.fill = metal, .ink = 1.1, .shadow = .8, .light = washi});
    if (p.wrap == Grip::cord) // the tachi hangs by two cords
        for (double y : {g * .3, g * .7})
            c.line(Outline({{2, y}, {5.5, y + 1.5}, {6.5, y + 5}}), 1, item.rankTrim(m.wrap));
    if (item.make == Make::famed || item.ranked())
        // Tied below the guard and hanging straight down the picture, where the square has room for it.
        tassel(c, 2.4, 4, 8 + (item.make == Make::famed ? 3 : 0),
               item.make == Make::famed && !item.ranked() ? vermilion : item.rankTrim(vermilion), -45);
}

// The sword laid corner to corner at a scale, its middle on the given point.
void drawLaid(Canvas& c, const Item& item, const Pattern& p, double scale, Vec middle = {}) {
    auto at = c.place(middle.x, middle.y, scale, 45);
    auto centre = c.at(0, (p.length - p.grip - 3) / 2);
    if (item.material.word == "Divine") {
        // A wheel of light behind the guard: a gold ring with four flaming jewels at its points.
        c.ring(0, -1, 10, 2.6, gold, .9);
        c.ring(0, -1, 10, 1, washi, .9);
        for (int k = 0; k < 4; ++k) {
            auto jewel = c.at(0, -1, 1, 45 + k * 90);
            c.shape("0,-14.4 1.9,-11.8 1.3,-9.8 -1.3,-9.8 -1.9,-11.8",
                    {.fill = gold, .ink = .8, .rim = .6, .line = mix(gold, sumi, .5), .light = washi});
            c.dot(0, -11.5, .8, vermilion);
        }
    }
    grip(c, item, p);
    blade(c, item, p);
    guard(c, item, p);
    if (item.rank == Rank::rare)
        c.dot(0, -.6, 1.4, vermilion);
}

// The box the sword's ink covers when laid at a scale of 1 on the square's centre. A curved blade swings its tip
// out past its length, and guards, tassels and wheels stand out beside it; drawing it once unseen measures them all,
// ink and shadow included.
Bounds inkBox(const Item& item, const Pattern& p) {
    // Drawn magnified, so the measure is finer than the square's units.
    constexpr double fine = 8;
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    {
        Canvas unseen(cr, 2 * half * fine, 2 * half * fine);
        auto magnified = unseen.place(0, 0, fine);
        drawLaid(unseen, item, p, 1);
    }
    cairo_destroy(cr);
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    cairo_surface_destroy(recording);
    return {x / fine, y / fine, (x + w) / fine, (y + h) / fine};
}

// How far the span [from, to] must move to lie within the square, short of its edge by the margin.
double moveInside(double from, double to, double inside) {
    return std::max(0.0, -inside - from) - std::max(0.0, to - inside);
}

} // namespace

void drawSword(Canvas& c, const Item& item) {
    Pattern p = patternOf(item.shape);
    if (item.make == Make::thick)
        p.width *= 1.35;
    // The grander the row, the broader the blade, so the last swords read heavier than the first.
    p.width *= 1 + .35 * item.grandeur();
    const double total = p.length + p.grip + 3;
    // Later rows are a little larger, so the grandest blades fill the square; wide and flared blades a little smaller.
    const double reach = total / 2 + p.width * (1 + p.flare) / 2 + 1;
    const double scale = std::min(1.3, 40.5 / reach) * (.94 + .06 * item.grandeur());
    // Whatever its curve, the sword stays clear of the picture's edge by a margin: one that would not fit is drawn
    // smaller, and one that reaches out on one side is moved in, only as far as it must.
    const double inside = half - 2.5;
    const Bounds ink = inkBox(item, p);
    const double fitted = std::min(scale, 2 * inside / std::max(ink.x1 - ink.x0, ink.y1 - ink.y0));
    const Vec middle{moveInside(ink.x0 * fitted, ink.x1 * fitted, inside),
                     moveInside(ink.y0 * fitted, ink.y1 * fitted, inside)};
    drawLaid(c, item, p, fitted, middle);
}

} // namespace isles::art::items
