/*
 * Draws hand weapons from stacked shapes, later ones covering the joins of earlier ones, and sets
 * both hands of a pose along a weapon's line. Each drawing takes the grip as its origin and works
 * upwards to negative y. The katana, club and fan put everything in a frame scaled by reach, while
 * the pole weapons and the axe scale just a head frame near the top of the shaft, so the shaft
 * keeps its size in the hands.
 */
#include "weapons.h"

#include "limb.h"

#include <cmath>

namespace isles::art {

using namespace ink;

void katana(Canvas& c, double L, double reach, Colour edge, Colour wrap, Colour guard) {
    // Scaling about the origin keeps the hilt in the hand while the blade lengthens: with L = 80
    // and reach 1.2 the tip goes from y = -80 to -96.
    auto grow = c.at(0, 0, reach);
    c.shape(Outline{{-2.2, -8, true},
                    {-2.2, -L * .4},
                    {.6, -L * .78},
                    {4.5, -L + 5},
                    {8.5, -L, true},
                    {7.6, -L + 7},
                    {4.6, -L * .76},
                    {2.2, -L * .4},
                    {2.2, -8, true}},
            {.fill = mix(steel, indigo, .4), .ink = .85, .inner = [&] {
                 c.brush(Outline{{-1.6, -8}, {-1.6, -L * .4}, {1.2, -L * .76}, {7.4, -L - 3}}, 3.4,
                         mix(washi, edge, .3), 1, .5);
             }});
    c.shape("-2.3,-7! 2.3,-7! 2.3,20! -2.3,20!",
            {.fill = wrap, .ink = .8, .inner = [&] {
                 for (double y = -3; y < 20; y += 4.6)
                     c.flat(Outline{{0, y - 1.5, true}, {1.5, y, true}, {0, y + 1.5, true}, {-1.5, y, true}}, washi);
             }});
    c.shape("-2.8,19! 2.8,19! 2.2,23 -2.2,23", {.fill = guard, .ink = .7});
    // The guard comes last because it covers the gap between the foot of the blade at -8 and the
    // top of the wrap at -7.
    c.shape(oval(0, -8, 7, 2.2), {.fill = guard, .ink = .8, .shadow = 1.2});
}

void spear(Canvas& c, double L, double reach, Colour edge, Colour shaft) {
    c.shape(Outline{{-1.7, -L + 4, true}, {1.7, -L + 4, true}, {1.9, L * .35, true}, {-1.9, L * .35, true}},
            {.fill = shaft, .ink = .7, .rim = .8, .inner = [&] {
                 c.brush(Outline{{-.6, -L + 8}, {-.6, L * .3}}, .8, mix(shaft, washi, .35));
             }});
    c.shape(
        Outline{
            {-2.4, L * .35 - 4, true}, {2.4, L * .35 - 4, true}, {2.2, L * .35 + 1, true}, {-2.2, L * .35 + 1, true}},
        {.fill = sumi, .ink = .5});
    // The frame starts at the shaft's end, so reach lengthens the head without parting it from the
    // shaft. With L = 100 the shaft ends at -96 and the point lies at -126, or at -141 when reach
    // is 1.5.
    auto tip = c.at(0, -L + 4, reach);
    c.shape("-2.4,0! 2.4,0! 2.4,-5! -2.4,-5!", {.fill = gold, .ink = .6});
    c.shape("-3.2,-5! 0,-30! 3.2,-5! 0,-3",
            {.fill = steel, .ink = .7, .shadow = 1, .inner = [&] { c.brush("0,-6 0,-28", 1, edge); }});
}

void naginata(Canvas& c, double L, double reach, Colour edge, Colour shaft) {
    c.shape(Outline{{-1.9, -L + 4, true}, {1.9, -L + 4, true}, {2.1, L * .3, true}, {-2.1, L * .3, true}},
            {.fill = shaft, .ink = .7, .rim = .8, .inner = [&] {
                 for (double y = -L + 12; y < L * .3; y += 16)
                     c.brush(Outline{{-2.5, y}, {2.5, y + 3}}, .9, gold);
             }});
    auto tip = c.at(0, -L + 4, reach);
    c.shape(oval(0, 0, 4.6, 1.8), {.fill = gold, .ink = .7});
    c.shape("-2.2,-1! -2.4,-16 -.5,-30 4.5,-42! 4.2,-28 3,-14 2.2,-1!",
            {.fill = mix(steel, indigo, .3), .ink = .75, .shadow = 1.1, .inner = [&] {
                 c.brush("-1.4,-2 -1.6,-16 .2,-29 4,-40", 2, mix(washi, edge, .3));
             }});
}

void club(Canvas& c, double L, double reach, Colour iron) {
    auto grow = c.at(0, 0, reach);
    c.shape(Outline{{-2.4, 10, true},
                    {-2.8, -8},
                    {-6.5, -L * .45},
                    {-7.5, -L + 4},
                    {0, -L - 2},
                    {7.5, -L + 4},
                    {6.5, -L * .45},
                    {2.8, -8},
                    {2.4, 10, true}},
            {.fill = iron,
             .ink = 1,
             .rim = 1.4,
             .inner =
                 [&] {
                     c.brush(Outline{{-4, -L * .3}, {-5, -L * .8}}, 1.2, mix(iron, asagi, .5));
                 },
             .light = mix(asagi, washi, .3)});
    // Rows of studs climb from 35% of the length until 6 short of the end; L = 60 gives four rows
    // of four. Each spike's middle knot moves 3.5 away from the centre line, so the one at 6.5
    // points to 10 and the one at -6.5 to -10.
    for (double y = -L * .35; y > -L + 6; y -= 9)
        for (double x : {-6.5, -2.0, 3.0, 6.5})
            c.shape(Outline{{x - 1.4, y, true},
                            {x + (x > 0 ? 3.5 : -3.5), y - 2, true},
                            {x + 1.4 * (x > 0 ? -1 : 1), y - 3.2, true}},
                    {.fill = mix(steel, iron, .3), .ink = .5});
    c.shape("-3,4! 3,4! 3,12! -3,12!",
            {.fill = bark, .ink = .6, .inner = [&] { c.brush("-3,6 3,8|-3,9 3,11", .6, washi); }});
}

void axe(Canvas& c, double L, double reach, Colour edge) {
    c.shape(Outline{{-1.8, -L + 2, true}, {1.8, -L + 2, true}, {2.1, 14, true}, {-2.1, 14, true}},
            {.fill = bark, .ink = .7, .rim = .8});
    // The head's frame sits 8 below the shaft's end, which brings the blade's upper inner corner
    // level with that end at reach 1.
    auto head = c.at(0, -L + 10, reach);
    c.shape("-2,-8! 8,-12 18,-20 24,-6 20,10 10,6 -2,4!",
            {.fill = mix(steel, night, .35), .ink = .9, .shadow = 1.6, .inner = [&] {
                 c.brush("18,-18 23,-6 19,8", 2.2, edge);
             }});
    c.shape("-2,-9! -8,-5 -10,0 -2,3!", {.fill = mix(steel, night, .5), .ink = .7});
}

void ringStaff(Canvas& c, double L, double reach, Colour metal) {
    c.shape(Outline{{-1.6, -L + 10, true}, {1.6, -L + 10, true}, {1.8, L * .4, true}, {-1.8, L * .4, true}},
            {.fill = mix(bark, sumi, .3), .ink = .7, .rim = .7});
    auto top = c.at(0, -L + 4, reach);
    c.shape("0,6 -8,0 -10,-10 -6,-19 0,-22 6,-19 10,-10 8,0", {.fill = transparent, .ink = 1.6, .line = metal});
    c.shape("0,6 -8,0 -10,-10 -6,-19 0,-22 6,-19 10,-10 8,0", {.fill = transparent, .ink = .5});
    c.line("0,6 0,-20", 1.3, metal);
    for (double a : {-1.0, 1.0}) {
        c.ring(a * 9.5, -6, 2.6, 1.1, metal);
        c.ring(a * 8.5, -13, 2.4, 1.1, metal);
    }
    c.shape(oval(0, -23, 2.4, 3), {.fill = metal, .ink = .6});
}

void foldingFan(Canvas& c, double reach, Colour paper, Colour rib, bool open) {
    auto grow = c.at(0, 0, reach);
    if (!open) {
        c.shape("-2,2! 2,2! 3.5,-26! -3.5,-26!", {.fill = rib, .ink = .7, .rim = .8});
        return;
    }
    Outline leaf{{0, 2, true}};
    for (int k = 0; k <= 8; ++k) {
        const double a = (-60 + k * 15) * M_PI / 180;
        // Nine points on an arc of radius 30 run from -60 to 60 degrees, measured from straight
        // up; k = 0 gives about (-26, -15). The ribs below repeat the same angles, so the two
        // loops must change together.
        leaf.knots.push_back({30 * std::sin(a), -30 * std::cos(a), k == 0 || k == 8});
    }
    c.shape(leaf,
            {.fill = paper, .ink = .9, .shadow = 1.6, .inner = [&] {
                 for (int k = 0; k <= 8; ++k) {
                     const double a = (-60 + k * 15) * M_PI / 180;
                     c.brush(Outline{{0, 0}, {30 * std::sin(a), -30 * std::cos(a)}}, .6, mix(paper, ink::sumi, .5));
                 }
                 c.ring(0, 0, 24, 2.4, rib);
                 c.dot(10, -19, 4.2, vermilion);
             }});
    c.dot(0, 1, 1.6, rib);
}

// Reads p.grip, so that must be set before the call; turning the weapon afterwards leaves the
// second hand behind. At 90 degrees a spacing of 20 puts it 20 to the right of the first.
void gripBoth(Pose& p, Vec grip, double spacing) {
    p.hands[0] = grip;
    p.hands[1] = grip + rotated({0, -spacing}, p.grip);
}

} // namespace isles::art
