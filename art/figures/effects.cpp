/*
 * Draws the marks of combat and spirit as layered strokes and flat shapes, usually from a broad
 * coloured layer up to a pale or bright core. Shapes are written at a fixed small size and scaled
 * into place through a canvas frame. For glint and impact the size is a radius divided by 10,
 * while the flame, anger mark and fireball take a plain multiplier.
 */
#include "effects.h"

#include "kit/ornament.h"

#include <cmath>

namespace isles::art {

// The same path is brushed three times, each narrower and stronger. A width of 10 gives strokes of
// 12.5, 10 and 2.8, and the pale core must come last to stay visible.
void slashArc(Canvas& c, const Strokes& path, double width, Colour light) {
    c.brush(path, width * 1.25, light, .35, .7);
    c.brush(path, width, light, .75, .72);
    c.brush(path, width * .28, ink::washi, 1, .75);
}

void glint(Canvas& c, double x, double y, double r, Colour light) {
    // Drawn before the frame is set, so this radius is in the caller's units; the star's points
    // then reach exactly r.
    glow(c, x, y, r * 1.6, light, .8);
    auto at = c.at(x, y, r / 10);
    c.flat("0,-10! 1.6,-1.6 10,0! 1.6,1.6 0,10! -1.6,1.6 -10,0! -1.6,-1.6", light);
    c.flat("0,-5! .8,-.8 5,0! .8,.8 0,5! -.8,.8 -5,0! -.8,-.8", ink::washi);
}

void impact(Canvas& c, double x, double y, double r, double degrees) {
    // The burst is drawn about 11 units wide from its centre, so r = 20 doubles it to about 22,
    // with the loose ink strokes reaching roughly 42.
    auto at = c.at(x, y, r / 10, degrees);
    glow(c, 0, 0, 12, ink::gold, .55);
    c.shape("0,-11! 2.6,-3.8 9.5,-6.5! 4.6,-.6 11,3.5! 3.6,2.4 3.8,10! -.6,4.2 -6.5,9.5! -3.6,2 -11,1.4! -4.4,-2.2 "
            "-7.5,-8.5! -1.6,-4.2",
            {.fill = ink::washi, .ink = .8, .line = ink::sumi});
    c.flat("0,-6! 1.4,-2 5,-3! 2.4,0 5.5,2.5! 1.6,1.6 1.4,5.5! -.6,2.2 -3.5,4.5! -2,.8 -5.5,0! -2.2,-1.4", ink::gold);
    c.brush("-14,-3 -20,-4.5|13,-8 19,-12|12,8 18,11|-10,10 -14,15|2,-14 3,-21", 1.4, ink::sumi);
}

void streaks(Canvas& c, double x, double y, double length, double degrees, int count, double spread, Colour colour) {
    auto at = c.at(x, y, 1, degrees);
    for (int i = 0; i < count; ++i) {
        // Spreads the streaks evenly about the centre: three over 50 fall at -25, 0 and 25. A
        // single streak is centred by hand, since the formula would divide by zero.
        const double off = count == 1 ? 0 : (i / (count - 1.0) - .5) * spread;
        // Lengths vary between .6 and 1 of the given length. The sine depends only on the index,
        // so the same call gives the same streaks each time; a length of 40 starts with about 37,
        // 27 and 34.
        const double l = length * (.6 + .4 * std::abs(std::sin(i * 2.3 + 1)));
        c.brush(Outline{{off, 0}, {off, l}}, 1.6, colour, .8, .15);
    }
}

void spiritFlame(Canvas& c, double x, double y, double size, Colour colour) {
    auto at = c.at(x, y, size);
    glow(c, 0, -4, 14, colour, .5);
    // Body, outline and core are all mixed from the one colour, so a caller tints the whole wisp
    // with it. The tip is 22 units up, or 44 at size 2.
    c.shape("0,4 -5,1.5 -5.5,-4 -2,-10 -1,-16 3.5,-22! 2.2,-15 4.6,-10 5,-7 7.4,-10.5! 7,-3 5,1.5",
            {.fill = mix(colour, ink::asagi, .35), .ink = .55, .line = mix(colour, ink::night, .7)});
    c.flat("0,2.5 -3,0 -2.4,-4.5 .8,-10! 1.3,-5 3.4,-.5", mix(colour, ink::washi, .7));
}

void angerMark(Canvas& c, double x, double y, double size) {
    auto at = c.at(x, y, size);
    c.brush("-4,-1 -1.2,-1.2 -1,-4|1,-4 1.2,-1.2 4,-1|4,1 1.2,1.2 1,4|-1,4 -1.2,1.2 -4,1", 1.6, ink::vermilion);
}

void fireball(Canvas& c, double x, double y, double size) {
    auto at = c.at(x, y, size);
    glow(c, 0, 0, 19, ink::gold, .7);
    c.shape("0,-17 6,-10 12,-14 11,-4 16,2 10,8 8,15 0,12 -8,15 -10,8 -16,2 -11,-4 -12,-14 -6,-10",
            {.fill = ink::vermilion, .ink = 1, .line = ink::crimson});
    c.shape("0,-10 5,-5 9,-1 6,6 0,8 -6,6 -9,-1 -5,-5", {.fill = ink::gold, .ink = 0});
    c.shape(circle(0, 1, 5.6), {.fill = ink::vermilion, .ink = .9, .inner = [&] {
                                    c.flat(oval(0, -.4, 3.8, 3), ink::washi);
                                    c.dot(-1.4, -.6, .9, ink::sumi);
                                    c.dot(1.4, -.6, .9, ink::sumi);
                                }});
}

} // namespace isles::art
