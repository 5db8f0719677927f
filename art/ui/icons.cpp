/*
 * Draws the emblems for the interface's icon buttons and registers the finished pictures. Most go
 * through addIcon, which paints a coloured tile, moves the origin to its middle and then calls the
 * emblem, so an emblem knows nothing of the picture's size. The combat, lock and brush circle
 * pictures set their own size and scale instead. Parts are painted from back to front, and
 * symmetrical emblems draw one side and flip it for the other.
 */
#include "emblems.h"
#include "interface.h"
#include "style.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// Emblems are drawn around (0, 0) within about 13 points, on the icon tile or wherever they are used.

void backArrow(Canvas& c) {
    // One path is stroked twice: the red at 5 over the dark at 7.5 leaves an outline of 1.25 on
    // both sides. The arrowhead comes last to cover the blunt end at (-9, -6).
    c.line("8,9 9,-1 4,-7 -3,-8 -9,-6", 7.5, sumi);
    c.line("8,9 9,-1 4,-7 -3,-8 -9,-6", 5, vermilion);
    c.line("7.5,2 6,-3 2,-5.6", 1.2, mix(vermilion, washi, .5));
    c.shape(polygon({{-4, -14}, {-13, -6}, {-4, 2}}),
            {.fill = vermilion, .ink = 1, .shadow = 1.4, .rim = .8, .light = gold});
}

void summonCircle(Canvas& c) {
    glow(c, 0, 0, 15, ghost, .8);
    c.ring(0, 0, 11, 1.4, gold);
    c.ring(0, 0, 8.5, .6, gold);
    // Twelve ticks, 30 degrees apart, fill the gap between the rings at 8.5 and 11. Each turn ends
    // with its pass of the loop, so the angles don't add up.
    for (int k = 0; k < 12; ++k) {
        auto at = c.at(0, 0, 1, k * 30);
        c.flat(polygon({{-.6, -10.6}, {.6, -10.6}, {.4, -9}, {-.4, -9}}), gold);
    }
    star(c, 7.5, gold, .8);
    c.dot(0, 0, 1.4, vermilion);
}

void toriiGate(Canvas& c) {
    const Colour red = mix(vermilion, peach, .1);
    // The post is described once for the right side, and s = -1 flips it to the left. Both come
    // before the beams, which must lie across their tops.
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape("5,-6! 7.5,-6! 9,12! 5.5,12!", {.fill = red, .ink = .8, .shadow = 1.2});
        c.shape("5,9! 9.3,9! 9.6,12.5! 5,12.5!", {.fill = sumi, .ink = .5});
    }
    c.shape("-10,-3! 10,-3! 10,-.8! -10,-.8!", {.fill = red, .ink = .8, .shadow = 1});
    c.shape(mirrored(Outline("0,-9 8,-9.4 14,-12! 13,-8.5! 8,-6.8 0,-6.5")), {.fill = red, .ink = .8, .shadow = 1.2});
    c.shape(mirrored(Outline("0,-11.5 9,-12 15,-14.5! 14,-11.5! 9,-9.6 0,-9.3")),
            {.fill = sumi, .ink = .6, .rim = .6, .light = indigo});
    // Fills the gap between the upper beam's underside at y = -6.5 and the lower beam's top at y =
    // -3.
    c.shape("-1.4,-6.5! 1.4,-6.5! 1.4,-3! -1.4,-3!", {.fill = gold, .ink = .4});
}

void speech(Canvas& c) {
    c.shape("-12,-9 0,-12 12,-9 13,-1 8,5 0,6 -5,6! -11,11! -8,4! -12,0",
            {.fill = washi, .ink = 1.1, .shadow = 2, .dark = .25});
    for (double x : {-5.5, 0.0, 5.5})
        c.dot(x, -2.5, 1.6, indigo);
}

// Ink, rim, shadow and hole are all fractions of r, so coins of different sizes keep one look: r =
// 5 gives an outline of .6 and a square hole 2.8 wide.
void coin(Canvas& c, double x, double y, double r) {
    c.shape(oval(x, y, r, r, 12), {.fill = gold, .ink = r * .12, .shadow = r * .2, .rim = r * .12, .light = washi});
    c.shape(box(x - r * .28, y - r * .28, r * .56, r * .56), {.fill = mix(gold, bark, .55), .ink = r * .06});
}

void pouch(Canvas& c) {
    c.shape("-3,-9 0,-8 3,-9 6,-12! 5,-7! 9,-3 11,4 8,10 0,12 -8,10 -11,4 -9,-3 -5,-7! -6,-12!",
            {.fill = mix(ochre, bark, .25),
             .ink = 1.1,
             .shadow = 2.5,
             .rim = 1,
             .pattern = Paint::textile(Textile::hexagons, mix(ochre, bark, .5).withAlpha(.6), .55),
             .light = peach});
    // The cord sits where the outline pinches in at y = -7, and is laid over the bag to look tied
    // around it.
    rope(c, "-6,-7.5 0,-6.2 6,-7.5", 1.2, vermilion, .35);
    coin(c, 5, 6, 5);
}

void hammerAndAnvil(Canvas& c) {
    c.shape("-11,2! 11,2! 8,5.5! 3,6.5! 4,11! -4,11! -3,6.5! -8,5.5!",
            {.fill = mix(steel, night, .55), .ink = 1, .shadow = 1.6, .rim = .8, .light = asagi});
    // Set after the anvil, which stays level, and held to the end so that handle, head and band
    // tilt as one. The head covers the handle's top, and the band then covers the head.
    auto tilt = c.at(1, -4, 1, -35);
    c.shape("-1.3,-1! 1.3,-1! 1.6,13! -1.6,13!", {.fill = mix(bark, ochre, .3), .ink = .8, .shadow = 1});
    c.shape("-7,-6! 7,-6! 8,-1! -7,-1!", {.fill = steel, .ink = 1, .shadow = 1.5, .rim = .8, .light = washi});
    c.shape("-2,-7! 2,-7! 2,0! -2,0!", {.fill = gold, .ink = .5});
}

void treasure(Canvas& c) {
    // The pile is built from the bottom, with centres at y = 9, 5.8 and 2.6, so each coin overlaps
    // the one below.
    for (int k = 0; k < 3; ++k)
        c.shape(oval(-4, 9 - k * 3.2, 7, 2.4, 10), {.fill = gold, .ink = .7, .shadow = .8, .light = washi});
    coin(c, 6.5, 6, 4.5);
    auto lift = c.at(1, -3);
    gem(c, 1, mix(asagi, ghost, .4));
}

void crystalBall(Canvas& c) {
    c.shape("-7,7! 7,7! 9,12! -9,12!", {.fill = mix(bark, sumi, .2), .ink = .9, .rim = .8, .light = ochre});
    // Between the stand and the ball, so the light falls on the stand but not over the ball, whose
    // lower edge at y = 7 meets the stand's top.
    glow(c, 0, -2, 14, wisteria, .6);
    c.shape(circle(0, -2, 9, 12),
            {.fill = Paint::radial({{0, mix(ghost, washi, .4)}, {.6, mix(wisteria, asagi, .35)}, {1, wisteria}}),
             .ink = 1,
             .shadow = 2,
             .rim = 1.2,
             .light = washi});
    c.brush("-5,-6 -3,-8.5 0,-9.2", 1.6, washi, .8);
    star(c, 2.6, washi, 0);
}

void banners(Canvas& c) {
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        // Leaning after the flip mirrors the lean as well, so the two poles spread to opposite
        // sides.
        auto lean = c.at(0, 2, 1, 14);
        c.shape("-.8,-14! .8,-14! .8,12! -.8,12!", {.fill = mix(bark, ochre, .2), .ink = .6});
        // The negative side is the left one, which gets the vermilion cloth; the indigo one is
        // drawn second and lies on top where they cross.
        c.shape("1,-12! 9,-12! 9,3! 1,3!",
                {.fill = s < 0 ? vermilion : indigo, .ink = .8, .shadow = 1.4, .rim = .7, .light = washi});
        c.dot(5, -6, 2, washi);
        c.dot(5, -6, .9, s < 0 ? crimson : night);
    }
    c.dot(0, -13, 1.8, gold);
}

void card(Canvas& c, bool up) {
    {
        // The lean ends with this block, so the arrow is placed upright, in front of the card.
        auto lean = c.at(-2, 1, 1, -8);
        c.shape(chamfered(-7, -10, 14, 19, 2), {.fill = mix(indigo, night, .3),
                                                .ink = 1,
                                                .shadow = 1.6,
                                                .rim = .8,
                                                .inner = [&] { goldFillet(c, -7, -10, 14, 19, 2, 1.4); },
                                                .light = asagi});
        star(c, 3.4, gold, .5);
    }
    auto at = c.at(7, 3);
    Outline arrow = polygon({{0, -7}, {5.5, -1}, {2, -1}, {2, 6}, {-2, 6}, {-2, -1}, {-5.5, -1}});
    // The outline points up; half a turn makes it point down, and the colour changes with it.
    auto turn = c.at(0, 0, 1, up ? 0 : 180);
    c.shape(arrow, {.fill = up ? moss : vermilion, .ink = .9, .shadow = 1.2, .rim = .6, .light = washi});
}

// Reaches 22 from the centre, beyond the usual 13, so it needs the larger combat tile: at a scale
// of 1.1 the tips come to about 24 of the 30 points available.
void crossedSwords(Canvas& c) {
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        auto tilt = c.at(0, 0, 1, 40);
        c.shape("-1.4,-20! 0,-22! 1.4,-20! 1.6,6! -1.6,6!", {.fill = steel, .ink = .8, .rim = .7, .light = washi});
        c.brush("0,-20 .4,4", .6, washi, .8);
        c.shape(oval(0, 7, 4, 1.6, 10), {.fill = gold, .ink = .6});
        c.shape("-1.6,8! 1.6,8! 1.4,17! -1.4,17!",
                {.fill = mix(night, indigo, .3), .ink = .7, .pattern = Paint::textile(Textile::crosses, washi, .35)});
    }
}

void padlock(Canvas& c) {
    // The shackle comes first, so that the body, whose top is at y = -1, covers both of its ends
    // at y = 0.
    c.line("-6,0 -6,-6 -3,-10 3,-10 6,-6 6,0", 4.2, sumi);
    c.line("-6,0 -6,-6 -3,-10 3,-10 6,-6 6,0", 2.6, steel);
    c.shape(chamfered(-10, -1, 20, 15, 2.5), {.fill = gold, .ink = 1.1, .shadow = 2.2, .rim = 1.2, .light = washi});
    c.shape("-1.8,2 1.8,2 1.8,4.5 1,5.5! 1.2,10! -1.2,10! -1,5.5! -1.8,4.5", {.fill = sumi, .ink = 0});
}

void enso(Canvas& c) {
    // One sweep of the brush, nearly closed, heavy where it starts.
    c.brush("3,-17 -9,-15 -16,-6 -16,5 -9,14 3,17 13,11 17,0 14,-10 7,-15", 4.2, sumi, 1, .18);
    // The same sweep again, thinner, leaving a dark edge of up to .7 on both sides of the red.
    c.brush("3,-17 -9,-15 -16,-6 -16,5 -9,14 3,17 13,11 17,0 14,-10 7,-15", 2.8, vermilion, 1, .18);
}

void addIcon(Registry::Family& f, const char* file, Colour tile, void (*emblem)(Canvas&)) {
    // Colour and emblem are captured by value, so the drawing doesn't depend on addIcon's
    // arguments still existing when it runs.
    f.add(file, {45, 47}, [tile, emblem](Canvas& c) {
        iconTile(c, c.width(), c.height(), tile);
        auto centre = c.at(c.width() / 2, c.height() / 2);
        auto p = c.place(0, 0);
        emblem(c);
    });
}

} // namespace

void addIcons(Registry::Family& f) {
    addIcon(f, "returnIcon.png", night, backArrow);
    addIcon(f, "enhanceIcon.png", mix(wisteria, night, .4), summonCircle);
    addIcon(f, "exitIcon.png", mix(pine, night, .3), toriiGate);
    addIcon(f, "gossipIcon.png", indigo, speech);
    addIcon(f, "buyIcon.png", mix(crimson, night, .3), pouch);
    addIcon(f, "blacksmithIcon.png", mix(bark, night, .3), hammerAndAnvil);
    addIcon(f, "shopIcon.png", mix(crimson, night, .2), treasure);
    addIcon(f, "sorceressIcon.png", mix(wisteria, night, .55), crystalBall);
    addIcon(f, "petIcon.png", mix(pine, night, .2), banners);
    // card also takes a direction, so these lambdas fix it to fit the plain function pointer that
    // addIcon expects.
    addIcon(f, "moveCardIcon.png", night, [](Canvas& c) { card(c, false); });
    addIcon(f, "useCardIcon.png", night, [](Canvas& c) { card(c, true); });
    f.add("combatIcon.png", {60, 61}, [](Canvas& c) {
        iconTile(c, c.width(), c.height(), mix(crimson, night, .25));
        auto at = c.at(30, 30.5, 1.1);
        crossedSwords(c);
    });
    f.add("lockIcon.png", {37, 38}, [](Canvas& c) {
        // No tile lies behind the lock. At this scale the body's foot, 14 below the origin, comes
        // to y = 36.8 of 38.
        auto at = c.at(18.5, 20, 1.2);
        padlock(c);
    });
    f.add("brushCircle.png", {40, 40}, [](Canvas& c) {
        // The sweep reaches about 17 plus half its width of 4.2, which at 1.05 just fills the 20
        // points from centre to edge.
        auto at = c.at(20, 20, 1.05);
        enso(c);
    });
}

} // namespace isles::art
