#include "hands.h"
#include "interface.h"
#include "style.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

void caption(Canvas& c, const char* words, double x, double y, double size) {
    c.text(words, x, y, {.size = size, .colour = washi, .outline = size * .12, .outlineColour = sumi});
}

// A dark board behind each lesson, for white words over the bright landscape.
void board(Canvas& c, double x, double y, double w, double h) {
    c.flat(chamfered(x, y, w, h, 8), mix(night, sumi, .5), .72);
    goldFillet(c, x, y, w, h, 8, 2);
}

// The first fight's lesson: slashing on the left, blocking on the right, the Fight button in the middle left clear,
// and the boards below the HUD's bars and battle items, which stay in sight and usable above them.
void tutorial(Canvas& c) {
    board(c, 10, 62, 144, 224);
    board(c, 326, 62, 144, 224);
    title(c, "SLASH", 82, 86, 20, mix(washi, gold, .3));
    title(c, "BLOCK", 398, 86, 20, mix(washi, gold, .3));
    // Slash: the swipe's trail, then the finger at its end.
    c.brush("24,172 56,142 98,122 131,116", 10, washi, .85, .75);
    c.brush("24,172 56,142 98,122 131,116", 4, vermilion, .9, .75);
    {
        auto at = c.place(120, 132, .75, 40);
        pointingHand(c);
    }
    caption(c, "Swipe across a foe", 82, 196, 12);
    {
        auto at = c.place(50, 240, .85);
        mouse(c, true);
    }
    c.line("72,246 132,236", 2.2, washi);
    c.flat(polygon({{136, 235.5}, {127, 231}, {129, 241}}), washi);
    caption(c, "or drag with", 102, 262, 10);
    caption(c, "the left button", 102, 275, 10);
    // Block: two fingers hold the blade level across the attack.
    {
        auto at = c.place(398, 120, .9);
        c.shape("-46,-3! 40,-3! 48,0! 40,3! -46,3!", {.fill = steel, .ink = 1, .rim = .8, .light = washi});
        c.brush("-44,-1 44,-1", .7, washi);
        c.shape("-54,-4.5! -46,-4.5! -46,4.5! -54,4.5!", {.fill = gold, .ink = .8});
        for (double s : {-1.0, 1.0}) {
            c.ring(s * 44, 8, 6, 1.6, washi, .8);
            auto hand = c.placeScaled(s * 44, 8, s * .62, .62);
            auto lean = c.place(0, 0, 1, 0);
            auto up = c.place(0, 30);
            pointingHand(c);
        }
    }
    caption(c, "Hold two fingers", 398, 196, 12);
    {
        auto at = c.place(360, 240, .85);
        mouse(c, false);
    }
    caption(c, "or hold the", 418, 236, 10);
    caption(c, "right button", 418, 249, 10);
    lacquerPlate(c, 384, 257, 68, 18, mix(night, indigo, .3), 3);
    caption(c, "or Space", 418, 270, 10);
}

void finger(Canvas& c) {
    auto at = c.place(25, 31, .88);
    pointingHand(c);
}

// The struggle's prompt: a hand tapping, with the rings of its taps.
void tappingHand(Canvas& c) {
    for (double r : {10.0, 17.0})
        c.ring(34, 18, r, 2.4, washi, r < 12 ? .9 : .55);
    auto at = c.place(50, 52, 1.05, -18);
    pointingHand(c);
}

void forwardArrow(Canvas& c) {
    glow(c, 25, 25, 25, gold, .45);
    for (int k = 0; k < 2; ++k) {
        auto at = c.at(25, 20 + k * 13);
        c.shape(
            "0,-12! 17,4! 10,4! 0,-5! -10,4! -17,4!",
            {.fill = k ? mix(vermilion, crimson, .5) : vermilion, .ink = 1.2, .shadow = 2, .rim = 1, .light = gold});
    }
}

// Three commas chasing each other round: turning, they read as a wheel that never stops.
void spinner(Canvas& c) {
    c.ring(30, 30, 26, 3, gold, .35);
    for (int k = 0; k < 3; ++k) {
        auto turn = c.place(30, 30, 1, k * 120);
        const Colour colour = k == 0 ? vermilion : gold;
        // The tail sweeps round from the head, thinning as it goes.
        Outline tail;
        for (int j = 0; j <= 8; ++j) {
            double a = (-90 - j * 11) * M_PI / 180, r = 12.5 + j * .6;
            tail.knots.push_back({r * std::cos(a), r * std::sin(a), false});
        }
        c.brush(Strokes(tail), 13.6, sumi, 1, .02);
        c.brush(Strokes(tail), 11.4, colour, 1, .02);
        c.shape(circle(0, -12.5, 6.4, 12), {.fill = colour, .ink = 1.1, .shadow = 1.8, .rim = 1, .light = washi});
    }
    c.dot(30, 30, 2.4, sumi);
}

} // namespace

void addGuides(Registry::Family& f) {
    f.add("tutorial.png", {480, 320}, tutorial)
        .add("finger.png", {50, 64}, finger)
        .add("hand.png", {103, 101}, tappingHand)
        .add("frontArrow.png", {50, 50}, forwardArrow)
        .add("spinner.png", {60, 60}, spinner);
}

} // namespace isles::art
