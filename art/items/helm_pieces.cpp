/*
 * Turns an item's make, material and rank into colours and flags, then draws the parts of a helm
 * from them. finishOf comes first: the Finish it returns is handed to the drawing functions, which
 * test its flags to decide what to add or leave out. The pieces paint straight onto the canvas and
 * keep no state between calls, so the caller's order decides which piece covers which.
 */
#include "helm_pieces.h"

namespace isles::art::items::helm {

using namespace ink;

// The colours are settled before the flags, and gilding comes last because it replaces the edge
// taken from the material's fitting.
Finish finishOf(const Item& item) {
    const Material& m = item.material;
    Finish f{m.body, m.light, m.dark, m.fitting, false, false, false, false, false, false, false};
    const Make mk = item.make;
    if (mk == Make::painted) {
        // A glossy coat: red lacquer, or black over what is red already.
        const bool red = m.body.r > m.body.g * 1.6;
        f.body = red ? mix(sumi, night, .45) : mix(crimson, vermilion, .35);
        f.light = red ? mix(indigo, asagi, .3) : mix(vermilion, peach, .4);
        f.dark = mix(sumi, crimson, .2);
    }
    // The body darkens first and the light then moves towards that darker body. Swapping the two
    // lines would leave the highlights brighter.
    if (item.wear() == 2) {
        f.body = mix(f.body, f.dark, .3);
        f.light = mix(f.light, f.body, .4);
    }
    if (mk == Make::worn) {
        f.body = mix(f.body, f.dark, .15);
        f.light = mix(f.light, f.body, .5);
    }
    f.dented = mk == Make::battered;
    f.patched = mk == Make::mended;
    f.lining = mk == Make::lined;
    f.band = mk == Make::sturdy;
    // A rare helm gets gilding, crest and cords whatever its make; an uncommon one gains only the
    // cords from its rank.
    f.gilt = mk == Make::gilded || mk == Make::famed || item.rank == Rank::rare;
    f.crest = mk == Make::crested || mk == Make::famed || item.rank == Rank::rare;
    f.cords = mk == Make::famed || item.ranked();
    if (f.gilt)
        f.edge = gold;
    return f;
}

Look look(const Finish& f, double shadow) {
    return {.fill = Paint::down({{0, mix(f.body, f.light, .45)}, {.55, f.body}, {1, mix(f.body, f.dark, .5)}}),
            .ink = 1.5,
            .shadow = shadow,
            .rim = 1,
            .light = mix(f.light, washi, .3)};
}

Look trimLook(Colour colour) {
    return {.fill = colour, .ink = 1.2, .shadow = 1, .rim = .6, .light = mix(colour, washi, .5)};
}

// Only the right half is listed, starting and ending at x = 0 so that its mirror image joins it on
// the centre line. The other mirrored pieces work the same way.
void hollow(Canvas& c, double width, double top, double bottom) {
    c.shape(mirrored(Outline(
                {{0, top}, {width * .8, top + 1}, {width, (top + bottom) / 2}, {width * .7, bottom}, {0, bottom + 1}})),
            {.fill = mix(sumi, night, .3), .ink = 1.2});
}

// A larger peak lifts the middle point alone and leaves shoulders and foot in place. The shoulder
// sits 35 percent of the way down: with top -10 and foot 10 it is at y = -3.
void dome(Canvas& c, const Finish& f, double width, double top, double foot, double peak) {
    c.shape(mirrored(Outline({{0, top - peak},
                              {width * .45, top + 2},
                              {width * .85, top + (foot - top) * .35},
                              {width, foot, true},
                              {0, foot}})),
            look(f));
}

// The lining goes down first and the strip over it. A lined helm has the 3-unit strip, which
// reaches y + 1.5, so the quilting shows from there to y + 4.5.
void rim(Canvas& c, const Item& item, const Finish& f, double width, double y) {
    if (f.lining) {
        c.shape(mirrored(Outline({{0, y + 1}, {width + .5, y + 1, true}, {width, y + 4.5, true}, {0, y + 4.5}})),
                {.fill = mix(washi, ochre, .15),
                 .ink = 1,
                 .pattern = Paint::textile(Textile::crosses, mix(ochre, bark, .3), .5)});
    }
    const double t = f.band ? 4.8 : 3;
    c.shape(
        mirrored(Outline({{0, y - t / 2}, {width + 1, y - t / 2, true}, {width + 1, y + t / 2, true}, {0, y + t / 2}})),
        trimLook(f.edge));
    if (f.band || item.material.metal)
        for (double x : {-width * .7, -width * .25, width * .25, width * .7})
            c.dot(x, y, .9, mix(f.edge, sumi, .5));
}

// Only the dent's dot follows y. The strokes and the patch have fixed coordinates, so a bowl has
// to cover that area for them to land on it.
void dents(Canvas& c, const Finish& f, double y) {
    if (f.dented) {
        c.brush("-8,-4 -4,-1|6,-10 9,-6", 1, mix(f.dark, sumi, .4), .8);
        c.dot(3, y, 1.6, mix(f.dark, sumi, .3), .6);
    }
    if (f.patched) {
        c.shape("3,-15! 12,-14! 11.5,-6! 3.5,-7!", {.fill = mix(f.body, ochre, .5), .ink = 1});
        c.line("4.5,-13.5 10.5,-13|4.5,-8.2 10,-7.6", .7, washi, .9);
    }
}

void hornCrest(Canvas& c, Colour colour, double spread, double height) {
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape(Outline({{1.5, -13},
                         {spread * .6, -15 - height * .3},
                         {spread, -14 - height, true},
                         {spread * .45, -16 - height * .25},
                         {1.5, -16}}),
                trimLook(colour));
    }
    // Drawn after the horns to hide their roots, which start 1.5 from the centre line, inside the
    // disc's radius of 3.
    c.shape(circle(0, -15, 3), trimLook(colour));
    c.dot(0, -15, 1.3, vermilion);
}

void frontCrest(Canvas& c, const Item& item, const Finish& f, double y) {
    if (!f.crest)
        return;
    const Colour colour = item.make == Make::famed && !item.ranked() ? mix(gold, vermilion, .15) : gold;
    if (item.rank == Rank::rare || item.make == Make::famed) {
        // hornCrest is built around y = -15, so a shift of y + 15 puts its disc exactly at y.
        auto lift = c.at(0, y + 15);
        hornCrest(c, colour, 13, 9);
    } else {
        c.shape(polygon({{0, y - 7}, {4, y - 2}, {0, y + 2}, {-4, y - 2}}), trimLook(colour));
    }
}

void cords(Canvas& c, const Item& item, const Finish& f, double x, double y) {
    if (!f.cords)
        return;
    const Colour colour = item.rankTrim(vermilion);
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.line(Outline({{x, y}, {x - 2, y + 6}, {x - 6, y + 9}}), 1.6, colour);
        // Hangs from the last point of the cord above, so the two must move together.
        tassel(c, x - 6, y + 9, 7, colour, 10);
    }
}

void neckGuard(Canvas& c, const Finish& f, Colour lace, double width, double top, int rows, double flare) {
    // Counts down so that the lowest row is painted first and each row above laps over it: rows
    // are 4.2 apart but 5.2 deep, an overlap of 1. Zero rows draw nothing.
    for (int r = rows; r-- > 0;) {
        const double y = top + r * 4.2, w = width + r * flare;
        c.shape(mirrored(Outline(
                    {{0, y}, {w * .8, y - .5}, {w, y + 1.5, true}, {w + flare * .6, y + 5.2, true}, {0, y + 5.2}})),
                {.fill = mix(f.body, f.dark, .15 * r), .ink = 1.2, .shadow = 1.2, .light = f.light});
        if (f.gilt)
            c.line(mirrored(Outline({{0, y + 4.6}, {w + flare * .5, y + 4.6}})), 1, gold);
        // Laces start 3 in from the left edge and step by 3.5: for w = 10 they fall at -7, -3.5,
        // 0, 3.5 and 7.
        for (double x = -w + 3; x < w - 2; x += 3.5)
            c.line(Outline({{x, y + 1.5}, {x, y + 4}}), .8, lace);
    }
}

} // namespace isles::art::items::helm
