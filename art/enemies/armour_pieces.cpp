/*
 * Paints the parts of a suit of lacquered armour as layered shapes in local coordinates whose y
 * grows downward. Nothing is kept between calls: colours, face and weapon kind come from the
 * Lacquer, and the other arguments carry size and pose. Later shapes cover earlier ones, so the
 * order of calls within a function is its depth order. The neck, belly and collar plates all come
 * from lames, while visage and arm select the faces, belt ornaments and weapons. Frame changes
 * made by at, flip, turn and warp last as long as the named object they return, so scopes matter.
 */
#include "armour_pieces.h"

#include "figures/face.h"
#include "figures/weapons.h"
#include "kit/ornament.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace isles::art {

using namespace ink;

// A laced panel of overlapping, bowed plates, from the top width w0 to the bottom width w1.
void lames(Canvas& c, const Lacquer& k, double w0, double w1, double y0, double y1, int n, double sag, int cols,
           bool hem, bool dense) {
    // Maps plate coordinates to the canvas: u runs from -1 to 1 across, v from 0 to 1 down, and u
    // is scaled by the half-width at that height. The sag term is full at the centre and zero at
    // both sides, so a positive sag drops the middle and a negative one lifts it. With w0 19, y0
    // -32 and sag -3, the top edge lies at y -35 in the middle and at -32 for x 19.
    auto P = [&](double u, double v) { return Vec{u * (w0 + (w1 - w0) * v), y0 + (y1 - y0) * v + sag * (1 - u * u)}; };
    auto knot = [&](double u, double v, bool corner = false) {
        const Vec p = P(u, v);
        return Knot{p.x, p.y, corner};
    };
    const double h = dense ? .78 : .6;
    const double us[] = {-1, -.5, 0, .5, 1};
    // Rows go from the bottom up so that each plate overlaps the one beneath it. A row ends .06 of
    // a row past the start of the next, which leaves no gap: with n = 4, row 0 covers v from 0 to
    // .265 and row 1 starts at .25.
    for (int r = n - 1; r >= 0; --r) {
        const double a = static_cast<double>(r) / n, b = (r + 1.06) / n;
        const bool last = hem && r == n - 1;
        Outline plate;
        // The top edge runs left to right at .97 of the width, and the bottom edge returns right
        // to left at 1.04, so the loop closes without crossing itself. Only the four end knots are
        // corners; the exact comparison with 1 works because the values in us are written out, not
        // computed.
        for (double u : us)
            plate.knots.push_back(knot(u * .97, a, std::abs(u) == 1));
        for (double u : us)
            plate.knots.push_back(knot(-u * 1.04, b, std::abs(u) == 1));
        c.shape(plate,
                {.fill = k.plate, .ink = .9, .inner = [&] {
                     if (last) {
                         Outline edge;
                         for (double u : us)
                             edge.knots.push_back(knot(u * 1.5, b - .1 / n));
                         c.brush(edge, 3, k.trim);
                     } else
                         c.brush(Outline{knot(-.95, b - .3 / n), knot(-.5, b - .3 / n), knot(0, b - .3 / n),
                                         knot(.4, b - .3 / n)},
                                 1, mix(k.plate, asagi, .55), 1, .25);
                     for (int j = 0; j < cols; ++j) {
                         // Spreads the laces evenly from -.86 to .86, so cols must be at least 2
                         // for the division to make sense. With 13 columns they stand about .143
                         // apart.
                         const double u = -.86 + 1.72 * j / (cols - 1);
                         // Half the width of a lace, measured in u. Dense laces share out the
                         // width and nearly touch, while the others keep a half-width of 1.3
                         // canvas units at the bottom of the panel, however wide that is.
                         const double e = dense && !last ? .84 / cols : 1.3 / w1;
                         // The hem row gets two crossed strokes per column in place of upright
                         // strips. In the other rows a dense panel changes colour downward, with
                         // gold mixed into row 0 and then .15 more of the cape colour for each
                         // further row.
                         if (last) {
                             c.brush(Outline{knot(u - e, a + .2 / n), knot(u + e, a + .65 / n)}, .9, k.lace);
                             c.brush(Outline{knot(u + e, a + .2 / n), knot(u - e, a + .65 / n)}, .9, k.lace);
                         } else
                             c.flat(Outline{knot(u - e, a, true), knot(u + e, a, true), knot(u + e, a + h / n, true),
                                            knot(u - e, a + h / n, true)},
                                    dense ? mix(k.lace, r == 0 ? gold : k.cape, r == 0 ? .35 : .15 * r) : k.lace);
                     }
                     // Darkens the plate from about u .42 rightward. The patch reaches past the
                     // plate above, below and on the right, so its slanted left side is the only
                     // edge that shows.
                     c.flat(Outline{knot(.42, a - .2, true), knot(1.3, a - .2, true), knot(1.3, b + .2, true),
                                    knot(.52, b + .2, true)},
                            night, .42);
                 }});
    }
}

// A paper strip that starts at y 0 and hangs down to about 22, so a caller places and tilts it by
// its upper end.
void charm(Canvas& c) {
    c.shape("-3.4,0! 3.4,0! 4,10 6,21! 3,19.5! 1.5,22! -1,20.5! -2.8,10",
            {.fill = washi, .ink = .6, .shadow = 1.2, .dark = .2});
    c.dot(0, 3.4, 1.7, vermilion);
    c.brush("-1.8,7 2,6.6 -1.2,9.4 2.4,9.6 -.6,12.4 2.8,12.6 1.2,15 2.2,19", 1, sumi);
}

// The little daruma that the war queen hangs from her belt and throws as bombs.
void doll(Canvas& c) {
    c.shape("0,1 5,3 7,9 6,16 0,19 -6,16 -7,9 -5,3", {.fill = vermilion, .ink = .8, .shadow = 1.6});
    c.flat(oval(0, 8, 3.6, 3), washi);
    c.dot(-1.3, 7.6, .8, sumi);
    c.dot(1.3, 7.6, .8, sumi);
    // The cord starts at the body's top and rises to y -3, above the origin where the doll is
    // hung.
    c.brush("0,1 0,-3", 1, ochre);
}

// A larger stream lengthens every lock and shifts its outer knots further down, by one, two and
// three times stream toward the tip. At stream 5 an 80-unit lock becomes 112 long and its tip
// moves by 15. The length reaches zero at -12.5, so stream has to stay well above that.
void mane(Canvas& c, const Lacquer& k, double stream) {
    struct Lock {
        double y, length, width;
    };
    // The list is in painting order, not sorted by height: short outer locks come first and the
    // long middle ones last, on top of them.
    for (const Lock& l : {Lock{-2, 52, 10}, {-35, 50, 7}, {-9, 66, 11}, {-30, 63, 9}, {-17, 80, 12}, {-24, 72, 9}}) {
        const double y = l.y, L = l.length * (1 + stream * .08);
        const Outline lock{{8, y - 8},
                           {L * .35, y - 7},
                           {L * .58, y + 3 + stream},
                           {L * .8, y + 3 + stream * 2},
                           {L, y - 4 + stream * 3}};
        // Each lock is laid down three times: a dark stroke 1.4 wider that leaves a rim of .7 on
        // either side, the tinted body, and a narrower copy in the plain hair colour raised by .8
        // as a highlight.
        c.brush(lock, l.width + 1.4, sumi, 1, .22);
        c.brush(lock, l.width, mix(k.hair, wisteria, .45), 1, .2);
        Outline lit = lock;
        for (Knot& kn : lit.knots)
            kn.y -= .8;
        c.brush(lit, l.width * .62, k.hair, 1, .2);
        c.brush(Outline{{L * .5, y}, {L * .7, y - 1}, {L * .88, y - 8}}, .9, k.hair);
    }
}

namespace {

// The jaw value is added only to the knots of the lower face, so brow and cheekbones stay still
// while the chin drops.
void demonMask(Canvas& c, const Lacquer& k, double jaw, bool lit) {
    c.shape(mirrored(Outline{{0, -20.5, true},
                             {2.5, -17},
                             {8, -15.5},
                             {15, -19.5, true},
                             {15, -11},
                             {11.5, -2 + jaw},
                             {6, 5 + jaw},
                             {0, 6.5 + jaw}}),
            {.fill = k.mask, .ink = 1, .shadow = 4.5, .rim = 1.1, .dark = .55});
    // The upper lip is fixed and the lower one moves, so the mouth is 6.4 + jaw high at the
    // centre, or 10.4 for a jaw of 4. The glow moves by half the jaw and grows with it, which
    // keeps it in the middle of the opening.
    c.shape(mirrored(Outline{{0, -8.6}, {5, -8.8}, {9, -6}, {9.6, -.5 + jaw, true}, {5, -1.8 + jaw}, {0, -2.2 + jaw}}),
            {.fill = sumi, .ink = .6, .inner = [&] { glow(c, 0, -5 + jaw / 2, 7 + jaw, k.fire, 1); }});
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.flat("0,-8.6! 2.4,-8.7! 1.2,-6!", washi);
        c.flat("2.4,-8.7! 5,-8.7! 3.7,-5.8!", washi);
        // These tusks move with the jaw in full, whereas the two upper teeth above carry no jaw
        // term and stay on the fixed lip.
        c.shape(
            Outline{
                {5.6, -1.4 + jaw, true}, {9, -.6 + jaw, true}, {10, -6 + jaw}, {8.6, -12 + jaw, true}, {7.4, -6 + jaw}},
            {.fill = washi, .ink = .45});
        c.brush(Strokes{std::vector<Outline>{Outline{{4, -13.5}, {9, -13}, {12.5, -9}, {12, -3}},
                                             Outline{{1, 2.6 + jaw}, {3, 1.2 + jaw}, {6, 2 + jaw}}}},
                1);
        c.brush("5,-15 9,-15 14,-17.5", 1.2, mix(k.mask, peach, .6));
        // Lit eyes get a halo, a burning shape and a pale core, in that order; unlit ones shrink
        // to a single dark stroke.
        if (lit) {
            glow(c, 8, -20, 9, k.fire, .6);
            c.flat("3.6,-19.4! 8,-21.8 13.4,-23.8! 11.4,-20.2 7.5,-18.5", k.fire);
            c.flat("5.5,-19.8! 11.5,-22.5! 9.5,-20", washi);
        } else
            c.brush("3.6,-19.4 8,-20.4 13.4,-22.4", 1.2, sumi);
    }
    // The nose ridge comes last to cover the seam between the mirrored halves. Its shade spans
    // only positive x, so just one side of it darkens.
    c.shape(mirrored("0,-20.5! 1.6,-16! 4.2,-12.4! 0,-9.6!"),
            {.fill = k.mask, .ink = .8, .inner = [&] { c.flat("0,-22! 0,-8! 6,-8! 6,-22!", sumi, .45); }});
}

} // namespace

namespace {

// The machine's face is a riveted plate with one burning slit.
void visor(Canvas& c, const Lacquer& k, bool lit) {
    // This face takes no jaw argument: the plate is rigid, and lit is the only thing that changes
    // it.
    c.shape(mirrored("0,-22! 14,-20! 15,-6 11,2 0,6"),
            {.fill = k.mask,
             .ink = 1.1,
             .shadow = 4,
             .rim = 1.4,
             .inner =
                 [&] {
                     for (double y : {-2.0, 2.0})
                         c.brush(Outline{{-12, y}, {12, y}}, .9, mix(k.mask, sumi, .5));
                 },
             .light = washi});
    c.shape(mirrored("0,-17! 13,-16! 12,-11! 0,-12!"), {.fill = sumi, .ink = .7});
    // The dark slit is painted in either case, and the fire is laid inside its outline, so a dark
    // rim remains around the flame.
    if (lit) {
        glow(c, 0, -14, 14, k.fire, .8);
        c.flat(mirrored("0,-16! 11,-15! 10.5,-12.5! 0,-13.4!"), k.fire);
        c.flat(oval(-3, -14.4, 3, 1), washi);
    }
    for (double s : {-1.0, 1.0})
        for (double y : {-19.0, -6.0})
            c.dot(s * 12, y, 1, gold);
}

} // namespace

namespace {

// Beneath the helmet of the war queen is a woman's face, not a mask.
void warriorFace(Canvas& c, double jaw, bool lit) {
    // The chin follows only .3 of the jaw, so a jaw of 10 lowers it by 3, far less than on the
    // demon mask.
    c.shape(mirrored(Outline{{0, -21}, {9, -20}, {13, -14}, {12, -4}, {7, 3 + jaw * .3}, {0, 5 + jaw * .3}}),
            {.fill = mix(washi, peach, .3), .ink = 1, .shadow = 2.4, .dark = .25});
    const Face face{.skin = mix(washi, peach, .3),
                    .lips = crimson,
                    .eyeWidth = 3.3,
                    .eyeSpan = 5,
                    .tilt = 1.2,
                    .browWeight = .9,
                    .lashes = true,
                    .scowl = true};
    auto raise = c.at(0, 6);
    // A jaw above 2 opens the mouth and, when lit, turns open eyes into a glare. Without light the
    // eyes are shut whatever the jaw does. The frame set just before moves the features down by 6
    // to suit this longer face.
    drawFace(c, face, lit ? (jaw > 2 ? Eyes::glare : Eyes::open) : Eyes::shut, jaw > 2 ? Mouth::open : Mouth::closed);
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.brush("3,-20 5,-23 8,-21", 1.2, vermilion);
    }
}

} // namespace

// Where the others trail a mane, the machine vents steam from pipes on its back.
void exhaust(Canvas& c, Frame f) {
    c.shape("-40,-4! -30,-16 0,-20 30,-16 40,-4! 42,34! 30,42 -30,42 -42,34!",
            {.fill = mix(steel, night, .55),
             .ink = 1.3,
             .shadow = 4,
             .rim = 1.4,
             .inner =
                 [&] {
                     // Sets nine rivets from -34 to 34 along a shallow arch, at y -14 in the
                     // middle and about -9.7 at the ends. The step of 8.5 is exact in binary, so
                     // the loop does reach 34.
                     for (double x = -34; x <= 34; x += 8.5)
                         c.dot(x, -8 - 6 * (1 - (x / 40) * (x / 40)), 1.1, gold);
                     c.brush("-38,14 0,18 38,14", 2, mix(steel, night, .75));
                 },
             .light = washi});
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.shape("8,-10! 14,-10! 20,-40! 14,-42!", {.fill = mix(steel, night, .4), .ink = 1, .rim = 1, .light = washi});
        c.shape(oval(17, -42, 4.6, 2.4), {.fill = sumi, .ink = .8});
        // In the wind-up and strike frames the steam swells by 1.4, both in radius and in distance
        // from the origin. The first puff goes from (20, -50) with radius 5 to (28, -66.8) with
        // radius 7.
        const double puff = f == Frame::windUp || f == Frame::strike ? 1.4 : 1;
        for (auto [x, y, r] : {std::tuple{20.0, -50.0, 5.0}, {26.0, -60.0, 7.0}, {34.0, -70.0, 8.0}})
            c.shape(circle(x * puff, y * puff + 8 * (puff - 1), r * puff), {.fill = mix(washi, asagi, .2), .ink = .7});
    }
}

void head(Canvas& c, const Lacquer& k, double jaw, bool lit) {
    // The neck guard is painted first so that face and helmet cover it, and before the turn, so it
    // keeps its own straight-on shape. Its negative sag arches the rows upward in the middle.
    lames(c, k, 19, 36, -32, -3, 4, -3, 13);
    const Colour T = k.trim;
    auto turn = c.turn(-3, 26);
    c.shape(mirrored("0,-32 16,-30! 16.5,-14 13,-1 0,5"), {.fill = sumi, .ink = 1});
    // The faces are painted over the dark backing and under the helmet. A new visage needs a case
    // here, or only the backing will show.
    switch (k.visage) {
    case Visage::demon:
        demonMask(c, k, jaw, lit);
        break;
    case Visage::machine:
        visor(c, k, lit);
        break;
    case Visage::woman:
        warriorFace(c, jaw, lit);
        break;
    }
    c.shape(mirrored("0,-53 11,-50.5 18.5,-41 20,-29! 0,-28"),
            {.fill = k.plate, .ink = 1.3, .shadow = 5, .rim = 1.6, .inner = [&] {
                 // Nine ribs fan out from near the crown: the outermost starts at x 3.2 and ends
                 // at 18.4, still within the bowl's lower edge at 20.
                 for (int i = -4; i <= 4; ++i)
                     c.brush(Outline{{i * .8, -53}, {i * 3.6, -45}, {i * 4.6, -30}}, .7, mix(k.plate, asagi, .5));
             }});
    c.shape(mirrored("0,-33 12,-34 21,-32! 22,-27.5! 13,-26.5 5,-23.5 0,-21.5!"),
            {.fill = k.plate, .ink = 1, .inner = [&] {
                 c.brush("-24,-28.5 -13,-27.3 -5,-24.3 0,-22.3! 5,-24.3 13,-27.3 24,-28.5", 2, T, 1, .5);
             }});
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.shape("18,-32! 25,-37 32,-37.5! 33.5,-28 31,-20! 24,-20.5 18,-23!", {.fill = T, .ink = 1, .shadow = 1.5});
        c.shape("20.5,-31! 26,-34.5 30.3,-35! 31.2,-28 29.5,-22.5! 20.5,-24.6!", {.fill = k.cape, .ink = .4});
        // Five dots form a blossom, because 1.257 radians is a fifth of a full turn; the first one
        // sits straight above the centre.
        for (int j = 0; j < 5; ++j)
            c.dot(26.2 + 1.9 * std::sin(j * 1.257), -28.3 - 1.9 * std::cos(j * 1.257), 1.05, T);
        // The horns differ on purpose of shape: for s = -1 it rises whole to y -79, for s = 1 it
        // stops in a jagged stump around -65. That is why the outline is chosen inside the
        // mirrored loop.
        const Outline horn =
            s < 0 ? Outline("2,-31! 13,-35.5 23,-45 26.5,-58 22,-72 17,-79! 19.5,-68 19,-57 13,-46.5 2,-41!")
                  : Outline("2,-31! 13,-35.5 23,-45 26.5,-57 25.5,-64! 23.5,-60.5! 22,-65.5! 19.6,-61! "
                            "18.5,-55 13,-46.5 2,-41!");
        c.shape(horn, {.fill = T,
                       .ink = 1.1,
                       .shadow = 2.4,
                       .rim = 1.2,
                       .inner = [&] { c.brush("5,-37 15,-42.5 22,-54 21.5,-68", .7, bark); },
                       .light = washi});
    }
    c.shape(mirrored("0,-48! 2.5,-43.5! 6,-45! 5.5,-41 8,-37 5.5,-31.5 0,-27.5!"),
            {.fill = T, .ink = .9, .shadow = 1.6, .rim = .9, .light = washi});
    c.shape(circle(0, -36.5, 3.2), {.fill = k.cape, .ink = .6});
    c.dot(-.9, -37.4, .9, washi);
}

void torso(Canvas& c, const Lacquer& k) {
    const Colour T = k.trim;
    c.shape(mirrored("0,-68 16,-66 32,-58 30,-40 22,-4 0,0"), {.fill = mix(k.cloth, sumi, .5), .ink = 1.3});
    auto turn = c.turn(-4, 32);
    {
        // Swells the belly plates by up to 7 percent halfway up: x is unchanged at y 0 and -30,
        // while x 20 at y -15 becomes 21.4. The enclosing braces end the warp before the
        // breastplate is painted.
        auto bow = c.warp([](Vec p) { return Vec{p.x * (1 + .07 * std::sin(-p.y / 30 * M_PI)), p.y}; });
        lames(c, k, 28, 22.5, -31, -3, 4, 4, 6, false);
    }
    // Comes after the belly plates because it must hide their upper edge: that edge lies at y -27
    // in the middle, and the breastplate reaches down to -25.
    c.shape(mirrored("0,-52 12,-54 19,-57! 22,-47 29,-41! 29,-30! 16,-26.5 0,-25"),
            {.fill = k.plate, .ink = 1.2, .shadow = 7, .rim = 1.5, .inner = [&] {
                 c.brush("-32,-32 -16,-27.8 0,-26.3 16,-27.8 32,-32", 2, T, 1, .5);
                 c.brush("-17,-49 -21,-41 -22,-33", 3, mix(k.plate, asagi, .5));
             }});
    c.shape(circle(0, -39, 9.5), {.fill = T, .ink = .7, .shadow = 1.5});
    c.flat(circle(0, -39, 7.8), k.plate);
    // Three leaves stand 120 degrees apart. Each dot is placed opposite its own leaf, which puts
    // it midway between the other two.
    for (int j = 0; j < 3; ++j) {
        auto at = c.at(0, -39, 1, j * 120);
        c.flat("0,-.8! 2.8,-3.6 0,-7.6! -2.8,-3.6", T);
        c.dot(0, 4.4, 1.2, T);
    }
    glow(c, 9, -40, 15, k.fire, .5);
    // One outline serves both strokes, so the fire stays centred in the broad crack. The short
    // side branch is added to the fire alone.
    const char* crack = "13,-52! 9,-45! 12,-41! 5,-36! 7,-31! 2,-25!";
    c.brush(crack, 3.4);
    c.brush(Strokes{std::vector<Outline>{Outline(crack), Outline("12,-41! 17,-39! 19,-34!")}}, 1.5, k.fire);
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.shape("14,-66! 24,-63! 22.5,-55 21,-48! 14.5,-50!", {.fill = k.cape, .ink = .9, .shadow = 2});
        c.brush("14,-54 22,-52", 2.4, T, 1, .5);
        c.brush("18,-53 15.5,-46 18,-43 19.5,-46 18,-53", 1.1, k.lace);
    }
    lames(c, k, 12, 15, -63, -54, 2, 4, 7);
}

void belt(Canvas& c, const Lacquer& k) {
    const Colour straw = mix(washi, ochre, .35);
    rope(c, "-25,-4 -14,0 0,2 14,0 27,-4", 3.7, straw);
    // Each pair gives the x position and the tilt of one hanging ornament, a doll for the woman
    // and a paper charm for the other visages.
    for (auto [x, a] : {std::pair{-17.0, 12.0}, {13.0, -16.0}}) {
        auto at = c.at(x, 3, 1, a);
        if (k.visage == Visage::woman)
            doll(c);
        else
            charm(c);
    }
    for (const char* s : {"-5,3 -8,12 -7,21", "-3,3 1,10 2,17"}) {
        const Outline o(s);
        rope(c, o, 2, straw, .5);
        // The tassel's frame starts at the cord's last knot, so a changed cord carries its tassel
        // along. The cord must have at least one knot.
        auto at = c.at(o.knots.back().x, o.knots.back().y);
        c.shape("-2,0! 2,0! 3.6,5 4.5,10! 0,9 -3,10.5! -3,5",
                {.fill = k.lace, .ink = .7, .shadow = 2, .inner = [&] { c.brush("-1,2 -1,10|1,2 2,10", .5); }});
    }
    // The big knot is painted last because it hides where both cords begin, at (-5, 3) and (-3,
    // 3).
    c.shape(oval(-4, 2, 5, 4.6),
            {.fill = straw, .ink = .9, .shadow = 2, .inner = [&] { c.brush("-7,-2 -4,2 -5,7|-3,-3 0,2 -2,7", .7); }});
}

void cape(Canvas& c, const Lacquer& k) {
    c.shape("-26,-62 -37,-30 -41,10 -42,50! -37,38! -35,57! -28,46 -22,52! -20,40! -12,62! -4,52 4,56! 7,44! 14,63! "
            "24,52 36,52 52,60! 46,49! 58,52 72,50! 58,42 54,33! 68,41 80,41 92,34! 78,33 70,27! 78,26! 66,17 62,9! "
            "72,15 86,14! 70,5 58,-14 46,-42 28,-62",
            {.fill = k.cape,
             .ink = 1.3,
             .pattern = Paint::textile(Textile::rings, mix(k.cape, gold, .3), 1.1),
             .inner = [&] {
                 // Darkens the left and middle of the cape, leaving the trailing right part in its
                 // full colour. The folds that follow run through that brighter part.
                 c.flat("-44,-40 -44,70! 40,70! 44,20 36,-40", sumi, .55);
                 c.brush("40,-36 52,2 74,29|40,-10 48,26 66,50", 6, sumi, .35, .7);
                 c.brush("42,-36 54,0 72,26|42,-10 48,22 58,42", .9);
                 c.brush("46,-30 57,-4 72,12|46,4 56,28 78,38", 1.4, mix(k.cape, peach, .4));
             }});
}

void upper(Canvas& c, const Lacquer& k) {
    c.shape("-9,-4 0,-9 10,-4 13,12 14,26 8,35 -6,36 -13,28 -12,12",
            {.fill = k.cloth,
             .ink = 1.3,
             .shadow = 5,
             .rim = 1.4,
             .pattern = Paint::textile(Textile::hexagons, k.motif, .7),
             .inner = [&] { c.brush("-11,20 -4,29 4,31|12,16 7,25 0,28", 1); }});
}

// Mail goes down first and the narrower plate over it, so mail stays visible along both edges. The
// round elbow guard and the cuff then cover the two ends.
void fore(Canvas& c, const Lacquer& k) {
    c.shape("-8,-2 0,-7 8,-2 8.5,10 5.5,28! -5.5,28! -8.5,10",
            {.fill = sumi, .ink = 1.2, .pattern = Paint::textile(Textile::mail, mix(night, asagi, .5))});
    c.shape("-5.5,5! 0,3 5.5,5! 5.5,13 4,25! -4,25! -5.5,13", {.fill = k.plate, .ink = .7, .rim = 1.2, .inner = [&] {
                                                                   c.brush("-2,4 -1.5,25|2.2,4 1.5,25", .9, k.trim);
                                                               }});
    c.shape(oval(0, -1, 5, 4.5), {.fill = k.trim, .ink = .8, .shadow = 1.8});
    c.dot(0, -1, 1.3, sumi);
    c.shape("-6.5,23.5! 6.5,23.5! 6,28! -6,28!", {.fill = k.lace, .ink = .8, .shadow = 2.5});
}

void gauntlet(Canvas& c, const Lacquer& k) {
    const Colour f = mix(k.plate, asagi, .28);
    c.shape("-6,-6 2,-7.5 8,-4 8,4 3,7.5 -5,6.5", {.fill = k.plate, .ink = 1.1});
    // The fingers lie 3.4 apart but are up to 3.8 thick, so they overlap slightly. Going from j =
    // 3 to 0 leaves the uppermost finger in front.
    for (int j = 3; j >= 0; --j) {
        auto at = c.at(0, -5 + j * 3.4);
        c.shape("-6.5,-1.2 -1,-2 4,-1.4 4,1.4 -1,1.8 -6.5,1.5", {.fill = f, .ink = .65, .rim = .9});
    }
    c.shape("7,-3 5,-8 -1,-9.5 -3,-7 2,-5 3,-1", {.fill = f, .ink = .7, .rim = .8});
    for (int j = 0; j < 4; ++j)
        c.dot(-3.5, -5 + j * 3.4, .7, k.trim);
}

void thigh(Canvas& c, const Lacquer& k) {
    c.shape("-13,-6 13,-6 18,14 21,34 15,47 0,51 -15,47 -21,35 -18,14",
            {.fill = k.cloth,
             .ink = 1.5,
             .shadow = 7,
             .rim = 1.6,
             .pattern = Paint::textile(Textile::hexagons, k.motif, .85),
             .inner = [&] { c.brush("-14,22 -12,36 -5,46|-4,26 -2,38 1,47|13,22 12,36 6,46", 1.2); }});
}

void shin(Canvas& c, const Lacquer& k) {
    c.shape("-9,0! 9,0! 10.5,12 6.5,30 6,40! -6,40! -6.5,30 -10.5,12",
            {.fill = k.plate, .ink = 1.3, .shadow = 4, .rim = 1.4, .inner = [&] {
                 c.brush("-4.5,4 -5,14 -3,39|0,4 0,39|4.5,4 5,14 3,39", .9, k.trim);
             }});
    // The band half-widths follow the taper of the shin: 10.5 near its widest point and 6.8 where
    // it has narrowed to about 6.5. Changing the shin outline means changing these pairs too.
    for (auto [y, w] : {std::pair{14.0, 10.5}, {31.0, 6.8}})
        c.shape(
            Outline{
                {-w, y - 1.5, true}, {0, y}, {w, y - 1.5, true}, {w, y + 1.2, true}, {0, y + 2.8}, {-w, y + 1.2, true}},
            {.fill = k.lace, .ink = .6, .shadow = 1.5});
    // The knee guard spans y -10 to 9, so it hides the straight top edge of the shin at y 0.
    c.shape(mirrored("0,-10! 7,-7.5 11,-2! 8,5 0,9!"), {.fill = k.plate, .ink = 1.1, .shadow = 3, .rim = 1.4});
    c.shape(mirrored("0,-5! 4,-.5! 0,4.5!"), {.fill = k.trim, .ink = .5, .shadow = 1.2});
}

void foot(Canvas& c, const Lacquer& k) {
    c.shape("-8,7! 8,6 21,9 20,12.5 4,12.5 -8,10.5!", {.fill = ochre, .ink = 1, .shadow = 1.5});
    c.shape("-6,-3! 6,-3! 10,2.5 18,6 18.5,9.5 4,9.5 -7,7.5", {.fill = k.plate, .ink = 1.1, .rim = 1.2});
    c.brush("-6,2 2,3 7,0|3,9.5 8,4 14,8", 1.4, mix(washi, ochre, .4));
}

namespace {

// A many-barrelled gun held at the hip and pointed at the viewer, so it shows short: a drum at the
// grip and the ring of muzzles at the length given.
void cannon(Canvas& c, const Lacquer& k, double length, bool lit) {
    // The gun is drawn 1.3 times larger, and length is divided by the same factor so that the
    // muzzle still lands where the caller asked. A length of 26 becomes 20 here and shows at 26
    // again.
    auto big = c.at(0, 0, 1.3);
    length /= 1.3;
    c.shape(Outline{{-9, -4, true}, {9, -4, true}, {11, -length, true}, {-11, -length, true}},
            {.fill = mix(steel, night, .55),
             .ink = 1.2,
             .rim = 1.4,
             .inner =
                 [&] {
                     for (double x : {-6.0, -2.0, 2.0, 6.0})
                         c.brush(Outline{{x * .9, -4}, {x, -length}}, 1, sumi);
                 },
             .light = washi});
    c.shape(oval(0, -length, 12, 7), {.fill = mix(steel, night, .3), .ink = 1.2, .rim = 1, .light = washi});
    // Six bores lie 60 degrees apart on a flattened ring that matches the oval muzzle face seen at
    // a slant.
    for (int j = 0; j < 6; ++j) {
        const double a = j * M_PI / 3;
        c.dot(6.4 * std::cos(a), -length + 3.6 * std::sin(a), 2, sumi);
    }
    if (lit)
        glow(c, 0, -length, 10, k.fire, .5);
    c.shape(circle(0, 0, 10), {.fill = k.plate,
                               .ink = 1.2,
                               .shadow = 2,
                               .rim = 1.2,
                               .inner = [&] { c.ring(0, 0, 6, 1.6, k.trim); },
                               .light = washi});
    c.shape("-3,8! 3,8! 4,26! -4,26!", {.fill = mix(sumi, night, .3), .ink = .8});
}

} // namespace

// Only the cannon uses gun, and it ignores reach. With the default gun of 0 the muzzle would
// collapse onto the grip, so callers with a cannon need to pass a length.
void weapon(Canvas& c, const Lacquer& k, double reach, bool lit, double gun) {
    const Colour edge = mix(washi, k.fire, .3);
    switch (k.arm) {
    case Arm::cannon:
        cannon(c, k, gun, lit);
        break;
    case Arm::katana:
        katana(c, 108, reach, edge, k.cape, k.trim);
        break;
    case Arm::glaive:
        naginata(c, 84, reach, edge, mix(k.cape, night, .3));
        break;
    case Arm::greatsword:
        katana(c, 124, reach, edge, k.cape, k.trim);
        if (lit)
            c.brush("2,-30 -4,-52 4,-66 -2,-90 5,-112", 1.6, gold);
        break;
    }
}

} // namespace isles::art
