/*
 * Draws a chest piece seen from the front. A fixed table gives each shape its proportions and
 * parts, the item's material, make and rank give the colours and flags, and the drawing then works
 * from back to front: glow and fin, sleeves and skirt, torso, sash, shoulder boards, collar,
 * trims, damage and crest. Heights are measured from top, the collar line, and the hem lies at top
 * + length + 20; several functions work that out for themselves, so a change to one must be made
 * in all.
 */
#include "item.h"

#include "kit/ornament.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace isles::art::items {
namespace {

using namespace ink;

enum class Surface { cloth, leather, fur, scales, lamellar, mail, rivets, plate };
enum class Sleeves { none, short_, wide };

// The chest piece seen from the front, drawn from the collar down.
struct Cut {
    std::string_view word;
    double shoulder, waist, hem, length; // half widths and the hem's depth
    Sleeves sleeves;
    Surface surface;
    bool sash, boards, skirt, collarFin;
};

// clang-format off
constexpr std::array cuts{
    //  word          shoulder waist hem  length sleeves          surface            sash   boards skirt  fin
    Cut{"Tunic",      15,      13,   15,  16,    Sleeves::short_, Surface::cloth,    true,  false, false, false},
    Cut{"Robe",       15,      13,   19,  25,    Sleeves::wide,   Surface::cloth,    true,  false, false, false},
    Cut{"Vest",       13,      13,   14,  15,    Sleeves::none,   Surface::leather,  false, false, false, false},
    Cut{"Jerkin",     15,      13,   14,  16,    Sleeves::none,   Surface::leather,  true,  true,  false, false},
    Cut{"Coat",       16,      14,   18,  21,    Sleeves::short_, Surface::fur,      true,  false, false, false},
    Cut{"Cuirass",    15,      12,   14,  14,    Sleeves::none,   Surface::plate,    false, false, true,  false},
    Cut{"Scale",      15,      13,   15,  17,    Sleeves::short_, Surface::scales,   false, false, false, false},
    Cut{"Lamellar",   16,      14,   16,  15,    Sleeves::none,   Surface::lamellar, false, true,  true,  false},
    Cut{"Mail",       15,      13,   15,  18,    Sleeves::short_, Surface::mail,     false, false, false, false},
    Cut{"Brigandine", 15,      13,   14,  16,    Sleeves::none,   Surface::rivets,   false, true,  true,  false},
    Cut{"Yoroi",      14,      12,   14,  12,    Sleeves::none,   Surface::lamellar, false, true,  true,  false},
    Cut{"Plate",      15,      12,   13,  14,    Sleeves::none,   Surface::plate,    false, true,  true,  false},
};
// clang-format on

const Cut& cutOf(const Item& item) {
    // A linear search of the table. The reference handed back stays valid because cuts lives as
    // long as the program, and an unknown shape throws before anything is drawn.
    auto it = std::find_if(cuts.begin(), cuts.end(), [&](const Cut& c) { return c.word == item.shape; });
    if (it == cuts.end())
        throw std::invalid_argument("no armour called " + std::string(item.shape));
    return *it;
}

// edge serves the collar and the rims of the boards, lace the cords and the sash; gilt and mon
// depend on rank as well as make.
struct Finish {
    Colour body, light, dark, edge, lace;
    bool torn, patched, padded, doubled, gilt, mon, laced;
};

Finish finishOf(const Item& item) {
    const Material& m = item.material;
    const Make mk = item.make;
    Finish f{m.body,
             m.light,
             m.dark,
             m.fitting,
             mix(m.wrap, m.body, .2),
             mk == Make::battered,
             mk == Make::mended,
             mk == Make::padded,
             mk == Make::sturdy,
             false,
             false,
             mk == Make::laced};
    // Wear and make are tested apart, so a piece that meets both conditions is darkened twice. In
    // each block the body changes first and the highlight is then blended with the new body
    // colour.
    if (item.wear() == 2) {
        f.body = mix(f.body, f.dark, .3);
        f.light = mix(f.light, f.body, .5);
    }
    if (mk == Make::worn) {
        f.body = mix(f.body, f.dark, .15);
        f.light = mix(f.light, f.body, .5);
    }
    if (mk == Make::fine) {
        f.body = mix(f.body, f.light, .15);
        f.edge = mix(f.edge, washi, .25);
    }
    // A famed piece gets both gilding and crest; a gilded one gets only the gilding, unless its
    // rank adds the crest.
    f.gilt = mk == Make::gilded || mk == Make::famed || item.rank == Rank::rare;
    f.mon = mk == Make::famed || item.ranked();
    // Comes after the block for a fine make, so gold replaces the paler edge mixed there when a
    // fine piece is also rare.
    if (f.gilt)
        f.edge = gold;
    if (f.laced || item.ranked())
        f.lace = item.rankTrim(mix(vermilion, crimson, .3));
    return f;
}

Outline torso(const Cut& cut, double top) {
    // Only the right half is listed, from the centre of the neck round to the centre of the hem,
    // and mirrored supplies the left. The last knot falls 1 below y1, which gives the hem its
    // slight curve and makes the torso reach length + 21 below top.
    const double s = cut.shoulder, w = cut.waist, h = cut.hem, y1 = top + cut.length + 20;
    return mirrored(Outline({{0, top + 6},
                             {5, top, true},
                             {s - 2, top + 1.5},
                             {s, top + 5, true},
                             {w, top + 16},
                             {h, y1, true},
                             {0, y1 + 1}}));
}

// Lamellar, rivets and plate fall to the default and get no textile, since surfaceDetail draws
// them mark by mark.
Paint surfaceOf(const Finish& f, Surface s) {
    switch (s) {
    case Surface::scales:
        return Paint::textile(Textile::scales, mix(f.dark, sumi, .2).withAlpha(.55), .55);
    case Surface::mail:
        return Paint::textile(Textile::mail, mix(f.dark, sumi, .35).withAlpha(.8), 2);
    case Surface::cloth:
        return Paint::textile(Textile::hemp, mix(f.light, washi, .2).withAlpha(.22), .5);
    case Surface::fur:
    case Surface::leather:
        return Paint::textile(Textile::crosses, mix(f.dark, sumi, .2).withAlpha(.25), .6);
    default:
        return transparent;
    }
}

// The shape is written once for the right and flipped for the left. Its inner edge starts 3 inside
// the shoulder, under the torso that is drawn later. The look carries the torso's inner callback
// too, so both share one surface.
void sleeves(Canvas& c, const Cut& cut, double top, const Look& look) {
    if (cut.sleeves == Sleeves::none)
        return;
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        const double x = cut.shoulder;
        if (cut.sleeves == Sleeves::wide)
            c.shape(Outline({{x - 3, top + 2, true},
                             {x + 8, top + 6},
                             {x + 13, top + 24, true},
                             {x + 4, top + 27, true},
                             {x - 1, top + 16}}),
                    look);
        else
            c.shape(Outline({{x - 3, top + 2, true},
                             {x + 6, top + 5},
                             {x + 10, top + 15, true},
                             {x + 3, top + 17, true},
                             {x - 1, top + 12}}),
                    look);
    }
}

// big widens the board by its own value and deepens it by 1.6 times that: Yoroi's 3 gives 3 more
// across and 4.8 more down.
void boards(Canvas& c, const Finish& f, const Cut& cut, double top, double big) {
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        const double x = cut.shoulder - 4;
        c.shape(Outline({{x, top + 1, true},
                         {x + 10 + big, top + 3, true},
                         {x + 12 + big, top + 13 + big * 1.6, true},
                         {x + 2, top + 12 + big * 1.6, true}}),
                {.fill = Paint::down({{0, mix(f.body, f.light, .4)}, {1, mix(f.body, f.dark, .35)}}),
                 .ink = 1.3,
                 .shadow = 1.4,
                 .inner =
                     [&] {
                         // Rows 3.4 apart stop near the board's lower edge, so a deeper board
                         // gains rows: three at big = 0, four at big = 3.
                         for (double y = top + 4.5; y < top + 12 + big * 1.6; y += 3.4)
                             c.line(Outline({{x, y}, {x + 14 + big, y + 1}}), .8, mix(f.dark, sumi, .3), .7);
                         c.line(Outline({{x + 6 + big * .5, top + 2}, {x + 7 + big * .5, top + 14 + big * 1.6}}), 1,
                                f.lace, .9);
                     },
                 .light = f.light});
        c.line(Outline({{x, top + 1}, {x + 10 + big, top + 3}}), 1.6, f.edge);
    }
}

void skirt(Canvas& c, const Finish& f, double y) {
    // Five plates 6.2 apart, each 6.4 wide at the top, so neighbours overlap by .2. The foot is
    // 7.2 wide and shifts by .6 for each step from the centre, which flares the row: the outer
    // plate's middle moves from x = 12.4 to 13.6.
    for (int k = -2; k <= 2; ++k) {
        const double x = k * 6.2;
        c.shape(Outline({{x - 3.2, y, true},
                         {x + 3.2, y, true},
                         {x + 3.6 + k * .6, y + 9, true},
                         {x - 3.6 + k * .6, y + 9, true}}),
                {.fill = mix(f.body, f.dark, .15),
                 .ink = 1.1,
                 .shadow = 1,
                 .inner =
                     [&] {
                         c.line(Outline({{x - 4, y + 4.5}, {x + 4, y + 4.5}}), .8, f.lace, .9);
                     },
                 .light = f.light});
    }
}

void surfaceDetail(Canvas& c, const Cut& cut, const Finish& f, double top) {
    const double bottom = top + cut.length + 20;
    switch (cut.surface) {
    case Surface::lamellar:
        // Each row is a dark seam with short upright ticks above it and a lace across them. The
        // lines run to 20 on either side, so they cross the widest lamellar torso, 16, with room
        // to spare.
        for (double y = top + 8; y < bottom - 1; y += 4.2) {
            c.line(Outline({{-20, y}, {20, y}}), 1, mix(f.dark, sumi, .3), .8);
            for (double x = -17; x < 18; x += 3)
                c.line(Outline({{x, y - 3.4}, {x, y - .8}}), .5, mix(f.dark, sumi, .2), .55);
            c.line(Outline({{-20, y - 2}, {20, y - 2}}), .7, f.lace, .8);
        }
        break;
    case Surface::rivets:
        for (double y = top + 9; y < bottom - 2; y += 5)
            for (double x = -12; x <= 12; x += 4)
                c.dot(x + (static_cast<int>(y) % 2) * 2, y, .9, mix(f.light, washi, .4));
        break;
    case Surface::plate:
        c.brush("-9,0 -11,8 -7,15", 2.5, mix(f.light, washi, .3), .55);
        c.line(Outline({{0, top + 6}, {0, bottom - 2}}), 1, mix(f.dark, sumi, .2), .5);
        c.line(Outline({{-13, top + 22}, {0, top + 24}, {13, top + 22}}), 1, mix(f.dark, sumi, .2), .5);
        break;
    case Surface::fur:
        break;
    default:
        c.line(Outline({{-12, top + 18}, {0, top + 20}, {12, top + 18}}), .8, mix(f.dark, sumi, .2), .4);
        break;
    }
    if (f.padded)
        for (double y = top + 10; y < bottom - 2; y += 4)
            c.line(Outline({{-cut.waist + 1, y}, {-cut.waist + 4, y + 2}, {-cut.waist + 1, y + 4}}), .8, washi, .7);
}

void collar(Canvas& c, const Cut& cut, const Finish& f, double top) {
    // Fur is finished by its tufted collar alone: the early return also skips the edge line at the
    // end.
    if (cut.surface == Surface::fur) {
        // A collar of fur around the neck, in soft tufts.
        auto at = c.at(0, top);
        c.shape(mirrored(Outline("0,9 3,3 6,-1 10,-2 14,1 15,5 12,6 9,8 5,12 2,18")),
                {.fill = mix(washi, ochre, .3),
                 .ink = 1.3,
                 .shadow = 1.4,
                 .inner = [&] { c.brush("-11,1 -8,4|-6,2 -4,6|6,2 4,6|11,1 8,4", .9, ochre, .8); },
                 .light = washi});
        return;
    }
    // The crossed collar of a robe, or the neck opening of a cuirass.
    if (cut.surface == Surface::cloth || cut.surface == Surface::leather || cut.surface == Surface::scales ||
        cut.surface == Surface::mail) {
        // Two bands cross at the chest; the second is drawn over the first and is shorter, ending
        // at top + 12 instead of top + 15.
        c.shape(Outline({{-5, top, true}, {-2, top, true}, {4, top + 14, true}, {1, top + 15, true}}),
                {.fill = f.edge, .ink = 1, .light = washi});
        c.shape(Outline({{5, top, true}, {2, top, true}, {-3, top + 11, true}, {0, top + 12, true}}),
                {.fill = f.edge, .ink = 1, .light = washi});
    } else {
        c.shape(mirrored(Outline({{0, top + 4}, {5.5, top + .5, true}, {7, top + 2, true}, {0, top + 7}})),
                {.fill = mix(sumi, night, .3), .ink = 1});
    }
    if (cut.collarFin || f.gilt)
        c.line(mirrored(Outline({{0, top + 6.5}, {6, top + 1.5}, {cut.shoulder - 2, top + 2}})), 1.3, f.edge);
}

void mon(Canvas& c, const Item& item, const Finish& f, double y) {
    if (!f.mon)
        return;
    const Colour colour = item.rankTrim(washi);
    c.shape(circle(0, y, 4.2, 12), {.fill = colour, .ink = 1, .shadow = .8, .light = washi});
    // Three dots set 120 degrees apart by turning the frame. Each reaches 1.6 + 1.3 = 2.9 from the
    // centre, inside the disc's 4.2.
    for (int k = 0; k < 3; ++k) {
        auto at = c.at(0, y, 1, k * 120);
        c.flat(circle(0, -1.6, 1.3), mix(colour, sumi, .55));
    }
}

void damage(Canvas& c, const Finish& f, double top) {
    if (f.torn) {
        c.brush(Outline({{6, top + 20}, {9, top + 24}, {7, top + 28}}), 1.4, mix(f.dark, sumi, .5));
        c.brush(Outline({{-10, top + 12}, {-7, top + 15}}), 1.1, mix(f.dark, sumi, .5));
    }
    if (f.patched) {
        c.shape(Outline({{-11, top + 22, true}, {-4, top + 21, true}, {-4.5, top + 28, true}, {-11, top + 28.5, true}}),
                {.fill = mix(f.body, ochre, .4), .ink = .9});
        c.line(Outline({{-10.5, top + 23}, {-5, top + 22.5}}), .5, washi);
    }
}

} // namespace

void drawArmour(Canvas& c, const Item& item) {
    const Cut& cut = cutOf(item);
    const Finish f = finishOf(item);
    const std::string_view m = item.material.word;
    const bool fin = m == "Dragon" && cut.word == "Plate";
    // Centres the piece on y = 0: a Tunic of length 16 is 37 high and starts at -18.5. With a
    // skirt it moves up 4, as the plates hang 5 below the torso; a fin moves it down 3 to make
    // room above.
    const double top = -(cut.length + 21) / 2 - (cut.skirt ? 4 : 0) + (fin ? 3 : 0);
    // Drawn as large as the square allows; wide sleeves need the width.
    auto grow = c.at(0, 0, cut.sleeves == Sleeves::wide ? 1.02 : cut.word == "Coat" ? 1.06 : 1.16);
    // One look serves sleeves and torso. Its inner callback captures locals by reference, so the
    // look must not outlive this call.
    const Look body{.fill = Paint::down({{0, mix(f.body, f.light, .35)}, {.5, f.body}, {1, mix(f.body, f.dark, .45)}}),
                    .ink = 1.5,
                    .shadow = 2.4,
                    .rim = 1,
                    .pattern = surfaceOf(f, cut.surface),
                    .inner = [&] { surfaceDetail(c, cut, f, top); },
                    .light = mix(f.light, washi, .3)};
    if (m == "Divine" && cut.word == "Robe")
        glow(c, 0, top + cut.length + 20, 26, mix(gold, washi, .3), .9);
    if (m == "Divine" && cut.word == "Yoroi")
        glow(c, 0, top + 12, 28, mix(gold, washi, .3), .9);
    if (fin) // the fin rises behind the collar
        c.shape(
            mirrored(Outline({{0, top - 5.5},
                              {2.5, top - 1, true},
                              {5, top - 4, true},
                              {6.5, top, true},
                              {9, top - 2.5, true},
                              {10, top + 3, true},
                              {0, top + 3}})),
            {.fill = Paint::down({{0, gold}, {1, mix(f.body, gold, .3)}}), .ink = 1.3, .shadow = 1.2, .light = washi});
    // Sleeves and skirt come before the torso, which hides their inner edges; the skirt starts 3
    // above the hem for that overlap.
    sleeves(c, cut, top, body);
    if (cut.skirt)
        skirt(c, f, top + cut.length + 17);
    c.shape(torso(cut, top), body);
    if (m == "Divine" && cut.word == "Robe") { // light rising from the hem, in gold
        const double hem = top + cut.length + 20;
        // The clip keeps the gold inside the robe's outline, as the box is 60 wide and ignores the
        // curve of the hem. Its scope ends with this block, so the sash after it is not clipped.
        auto inside = c.clip(torso(cut, top));
        c.flat(box(-30, hem - 12, 60, 13), Paint::down({{0, transparent}, {1, gold.withAlpha(.9)}}));
    }
    if (cut.sash) {
        const double y = top + 20;
        c.shape(Outline({{-cut.waist - .5, y, true},
                         {cut.waist + .5, y, true},
                         {cut.waist + .8, y + 4.5, true},
                         {-cut.waist - .8, y + 4.5, true}}),
                {.fill = item.rankTrim(f.lace), .ink = 1.1, .shadow = 1, .light = washi});
    }
    // A sturdy make gives boards to any cut, even one without them in the table. Yoroi is tested
    // first, so its size of 3 is kept when it is also doubled.
    if (cut.boards || f.doubled)
        boards(c, f, cut, top, cut.word == "Yoroi" ? 3 : f.doubled ? 1 : 0);
    collar(c, cut, f, top);
    if (cut.word == "Vest") { // open down the front, held by toggles
        const double bottom = top + cut.length + 20;
        c.shape(Outline({{-1.6, top + 12, true}, {1.6, top + 12, true}, {2.4, bottom, true}, {-2.4, bottom, true}}),
                {.fill = mix(sumi, night, .3), .ink = .8});
        // Toggles come every 6 units and stop 3 above the hem: on the Vest, length 15, they lie
        // 16, 22 and 28 below top.
        for (double y = top + 16; y < bottom - 3; y += 6)
            c.shape(Outline({{-3.4, y, true}, {3.4, y, true}, {3.4, y + 1.8, true}, {-3.4, y + 1.8, true}}),
                    {.fill = item.rankTrim(mix(washi, ochre, .3)), .ink = .7});
    }
    if (cut.word == "Cuirass") // straps over the shoulders
        for (double x : {-9.0, 9.0})
            c.shape(
                Outline(
                    {{x - 2, top + .5, true}, {x + 2, top + .5, true}, {x + 2, top + 6, true}, {x - 2, top + 6, true}}),
                {.fill = item.rankTrim(mix(bark, sumi, .3)), .ink = .9});
    if (m == "Jade" && cut.word == "Robe")
        for (auto [x, y] : {std::pair{-7.0, 4.0}, {7.0, 4.0}, {-8.0, 13.0}, {8.0, 13.0}, {0.0, 16.0}})
            c.shape(circle(x, top + 8 + y, 2), {.fill = mix(moss, ghost, .4), .ink = .8, .light = washi});
    // A fine piece is finished with a printed band at the hem; a laced one is tied down the front in crossed cords.
    if (item.make == Make::fine) {
        auto inside = c.clip(torso(cut, top));
        const double hem = top + cut.length + 20;
        // The band runs 1.5 below the hem line, further than the torso's lowest point at 1, so the
        // clip trims it to the hem's curve and leaves no bare strip.
        c.flat(box(-30, hem - 4.5, 60, 6),
               Paint::textile(Textile::waves, f.dark.withAlpha(.6), .45, mix(washi, f.light, .4)));
        c.line(Outline({{-30, hem - 4.5}, {30, hem - 4.5}}), .9, mix(f.dark, sumi, .3));
    }
    // Each pass draws one cross 4 high, then moves 5 down, which leaves a gap of 1. A Tunic gets
    // five, at 9, 14, 19, 24 and 29 below top.
    if (f.laced)
        for (double y = top + 9; y < top + cut.length + 14; y += 5) {
            c.line(Outline({{-3.2, y}, {3.2, y + 4}}), 1.4, f.lace);
            c.line(Outline({{3.2, y}, {-3.2, y + 4}}), 1.4, f.lace);
        }
    if (m == "Divine" && cut.word == "Yoroi") {
        // The breastplate of the gods: a gold-rimmed plate bearing the sun.
        c.shape(mirrored(Outline({{0, top + 5}, {8, top + 4.5, true}, {9.5, top + 15, true}, {0, top + 16.5}})),
                {.fill = Paint::down({{0, mix(washi, gold, .25)}, {1, mix(gold, ochre, .3)}}),
                 .ink = 1.2,
                 .shadow = 1.2,
                 .rim = .8,
                 .light = washi});
        c.line(mirrored(Outline({{0, top + 5}, {8, top + 4.5}, {9.5, top + 15}, {0, top + 16.5}})), 1.1, gold);
        // Eight rays at 45 degree steps, each a triangle from radius 2.6 to 5. The disc drawn
        // after them, of radius 2.4, sits just inside their feet.
        for (int k = 0; k < 8; ++k) {
            auto ray = c.at(0, top + 10.5, 1, k * 45);
            c.flat(polygon({{-.9, -2.6}, {.9, -2.6}, {0, -5}}), mix(vermilion, gold, .3));
        }
        c.shape(circle(0, top + 10.5, 2.4), {.fill = mix(vermilion, gold, .3), .ink = .8, .light = washi});
    }
    if (f.gilt)
        c.line(mirrored(Outline({{0, top + cut.length + 20.5}, {cut.hem - .5, top + cut.length + 19.5}})), 1.6, gold);
    // Damage follows the trims so that tears and patches lie over them, and the crest comes last
    // so that none of it is covered.
    damage(c, f, top);
    mon(c, item, f, top + 13);
}

} // namespace isles::art::items
