#include "katana.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {

using namespace ink;

namespace {

constexpr Colour skinLine = mix(bark, sumi, .4);
constexpr Colour wrapSilk = mix(indigo, night, .45);
constexpr Colour guardIron = mix(sumi, night, .4);

// The grip: ray skin under a silk wrap crossed into diamonds, with a gold pommel cap.
void grip(Canvas& c, double g) {
    c.shape(Outline({{-6.5, 4, true}, {6.5, 4, true}, {6, g, true}, {-6, g, true}}),
            {.fill = washi, .ink = 1.2, .inner = [&] {
                 for (double y = 6; y < g - 4; y += 10) {
                     c.flat(Outline({{-6.5, y, true},
                                     {0, y + 5, true},
                                     {6.5, y, true},
                                     {6.5, y + 4, true},
                                     {0, y + 9, true},
                                     {-6.5, y + 4, true}}),
                            wrapSilk);
                     c.flat(Outline({{-6.5, y + 10, true},
                                     {0, y + 5, true},
                                     {6.5, y + 10, true},
                                     {6.5, y + 6, true},
                                     {0, y + 1, true},
                                     {-6.5, y + 6, true}}),
                            wrapSilk);
                 }
                 c.flat(box(3, 4, 4, g), sumi, .35);
             }});
    c.shape(Outline({{-7, g - 1, true}, {7, g - 1, true}, {6, g + 7}, {0, g + 9}, {-6, g + 7}}),
            {.fill = gold, .ink = 1, .shadow = 2, .rim = 1, .light = washi});
    c.dot(0, g + 3, 1.6, crimson);
}

} // namespace

void katana(Canvas& c, double L) {
    const double g = L * .26;
    // The blade: back, edge, and the pale temper line along the edge.
    const Outline blade{{-5, -6, true}, {-5, -L * .45}, {-3, -L * .8},   {3.5, -L + 14}, {10, -L, true},
                        {8, -L + 18},   {5.4, -L * .8}, {5.2, -L * .45}, {5.2, -6, true}};
    c.shape(blade, {.fill = Paint::across(
                        {{0, mix(steel, indigo, .55)}, {.45, mix(steel, washi, .3)}, {1, mix(steel, indigo, .2)}}),
                    .ink = 1.2,
                    .inner =
                        [&] {
                            c.brush(Strokes(Outline({{-2.6, -6}, {-2.6, -L * .45}, {-.8, -L * .8}, {6, -L - 2}})), 2.6,
                                    mix(night, indigo, .4), .55, .5);
                            Outline hamon{{1.2, -6}};
                            for (int k = 1; k < 24; ++k) {
                                const double t = k / 24.0, y = -6 - (L - 30) * t;
                                const double bend = t > .7 ? (t - .7) * 12 : 0;
                                hamon.knots.push_back({1.5 + bend + (k % 2 ? .9 : -.5), y});
                            }
                            c.line(Strokes(hamon), 1, washi, .9);
                            c.flat(Outline({{2.2, -8, true},
                                            {2.6, -L * .45},
                                            {4.2, -L * .8},
                                            {8, -L + 4, true},
                                            {4.4, -L * .45},
                                            {4.4, -8, true}}),
                                   washi, .55);
                        },
                    .line = mix(night, sumi, .5)});
    // The gold collar, the round iron guard with its gold rim, then the grip.
    c.shape(Outline({{-5, -12, true}, {5, -12, true}, {5.4, 0, true}, {-5.4, 0, true}}),
            {.fill = gold, .ink = 1, .rim = 1.2, .light = washi});
    c.shape(oval(0, 1, 24, 7.5, 12), {.fill = gold, .ink = 1.3, .shadow = 2, .rim = 1, .light = washi});
    c.shape(oval(0, 0, 20.5, 5.6, 12), {.fill = guardIron,
                                        .ink = .8,
                                        .shadow = 2,
                                        .rim = 1.2,
                                        .inner = [&] { c.flat(oval(0, -1, 9, 2.4, 10), mix(guardIron, gold, .3)); },
                                        .light = gold});
    grip(c, g);
}

void swordHand(Canvas& c, double forearmAngle, double size) {
    auto grow = c.place(0, 0, size);
    const Look flesh{
        .fill = skin, .ink = 1.3, .shadow = 3.2, .rim = 1.2, .line = skinLine, .light = washi, .dark = .28};
    // The forearm in its sleeve, with a lacquered bracer, running off to the lower right.
    {
        auto arm = c.place(10, 30, 1, -forearmAngle);
        c.shape(
            "-15,0! 15,0! 24,320! -24,320!",
            {.fill = washi, .ink = 1.6, .shadow = 8, .pattern = Paint::textile(Textile::waves, indigo, 2.2, washi)});
        c.shape("-14,-4! 14,-4! 18,60! -18,60!",
                {.fill = mix(crimson, vermilion, .35),
                 .ink = 1.4,
                 .shadow = 5,
                 .rim = 1.5,
                 .inner =
                     [&] {
                         for (double y : {10.0, 24.0, 38.0, 52.0})
                             c.brush(Strokes(Outline({{-24, y}, {0, y + 2}, {24, y}})), 1.4, mix(crimson, sumi, .5));
                         c.line("-8,-4 -10,60|8,-4 10,60", 1.2, gold, .8);
                     },
                 .light = gold});
        c.shape("-15,-8! 15,-8! 15,-2! -15,-2!", {.fill = gold, .ink = 1, .rim = .8, .light = washi});
    }
    // The back of the hand, then four fingers curled round the grip, smaller towards the little one, then the
    // thumb laid across them.
    c.shape("4,5 14,3 23,11 25,29 19,42 7,45 -1,36 -3,18", flesh);
    c.brush("10,10 18,26|7,14 12,34", 1, mix(skin, bark, .35), .5);
    constexpr double widths[] = {9.2, 8.8, 8.2, 7.2}, reach[] = {13, 12.6, 11.6, 10};
    double y = 5;
    for (int k = 0; k < 4; ++k) {
        const double w = widths[k], r = reach[k];
        c.shape(Outline({{3, y}, {-r * .6, y - .6}, {-r, y + w * .4}, {-r * .8, y + w * .95}, {3, y + w}}),
                {.fill = skin, .ink = 1.1, .shadow = 2.4, .rim = .9, .line = skinLine, .light = washi, .dark = .3});
        c.brush(Strokes(Outline({{-r * .5, y + w * .2}, {-r * .62, y + w * .5}, {-r * .5, y + w * .8}})), .9, skinLine,
                .7);
        c.dot(2.5, y + w * .5, 1.3, mix(skin, washi, .5), .8);
        y += w * .92;
    }
    c.shape("7,8 -2,1 -11,-3 -16,-1 -15,4 -7,8 4,16", flesh);
    c.shape("-15.5,-.5 -12.5,-2.5 -10.5,-.5 -13,2.5", {.fill = mix(skin, washi, .55), .ink = .5, .line = skinLine});
}

void sweep(Canvas& c, const Strokes& path, double width, double opacity) {
    c.brush(path, width * 1.5, ghost, opacity * .35, .6);
    c.brush(path, width, mix(ghost, washi, .4), opacity * .8, .6);
    c.brush(path, width * .35, washi, opacity, .6);
}

} // namespace isles::art
