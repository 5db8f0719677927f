/*
 * Draws the three ranks of a rocking doll enemy and registers their frames. addDarumas gives
 * addFrames a callback for each doll; drawDaruma turns the frame into a Rock, puts lift, tilt and
 * squash on the canvas, then paints from back to front. The helpers work in the doll's own units,
 * with the base at y = 0 and up as negative y, and rely on the transforms drawDaruma holds while
 * it calls them. Doll carries what differs between ranks, Rock what differs between frames.
 */
#include "enemies.h"

#include "figures/effects.h"
#include "figures/face.h"
#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// The daruma: a round lacquered doll with no limbs that rocks on its weighted base and spits fire.
constexpr double standing = 100;

// Selects a rank's extras: lucky has one eye without a pupil, knight a helmet, a sword and a
// second stroke beside the mouth, wicked horns, fangs, glowing eyes and flames around it.
enum class Sort { lucky, knight, wicked };

struct Doll {
    Sort sort;
    Colour lacquer, dark, face, trim;
};

const Doll lucky{Sort::lucky, vermilion, crimson, washi, gold};
const Doll knight{Sort::knight, mix(vermilion, gold, .2), crimson, washi, gold};
const Doll wicked{Sort::wicked, mix(sumi, crimson, .35), sumi, mix(washi, wisteria, .3), mix(ghost, gold, .3)};

// A daruma moves by rocking about the middle of its base, squashing and stretching.
struct Rock {
    // The defaults are the doll at rest, so a frame names only what it changes. hop is a height in
    // figure units.
    double tilt = 0, wide = 1, tall = 1, hop = 0;
    Eyes eyes = Eyes::open;
    double mouth = 0; // how far the mouth gapes, 0 to 1
    bool flame = false;
};

// Wide and tall are paired so that their product stays within about 1% of 1, and the doll seems to
// keep its volume: strike has .9 * 1.1 = .99. A new frame should keep that balance.
Rock rockOf(Frame f) {
    switch (f) {
    case Frame::idle:
        return {};
    case Frame::breathe:
        return {.tilt = 2, .wide = 1.03, .tall = .97};
    case Frame::blink:
        return {.tilt = 1, .wide = 1.015, .tall = .985, .eyes = Eyes::shut};
    case Frame::move:
        return {.tilt = -10, .wide = .92, .tall = 1.08, .hop = 6};
    case Frame::hit:
        return {.tilt = -20, .wide = 1.06, .tall = .94, .eyes = Eyes::squint, .mouth = .4};
    case Frame::hitAgain:
        return {.tilt = 18, .wide = 1.06, .tall = .94, .eyes = Eyes::squint, .mouth = .3};
    case Frame::windUp:
        return {.tilt = -16, .wide = 1.1, .tall = .9, .eyes = Eyes::glare, .mouth = .5, .flame = true};
    case Frame::swing:
        return {.tilt = 8, .wide = .94, .tall = 1.06, .eyes = Eyes::glare, .mouth = .8, .flame = true};
    case Frame::strike:
        return {.tilt = 14, .wide = .9, .tall = 1.1, .eyes = Eyes::glare, .mouth = 1, .flame = true};
    case Frame::recover:
        return {.tilt = -4, .wide = 1.02, .tall = .98, .mouth = .2};
    }
    return {};
}

// The top at y = -100 matches standing, from which the scale is worked out, so change the two
// together.
const char* body = "0,-100 24,-95 40,-76 44,-48 40,-20 28,-3 0,2 -28,-3 -40,-20 -44,-48 -40,-76 -24,-95";

// Draws in coordinates mirrored by side, so one set of numbers serves both eyes. The shut eye
// returns first, which lets a blank eye blink like the other.
void eye(Canvas& c, const Doll& d, double side, Eyes eyes, bool blank) {
    auto mirror = c.flip(side);
    auto at = c.at(10.5, -64);
    if (eyes == Eyes::shut) {
        c.brush("-6,0 0,2.6 6,0", 2.2);
        return;
    }
    // A squint flattens the eye to .4 of its height: the white goes from 7 to 2.8 and the iris
    // from 4.2 to 1.68.
    const double open = eyes == Eyes::squint ? .4 : 1;
    const bool burning = d.sort == Sort::wicked || eyes == Eyes::glare;
    c.shape(oval(0, 0, 7, 7 * open), {.fill = washi, .ink = 1.4});
    // The blank eye stops at the white, except in a glare, when it gains an iris and pupil like
    // its neighbour.
    if (blank && eyes != Eyes::glare)
        return;
    // Wicked is tested first, so it keeps its ghost colour even when it glares. The glow below is
    // lit just when the iris is not sumi.
    const Colour iris = d.sort == Sort::wicked ? ghost : eyes == Eyes::glare ? vermilion : sumi;
    if (burning)
        glow(c, 0, 0, 11, iris, .5);
    c.dot(0, 0, 4.2 * open, iris);
    c.dot(0, 0, 2 * open, sumi);
    c.dot(1.4, -1.6 * open, 1.1 * open, washi);
}

void face(Canvas& c, const Doll& d, const Rock& r) {
    c.shape("-27,-62 -24,-78 -12,-86 0,-88 12,-86 24,-78 27,-62 24,-48 14,-40 0,-38 -14,-40 -24,-48",
            {.fill = d.face, .ink = 1.4, .shadow = 2, .dark = .2});
    const bool angry = r.eyes == Eyes::glare || d.sort == Sort::wicked;
    eye(c, d, -1, r.eyes, false);
    eye(c, d, 1, r.eyes, d.sort == Sort::lucky);
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        if (angry)
            c.brush("3,-70 10,-75 19,-80 25,-78", 4.2, sumi, 1, .3);
        else
            c.brush("3,-74 10,-80 18,-81 25,-76", 4.2, sumi, 1, .35);
        c.brush("2,-50 8,-47 15,-48 22,-53", 3.4, sumi, 1, .3);
        if (d.sort == Sort::knight)
            c.brush("1,-54 8,-55 16,-52 22,-56", 3.6, sumi, 1, .25);
    }
    c.brush("-2,-58 0,-55 2,-58", 1.4);
    if (r.mouth > 0) {
        // The gape widens and deepens the mouth together: at 1 it is 11 deep and 9 to each side at
        // the top, at .4 it is 5.6 deep and 7.2 to each side.
        const double h = 2 + 9 * r.mouth;
        c.shape(Outline{{-6 - 3 * r.mouth, -51}, {0, -52}, {6 + 3 * r.mouth, -51}, {3, -51 + h}, {-3, -51 + h}},
                {.fill = mix(crimson, sumi, .4), .ink = 1, .inner = [&] {
                     if (r.flame)
                         glow(c, 0, -47, 10, gold, .9);
                     if (d.sort == Sort::wicked)
                         for (double x : {-4.0, 4.0})
                             c.flat(Outline{{x - 1.6, -51, true}, {x, -47, true}, {x + 1.6, -51, true}}, washi);
                 }});
    } else
        c.brush("-4,-51 0,-50 4,-51", 1.2);
}

void belly(Canvas& c, const Doll& d) {
    c.shape("-30,-28 -14,-22 0,-21 14,-22 30,-28 32,-18 24,-8 0,-4 -24,-8 -32,-18",
            {.fill = d.trim, .ink = 1, .shadow = 1.6, .inner = [&] {
                 c.brush("-20,-18 -12,-14 -4,-17 4,-13 12,-17 20,-14", 1.4, mix(d.trim, d.dark, .6));
             }});
    c.shape(circle(0, -25, 8), {.fill = d.trim, .ink = 1, .shadow = 1.4, .inner = [&] {
                                    c.brush("-4,-28 0,-30 4,-28|-4,-24 4,-24|0,-30 0,-19|-3,-20 3,-20", 1.3, d.dark);
                                }});
}

void helmet(Canvas& c, const Doll& d) {
    c.shape("-30,-84 -24,-98 -12,-106 0,-108 12,-106 24,-98 30,-84 20,-88 0,-90 -20,-88",
            {.fill = mix(sumi, night, .4),
             .ink = 1.3,
             .rim = 1.2,
             .inner =
                 [&] {
                     // The seven ribs fan out from the crown: the outermost starts 6 from the
                     // middle and ends 25.5 from it at the brim.
                     for (int i = -3; i <= 3; ++i)
                         c.brush(Outline{{i * 2.0, -107}, {i * 6.0, -96}, {i * 8.5, -86}}, .8, mix(night, asagi, .5));
                 },
             .light = asagi});
    c.shape("0,-98! -6,-104 -16,-114 -24,-126! -12,-118 0,-110 12,-118 24,-126! 16,-114 6,-104",
            {.fill = d.trim, .ink = 1.1, .shadow = 1.6, .rim = 1, .light = washi});
    c.shape(circle(0, -100, 3.4), {.fill = vermilion, .ink = .7});
}

void horns(Canvas& c) {
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.shape("10,-94! 16,-110 24,-120 30,-122! 24,-112 20,-98!",
                {.fill = mix(washi, ochre, .3), .ink = 1.1, .shadow = 1.6, .inner = [&] {
                     c.brush("13,-102 19,-104|15,-108 21,-110", .8, bark);
                 }});
    }
}

// Runs along its own y axis, grip below the guard and scabbard above, and is then set at the
// doll's side and turned by 40.
void sword(Canvas& c) {
    auto at = c.at(30, -40, 1, 40);
    c.shape("-2.6,-8! 2.6,-8! 2.6,22! -2.6,22!", {.fill = crimson, .ink = .8, .inner = [&] {
                                                      c.brush("-2.6,-4 2.6,-1|-2.6,4 2.6,7|-2.6,12 2.6,15", .8, washi);
                                                  }});
    c.shape(oval(0, -9, 7, 2.4), {.fill = gold, .ink = .8});
    c.shape("-2.8,-10! 2.8,-10! 2.8,-40! -2.8,-40!", {.fill = mix(sumi, crimson, .3), .ink = .9, .rim = 1});
}

void drawDaruma(Canvas& c, const Doll& d, Frame f) {
    const Rock r = rockOf(f);
    // The flames and the streaks are drawn before the transforms below, so they stay put while the
    // doll rocks, and behind it.
    if (d.sort == Sort::wicked)
        for (auto [x, y, s] : {std::tuple{-40.0, -60.0, 1.1}, {42.0, -76.0, .9}, {0.0, -104.0, 1.0}})
            spiritFlame(c, x, y, s, ghost);
    if (f == Frame::move)
        streaks(c, 0, 4, 14, 0, 5, 60, mix(washi, ochre, .3));
    // These three objects must live to the end of the function, since everything after them is
    // drawn through them. Squash acts on the doll first, then tilt, then lift, so it stretches
    // along its own axis and not the screen's.
    auto lift = c.at(0, -r.hop);
    auto rock = c.at(0, 0, 1, r.tilt);
    // Scaling about y = 0 keeps the base planted: in strike the top goes from -100 to -110 and the
    // widest point from 44 to 39.6.
    auto squash = c.warp([r](Vec p) { return Vec{p.x * r.wide, p.y * r.tall}; });
    // Drawn before the body so that the body covers the part that overlaps it.
    if (d.sort == Sort::knight)
        sword(c);
    c.shape(body, {.fill = d.lacquer,
                   .ink = 1.8,
                   .shadow = 8,
                   .rim = 2.2,
                   .pattern = Paint::textile(Textile::waves, mix(d.lacquer, d.trim, .25), .9),
                   .inner =
                       [&] {
                           // At 50 to each side the band is wider than the body's 44, so its ends
                           // never show inside the outline.
                           c.flat("-50,-8 50,-8 50,10 -50,10", d.dark, .6);
                           c.brush("-34,-86 -42,-60 -40,-36", 3, mix(d.lacquer, washi, .45));
                       },
                   .light = mix(d.lacquer, washi, .55)});
    belly(c, d);
    face(c, d, r);
    if (d.sort == Sort::knight)
        helmet(c, d);
    if (d.sort == Sort::wicked)
        horns(c);
    if (r.eyes == Eyes::glare)
        angerMark(c, 30, -94, 1.2);
    if (f == Frame::strike)
        fireball(c, 4, -38, 1.25);
    // The mark lies on the side opposite in sign to the tilt, x = 22 with tilt -20 and x = -22
    // with 18, so the doll rocks away from the blow.
    if (isHit(f))
        impact(c, f == Frame::hit ? 22 : -22, -70, 10, f == Frame::hit ? 10 : -30);
}

} // namespace

void addDarumas(Registry& registry) {
    auto family = registry.family("enemies");
    for (auto [sprite, doll] : {std::pair{"daruma", &lucky}, {"daruma2", &knight}, {"daruma3", &wicked}}) {
        const EnemyLook look{sprite, {128, 128}, 100, 100, 1};
        // The callback copies this pointer, which stays good after the loop because the dolls are
        // namespace constants.
        const Doll* d = doll;
        // Helmet and horns rise above the body, so those ranks count as 118 tall. For a figure
        // height of 100 the lucky doll starts at scale 1 and the others at 100 / 118, about .85.
        addFrames(family, look, {d->sort == Sort::lucky ? standing : standing + 18, 0, [d](Canvas& c, Frame f) {
                                     drawDaruma(c, *d, f);
                                 }});
    }
}

} // namespace isles::art
