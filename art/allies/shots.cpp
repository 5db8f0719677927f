#include "shots.h"

#include "ui/emblems.h"

#include "kit/ornament.h"

#include <cmath>
#include <string>

namespace isles::art {

using namespace ink;

namespace {

constexpr Size shotSize{20, 20};

// A shot's trail: a tapered comet tail behind it, away along -x.
void tail(Canvas& c, Colour colour, double length = 9, double width = 5) {
    c.flat(Outline({{-length, 0}, {-2, -width / 2}, {1, 0}, {-2, width / 2}}),
           Paint::across({{0, colour.withAlpha(0)}, {1, colour.withAlpha(.85)}}));
}

void orb(Canvas& c, double r, Colour core, Colour halo) {
    glow(c, 0, 0, r * 1.9, halo, .8);
    c.shape(circle(0, 0, r), {.fill = Paint::radial({{0, washi}, {.5, core}, {1, mix(core, halo, .5)}}),
                              .ink = .7,
                              .line = mix(halo, sumi, .5)});
}

// The guide's dart: a gold kunai.
void kunai(Canvas& c) {
    tail(c, gold);
    c.shape("7,0! 0,-2.6 -3,-1! -3,1! 0,2.6", {.fill = mix(steel, washi, .3), .ink = .7, .rim = .5, .light = washi});
    c.shape(box(-5.6, -1, 2.6, 2), {.fill = vermilion, .ink = .5});
    c.ring(-6.4, 0, 1.3, .7, gold);
}

// The shrine maiden's paper charm, its red seal glowing.
void charm(Canvas& c) {
    tail(c, washi, 8, 6);
    auto at = c.at(0, 0, 1, 8);
    glow(c, 0, 0, 9, gold, .5);
    c.shape(box(-5, -3.5, 10, 7), {.fill = washi, .ink = .7});
    c.line("-3.5,0 3.5,0|-2,-2 2,-2|-2,2 2,2", .8, vermilion);
}

// The daruma's little ball of fire, with the doll's two eyes in it.
void fire(Canvas& c) {
    c.flat("-10,0 -4,-5 0,-6 0,6 -4,5", Paint::across({{0, gold.withAlpha(0)}, {1, vermilion}}));
    orb(c, 5, vermilion, gold);
    c.dot(-1.6, -.6, 1, sumi);
    c.dot(1.6, -.6, 1, sumi);
}

// The blade's crescent of wind, cut by the sword-bearers.
void crescent(Canvas& c) {
    glow(c, 0, 0, 9, asagi, .6);
    c.shape("-3,-8 4,-5 7,0 4,5 -3,8 1,3 2,0 1,-3", {.fill = mix(washi, ghost, .3), .ink = .7, .line = indigo});
}

void throwingStar(Canvas& c) {
    glow(c, 0, 0, 9, washi, .4);
    c.shape("0,-7! 1.6,-1.6! 7,0! 1.6,1.6! 0,7! -1.6,1.6! -7,0! -1.6,-1.6!",
            {.fill = mix(steel, night, .2), .ink = .7, .rim = .5, .light = washi});
    c.dot(0, 0, 1.3, sumi);
}

void venom(Canvas& c) {
    tail(c, moss, 9, 6);
    orb(c, 4.2, mix(moss, ghost, .3), moss);
    c.dot(-1.4, -1.4, 1, washi);
}

// The geisha's folding fan, spinning edge first.
void fan(Canvas& c) {
    glow(c, 0, 0, 9, vermilion, .4);
    c.shape("-6,4 -4,-4 0,-7 4,-4 6,4 0,6", {.fill = mix(vermilion, washi, .2), .ink = .7, .inner = [&] {
                                                 c.line("0,5 -4,-4|0,5 0,-7|0,5 4,-4", .5, crimson);
                                             }});
    c.dot(0, 5, 1.2, gold);
}

// A prayer bead of gold light.
void bead(Canvas& c) {
    tail(c, gold);
    orb(c, 4, gold, mix(gold, vermilion, .3));
    c.ring(0, 0, 2, .6, bark);
}

// The wrestler's flying fist of air: a round blast ringed twice.
void fistWave(Canvas& c) {
    glow(c, 0, 0, 9, vermilion, .5);
    c.ring(-1, 0, 6, 1.6, mix(vermilion, washi, .3));
    c.ring(-3, 0, 3.5, 1.4, washi);
    c.dot(2, 0, 2.2, washi);
}

void blossom(Canvas& c) {
    tail(c, mix(vermilion, washi, .5));
    for (int k = 0; k < 5; ++k) {
        auto petal = c.at(0, 0, 6, k * 72 + 18);
        c.shape("0,0 -.45,-.6 0,-1.1 .45,-.6", {.fill = mix(vermilion, washi, .55), .ink = .5});
    }
    c.dot(0, 0, 1.6, gold);
}

// A wisp of the drowned sailors' ghost fire, its flame streaming back.
void spiritWisp(Canvas& c) {
    glow(c, 0, 0, 9, ghost, .6);
    c.shape("6,0 4,-4 -1,-5 -5,-3 -8,-4 -6,-1 -8,1 -5,2 -7,5 -1,5 4,4",
            {.fill = Paint::across({{0, ghost.withAlpha(.3)}, {.6, ghost}, {1, washi}}), .ink = .6, .line = pine});
    c.dot(1, 0, 1.8, washi);
}

// A burning star for the captains and the hammer: orange at the heart.
void blazingStar(Canvas& c) {
    tail(c, mix(vermilion, gold, .5), 10, 6);
    glow(c, 0, 0, 9, mix(vermilion, gold, .5), .7);
    auto at = c.place(0, 0, 6);
    star(c, 1, mix(gold, vermilion, .25), .14);
}

void heartShot(Canvas& c) {
    tail(c, mix(vermilion, washi, .4));
    glow(c, 0, 0, 9, vermilion, .5);
    auto at = c.at(0, 0, 5.5, 90);
    c.shape("0,-.5 .5,-1 1,-.6 .9,.1 0,1! -.9,.1 -1,-.6 -.5,-1",
            {.fill = mix(vermilion, washi, .25), .ink = .6, .rim = .2, .light = washi});
}

void boltShot(Canvas& c) {
    glow(c, 0, 0, 9, gold, .6);
    c.shape("-8,-2! 0,-4! -1,-1! 8,0! 0,4! 1,1! -8,2!", {.fill = mix(gold, washi, .45), .ink = .7});
}

// The programmer's shot: a glowing block of code.
void codeBlock(Canvas& c) {
    tail(c, ghost, 10, 6);
    glow(c, 0, 0, 9, ghost, .6);
    c.shape(box(-5, -5, 10, 10), {.fill = mix(pine, sumi, .4), .ink = .7, .line = ghost});
    c.line("-3,-2 -1,0 -3,2|1,2 3.4,2", .9, ghost);
}

// A fist of salt thrown by the sumo.
void salt(Canvas& c) {
    tail(c, washi, 9, 7);
    for (auto [x, y, r] : {std::tuple{0.0, 0.0, 3.6}, {-3, -3, 2.2}, {-3, 3, 2.2}, {3, -2.4, 1.8}, {3, 2.6, 1.8}})
        c.shape(circle(x, y, r), {.fill = washi, .ink = .5, .line = mix(asagi, sumi, .4)});
}

// The war armour's shock wave: nested arcs opening forward.
void sonicArc(Canvas& c) {
    glow(c, 0, 0, 9, asagi, .5);
    for (double x : {-4.0, 0.0, 4.0})
        c.brush(Strokes(Outline({{x - 2, -7}, {x + 2, 0}, {x - 2, 7}})), 1.8, mix(asagi, washi, .5));
}

void laser(Canvas& c) {
    glow(c, 0, 0, 9, vermilion, .6);
    c.line("-6,0 6,0", 3.6, vermilion);
    c.line("-5.5,0 5.5,0", 1.4, washi);
}

// The medic's capsule, red and white.
void capsule(Canvas& c) {
    tail(c, vermilion.withAlpha(.7));
    c.shape("-6,0 -5,-3 0,-3! 0,3! -5,3", {.fill = washi, .ink = .7});
    c.shape("0,-3! 5,-3 6,0 5,3 0,3!", {.fill = vermilion, .ink = .7, .rim = .4, .light = washi});
}

void magma(Canvas& c) {
    tail(c, vermilion, 10, 8);
    glow(c, 0, 0, 10, vermilion, .8);
    c.shape(circle(0, 0, 5.4, 9), {.fill = mix(sumi, crimson, .4), .ink = .8, .inner = [&] {
                                       c.line("-3,-3 0,0 -2,3|0,0 4,-1", 1.2, gold);
                                   }});
}

void plasma(Canvas& c) {
    tail(c, wisteria, 10, 7);
    orb(c, 4.6, mix(wisteria, vermilion, .3), wisteria);
    c.ring(0, 0, 6.6, .8, mix(gold, washi, .4), .8);
}

void earthLeaf(Canvas& c) {
    tail(c, moss);
    auto at = c.at(0, 0, 7);
    c.shape("-1,0! -.4,-.45 .4,-.4 1,0! .4,.4 -.4,.45",
            {.fill = mix(moss, gold, .2), .ink = .6, .inner = [&] { c.line("-1,0 1,0", .14, pine); }});
}

// The night's crescent, dark violet with a pale edge.
void darkMoon(Canvas& c) {
    glow(c, 0, 0, 9, wisteria, .8);
    c.shape("-2,-7 3.5,-5 6,0 3.5,5 -2,7 1.6,2.6 2.6,0 1.6,-2.6",
            {.fill = mix(washi, wisteria, .3), .ink = .7, .line = night});
    c.dot(-4, 0, 1.2, washi);
}

using Draw = void (*)(Canvas&);

constexpr Draw shots[] = {kunai,    charm,   fire,       crescent,    throwingStar, venom,     fan,       bead,
                          fistWave, blossom, spiritWisp, blazingStar, heartShot,    boltShot,  codeBlock, salt,
                          sonicArc, laser,   capsule,    magma,       plasma,       earthLeaf, darkMoon};

} // namespace

void addAllyShots(Registry::Family& family) {
    for (std::size_t k = 0; k < std::size(shots); ++k)
        family.add("bullet" + std::to_string(k + 1) + ".png", shotSize, [draw = shots[k]](Canvas& c) {
            auto at = c.place(10, 10);
            draw(c);
        });
}

} // namespace isles::art
