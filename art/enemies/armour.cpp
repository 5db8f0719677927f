#include "enemies.h"

#include "figures/effects.h"
#include "figures/face.h"
#include "figures/parts.h"
#include "figures/weapons.h"
#include "kit/ornament.h"

#include <cmath>
#include <tuple>

namespace isles::art {
namespace {

using namespace ink;

// An empty suit of armour that a curse holds up: laced plates, a demon mask with fire for eyes and
// a mane of horsehair, worn by nobody.
constexpr Body hollow{.hipHalf = 14,
                      .thigh = 42,
                      .shin = 39,
                      .spine = 62,
                      .shoulderHalf = 31,
                      .shoulderDrop = 9,
                      .upperArm = 32,
                      .forearm = 33};
constexpr double standing = 204;

enum class Arm { katana, glaive, greatsword, cannon };
enum class Visage { demon, machine, woman };

struct Lacquer {
    Colour plate, lace, trim, cloth, motif, cape, mask, hair, fire;
    Arm arm;
    Visage visage = Visage::demon;
};

const Lacquer cursed{mix(sumi, night, .7),        vermilion, gold,  indigo,     asagi, mix(crimson, night, .2),
                     mix(crimson, vermilion, .6), washi,     ghost, Arm::katana};
const Lacquer water{
    mix(indigo, night, .35), mix(asagi, washi, .3), mix(asagi, indigo, .2), night,      asagi, mix(indigo, asagi, .3),
    mix(asagi, indigo, .45), mix(washi, asagi, .4), mix(ghost, washi, .3),  Arm::glaive};
const Lacquer lightning{mix(wisteria, sumi, .55),
                        gold,
                        mix(gold, washi, .3),
                        mix(night, wisteria, .3),
                        gold,
                        mix(wisteria, night, .3),
                        mix(wisteria, crimson, .35),
                        mix(gold, washi, .5),
                        gold,
                        Arm::greatsword};

// The mechanical armour: riveted steel, a single burning slit, a gun for a sword.
const Lacquer mecha{mix(steel, night, .5),  gold,  gold,      night,       asagi,          mix(crimson, night, .3),
                    mix(steel, indigo, .3), washi, vermilion, Arm::cannon, Visage::machine};
// The war queen, who throws her bombs from a belt hung with little dolls.
const Lacquer warQueen{mix(crimson, sumi, .35),
                       gold,
                       gold,
                       mix(night, crimson, .3),
                       vermilion,
                       mix(vermilion, crimson, .5),
                       washi,
                       sumi,
                       gold,
                       Arm::glaive,
                       Visage::woman};

// A laced panel of overlapping, bowed plates, from the top width w0 to the bottom width w1.
void lames(Canvas& c, const Lacquer& k, double w0, double w1, double y0, double y1, int n, double sag, int cols,
           bool hem = true, bool dense = false) {
    auto P = [&](double u, double v) { return Vec{u * (w0 + (w1 - w0) * v), y0 + (y1 - y0) * v + sag * (1 - u * u)}; };
    auto knot = [&](double u, double v, bool corner = false) {
        const Vec p = P(u, v);
        return Knot{p.x, p.y, corner};
    };
    const double h = dense ? .78 : .6;
    const double us[] = {-1, -.5, 0, .5, 1};
    for (int r = n - 1; r >= 0; --r) {
        const double a = static_cast<double>(r) / n, b = (r + 1.06) / n;
        const bool last = hem && r == n - 1;
        Outline plate;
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
                         const double u = -.86 + 1.72 * j / (cols - 1);
                         const double e = dense && !last ? .84 / cols : 1.3 / w1;
                         if (last) {
                             c.brush(Outline{knot(u - e, a + .2 / n), knot(u + e, a + .65 / n)}, .9, k.lace);
                             c.brush(Outline{knot(u + e, a + .2 / n), knot(u - e, a + .65 / n)}, .9, k.lace);
                         } else
                             c.flat(Outline{knot(u - e, a, true), knot(u + e, a, true), knot(u + e, a + h / n, true),
                                            knot(u - e, a + h / n, true)},
                                    dense ? mix(k.lace, r == 0 ? gold : k.cape, r == 0 ? .35 : .15 * r) : k.lace);
                     }
                     c.flat(Outline{knot(.42, a - .2, true), knot(1.3, a - .2, true), knot(1.3, b + .2, true),
                                    knot(.52, b + .2, true)},
                            night, .42);
                 }});
    }
}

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
    c.brush("0,1 0,-3", 1, ochre);
}

void mane(Canvas& c, const Lacquer& k, double stream) {
    struct Lock {
        double y, length, width;
    };
    for (const Lock& l : {Lock{-2, 52, 10}, {-35, 50, 7}, {-9, 66, 11}, {-30, 63, 9}, {-17, 80, 12}, {-24, 72, 9}}) {
        const double y = l.y, L = l.length * (1 + stream * .08);
        const Outline lock{{8, y - 8},
                           {L * .35, y - 7},
                           {L * .58, y + 3 + stream},
                           {L * .8, y + 3 + stream * 2},
                           {L, y - 4 + stream * 3}};
        c.brush(lock, l.width + 1.4, sumi, 1, .22);
        c.brush(lock, l.width, mix(k.hair, wisteria, .45), 1, .2);
        Outline lit = lock;
        for (Knot& kn : lit.knots)
            kn.y -= .8;
        c.brush(lit, l.width * .62, k.hair, 1, .2);
        c.brush(Outline{{L * .5, y}, {L * .7, y - 1}, {L * .88, y - 8}}, .9, k.hair);
    }
}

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
    c.shape(mirrored(Outline{{0, -8.6}, {5, -8.8}, {9, -6}, {9.6, -.5 + jaw, true}, {5, -1.8 + jaw}, {0, -2.2 + jaw}}),
            {.fill = sumi, .ink = .6, .inner = [&] { glow(c, 0, -5 + jaw / 2, 7 + jaw, k.fire, 1); }});
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.flat("0,-8.6! 2.4,-8.7! 1.2,-6!", washi);
        c.flat("2.4,-8.7! 5,-8.7! 3.7,-5.8!", washi);
        c.shape(
            Outline{
                {5.6, -1.4 + jaw, true}, {9, -.6 + jaw, true}, {10, -6 + jaw}, {8.6, -12 + jaw, true}, {7.4, -6 + jaw}},
            {.fill = washi, .ink = .45});
        c.brush(Strokes{std::vector<Outline>{Outline{{4, -13.5}, {9, -13}, {12.5, -9}, {12, -3}},
                                             Outline{{1, 2.6 + jaw}, {3, 1.2 + jaw}, {6, 2 + jaw}}}},
                1);
        c.brush("5,-15 9,-15 14,-17.5", 1.2, mix(k.mask, peach, .6));
        if (lit) {
            glow(c, 8, -20, 9, k.fire, .6);
            c.flat("3.6,-19.4! 8,-21.8 13.4,-23.8! 11.4,-20.2 7.5,-18.5", k.fire);
            c.flat("5.5,-19.8! 11.5,-22.5! 9.5,-20", washi);
        } else
            c.brush("3.6,-19.4 8,-20.4 13.4,-22.4", 1.2, sumi);
    }
    c.shape(mirrored("0,-20.5! 1.6,-16! 4.2,-12.4! 0,-9.6!"),
            {.fill = k.mask, .ink = .8, .inner = [&] { c.flat("0,-22! 0,-8! 6,-8! 6,-22!", sumi, .45); }});
}

// The machine's face is a riveted plate with one burning slit.
void visor(Canvas& c, const Lacquer& k, bool lit) {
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
    if (lit) {
        glow(c, 0, -14, 14, k.fire, .8);
        c.flat(mirrored("0,-16! 11,-15! 10.5,-12.5! 0,-13.4!"), k.fire);
        c.flat(oval(-3, -14.4, 3, 1), washi);
    }
    for (double s : {-1.0, 1.0})
        for (double y : {-19.0, -6.0})
            c.dot(s * 12, y, 1, gold);
}

// Beneath the helmet of the war queen is a woman's face, not a mask.
void warriorFace(Canvas& c, double jaw, bool lit) {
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
    drawFace(c, face, lit ? (jaw > 2 ? Eyes::glare : Eyes::open) : Eyes::shut, jaw > 2 ? Mouth::open : Mouth::closed);
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.brush("3,-20 5,-23 8,-21", 1.2, vermilion);
    }
}

// Where the others trail a mane, the machine vents steam from pipes on its back.
void exhaust(Canvas& c, Frame f) {
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.shape("8,-10! 14,-10! 20,-40! 14,-42!", {.fill = mix(steel, night, .4), .ink = 1, .rim = 1, .light = washi});
        c.shape(oval(17, -42, 4.6, 2.4), {.fill = sumi, .ink = .8});
        const double puff = f == Frame::windUp || f == Frame::strike ? 1.4 : 1;
        for (auto [x, y, r] : {std::tuple{20.0, -50.0, 5.0}, {26.0, -60.0, 7.0}, {34.0, -70.0, 8.0}})
            c.shape(circle(x * puff, y * puff + 8 * (puff - 1), r * puff), {.fill = mix(washi, asagi, .2), .ink = .7});
    }
}

void head(Canvas& c, const Lacquer& k, double jaw, bool lit) {
    lames(c, k, 19, 36, -32, -3, 4, -3, 13);
    const Colour T = k.trim;
    auto turn = c.turn(-3, 26);
    c.shape(mirrored("0,-32 16,-30! 16.5,-14 13,-1 0,5"), {.fill = sumi, .ink = 1});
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
        for (int j = 0; j < 5; ++j)
            c.dot(26.2 + 1.9 * std::sin(j * 1.257), -28.3 - 1.9 * std::cos(j * 1.257), 1.05, T);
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
        auto bow = c.warp([](Vec p) { return Vec{p.x * (1 + .07 * std::sin(-p.y / 30 * M_PI)), p.y}; });
        lames(c, k, 28, 22.5, -31, -3, 4, 4, 6, false);
    }
    c.shape(mirrored("0,-52 12,-54 19,-57! 22,-47 29,-41! 29,-30! 16,-26.5 0,-25"),
            {.fill = k.plate, .ink = 1.2, .shadow = 7, .rim = 1.5, .inner = [&] {
                 c.brush("-32,-32 -16,-27.8 0,-26.3 16,-27.8 32,-32", 2, T, 1, .5);
                 c.brush("-17,-49 -21,-41 -22,-33", 3, mix(k.plate, asagi, .5));
             }});
    c.shape(circle(0, -39, 9.5), {.fill = T, .ink = .7, .shadow = 1.5});
    c.flat(circle(0, -39, 7.8), k.plate);
    for (int j = 0; j < 3; ++j) {
        auto at = c.at(0, -39, 1, j * 120);
        c.flat("0,-.8! 2.8,-3.6 0,-7.6! -2.8,-3.6", T);
        c.dot(0, 4.4, 1.2, T);
    }
    glow(c, 9, -40, 15, k.fire, .5);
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
        auto at = c.at(o.knots.back().x, o.knots.back().y);
        c.shape("-2,0! 2,0! 3.6,5 4.5,10! 0,9 -3,10.5! -3,5",
                {.fill = k.lace, .ink = .7, .shadow = 2, .inner = [&] { c.brush("-1,2 -1,10|1,2 2,10", .5); }});
    }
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
    for (auto [y, w] : {std::pair{14.0, 10.5}, {31.0, 6.8}})
        c.shape(
            Outline{
                {-w, y - 1.5, true}, {0, y}, {w, y - 1.5, true}, {w, y + 1.2, true}, {0, y + 2.8}, {-w, y + 1.2, true}},
            {.fill = k.lace, .ink = .6, .shadow = 1.5});
    c.shape(mirrored("0,-10! 7,-7.5 11,-2! 8,5 0,9!"), {.fill = k.plate, .ink = 1.1, .shadow = 3, .rim = 1.4});
    c.shape(mirrored("0,-5! 4,-.5! 0,4.5!"), {.fill = k.trim, .ink = .5, .shadow = 1.2});
}

void foot(Canvas& c, const Lacquer& k) {
    c.shape("-8,7! 8,6 21,9 20,12.5 4,12.5 -8,10.5!", {.fill = ochre, .ink = 1, .shadow = 1.5});
    c.shape("-6,-3! 6,-3! 10,2.5 18,6 18.5,9.5 4,9.5 -7,7.5", {.fill = k.plate, .ink = 1.1, .rim = 1.2});
    c.brush("-6,2 2,3 7,0|3,9.5 8,4 14,8", 1.4, mix(washi, ochre, .4));
}

// A many-barrelled gun held at the hip and pointed at the viewer, so it shows short: a drum at the
// grip and the ring of muzzles at the length given.
void cannon(Canvas& c, const Lacquer& k, double length, bool lit) {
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

void weapon(Canvas& c, const Lacquer& k, double reach, bool lit, double gun = 0) {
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

struct ArmourPose {
    Vec hip;
    double lean, nod;
    Vec feet[2];
    Vec hand, off;
    double blade;
    double bend[2];
    double jaw = 0, cape = 0, duck = 0, near = 1;
    bool behind = false, trail = false, lit = true;
    double gun = 0; // the cannon's foreshortened length
};

// The five poses of the cursed armour and the in-betweens that the battle shows beside them.
ArmourPose poseOf(Frame f) {
    const ArmourPose idle{{2, -88}, -4, -3, {{-50, -8}, {47, -12}}, {-72, -128}, {60, -90}, -7, {-1, -1}};
    ArmourPose p = idle;
    switch (f) {
    case Frame::idle:
        break;
    case Frame::breathe:
        p.hip.y -= 2;
        p.hand.y -= 2;
        p.off.y -= 2;
        p.cape = 3;
        break;
    case Frame::blink:
        p.hip.y -= 1;
        p.lit = false;
        break;
    case Frame::move:
        p = {{-2, -93}, -13, 8, {{-32, -40}, {26, -10}}, {-66, -120}, {56, -112}, -160, {-1, -1}, 0, -14};
        break;
    case Frame::hit:
        p = {{12, -86}, 19, 20, {{-46, -22}, {46, -10}}, {-52, -160}, {80, -128}, -30, {-1, 1}, 5, 4};
        break;
    case Frame::hitAgain:
        p = {{-8, -84}, -16, -14, {{-52, -8}, {36, -18}}, {-64, -130}, {50, -150}, -20, {-1, 1}, 5, -10};
        break;
    case Frame::windUp:
        p = {{10, -82}, 13, -17, {{-56, -10}, {48, -10}}, {-44, -208}, {20, -108}, 58, {-1, -1}, 3};
        p.behind = true;
        break;
    case Frame::swing:
        p = {{0, -76}, -6, -2, {{-56, -8}, {56, -10}}, {-20, -170}, {50, -120}, 118, {-1, -1}, 4, -8, 3, 1.3};
        break;
    case Frame::strike:
        p = {{-8, -68}, -20, 12, {{-56, -8}, {62, -12}}, {-70, -62}, {66, -150}, 98, {1, 1}, 5, -14, 7, 1.55};
        p.trail = true;
        break;
    case Frame::recover:
        p = {{-4, -80}, -10, 4, {{-54, -8}, {52, -12}}, {-60, -84}, {60, -110}, 168, {1, -1}, 2, -6, 2, 1.1};
        break;
    }
    return p;
}

// The mechanical armour fires from the hip. In its move frame, which the battle shows for its
// volleys, the muzzles lie where the battle lays the flash: 58 and 83 points left of and above its
// feet at the far scale, which is (-91, -125) in the rig.
ArmourPose mechaPoseOf(Frame f) {
    ArmourPose p = poseOf(f);
    p.near = 1;
    p.behind = false;
    p.trail = false;
    Vec muzzle{-84, -116};
    switch (f) {
    case Frame::idle:
    case Frame::breathe:
    case Frame::blink:
        p.hand = {-60, -104};
        break;
    case Frame::move:
        p.hand = {-66, -112};
        muzzle = {-91, -125};
        break;
    case Frame::hit:
        p.hand = {-56, -128};
        muzzle = {-76, -158};
        break;
    case Frame::hitAgain:
        p.hand = {-64, -96};
        muzzle = {-86, -80};
        break;
    case Frame::windUp:
        p.hand = {-50, -122};
        muzzle = {-62, -160};
        break;
    case Frame::swing:
    case Frame::strike:
        p.hand = {-62, -108};
        muzzle = {-90, -116};
        break;
    case Frame::recover:
        p.hand = {-58, -100};
        muzzle = {-82, -96};
        break;
    }
    if (f == Frame::breathe)
        p.hand.y -= 2;
    p.blade = aim(p.hand, muzzle) + 180;
    p.gun = length(muzzle - p.hand);
    return p;
}

void drawArmour(Canvas& c, const Lacquer& k, Frame f) {
    const ArmourPose p = k.arm == Arm::cannon ? mechaPoseOf(f) : poseOf(f);
    Pose rig;
    rig.hip = p.hip;
    rig.lean = p.lean;
    rig.nod = p.nod;
    rig.feet = {{p.feet[0], p.feet[1]}};
    rig.knees = {{1, -1}};
    rig.hands = {{p.hand, p.off}};
    rig.elbows = {{p.bend[0], p.bend[1]}};
    const Skeleton s = solve(hollow, rig);
    auto on = [&](Vec v) { return s.onTrunk(v); };
    const Vec neck = on({-2, -62 + p.duck});
    const double ha = p.lean + p.nod;
    if (f == Frame::windUp || f == Frame::hit || f == Frame::hitAgain) {
        spiritFlame(c, -60, -180, .8, k.fire);
        spiritFlame(c, 70, -150, .6, k.fire);
    }
    {
        const Vec at = on({0, -55});
        auto bone = c.at(at.x, at.y, 1, p.lean * .3 + p.cape);
        auto drop = c.at(0, 55);
        cape(c, k);
    }
    {
        auto bone = c.at(neck.x, neck.y, 1, ha);
        if (k.visage == Visage::machine)
            exhaust(c, f);
        else
            mane(c, k, f == Frame::move || f == Frame::strike ? 3 : 0);
    }
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        const Limb& leg = s.legs[side];
        {
            auto at = c.at(leg.end.x, leg.end.y, 1, p.feet[side].y > -15 ? 0 : sgn * 22);
            auto m = c.flip(sgn);
            foot(c, k);
        }
        {
            auto at = c.at(leg.root.x, leg.root.y, 1, leg.upper);
            auto m = c.flip(sgn);
            thigh(c, k);
        }
        {
            auto at = c.at(leg.joint.x, leg.joint.y, 1, leg.lower);
            auto wide = c.warp([](Vec v) { return Vec{v.x * 1.12, v.y}; });
            auto m = c.flip(sgn);
            shin(c, k);
        }
    }
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        const Vec at = s.pelvis + rotated({sgn * 17, -2}, p.lean * .5);
        auto bone = c.at(at.x, at.y, 1, s.legs[side].upper * .72);
        lames(c, k, 10, 14, 0, 33, 5, 2, 8, true, true);
    }
    {
        const Vec at = s.pelvis + Vec{-3, 0};
        auto bone = c.at(at.x, at.y, 1, p.lean * .2);
        lames(c, k, 10, 13, 0, 37, 5, 2.5, 8, true, true);
    }
    {
        auto bone = onTrunk(c, s);
        torso(c, k);
    }
    {
        auto bone = c.at(s.pelvis.x, s.pelvis.y, 1, p.lean * .6);
        belt(c, k);
    }
    auto sword = [&] {
        const Limb& arm = s.arms[0];
        auto at = c.at(arm.end.x, arm.end.y, 1, p.blade);
        auto grow = c.at(0, 0, p.near);
        weapon(c, k, 1, p.lit, p.gun);
        if (f == Frame::windUp)
            glint(c, 9, -(k.arm == Arm::glaive ? 118 : k.arm == Arm::greatsword ? 124 : 108), 12, k.fire);
    };
    if (p.behind)
        sword();
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        const Limb& arm = s.arms[side];
        {
            auto at = c.at(arm.root.x, arm.root.y, 1, arm.upper);
            upper(c, k);
        }
        const double lift = std::fmod(arm.upper - p.lean + 540, 360) - 180;
        const Vec sode = on({sgn * 32, -63});
        auto at = c.at(sode.x, sode.y, 1,
                       p.lean - sgn * 24 + std::clamp(lift * (std::abs(lift) < 85 ? .22 : .45), -24.0, 55.0));
        lames(c, k, 12, 15, 0, 36, 5, 2.5, 8, true, true);
        c.shape("-13,-3! 0,-3.5 13,-3! 13,2! 0,3.5 -13,2!",
                {.fill = k.trim, .ink = 1, .shadow = 1.5, .rim = 1, .light = washi});
        if (side == 1) {
            auto tag = c.at(2, 5, 1, -14);
            charm(c);
        }
    }
    {
        auto bone = c.at(neck.x, neck.y, .95, ha);
        head(c, k, p.jaw, p.lit);
    }
    if (p.trail)
        slashArc(c, "-10,-222 50,-190 80,-112 72,-24", 16, k.fire);
    for (int side = 0; side < 2; ++side) {
        const Limb& arm = s.arms[side];
        {
            auto at = c.at(arm.joint.x, arm.joint.y, 1, arm.lower);
            fore(c, k);
        }
        if (side == 0) {
            if (!p.behind)
                sword();
            auto at = c.at(arm.end.x, arm.end.y, p.near, p.blade);
            auto m = c.flip(-1);
            gauntlet(c, k);
        } else {
            auto at = c.at(arm.end.x, arm.end.y, 1, arm.lower + 90);
            gauntlet(c, k);
        }
    }
    if (f == Frame::hit)
        impact(c, 20, -140, 14, 10);
    if (f == Frame::hitAgain)
        impact(c, -20, -120, 14, -20);
}

} // namespace

void addArmours(Registry& registry) {
    auto family = registry.family("armour");
    const EnemyLook tall{"samurai", {256, 512}, 100, 320, .7};
    const EnemyLook tide{"samurai2", {180, 256}, 70, 220, 1.3};
    const EnemyLook storm{"samurai3", {180, 256}, 70, 220, 1.3};
    addFrames(family, tall, {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, cursed, f); }, .72});
    addFrames(family, tide, {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, water, f); }});
    addFrames(family, storm, {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, lightning, f); }});
    auto bosses = registry.family("bosses");
    addFrames(bosses, {"samuraiBoss", {480, 320}, 80, 200, 1.25},
              {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, mecha, f); }});
    addFrames(bosses, {"darumaBoss", {480, 320}, 80, 230, 1},
              {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, warQueen, f); }});
}

} // namespace isles::art
