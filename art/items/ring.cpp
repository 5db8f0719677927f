/*
 * Draws a ring as a tilted band in two halves, with marks, stones and ornaments chosen by shape,
 * material, make and rank. drawRing derives a Finish, sets the Band's proportions and branches on
 * the shape word; the branches share band(), which paints the far half, then the near one. Points
 * along the ring come from onEllipse, so ornaments follow the same tilt. Later strokes cover
 * earlier ones, which is why stones and sparkles come at the end.
 */
#include "item.h"

#include "kit/ornament.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace isles::art::items {
namespace {

using namespace ink;

// The ring lies a little tilted towards us: its top edge is an ellipse, its face a band below it.
struct Band {
    // rx and ry are the half axes of the outer edge, and height is how far the near face drops.
    // The inner edge is drawn in by the full thickness sideways but by only .6 of it vertically,
    // to match the tilt. Thickness must stay below rx, and .6 of it below ry, or the inner edge
    // turns inside out.
    double rx, ry, height, thickness;
};

// y grows downwards, so 0 degrees is the right end, 90 the nearest point, 180 the left end and 270
// the farthest. With rx 18, ry 11.5 and cy 6, 90 degrees gives (0, 17.5).
Vec onEllipse(double rx, double ry, double cy, double degrees) {
    const double a = degrees * M_PI / 180;
    return {rx * std::cos(a), cy + ry * std::sin(a)};
}

// The far half of the band, whose inner side we see.
Outline backHalf(const Band& b) {
    // One closed outline: along the outer edge from left to right, then back along the inner edge.
    // Running the second loop in the same direction would make the outline cross itself. The flag
    // marks the ends, where the two edges meet.
    Outline o;
    for (int d = 180; d <= 360; d += 20)
        o.knots.push_back({onEllipse(b.rx, b.ry, 0, d).x, onEllipse(b.rx, b.ry, 0, d).y, d == 180 || d == 360});
    // The inner edge is centred .55 of the height lower, which makes the far inner wall visible.
    // For the default band its half axes are 13.8 and 8.98, centred on y = 3.3.
    for (int d = 360; d >= 180; d -= 20) {
        const Vec p = onEllipse(b.rx - b.thickness, b.ry - b.thickness * .6, b.height * .55, d);
        o.knots.push_back({p.x, p.y, d == 360 || d == 180});
    }
    return o;
}

// The near half, whose outer face we see, standing the band's height tall.
Outline frontHalf(const Band& b) {
    // Starts at the left end of the top edge, drops by the height, follows the near lower edge to
    // the right and climbs back to y = 0. The return uses the same inner ellipse as backHalf, so
    // the halves meet at both ends; change the two together.
    Outline o;
    o.knots.push_back({-b.rx, 0, true});
    for (int d = 180; d >= 0; d -= 20) {
        const Vec p = onEllipse(b.rx, b.ry, b.height, d);
        o.knots.push_back({p.x, p.y, false});
    }
    o.knots.push_back({b.rx, 0, true});
    for (int d = 0; d <= 180; d += 20) {
        const Vec p = onEllipse(b.rx - b.thickness, b.ry - b.thickness * .6, b.height * .55, d);
        o.knots.push_back({p.x, p.y, d == 0 || d == 180});
    }
    return o;
}

// The flags are independent of each other here, but a single make word sets at most one of them;
// gem can also come from the rank. dull is used up in finishOf, and the others are read when
// drawing.
struct Finish {
    Colour body, light, dark, stone;
    bool scratched, dull, polish, etched, gem, carved, inscribed, blessed;
};

Finish finishOf(const Item& item) {
    const Material& m = item.material;
    const Make mk = item.make;
    // Filled by position, so the order must follow the fields of Finish.
    Finish f{m.body,
             m.light,
             m.dark,
             m.stone,
             mk == Make::scratched,
             mk == Make::dull || mk == Make::worn,
             mk == Make::polished,
             mk == Make::etched,
             mk == Make::gemmed || item.ranked(),
             mk == Make::carved,
             mk == Make::inscribed,
             mk == Make::blessed};
    // Dullness only pulls the highlight towards the body, further for dull than for worn.
    // metalLook then has less contrast to work with.
    if (f.dull)
        f.light = mix(f.light, f.body, mk == Make::dull ? .6 : .4);
    // Rank overrides the material's own stone, blue for uncommon and red for rare. A common gemmed
    // ring keeps the material's stone colour.
    if (item.rank == Rank::uncommon)
        f.stone = mix(indigo, asagi, .3);
    if (item.rank == Rank::rare)
        f.stone = mix(vermilion, crimson, .2);
    return f;
}

// shade is the share of the dark tone at the bottom of the fill; the middle is the plain body
// colour.
Look metalLook(const Finish& f, double shade) {
    return {.fill = Paint::down({{0, mix(f.body, f.light, .5)}, {.5, f.body}, {1, mix(f.body, f.dark, shade)}}),
            .ink = 1.4,
            .shadow = 1.8,
            .rim = 1,
            .light = mix(f.light, washi, .4)};
}

// The setting is 1.6 larger than the stone and sits a quarter of r lower, so more of it shows
// below. For r = 4 it shows .6 above the stone and 2.6 below it.
void stone(Canvas& c, double x, double y, double r, Colour colour, Colour setting) {
    c.shape(circle(x, y + r * .25, r + 1.6, 12), {.fill = setting, .ink = 1.1, .shadow = 1, .light = washi});
    // Four claws on the diagonals, their tips 1.2 beyond the setting's edge. They are painted
    // before the stone, which therefore lies over whatever it meets.
    for (int k = 0; k < 4; ++k) {
        auto at = c.at(x, y + r * .25, 1, 45 + k * 90);
        c.shape(polygon({{-1, -r - .5}, {1, -r - .5}, {0, -r - 2.8}}), {.fill = setting, .ink = .6});
    }
    c.shape(circle(x, y, r, 12),
            {.fill = Paint::radial({{0, mix(colour, washi, .55)}, {.6, colour}, {1, mix(colour, night, .35)}}),
             .ink = 1,
             .shadow = r * .3,
             .rim = r * .15,
             .light = washi});
    c.dot(x - r * .35, y - r * .4, r * .28, washi, .9);
}

// The far half must be painted first, since the near half overlaps it at the ends. An optional
// pattern goes on the near face only.
void band(Canvas& c, const Finish& f, const Band& b, std::optional<Paint> pattern = std::nullopt) {
    Look back = metalLook(f, .5);
    // Shading runs opposite to the front: darkest at the top, lighter further down, as on the
    // inside of a hollow.
    back.fill = Paint::down({{0, mix(f.body, f.dark, .45)}, {1, mix(f.body, f.dark, .15)}});
    c.shape(backHalf(b), back);
    Look front = metalLook(f, .5);
    front.pattern = std::move(pattern);
    // Captures by reference, and one caller passes a temporary Band, so this has to run before
    // band() returns.
    front.inner = [&] {
        if (f.polish)
            c.brush(Outline({{-b.rx * .7, b.ry * .55 + b.height * .4}, {-b.rx * .2, b.ry + b.height * .35}}), 2.2,
                    washi, .85);
        // Seven ticks, at 30 to 150 degrees, which keeps them clear of the ends of the near face.
        if (f.etched)
            for (int d = 30; d <= 150; d += 20) {
                const Vec p = onEllipse(b.rx - b.thickness * .5, b.ry, b.height * .75, d);
                c.line(Outline({{p.x - 1.5, p.y - 1.2}, {p.x + 1.5, p.y + 1.2}}), .7, f.dark, .8);
            }
        // Six signs, at 35 to 145 degrees. They are placed on the same curve as the etching, three
        // quarters of the way down the face.
        if (f.inscribed)
            for (int d = 35; d <= 145; d += 22) {
                const Vec p = onEllipse(b.rx - b.thickness * .5, b.ry, b.height * .75, d);
                c.line(Outline({{p.x - 1, p.y - 1.4}, {p.x + 1, p.y - 1.4}, {p.x, p.y}, {p.x - 1, p.y + 1.4}}), .6,
                       mix(f.dark, sumi, .3));
            }
        if (f.carved)
            c.line(
                Outline({{-b.rx * .9, b.height * .9 + 2}, {0, b.ry + b.height * .8}, {b.rx * .9, b.height * .9 + 2}}),
                .9, mix(f.dark, sumi, .2), .7);
    };
    c.shape(frontHalf(b), front);
    // Painted after the face, at a fixed x left of the middle; only its depth follows the band.
    if (f.scratched)
        c.line(Outline({{-6, b.ry + b.height * .5}, {-2, b.ry + b.height * .8}}), .6, washi, .8);
}

void beads(Canvas& c, const Band& b, Colour colour, double r, int count) {
    // Far beads first, so the near ones lie over them.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < count; ++k) {
            // 360.0 keeps the division from truncating: 14 beads stand about 25.7 degrees apart,
            // where whole numbers would give uneven steps. A count of zero never reaches it.
            const double d = 360.0 * k / count;
            const Vec p = onEllipse(b.rx, b.ry, b.height * .5, d);
            // The first pass takes beads at or above the centre height, the second those below it.
            // Both passes compute the same p, so each bead is drawn exactly once.
            if ((p.y > b.height * .5) != (pass == 1))
                continue;
            c.shape(circle(p.x, p.y, r, 10), {.fill = Paint::radial({{0, mix(colour, washi, .5)}, {1, colour}}),
                                              .ink = 1,
                                              .shadow = r * .3,
                                              .light = washi});
        }
}

// w is half the width at the top; the plate widens by 1 on each side towards its foot. The face is
// inset by a fixed 2 or so, so w has to stay well above that.
void signet(Canvas& c, const Finish& f, double y, double w, Colour face) {
    c.shape(
        Outline(
            {{-w, y - w * .55, true}, {w, y - w * .55, true}, {w + 1, y + w * .6, true}, {-w - 1, y + w * .6, true}}),
        metalLook(f, .4));
    c.shape(Outline({{-w + 2, y - w * .4, true},
                     {w - 2, y - w * .4, true},
                     {w - 1.5, y + w * .35, true},
                     {-w + 1.5, y + w * .35, true}}),
            {.fill = face, .ink = .9, .shadow = 1, .light = washi});
}

} // namespace

// An unknown shape word throws while the picture is being drawn, not when the item is read. Gems
// for shapes other than Ring are added after the branches, because their height depends on the
// shape alone.
void drawRing(Canvas& c, const Item& item) {
    const Finish f = finishOf(item);
    const std::string_view s = item.shape, m = item.material.word;
    const double grand = item.grandeur();
    // The radius grows from 18 at the first row to 20 at the last. The 1.25 scale below turns 20
    // into 25, still inside the 30 units on each side. Branches may change height and thickness,
    // but the stones below rely on ry staying 11.5.
    Band b{18 + grand * 2, 11.5, 6, 4.2};
    // Rings are squat, so they are drawn wider than the other pieces to carry the same weight.
    auto lift = c.at(0, 3, 1.25);
    const Colour setting = item.rank == Rank::rare ? gold : mix(f.body, f.light, .3);
    if (s == "Band") {
        // Copper's is a thin band, bronze's a flat wide one; silver and gold carry a groove round the middle.
        b.height = m == "Copper" ? 4.2 : m == "Bronze" ? 8 : 6.5;
        b.thickness = m == "Copper" ? 2.4 : 3;
        band(c, f, b);
        // The groove is drawn over the finished face, pulled in by .4 at the sides so that it
        // stays within the outline.
        if (m == "Silver" || m == "Gold") {
            Outline groove;
            for (int d = 15; d <= 165; d += 15) {
                const Vec p = onEllipse(b.rx - .4, b.ry, b.height * .55, d);
                groove.knots.push_back({p.x, p.y});
            }
            c.line(groove, 1.3, mix(f.dark, sumi, .3), .75);
        }
        if (m == "Pearl")
            for (int d = 40; d <= 140; d += 25) {
                const Vec p = onEllipse(b.rx - 1.5, b.ry, b.height * .7, d);
                c.shape(circle(p.x, p.y, 2.1),
                        {.fill = Paint::radial({{0, washi}, {1, mix(washi, wisteria, .3)}}), .ink = .7});
            }
    } else if (s == "Loop") {
        // Only the coral beads read this height, which centres them on y = 1.5; the plain loop
        // passes a Band of its own.
        b.height = 3;
        if (m == "Coral") {
            beads(c, b, f.body, 3.2, 14);
        } else {
            band(c, f, {b.rx, b.ry, 3, 2.6});
            // Fifteen points go round the ring, and the test on p.y keeps the eight on the near
            // side, from 0 to 168 degrees, so no twist marks land on the far half.
            for (int d = 0; d < 360; d += 24) {
                const Vec p = onEllipse(b.rx - 1.2, b.ry, 2.5, d);
                if (p.y > 2)
                    c.line(Outline({{p.x - 1.2, p.y - 1.6}, {p.x + 1.2, p.y + 1.6}}), .9, f.dark, .8);
            }
        }
    } else if (s == "Coil") {
        if (m == "Dragon") {
            band(c, f, {b.rx, b.ry, 5, 4},
                 Paint::textile(Textile::scales, mix(f.light, washi, .3).withAlpha(.45), 1.3));
            // The head rests on its own tail at the top of the ring, horned and red-eyed.
            const Colour head = mix(f.body, f.light, .25);
            // The horns come before the head, whose outline reaches up to y = -17 and so covers
            // their feet at -15.
            for (double x : {2.0, 8.0})
                c.shape(Outline({{x, -15}, {x + 3, -23, true}, {x + 3.5, -15}}), {.fill = gold, .ink = .9});
            c.shape("-7,-12 0,-17 8,-17 14,-13 16,-9 11,-7 3,-7 -4,-8",
                    {.fill = head, .ink = 1.3, .shadow = 1.4, .light = washi});
            c.shape("14,-13 19,-12 17,-9 15,-9", {.fill = head, .ink = 1});
            c.dot(8, -12.5, 1.5, vermilion);
            c.line("11,-8.5 15,-9", .8, washi);
        } else {
            // Three turns of wire, the lowest nearest.
            for (double dy : {-4.0, 0.0, 4.0}) {
                // The shift has to be undone before the next turn, so it lives inside the loop
                // body. Each turn is a whole band, and its far half covers part of the turn above.
                auto turn = c.at(0, dy);
                band(c, f, {b.rx - 1, b.ry - 1, 3, 2.8});
            }
        }
    } else if (s == "Signet") {
        band(c, f, b);
        signet(c, f, -b.ry - 1, 7.5, mix(f.body, f.dark, .35));
        // Fixed strokes that fit a plate centred on y = -12.5, which is what -b.ry - 1 gives. A
        // different ry would need them moved.
        c.line("-2.5,-12.5 2.5,-12.5|0,-14 0,-7.5|-2.5,-8.5 2.5,-8.5", .9, mix(f.light, washi, .3));
    } else if (s == "Seal") {
        band(c, f, b);
        const Colour face = m == "Jade" ? mix(moss, pine, .4) : m == "Moonstone" ? mix(asagi, ghost, .4) : gold;
        // The block spans y from -24 to -9, overlapping the far edge of the band at -11.5 so that
        // it looks seated on it. The carvings below use coordinates within this block.
        c.shape("-7,-9! 7,-9! 7,-22 5,-24! -5,-24! -7,-22",
                {.fill = Paint::down({{0, mix(face, washi, .35)}, {1, face}}),
                 .ink = 1.4,
                 .shadow = 1.8,
                 .rim = 1,
                 .light = washi});
        if (m == "Jade")
            c.line("-3,-19 -1,-17|3,-19 1,-17|-3,-13 0,-12 3,-13", 1, mix(pine, sumi, .3));
        else if (m == "Moonstone")
            c.shape("1,-21 -3,-19 -4,-16 -2,-13 2,-12 -1,-15 -1,-19", {.fill = washi, .ink = .7});
        else
            for (double s2 : {-1.0, 1.0}) { // the dragon's claws hold it
                auto side = c.flip(s2);
                c.shape("6,-8 10,-12 10,-19 7,-23! 8,-18 6.5,-13 4,-10",
                        {.fill = mix(f.body, f.light, .3), .ink = 1.1, .shadow = 1});
                c.shape("7,-23 5,-24! 6.6,-21", {.fill = washi, .ink = .6});
            }
        // A carved seal has a raised border round its face; an inscribed one is inked in red with its owner's name.
        if (f.carved)
            c.line("-5,-11 5,-11 5,-21.5 -5,-21.5 -5,-11", 1.1, mix(face, sumi, .55));
        // Carved and inscribed seals are marked twice, since band() has already put the same
        // flags' marks on the near face.
        if (f.inscribed)
            c.line("3.5,-22 3.5,-11|2,-20 5,-20|2,-16.5 5,-16.5|2.2,-13 4.8,-12", 1.2, vermilion);
    } else if (s == "Ring") {
        band(c, f, b);
        // The order of these tests matters: pearl comes first, so a pearl ring keeps its pearl
        // even when gemmed or ranked, while a ranked copper, iron or jade ring gets a stone in
        // place of its plain top or line.
        if (m == "Pearl") {
            c.shape(circle(0, -b.ry - 3, 7, 14),
                    {.fill = Paint::radial({{0, washi}, {.7, mix(washi, wisteria, .2)}, {1, mix(wisteria, washi, .4)}}),
                     .ink = 1.3,
                     .shadow = 1.8,
                     .rim = 1,
                     .light = washi});
            c.dot(-2.5, -b.ry - 5.5, 2, washi);
        } else if (m == "Moonstone" || f.gem) {
            // The radius goes from 4.8 at the first row to 6.3 at the last, larger than the 3.8 of
            // stones on other shapes.
            stone(c, 0, -b.ry - 2, 4.8 + grand * 1.5, f.stone, setting);
        } else if (m == "Copper" || m == "Iron") {
            c.shape(oval(0, -b.ry - 1, 6.5, 4), metalLook(f, .5));
            c.dot(0, -b.ry - 1.5, 2.2, mix(f.dark, f.body, .3));
        } else if (m == "Jade") {
            c.line(Outline({{-b.rx + 3, b.height}, {0, b.ry + b.height * .5}, {b.rx - 3, b.height}}), 1,
                   mix(ghost, washi, .4), .6);
        }
    } else {
        throw std::invalid_argument("no ring called " + std::string(s));
    }
    // Ring is left out because its branch has already chosen its top. On a seal -16.5 is the
    // middle of the block, halfway between -24 and -9; on a signet the stone is centred at -20.5,
    // above the plate.
    if (f.gem && s != "Ring")
        stone(c, 0, s == "Seal" ? -16.5 : s == "Signet" ? -b.ry - 9 : -b.ry - 1, 3.8, f.stone, setting);
    if (f.blessed) {
        sparkle(c, 14, -15, 4.6, mix(washi, gold, .3));
        sparkle(c, -15, -7, 3, mix(washi, gold, .3));
    }
}

} // namespace isles::art::items
