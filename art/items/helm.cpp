/*
 * Draws one piece of headgear, chosen by the word in item.shape. drawHelm makes the Finish once,
 * sets the scale for the shape, runs the matching painter and adds gold ornaments to a Divine
 * helm. Each painter builds its picture back to front, largely from shared pieces such as dome,
 * rim and cords, so the order of calls decides what covers what. Left and right are made alike
 * either by mirrored, which completes a half outline, or by a loop that draws one side through
 * c.flip with -1 and 1.
 */
#include "helm_pieces.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace isles::art::items {
namespace {

using namespace ink;
using namespace helm;

// The plainest painter: it adds neither crest nor cords. The seam and the knob both sit at y =
// -18, the height handed to dome, so the three change together.
void cap(Canvas& c, const Item& item, const Finish& f) {
    dome(c, f, 20, -18, 6);
    c.line("0,-18 0,4", .8, mix(f.dark, sumi, .2), .6);
    c.line("-12,-12 -16,2|12,-12 16,2", .7, mix(f.dark, sumi, .2), .5);
    c.dot(0, -18, 2, f.edge);
    rim(c, item, f, 20, 5);
    dents(c, f, -6);
}

void hood(Canvas& c, const Item& item, const Finish& f) {
    // The outline gives just the right half, from x = 0 back to x = 0, so the two halves meet on
    // the centre line: (11, -20) gains a partner at (-11, -20).
    c.shape(mirrored(Outline("0,-22 11,-20 19,-10 21,4 23,18! 0,20")), look(f));
    hollow(c, 10, -9, 10);
    c.brush("-13,-8 -16,12|13,-8 16,12", 1, mix(f.dark, sumi, .2), .6);
    if (f.gilt)
        c.line(mirrored(Outline("0,-11 8,-10 11,0 8,11 0,12")), 1.2, gold);
    dents(c, f, -14);
    frontCrest(c, item, f, -14);
    cords(c, item, f, 12, 10);
}

void coif(Canvas& c, const Item& item, const Finish& f) {
    // The side pieces start at y = 0 and come before the dome, whose base is set at 3, so their
    // upper ends are tucked under it. The flip lasts for one pass of the loop.
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape("13,0! 21,0! 20,16 15,19 12,14!", look(f, 1.6));
        c.line("14,4 19,4|13.5,9 19.5,9", .7, f.dark, .7);
    }
    dome(c, f, 20, -20, 3);
    c.line("0,-20 0,1", 1, f.dark, .6);
    rim(c, item, f, 20, 2);
    dents(c, f, -8);
    frontCrest(c, item, f, -16);
    cords(c, item, f, 15, 17);
}

void hat(Canvas& c, const Item& item, const Finish& f) {
    const Look woven{.fill = Paint::down({{0, f.light}, {1, f.body}}),
                     .ink = 1.5,
                     .shadow = 2,
                     .pattern = Paint::textile(Textile::crosses, f.dark.withAlpha(.35), .6),
                     .light = washi};
    c.shape(oval(0, 6, 26, 6.5, 12), woven);
    c.shape(mirrored(Outline("0,-16 8,-15 12,-8 13,4! 0,5")), woven);
    rim(c, item, f, 12.5, 3);
    dents(c, f, -4);
    frontCrest(c, item, f, -10);
    cords(c, item, f, 10, 9);
}

void jingasa(Canvas& c, const Item& item, const Finish& f) {
    // Metal decides between two surfaces: without it the hat gets a woven pattern, with it the
    // ribs further down.
    const bool woven = !item.material.metal;
    c.shape(mirrored(Outline("0,-17 6,-15! 27,5! 26,9 14,10 0,10")),
            {.fill = Paint::down({{0, mix(f.body, f.light, .55)}, {1, mix(f.body, f.dark, .3)}}),
             .ink = 1.5,
             .shadow = 2.4,
             .rim = 1,
             .pattern = woven ? std::optional<Paint>(Paint::textile(Textile::crosses, f.dark.withAlpha(.35), .6))
                              : std::nullopt,
             .light = washi});
    c.shape(oval(0, -15.5, 6, 2.4), trimLook(f.edge));
    if (f.lining)
        c.line("-24,7 24,7", 2, mix(washi, ochre, .2));
    if (f.band)
        c.line("-25,4.5 25,4.5", 2.4, f.edge);
    if (f.gilt)
        c.line(mirrored(Outline("0,9.6 14,9.6 26.5,7.5")), 1.2, gold);
    if (!woven)
        for (double x : {-16.0, -8.0, 8.0, 16.0})
            c.line(Outline({{x * .3, -14}, {x, 7}}), .7, f.dark, .5);
    c.line("-10,10 -6,20 0,22 6,20 10,10", 1.1, item.rankTrim(mix(washi, ochre, .3)), .9);
    dents(c, f, -2);
    frontCrest(c, item, f, -8);
    cords(c, item, f, 9, 10);
}

void skullcap(Canvas& c, const Item& item, const Finish& f) {
    dome(c, f, 19, -16, 6);
    for (double x : {-11.0, 0.0, 11.0})
        c.line(Outline({{x * .35, -15}, {x, 5}}), 1.1, f.dark, .5);
    c.dot(0, -16, 2.4, f.edge);
    rim(c, item, f, 19, 6);
    dents(c, f, -5);
    frontCrest(c, item, f, -10);
    cords(c, item, f, 15, 8);
}

void openHelm(Canvas& c, const Item& item, const Finish& f) {
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape("9,0! 19,0! 18,14 12,20! 9,12!", look(f, 1.6));
    }
    hollow(c, 9, -1, 15);
    dome(c, f, 19, -21, 1);
    c.line("0,-20 0,0", 1.4, f.dark, .5);
    rim(c, item, f, 19, 0);
    dents(c, f, -8);
    frontCrest(c, item, f, -14);
    cords(c, item, f, 13, 18);
}

// flare goes to neckGuard alone, and dragon swaps the usual crest for a dragon's head. hornhelm
// also calls this, with a fixed flare and no dragon.
void kabuto(Canvas& c, const Item& item, const Finish& f, double flare, bool dragon) {
    // A famed make takes vermilion lace and the rest a paler form of the material's wrap; either
    // one then passes through rankTrim.
    const Colour lace = item.rankTrim(item.make == Make::famed ? vermilion : mix(item.material.wrap, washi, .45));
    neckGuard(c, f, lace, 20, 0, 3, flare);
    // The turned-back wings at each side of the brow.
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape("17,-3! 25,-7! 24,1! 18,3!", look(f, 1.2));
    }
    hollow(c, 10, 1, 10);
    dome(c, f, 19, -20, -1);
    for (double x : {-13.0, -6.5, 0.0, 6.5, 13.0})
        c.line(Outline({{x * .25, -19}, {x, -2}}), .8, f.dark, .5);
    c.shape(mirrored(Outline("0,-4 14,-4 20,-1! 14,2 0,1.5")), trimLook(f.edge)); // the peak over the eyes
    if (dragon) {
        // The head is not mirrored: it looks to one side, with its eye at x = 1.5, while the horns
        // are set in pairs.
        c.shape("-3,-16 -1,-26 3,-30! 2,-24 6,-22! 3,-19 3,-14!", trimLook(gold));
        c.dot(1.5, -25, .9, vermilion);
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.shape("4,-14 12,-22 18,-30! 14,-20 7,-12!", trimLook(gold));
        }
    } else {
        frontCrest(c, item, f, -13);
    }
    dents(c, f, -10);
    cords(c, item, f, 9, 9);
}

void visor(Canvas& c, const Item& item, const Finish& f) {
    dome(c, f, 19, -21, 4);
    c.shape(mirrored(Outline("0,-3 16,-3 24,3! 16,5 0,4")), trimLook(mix(f.body, f.dark, .3)));
    hollow(c, 12, 5, 13);
    rim(c, item, f, 19, -3);
    dents(c, f, -12);
    frontCrest(c, item, f, -15);
    cords(c, item, f, 13, 10);
}

void warhelm(Canvas& c, const Item& item, const Finish& f) {
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape("10,2! 19,2! 19,18! 13,20! 11,10!", look(f, 1.6));
    }
    hollow(c, 10, 2, 17);
    // The bar has to follow the hollow, which would otherwise be painted over it.
    c.shape("-2,6! 2,6! 1.5,16! -1.5,16!", trimLook(f.edge)); // the nasal bar
    dome(c, f, 19, -18, 3, 9);
    c.line("0,-26 0,2", 1.4, f.light, .6);
    rim(c, item, f, 19, 2);
    dents(c, f, -10);
    frontCrest(c, item, f, -12);
    cords(c, item, f, 15, 19);
}

void mask(Canvas& c, const Item& item, const Finish& f, bool demon) {
    if (demon)
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.shape("8,-17 13,-25 14,-31! 17,-24 15,-15!", trimLook(mix(washi, ochre, .2)));
        }
    const Outline face = mirrored(Outline("0,-22 11,-20 18,-10 17,4 12,15 5,21 0,22"));
    if (f.lining) { // the quilted lining shows around the mask's edge
        // Reuses the face outline, enlarged behind the real one. The brow at -22 moves to -22 *
        // 1.1 + .5 = -23.7 and the chin at 22 to 24.7, so a border of 1.7 shows above and 2.7
        // below. The enlargement ends with this block, before the face itself is drawn.
        auto larger = c.at(0, .5, 1.1);
        c.shape(face, {.fill = mix(washi, ochre, .15),
                       .ink = 1.2,
                       .pattern = Paint::textile(Textile::crosses, mix(ochre, bark, .3), 1)});
    }
    c.shape(face, look(f));
    const Colour holes = demon ? mix(gold, washi, .2) : sumi;
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape(demon ? Outline("3,-7 11,-10! 9,-4 4,-4") : Outline("3,-7 11,-8! 9,-4 4,-5"),
                {.fill = holes, .ink = 1});
        c.brush(demon ? "2,-11 12,-15" : "3,-11 11,-11", demon ? 2.2 : 1.2, mix(f.dark, sumi, .4));
    }
    c.shape("-2,-4 2,-4 3,3! -3,3!", {.fill = mix(f.body, f.dark, .2), .ink = 1});
    if (demon) {
        c.shape("-9,8 0,6 9,8 7,14 0,15 -7,14", {.fill = sumi, .ink = 1});
        // The fangs follow the mouth so that they show pale against its dark fill.
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.flat("3,7! 5,12! 6.5,7.4!", washi);
        }
    } else {
        c.brush("-6,10 0,11.5 6,10", 1.8, mix(f.dark, sumi, .3));
    }
    if (f.gilt)
        c.line(mirrored(Outline("0,-21 10,-19 17,-10")), 1.2, gold);
    if (f.band)
        c.line("-17,-14 -8,-16 0,-16.5 8,-16 17,-14", 3, f.edge);
    dents(c, f, -15);
    frontCrest(c, item, f, -15);
    cords(c, item, f, 16, 2);
}

// A kabuto with horns set behind it: they are painted first so that the helmet covers their roots.
// Passing false means a Dragon hornhelm keeps the ordinary front crest, and the flare stays at 2
// whatever the material.
void hornhelm(Canvas& c, const Item& item, const Finish& f) {
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape("14,-8 21,-14 24,-22 21,-27! 27,-23 28,-12 19,-2!",
                {.fill = Paint::down({{0, washi}, {1, mix(washi, ochre, .5)}}), .ink = 1.4, .shadow = 1.6});
    }
    kabuto(c, item, f, 2, false);
}

void crown(Canvas& c, const Item& item, const Finish& f, bool dragon) {
    if (dragon) {
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.shape("6,-2 12,-14 20,-24 26,-27! 20,-18 14,-4!",
                    {.fill = Paint::down({{0, mix(washi, gold, .4)}, {1, f.body}}), .ink = 1.4, .shadow = 1.5});
            c.shape("13,-2 21,-9 27,-11! 21,-4 16,2!", {.fill = f.body, .ink = 1.2, .shadow = 1});
        }
    } else {
        c.shape(circle(0, -12, 15, 16), {.fill = Paint::radial({{0, washi}, {.6, gold}, {1, mix(gold, vermilion, .3)}}),
                                         .ink = 1.4,
                                         .shadow = 1.5,
                                         .rim = 1,
                                         .light = washi});
        for (int k = 0; k < 12; ++k) {
            // The rays run from 16 to 19 out from the disc's centre at y = -12. The one pointing
            // straight down, at y = 4 to 7, is later hidden by the band.
            auto ray = c.at(0, -12, 1, k * 30);
            c.line("0,-16 0,-19", 1.4, gold);
        }
    }
    const Look metal = look(f, 1.6);
    // Points stand at x = 6, 14 and 20 on each side. The pearls further down repeat these six
    // positions by hand, so a change here must be made there as well.
    c.shape(mirrored(Outline("0,-6 6,-10! 9,-5! 14,-12! 16,-5! 20,-9! 20,6! 0,6")), metal);
    c.shape(mirrored(Outline("0,2 20,2! 20,8! 0,8")), trimLook(f.edge));
    c.shape(polygon({{0, -4}, {3, 1}, {0, 6}, {-3, 1}}), trimLook(item.material.stone));
    for (double x : {-12.0, 12.0})
        c.dot(x, 5, 1.4, item.rankTrim(item.material.stone));
    // Gilding sets a gold pearl on every point; a crest raises a flaming jewel over the front.
    if (f.gilt)
        for (auto [x, y] : {std::pair{-20.0, -9.0}, {-14, -12}, {-6, -10}, {6, -10}, {14, -12}, {20, -9}})
            c.shape(circle(x, y - 1.2, 1.9), trimLook(gold));
    // Stands in for the frontCrest call that other painters make. The stone-coloured flame is laid
    // inside a larger gold one, which shows as its border.
    if (f.crest) {
        c.shape("0,-23 3.4,-17 3,-11.5 0,-8.5! -3,-11.5 -3.4,-17", trimLook(gold));
        c.shape("0,-19.5 1.8,-16 1.5,-12.6 0,-11.2! -1.5,-12.6 -1.8,-16",
                {.fill = item.rankTrim(item.material.stone), .ink = .7, .light = washi});
    }
    dents(c, f, -2);
    cords(c, item, f, 17, 8);
}

} // namespace

void drawHelm(Canvas& c, const Item& item) {
    const Finish f = finishOf(item);
    const std::string_view s = item.shape;
    const std::string_view m = item.material.word;
    // Caps and hats are shallow, so they are drawn larger to fill the square as well as the tall helms.
    const double grow = s == "Cap" || s == "Skullcap" ? 1.2
                        : s == "Hat"                  ? 1.1
                        : s == "Jingasa"              ? 1.04
                        : s == "Hornhelm"             ? .98
                                                      : 1.08;
    // Has to live until the end of the function, so that the Divine ornaments scale with the helm.
    // Horns reach x = 28, which at .98 is 27.4; the usual 1.08 would carry them to 30.2. An
    // unknown shape gets 1.08 too, but throws below before anything is painted.
    auto lift = c.at(0, 2, grow);
    if (s == "Cap")
        cap(c, item, f);
    else if (s == "Hood")
        hood(c, item, f);
    else if (s == "Coif")
        coif(c, item, f);
    else if (s == "Hat")
        hat(c, item, f);
    else if (s == "Jingasa")
        jingasa(c, item, f);
    else if (s == "Skullcap")
        skullcap(c, item, f);
    else if (s == "Helm")
        openHelm(c, item, f);
    else if (s == "Kabuto")
        kabuto(c, item, f, m == "Silver" ? 2.6 : 1.4, m == "Dragon");
    else if (s == "Visor")
        visor(c, item, f);
    else if (s == "Warhelm")
        warhelm(c, item, f);
    else if (s == "Mask")
        mask(c, item, f, m == "Demon");
    else if (s == "Hornhelm")
        hornhelm(c, item, f);
    else if (s == "Crown")
        crown(c, item, f, m == "Dragon");
    else
        throw std::invalid_argument("no helm called " + std::string(s));
    // Painted after openHelm, so it lies over the helm and its crest; other Divine shapes get no
    // such extras here.
    if (m == "Divine" && s == "Helm") { // gold wings at the temples and a small sun at the brow
        for (double side : {-1.0, 1.0}) {
            auto wing = c.flip(side);
            c.shape("15,-6 20,-12.5 23,-20! 22.6,-14 24.6,-15! 22.8,-8.6 24.4,-7.8! 19.5,-3 16,-1",
                    {.fill = Paint::down({{0, washi}, {1, gold}}), .ink = 1.1, .shadow = 1, .light = washi});
            c.line("17,-4 21.5,-11|18,-2 22.5,-6.8", .7, mix(gold, ochre, .5), .8);
        }
        // The rays start 3 from the centre and end 7 out. The disc of 3.6 painted next covers
        // their bases, so the points seem to spring from it.
        for (int k = 0; k < 8; ++k) {
            auto ray = c.at(0, -14, 1, k * 45);
            c.flat(polygon({{-1.2, -3}, {1.2, -3}, {0, -7}}), gold);
        }
        c.shape(circle(0, -14, 3.6), {.fill = Paint::radial({{0, washi}, {1, gold}}), .ink = 1, .light = washi});
    }
}

} // namespace isles::art::items
