/*
 * Draws the giant spiders and their queen, and registers a set of frames for each. crouchOf turns
 * a frame into a Crouch, which the legs, abdomen and head of a spider all read, so they move as
 * one. A Hide supplies the colours, and its breed selects the markings. The queen uses the same
 * Crouch, legs and abdomen, but queenTorso replaces the spider's head and takes her hands, hair
 * and expression from gestureOf. Both draw functions work from back to front, with legs before
 * abdomen and the head or torso over it.
 */
#include "enemies.h"

#include "figures/effects.h"
#include "figures/face.h"
#include "figures/parts.h"
#include "kit/ornament.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace isles::art {
namespace {

using namespace ink;

// The giant spider rears up on its hind legs, the front pair raised to strike; it is as tall as a
// man and its legs reach out wider than it stands.
constexpr double standing = 200;
// Base lengths for the two leg bones. leg stretches them for the front pair, and its outlines are
// built from these unstretched values.
constexpr double femur = 60, tibia = 70;

enum class Breed { evil, mutant, overlord, queen };

// The breed decides which marks and horns are drawn, while the colours are used by all breeds
// alike.
struct Hide {
    Breed breed;
    Colour shell, belly, mark, eyes, leg;
};

const Hide evil{Breed::evil, mix(sumi, night, .45), mix(night, wisteria, .35), crimson,
                vermilion,   mix(sumi, night, .3)};
const Hide mutant{Breed::mutant, mix(pine, sumi, .45), mix(moss, pine, .4), mix(gold, moss, .3),
                  ghost,         mix(pine, sumi, .3)};
// Their queen rises from a spider's body as a woman from the waist up.
const Hide queenHide{Breed::queen, mix(sumi, wisteria, .3),  mix(wisteria, night, .3),
                     wisteria,     mix(wisteria, ghost, .5), mix(sumi, wisteria, .2)};
const Hide overlord{Breed::overlord,        mix(crimson, sumi, .55), mix(wisteria, crimson, .3), gold, gold,
                    mix(sumi, crimson, .25)};

// Where each of the four legs of a side reaches, front pair first, on the viewer's right; the left
// side mirrors them.
struct Crouch {
    // Targets for the leg tips in the figure's coordinates: up is negative y and 0 is the ground,
    // so -190 is a raised leg. The shift in body does not apply to them.
    std::array<Vec, 4> feet;
    Vec body{0, 0};    // shift of the whole body
    double tilt = 0;   // of the abdomen
    double swell = 1;  // of the abdomen as it breathes
    bool shut = false; // eyes
    double fangs = 0;  // how wide they open
    bool spin = false; // spinnerets raised to throw silk
};

// Starts from the resting crouch. breathe and blink adjust it, while the other poses replace the
// whole struct, which puts swell, shut, fangs and spin back to their defaults. For that reason
// those fields are set after the assignment; set before it, they would be lost.
Crouch crouchOf(Frame f) {
    Crouch c{{{{92, -190}, {100, -118}, {92, -36}, {60, 0}}}};
    switch (f) {
    case Frame::idle:
        break;
    case Frame::breathe:
        c.feet[0] = {94, -194};
        c.swell = 1.04;
        c.body = {0, -2};
        break;
    case Frame::blink:
        c.swell = 1.02;
        c.shut = true;
        break;
    case Frame::move:
        // A leap: the body rises by 20 and even the hind feet leave the ground, at -24.
        c = {{{{100, -160}, {104, -130}, {100, -70}, {70, -24}}}, {0, -20}, -10};
        break;
    case Frame::hit:
        c = {{{{104, -170}, {104, -100}, {84, -26}, {58, 0}}}, {6, 4}, 12};
        c.fangs = .6;
        break;
    case Frame::hitAgain:
        c = {{{{72, -204}, {96, -140}, {96, -48}, {62, 0}}}, {-6, 2}, -12};
        c.fangs = .5;
        break;
    case Frame::windUp:
        // The front feet tell the blow across three frames: up to -214 here, down to -110 in swing
        // and to -64 in strike, where they also close in from 104 to 44.
        c = {{{{104, -214}, {106, -160}, {96, -50}, {54, 0}}}, {0, -6}, -24};
        c.fangs = 1;
        c.spin = true;
        break;
    case Frame::swing:
        c = {{{{76, -110}, {100, -150}, {94, -40}, {60, 0}}}, {0, -4}, -6};
        c.fangs = 1;
        break;
    case Frame::strike:
        c = {{{{44, -64}, {96, -140}, {96, -36}, {64, 0}}}, {0, 8}, 8};
        c.fangs = 1;
        break;
    case Frame::recover:
        c = {{{{90, -160}, {98, -124}, {92, -36}, {60, 0}}}, {0, 2}, 4};
        c.fangs = .3;
        break;
    }
    return c;
}

// Where the legs join the body, in the same order as Crouch::feet, on the viewer's right. An index
// means the same pair in both arrays, so their order must match.
constexpr std::array<Vec, 4> roots{{{10, -150}, {14, -142}, {14, -134}, {10, -126}}};

// Solves the two bones between root and foot, then paints the lower one first so that the thigh
// and the knee cover its upper end. The sign of side flips the bend, making the knees of the two
// sides mirror each other.
void leg(Canvas& c, const Hide& h, Vec root, Vec foot, double side, int pair) {
    // The front pair gets longer bones, 63 and 77, for a span of 140 against 130, because it has
    // to reach higher and further than the rest.
    const Limb l = reach(root, foot, femur * (pair == 0 ? 1.05 : 1), tibia * (pair == 0 ? 1.1 : 1), -side);
    const Colour band = h.breed == Breed::overlord ? gold : h.breed == Breed::mutant ? mix(moss, gold, .3) : crimson;
    {
        auto at = onBone(c, l.joint, l.lower);
        // The claw ends at tibia + 8, or 78, for all pairs. That is 8 past the foot target on an
        // ordinary leg and 1 past it on the longer front leg.
        c.shape(Outline{{-5, 0},
                        {0, -4},
                        {5, 0},
                        {3.6, 30},
                        {1.4, tibia * .96},
                        {0, tibia + 8, true},
                        {-1.4, tibia * .96},
                        {-3.6, 30}},
                {.fill = h.leg,
                 .ink = 1.1,
                 .rim = 1.2,
                 .inner =
                     [&] {
                         c.brush("-4,14 4,16|-3.4,30 3.4,32", 1.6, band);
                         c.brush("1.6,4 2.4,30 .8,54", 1, mix(h.leg, asagi, .5));
                     },
                 .light = mix(h.leg, asagi, .6)});
        // Bristles start at the limb's edge and point away from it, so they are drawn over the
        // finished shape and not inside it.
        for (double y : {20.0, 38.0})
            c.brush(Outline{{3.6, y}, {8, y - 4}}, 1.2, sumi);
    }
    auto at = onBone(c, l.root, l.upper);
    c.shape(segment(femur, 6.5, 5.2, .2), {.fill = h.leg,
                                           .ink = 1.2,
                                           .shadow = 2,
                                           .rim = 1.2,
                                           .inner = [&] { c.brush("-5,40 5,43", 2, band); },
                                           .light = mix(h.leg, asagi, .6)});
    // The knee hides the join of the two bones. On the front pair the joint lies at 63, 3 beyond
    // this circle's centre and still within its radius of 5.6.
    c.shape(circle(0, femur, 5.6), {.fill = h.shell, .ink = 1, .rim = 1, .light = mix(h.leg, asagi, .6)});
}

// The legs are drawn back to front, all of them behind the body so that the face stays clear.
void legs(Canvas& c, const Hide& h, const Crouch& k, std::initializer_list<int> pairs) {
    for (double side : {-1.0, 1.0})
        for (int pair : pairs) {
            // The root is mirrored before the body's shift is added, so both sides move the same
            // way with the body. In hit, shifted by 6, 4, the front roots become 16, -146 and -4,
            // -146, while the feet stay planted.
            const Vec root{roots[pair].x * side, roots[pair].y};
            const Vec foot{k.feet[pair].x * side, k.feet[pair].y};
            leg(c, h, root + k.body, foot, side, pair);
        }
}

// A small wheel of silk spun between raised hands.
void web(Canvas& c, double x, double y, double r) {
    // Draws around the point it is given under whichever transform is in force: on the queen's
    // belly it turns and swells with the abdomen, and in drawQueen it stands free between her
    // hands.
    Strokes spokes{std::vector<Outline>{}};
    for (int j = 0; j < 8; ++j)
        spokes.lines.push_back(Outline{{x, y}, {x + r * std::cos(j * M_PI / 4), y + r * std::sin(j * M_PI / 4)}});
    c.line(spokes, 1.1, washi);
    for (double t : {.35, .65, .95})
        c.ring(x, y, r * t, .9, washi);
}

void abdomen(Canvas& c, const Hide& h, const Crouch& k) {
    // The origin moves to the middle of the abdomen, so that breathing scales it and tilting turns
    // it about that point. The marks below are drawn under the same transform and stay fixed to
    // the shell.
    auto at = c.at(k.body.x, k.body.y - 96, k.swell, k.tilt);
    c.shape("0,-26 24,-22 40,-4 44,20 36,44 18,58 0,62 -18,58 -36,44 -44,20 -40,-4 -24,-22",
            {.fill = h.shell,
             .ink = 1.6,
             .shadow = 8,
             .rim = 2,
             .pattern = Paint::textile(Textile::hexagons, mix(h.shell, h.belly, .5), .9),
             .inner = [&] { c.brush("-30,-6 -38,18 -32,40", 3, mix(h.shell, asagi, .5)); },
             .light = mix(h.shell, asagi, .5)});
    switch (h.breed) {
    case Breed::queen:
        web(c, 0, 20, 30);
        break;
    case Breed::evil:
        c.shape("0,4! 10,16 0,28! -10,16!", {.fill = h.mark, .ink = 1});
        c.shape("0,28! 9,40 0,52! -9,40!", {.fill = h.mark, .ink = 1});
        break;
    case Breed::mutant:
        c.shape("-14,10 -8,2 0,0 8,2 14,10 12,22 6,26 6,32 -6,32 -6,26 -12,22",
                {.fill = h.mark, .ink = 1.1, .inner = [&] {
                     c.dot(-6, 12, 3.6, sumi);
                     c.dot(6, 12, 3.6, sumi);
                     c.brush("-3,28 -3,32|0,28 0,32|3,28 3,32", .8);
                 }});
        for (auto [x, y] : {std::pair{-30.0, -6.0}, {28.0, -10.0}, {38.0, 16.0}, {-40.0, 22.0}})
            c.shape(Outline{{x - 3, y, true}, {x + (x > 0 ? 7 : -7), y - 8, true}, {x + 3, y + 1, true}},
                    {.fill = mix(washi, moss, .3), .ink = .8});
        break;
    case Breed::overlord:
        // Three plates lie 16 apart and narrow downwards with the abdomen: the upper edge is 30
        // wide on each side at the top plate and 23.6 at the bottom one.
        for (double y : {0.0, 16.0, 32.0})
            c.shape(Outline{{-30 + y * .2, y - 6, true},
                            {0, y - 10},
                            {30 - y * .2, y - 6, true},
                            {28 - y * .2, y + 4, true},
                            {0, y + 1},
                            {-28 + y * .2, y + 4, true}},
                    {.fill = mix(crimson, sumi, .3),
                     .ink = 1,
                     .rim = 1,
                     .inner =
                         [&] {
                             // Five laces, from -20 to 20, are placed relative to y and so move
                             // with their plate.
                             for (double x = -20; x <= 20; x += 10)
                                 c.flat(Outline{{x - 1.4, y - 8, true},
                                                {x + 1.4, y - 8, true},
                                                {x + 1.4, y + 2, true},
                                                {x - 1.4, y + 2, true}},
                                        gold);
                         },
                     .light = gold});
        break;
    }
    // Silk leaves from the lowest point of the shell, at 62. It is painted last so that it hangs
    // in front, and since spin is set in windUp alone, it announces the throw.
    if (k.spin) {
        glow(c, 0, 62, 14, washi, .8);
        c.brush("-4,62 -10,74|0,62 0,76|4,62 10,74", 1.4, washi);
    }
}

void head(Canvas& c, const Hide& h, const Crouch& k) {
    // The two transforms together enlarge the head about the point 0, -142 while its shapes keep
    // the figure's coordinates. With the body unshifted, the crown of the head at -172 lands at
    // -142 - 30 * 1.35 = -182.5. The abdomen's tilt is not applied, so the face stays level.
    auto at = c.at(k.body.x, k.body.y - 142, 1.35);
    auto centre = c.at(0, 142);
    c.shape("0,-172 16,-168 26,-152 26,-132 18,-118 0,-112 -18,-118 -26,-132 -26,-152 -16,-168",
            {.fill = h.shell,
             .ink = 1.5,
             .shadow = 5,
             .rim = 1.6,
             .inner = [&] { c.brush("-18,-162 -24,-146", 2.4, mix(h.shell, asagi, .5)); },
             .light = mix(h.shell, asagi, .5)});
    if (h.breed == Breed::overlord) {
        c.shape("-20,-164! -14,-190 -6,-172 0,-198 6,-172 14,-190 20,-164! 0,-168",
                {.fill = gold, .ink = 1.1, .shadow = 1.6, .rim = 1, .light = washi});
        c.dot(0, -176, 2.6, vermilion);
    }
    if (h.breed == Breed::mutant)
        for (double s : {-1.0, 1.0}) {
            auto mirror = c.flip(s);
            c.shape("14,-164! 22,-184 18,-160!", {.fill = mix(washi, moss, .3), .ink = .9});
        }
    const double big = 5.4, small = 2.6;
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        // Four eyes are listed for the right side and mirrored, which makes eight. Each entry
        // holds a centre and a radius.
        for (auto [x, y, r] :
             {std::tuple{7.0, -148.0, big}, {15.0, -156.0, small}, {17.0, -146.0, small}, {5.0, -160.0, small}}) {
            // Closed eyes become a sagging lid as wide as the eye, and the glow is skipped with
            // them, so a blink darkens the whole face.
            if (k.shut) {
                c.brush(Outline{{x - r, y}, {x, y + r * .4}, {x + r, y}}, 1.4);
                continue;
            }
            glow(c, x, y, r * 2.2, h.eyes, .6);
            c.shape(circle(x, y, r), {.fill = h.eyes, .ink = .9});
            c.dot(x - r * .3, y - r * .35, r * .35, washi);
        }
        // The fang turns on its root from -10 degrees when shut to -36 when fully open. It is
        // still inside the mirror, so the two spread apart evenly.
        auto fang = c.at(6, -124, 1, -10 - 26 * k.fangs);
        c.shape("-4,0 4,0 5,10 2,20 0,26! -2,18 -4,8", {.fill = h.shell,
                                                        .ink = 1.1,
                                                        .rim = 1,
                                                        .inner = [&] { c.flat("-2,14 2,14 0,26!", washi); },
                                                        .light = mix(h.shell, asagi, .5)});
    }
    // Passes for windUp, swing and strike, where the fangs are at 1; the .6, .5 and .3 of the hits
    // and recover stay below it.
    if (k.fangs > .8)
        angerMark(c, 30, -178, 1.2);
}

void drawSpider(Canvas& c, const Hide& h, Frame f) {
    const Crouch k = crouchOf(f);
    // The slash is painted first and so passes behind the spider.
    if (f == Frame::strike)
        slashArc(c, "-80,-190 -40,-110 -10,-60|80,-190 40,-110 10,-60", 12, h.eyes);
    legs(c, h, k, {3, 2, 1, 0});
    abdomen(c, h, k);
    head(c, h, k);
    if (f == Frame::windUp)
        for (double s : {-1.0, 1.0})
            glint(c, s * k.feet[0].x, k.feet[0].y + 6, 9, h.eyes);
    if (f == Frame::hit)
        impact(c, 14, -140, 12, 10);
    if (f == Frame::hitAgain)
        impact(c, -16, -120, 12, -20);
    if (f == Frame::move)
        streaks(c, 0, 0, 26, 0, 5, 110);
}

} // namespace

// Where her hands go in each frame, the viewer's left hand first, and how her hair streams.
struct Gesture {
    // Positions use the figure's coordinates before queenTorso enlarges and leans them, so they
    // are not where the hands end up in the picture.
    Vec hands[2];
    double hair = 0;
    double lean = 0;
    Eyes eyes = Eyes::open;
    Mouth mouth = Mouth::closed;
};

// The lists fill Gesture in the order of its fields: hands, hair, lean, eyes, mouth. What a frame
// leaves out keeps its default, so a value for a later field requires all those before it, as the
// 0 for lean in blink shows.
Gesture gestureOf(Frame f) {
    switch (f) {
    case Frame::idle:
        return {{{-26, -120}, {22, -134}}};
    case Frame::breathe:
        return {{{-26, -123}, {22, -137}}, 3};
    case Frame::blink:
        return {{{-26, -121}, {22, -135}}, 1, 0, Eyes::shut};
    case Frame::move:
        return {{{-40, -150}, {40, -150}}, 16, 0};
    case Frame::hit:
        return {{{-36, -170}, {34, -150}}, -14, -12, Eyes::squint, Mouth::open};
    case Frame::hitAgain:
        return {{{-30, -130}, {16, -118}}, 14, 12, Eyes::squint, Mouth::grit};
    case Frame::windUp:
        return {{{-30, -196}, {30, -196}}, 10, -6, Eyes::glare, Mouth::open};
    case Frame::swing:
        return {{{-44, -170}, {44, -170}}, 18, 4, Eyes::glare, Mouth::open};
    case Frame::strike:
        return {{{-40, -136}, {40, -136}}, 24, 8, Eyes::glare, Mouth::snarl};
    case Frame::recover:
        return {{{-28, -126}, {26, -130}}, 8, 2};
    }
    return {};
}

// Takes the place of head for the queen, growing from the abdomen. Hair goes first so that it
// falls behind, followed by the bodice, sash, arms, face and crown.
void queenTorso(Canvas& c, const Hide& h, const Crouch& k, Frame f) {
    const Gesture g = gestureOf(f);
    const Colour pale = mix(washi, wisteria, .15);
    // Scales by 1.25 and leans about the waist at 0, -104, then shifts back so that the shapes
    // keep the figure's coordinates. Without lean or body shift, a hand at 22, -134 lands at 27.5,
    // -141.5.
    auto at = c.at(k.body.x, k.body.y - 104, 1.25, g.lean);
    auto back = c.at(0, 104);
    for (auto [y, l, w] : {std::tuple{-186.0, 60.0, 12.0}, {-176.0, 74.0, 10.0}, {-192.0, 50.0, 9.0}})
        for (double side : {-1.0, 1.0}) {
            auto mirror = c.flip(side);
            // The hair value counts once at the third knot and twice at the tip, so the ends swing
            // furthest. In strike, 24 lowers them by 24 and 48; in hit, -14 lifts them by 14 and
            // 28.
            const Outline lock{{4, y}, {l * .3, y + 16}, {l * .6, y + 34 + g.hair}, {l * .8, y + 50 + g.hair * 2}};
            // A wider dark stroke under the coloured one leaves an edge of .7 on both sides, which
            // outlines the lock.
            c.brush(lock, w + 1.4, sumi, 1, .25);
            c.brush(lock, w, mix(sumi, wisteria, .35), 1, .22);
        }
    c.shape("-13,-100 -11,-122 -14,-140 -16,-150 -6,-158 6,-158 16,-150 14,-140 11,-122 13,-100",
            {.fill = h.shell,
             .ink = 1.2,
             .shadow = 4,
             .rim = 1.2,
             .pattern = Paint::textile(Textile::rings, mix(h.shell, wisteria, .6), .7),
             .inner = [&] { c.brush("-6,-158 0,-140 4,-128|6,-158 1,-142 -3,-128", 3, mix(wisteria, washi, .3)); },
             .light = wisteria});
    c.shape("-14,-112! 0,-114 14,-112! 14,-102! 0,-100 -14,-102!", {.fill = gold, .ink = .9});
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        // Both bones are 24 long, and the segments below repeat that length. The bend follows the
        // side, so the elbows mirror each other.
        const Limb arm = reach({sgn * 14, -150}, g.hands[side], 24, 24, -sgn);
        {
            auto bone = onBone(c, arm.root, arm.upper);
            c.shape(segment(24, 5, 4.4, .2), {.fill = h.shell, .ink = .9, .shadow = 2});
        }
        {
            auto bone = onBone(c, arm.joint, arm.lower);
            c.shape(segment(24, 3.6, 2.8, .1), {.fill = pale, .ink = .8, .shadow = 1.2});
        }
        // The hand takes its direction from the forearm and so stays in line with it in all
        // gestures.
        auto hand = onBone(c, arm.end, arm.lower);
        openHand(c, pale, .9);
    }
    // Hung on the neck inside the torso's transform, the head adds half the lean again: at 8 in
    // strike it stands at 12 degrees.
    auto head = c.at(0, -158, 1, g.lean * .5);
    c.shape("-10,-12 -11,-24 -8,-31 0,-33 8,-31 11,-24 10,-12 6,-3 0,0 -6,-3",
            {.fill = pale, .ink = 1, .shadow = 1.6, .dark = .2});
    c.shape("-11.5,-24 -8,-32 0,-34 8,-32 11.5,-24 5,-29 0,-27 -5,-29", {.fill = sumi, .ink = .6});
    Face face{.skin = pale,
              .glow = h.eyes,
              .lips = mix(crimson, wisteria, .4),
              .eyeWidth = 3.4,
              .eyeSpan = 5,
              .tilt = 1.4,
              .browWeight = .9,
              .lashes = true,
              .nose = false};
    drawEyes(c, face, g.eyes);
    drawMouth(c, face, g.mouth, -7.5, 3.2);
    c.shape("-10,-30! -6,-44 -2,-34 0,-48 2,-34 6,-44 10,-30! 0,-32",
            {.fill = gold, .ink = .9, .shadow = 1.2, .rim = .8, .light = washi});
    c.dot(0, -38, 2, vermilion);
}

// Borrows the spider's crouch but has no use for its shut and fangs, which only head reads; her
// face comes from gestureOf. Tilt, swell and spin still act through abdomen.
void drawQueen(Canvas& c, Frame f) {
    const Hide& h = queenHide;
    Crouch k = crouchOf(f);
    // Lowers the body by 26 to make room for the torso. The feet are separate targets and stay
    // where they are, so the legs simply fold further.
    k.body.y += 26;
    if (f == Frame::windUp) {
        glow(c, 0, -210, 30, washi, .6);
        // Hangs the wheel of silk between the raised hands. It comes before the legs and torso, so
        // they pass in front of it.
        web(c, 0, -210, 26);
    }
    legs(c, h, k, {3, 2, 1, 0});
    abdomen(c, h, k);
    queenTorso(c, h, k, f);
    if (f == Frame::hit)
        impact(c, 14, -150, 12, 10);
    if (f == Frame::hitAgain)
        impact(c, -16, -130, 12, -20);
    if (f == Frame::strike)
        slashArc(c, "-90,-170 -50,-120 -20,-96|90,-170 50,-120 20,-96", 10, h.eyes);
}

void addSpiders(Registry& registry) {
    auto family = registry.family("enemies");
    for (auto [sprite, hide] : {std::pair{"spider", &evil}, {"spider2", &mutant}, {"spider3", &overlord}}) {
        // A plain pointer is captured because not all compilers let a lambda capture a structured
        // binding. It points to a constant at namespace scope, which outlives any use of the
        // drawing.
        const Hide* h = hide;
        addFrames(family, {sprite, {256, 256}, 100, 200, 1},
                  {standing, 0, [h](Canvas& c, Frame f) { drawSpider(c, *h, f); }});
    }
    // The queen needs no lambda: drawQueen already has the required parameters and names her Hide
    // itself.
    addFrames(family, {"spiderBoss", {256, 256}, 60, 200, 1.2}, {standing, 0, drawQueen});
}

} // namespace isles::art
