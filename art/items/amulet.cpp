/*
 * Draws an amulet on its cord in layers. Material, make and rank are first reduced to a Finish,
 * whose colours and flags the drawing functions share. The cord goes down first at full size, then
 * the shape named by the item is drawn over its end in a frame enlarged by 1.25. The flags then
 * add carving, gilding, a tassel or a glow in that same enlarged frame, so their positions are
 * given in the charm's units and not the cord's.
 */
#include "item.h"

#include "kit/ornament.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace isles::art::items {
namespace {

using namespace ink;

// Colours already adjusted for make and rank, with one flag for each visible extra. An item has a
// single make, so flags set by make alone exclude one another; knot and gilt can join them because
// rank sets them too.
struct Finish {
    Colour body, light, dark, cord;
    bool faded, frayed, knot, tassel, beads, carved, gilt, blessed;
};

Finish finishOf(const Item& item) {
    const Material& m = item.material;
    const Make mk = item.make;
    Finish f{m.body,
             m.light,
             m.dark,
             item.rankTrim(m.wrap),
             mk == Make::faded,
             mk == Make::frayed,
             mk == Make::knotted || item.ranked(),
             mk == Make::tasselled,
             mk == Make::beaded,
             mk == Make::carved,
             mk == Make::gilded || item.rank == Rank::rare,
             mk == Make::blessed};
    if (f.frayed)
        f.cord = mix(f.cord, washi, .3);
    if (f.faded) {
        f.body = mix(f.body, washi, .35);
        f.dark = mix(f.dark, washi, .3);
        f.cord = mix(f.cord, washi, .4);
    }
    // The highlight is blended with the body colour just changed above it, so swapping the two
    // lines would alter the result.
    if (mk == Make::worn) {
        f.body = mix(f.body, f.dark, .15);
        f.light = mix(f.light, f.body, .5);
    }
    return f;
}

// The fill runs from a lightened body colour at the top through the plain one at 55% to a darkened
// one at the foot; a pattern, if given, is moved into the look.
Look bodyLook(const Finish& f, std::optional<Paint> pattern = std::nullopt) {
    return {.fill = Paint::down({{0, mix(f.body, f.light, .45)}, {.55, f.body}, {1, mix(f.body, f.dark, .45)}}),
            .ink = 1.5,
            .shadow = 2,
            .rim = 1,
            .pattern = std::move(pattern),
            .light = mix(f.light, washi, .3)};
}

// The cord comes down from the top corners to the charm's top at y.
// The cord comes down from the top corners to the charm's top at y, or to either end of a string of beads.
void cord(Canvas& c, const Finish& f, double y, double spread = 0) {
    // Both strands end at (0, y) when spread is 0. A string of beads passes 16.25 instead, and
    // they end apart at x = -16.25 and 16.25, at the outermost beads.
    const Outline left({{-16, -27}, {-12 - spread * .2, -14}, {-4 - spread, y - 3}, {-spread, y}});
    const Outline right({{16, -27}, {12 + spread * .2, -14}, {4 + spread, y - 3}, {spread, y}});
    for (const Outline* o : {&left, &right}) {
        // The wider dark stroke lies beneath the coloured one and shows .55 on either side as its
        // outline.
        c.line(*o, 2.6, sumi);
        c.line(*o, 1.5, f.cord);
    }
    if (f.beads)
        for (auto [x, yy] : {std::pair{-12.5, -15.0}, {12.5, -15.0}, {-8.5, -8.0}, {8.5, -8.0}})
            c.shape(circle(x, yy, 2.2), {.fill = Paint::radial({{0, washi}, {1, f.cord}}), .ink = .8});
    if (f.knot) { // a bow tied where the cord meets the charm, or high on a string of beads
        // On a plain charm the bow needs no shift and sits at y - 1. On a string the shift of -13
        // - y cancels y, which puts it at (-15, -14), on the left strand.
        auto at = c.at(spread > 0 ? -15 : 0, spread > 0 ? -13 - y : 0);
        c.shape(circle(0, y - 1, 3.2), {.fill = f.cord, .ink = 1, .shadow = .8});
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.shape(oval(4.5, y - 2.5, 3.2, 2), {.fill = f.cord, .ink = .9});
        }
    }
    if (f.frayed) // loose strands where the cord has worn through
        for (double side : {-1.0, 1.0}) {
            auto at = c.flip(side);
            c.brush("12.5,-15 17,-12|12.5,-14 16,-18|13,-15 18,-15.5", 1.2, f.cord);
        }
}

void writing(Canvas& c, double x, double y, double scale, Colour colour) {
    auto at = c.at(x, y, scale);
    c.brush("-2,-5 2,-5|0,-7 0,6|-3,-1 3,-2|-3,3 -1,1|3,3 1,1", 1.3, colour);
}

// The material picks the whole design here, not just its colours: Phoenix and Wood return early,
// and any other word falls through to the folded paper.
void charm(Canvas& c, const Item& item, const Finish& f) {
    const std::string_view m = item.material.word;
    if (m == "Phoenix") {
        // A flame-shaped charm: three tongues rising.
        c.shape("0,-8 5,-3 6,3 10,0 10,8 6,16 0,19 -6,16 -10,8 -10,0 -6,3 -5,-3", bodyLook(f));
        c.shape("0,2 3,7 3,12 0,15 -3,12 -3,7", {.fill = mix(gold, washi, .4), .ink = 1});
        return;
    }
    if (m == "Wood") {
        c.shape("0,-8! 10,-2! 10,16! -10,16! -10,-2!",
                bodyLook(f, Paint::textile(Textile::waves, f.dark.withAlpha(.25), .5)));
        writing(c, 0, 6, 1, mix(vermilion, crimson, .3));
        return;
    }
    // A strip of paper folded into a zigzag, with a vermilion seal.
    c.shape("-8,-8! 8,-8! 8,2! 5,5! 8,8! 8,20! -8,20! -8,8! -5,5! -8,2!", bodyLook(f));
    c.shape(box(-4, 8, 8, 8), {.fill = vermilion, .ink = .8});
    writing(c, 0, -2, .7, sumi);
}

void omamori(Canvas& c, const Item& item, const Finish& f) {
    // Cloth gets a gold-tinted hexagon weave and a washi label with dark writing; for other
    // materials the label takes a tinted body colour, so the writing turns to washi to stand out.
    const bool brocade = item.material.word == "Cloth";
    c.shape("-10,-4 -6,-9 6,-9 10,-4 11,20! -11,20!",
            bodyLook(f, brocade ? std::optional<Paint>(
                                      Paint::textile(Textile::hexagons, mix(gold, f.body, .4).withAlpha(.55), .5))
                                : std::optional<Paint>(Paint::textile(Textile::hemp, f.dark.withAlpha(.2), .5))));
    c.shape(box(-5, 1, 10, 14), {.fill = brocade ? washi : mix(f.body, vermilion, .6), .ink = .9});
    writing(c, 0, 8, .75, brocade ? sumi : washi);
    c.line("-6,-9 0,-6 6,-9", 1.4, f.cord);
}

void tasselCharm(Canvas& c, const Finish& f) {
    c.shape(circle(0, -4, 5), bodyLook(f));
    c.shape("-6,1! 6,1! 9,20! -9,20!", bodyLook(f));
    // Five strands, whose tops are drawn in to .7 of their foot: the outermost runs from x = 4.2
    // at the top to 6 below, spreading like the skirt around them.
    for (double x = -6; x <= 6; x += 3)
        c.line(Outline({{x * .7, 4}, {x, 19}}), .7, f.dark, .7);
    c.line("-7,4 7,4", 2, gold);
}

void talisman(Canvas& c, const Finish& f) {
    c.shape("-8,-8! 8,-8! 8,19.5! -8,19.5!", bodyLook(f, Paint::textile(Textile::waves, f.dark.withAlpha(.2), .5)));
    writing(c, 0, 1.5, .85, sumi);
    writing(c, 0, 12.5, .65, mix(vermilion, crimson, .3));
}

void bead(Canvas& c, const Finish& f, double r) {
    c.shape(circle(0, r - 4, r, 14), {.fill = Paint::radial({{0, mix(f.light, washi, .4)}, {.6, f.body}, {1, f.dark}}),
                                      .ink = 1.5,
                                      .shadow = 2.2,
                                      .rim = 1,
                                      .light = washi});
    c.line(Outline({{-r * .4, r - 4 - r * .55}, {r * .3, r - 4 - r * .7}}), 1.2, washi, .7);
}

void magatama(Canvas& c, const Finish& f) {
    c.shape("2,-8 9,-4 11,4 8,13 0,19 -8,21 -5,16 -3,10 -8,5 -9,-2 -5,-7", bodyLook(f));
    c.shape(circle(0, -1, 2.6), {.fill = mix(sumi, night, .3), .ink = .8});
    c.brush("5,-4 8,2 7,9", 1.6, washi, .6);
}

void bell(Canvas& c, const Finish& f) {
    c.shape(circle(0, 6, 12, 16), {.fill = Paint::radial({{0, mix(f.light, washi, .3)}, {.55, f.body}, {1, f.dark}}),
                                   .ink = 1.6,
                                   .shadow = 2.4,
                                   .rim = 1,
                                   .light = washi});
    c.line("-11,5 11,5", 1.4, f.dark, .8);
    c.shape("-5,11! 5,11! 5,13! -5,13!", {.fill = sumi, .ink = 0});
    c.dot(0, 12, 2, sumi);
    c.shape(box(-2.5, -8, 5, 3.5), {.fill = f.dark, .ink = 1});
}

void mirror(Canvas& c, const Item& item, const Finish& f) {
    c.shape(circle(0, 6, 14, 18), bodyLook(f));
    const bool spirit = item.material.word == "Spirit";
    c.shape(circle(0, 6, 10.5, 18), {.fill = Paint::radial({{0, spirit ? ghost : mix(washi, f.light, .3)},
                                                            {1, spirit ? mix(asagi, indigo, .3) : f.body}}),
                                     .ink = 1,
                                     .inner = [&] {
                                         if (spirit) { // a spirit's calm face in the glass
                                             c.brush("-5,3 -2,4|2,4 5,3", 1.2, mix(indigo, night, .3));
                                             c.brush("-2,11 0,12 2,11", 1, mix(indigo, night, .3));
                                         } else {
                                             c.brush("-6,0 -2,-4", 2, washi, .8);
                                         }
                                     }});
    // Eight studs, one every 45 degrees, sit at radius 12.3, about midway between the glass at
    // 10.5 and the rim at 14.
    for (int k = 0; k < 8; ++k) {
        auto at = c.at(0, 6, 1, k * 45);
        c.dot(0, -12.3, .9, mix(f.dark, sumi, .3));
    }
    c.shape(circle(0, -8, 2.6), {.fill = f.dark, .ink = 1});
}

void locket(Canvas& c, const Finish& f) {
    c.shape(oval(0, 6, 10, 13, 14), bodyLook(f));
    c.shape(oval(0, 6, 6.5, 9, 14), {.fill = transparent, .ink = 1, .line = mix(f.dark, sumi, .2)});
    c.line("9.5,3 11,6 9.5,9", 1.4, f.dark);
    c.shape(circle(0, -7.5, 2.4), {.fill = f.body, .ink = 1});
}

void pendant(Canvas& c, const Item& item, const Finish& f) {
    const std::string_view m = item.material.word;
    // Rare rank or jade earns a gold setting; the rest get steel tinted by the material.
    const Colour setting = item.rank == Rank::rare || m == "Jade" ? gold : mix(steel, f.light, .5);
    c.shape("0,-8 6,-2 9,8 6,17 0,20 -6,17 -9,8 -6,-2",
            {.fill = setting, .ink = 1.4, .shadow = 1.8, .rim = 1, .light = washi});
    // Silver takes its gem colour from the material's stone; elsewhere the body colour serves as
    // the gem.
    const Colour gemColour = m == "Silver" ? item.material.stone : f.body;
    c.shape("0,-4 4,0 6,8 4,15 0,17 -4,15 -6,8 -4,0",
            {.fill = Paint::radial({{0, mix(gemColour, washi, .5)}, {.6, gemColour}, {1, mix(gemColour, night, .3)}}),
             .ink = 1,
             .shadow = 1.4,
             .light = washi});
    c.dot(-2, 3, 1.5, washi, .9);
}

void beadString(Canvas& c, const Finish& f, Colour colour, double r, bool loop) {
    // Beads hang in a loop below the cord; a rosary closes with a tassel.
    for (int k = 0; k <= 10; ++k) {
        // The angle runs from 9 to 171 degrees, so eleven beads go from left to right along half
        // an ellipse whose ends are trimmed. At k = 5 the angle is 90 and the bead hangs lowest,
        // at (0, 16); the tassel starts just under that centre and the carved lozenge is placed by
        // it.
        const double a = M_PI * (.05 + .9 * k / 10.0);
        const double x = -13 * std::cos(a), y = -4 + 20 * std::sin(a);
        c.shape(circle(x, y, r, 10), {.fill = Paint::radial({{0, mix(colour, washi, .55)}, {1, colour}}),
                                      .ink = 1,
                                      .shadow = r * .3,
                                      .light = washi});
    }
    if (loop)
        tassel(c, 0, 17, 9, f.cord);
}

// Drawn upright, with the tip at -22 and the quill's end at 24; feather turns it over to hang.
void plume(Canvas& c, const Finish& f) {
    c.shape("0,-22 6,-14 8,-2 6,10 2,18 0,22 -3,14 -7,4 -7,-8 -4,-16", bodyLook(f));
    c.line("0,-20 0,24", 1.2, mix(f.dark, sumi, .2));
    for (double y = -14; y < 16; y += 5) {
        c.line(Outline({{0, y}, {6, y - 3}}), .7, mix(gold, washi, .3), .8);
        c.line(Outline({{0, y}, {-6, y - 3}}), .7, mix(f.dark, crimson, .2), .8);
    }
    c.shape(circle(1, -9, 3), {.fill = mix(indigo, asagi, .3), .ink = .8});
    c.dot(1, -9, 1.3, gold);
}

// The phoenix's tail, the last of the amulets: three plumes hung by their quills from one clasp under the
// cord, the great one in the middle and the two smaller ones fanned out behind it.
void feather(Canvas& c, const Finish& f) {
    // Shifting by quill inside the turned frame puts the plume's foot, y = 22, on the clasp, so
    // each plume swings about that point and its tip hangs down. At scale .9 the tip of the middle
    // one lies 39.6 below the clasp.
    constexpr double claspY = -16, quill = 22;
    auto clasp = c.at(0, claspY);
    for (double side : {-1.0, 1.0}) {
        auto fan = c.at(0, 0, .72, 180 + side * 32);
        auto hang = c.at(0, -quill);
        plume(c, f);
    }
    {
        auto hang = c.at(0, 0, .9, 180);
        auto quillUp = c.at(0, -quill);
        plume(c, f);
    }
    c.shape(circle(0, 0, 2.6), {.fill = gold, .ink = .8, .rim = .6, .light = washi});
}

} // namespace

// An unknown shape throws std::invalid_argument, by which time the cord is already on the canvas.
void drawAmulet(Canvas& c, const Item& item) {
    const Finish f = finishOf(item);
    const std::string_view s = item.shape;
    // The charm is drawn larger than the cord needs, since it is what the eye must find at a glance.
    constexpr double grow = 1.25;
    // The charm's hanging point in its own units, carried into the cord's by the same scale and
    // shift as lift: -8 becomes -9, and the feather's clasp at -16 becomes -19. If the shift in
    // lift changes, this must follow.
    const double top = (s == "Feather" ? -16 : -8) * grow + 1;
    const bool string = s == "Beads" || s == "Rosary";
    cord(c, f, string ? 0 : top, string ? 13 * grow : 0);
    auto lift = c.at(0, 1, grow);
    if (s == "Charm")
        charm(c, item, f);
    else if (s == "Omamori")
        omamori(c, item, f);
    else if (s == "Tassel")
        tasselCharm(c, f);
    else if (s == "Talisman")
        talisman(c, f);
    else if (s == "Bead")
        bead(c, f, 10);
    else if (s == "Magatama")
        magatama(c, f);
    else if (s == "Bell")
        bell(c, f);
    else if (s == "Mirror")
        mirror(c, item, f);
    else if (s == "Locket")
        locket(c, f);
    else if (s == "Pendant")
        pendant(c, item, f);
    else if (s == "Beads")
        beadString(c, f, f.body, 3, false);
    else if (s == "Rosary")
        beadString(c, f, f.body, 3.2, true);
    else if (s == "Feather")
        feather(c, f);
    else
        throw std::invalid_argument("no amulet called " + std::string(s));
    if (f.carved) { // a carved lozenge on the charm's face, or on the lowest bead
        // The lozenge is centred on y = 6. Scaled by .6 and moved by 12.4 that becomes 16, the
        // centre of the lowest bead.
        auto at = c.at(0, string ? 12.4 : 0, string ? .6 : 1);
        c.line("-4,6 0,3 4,6 0,9 -4,6", 1, mix(f.dark, sumi, .3), .8);
    }
    if (f.gilt)
        c.ring(0, s == "Feather" ? -15 : -7, 3.2, 1.4, gold);
    if (f.tassel) // hung from the charm's lower corner, clear of the square's foot
        tassel(c, 9, 10, 10, item.rankTrim(vermilion), -35);
    // Drawn last, so the glow lies over the finished charm instead of behind it.
    if (f.blessed)
        glow(c, 0, 6, 20, mix(gold, washi, .5), .45);
}

} // namespace isles::art::items
