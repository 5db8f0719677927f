/*
 * Builds the tapered outline of a limb segment, and draws hands round the origin of a bone's frame
 * that is set by joint, angle and scale.
 */
#include "parts.h"

#include <algorithm>

namespace isles::art {

// The widest point lies at 35% of the length and comes from the larger end: top 6, bottom 4 and
// swell .12 give 6.72. The caps reach past both joints, by .75 of top and .7 of bottom, to overlap
// the neighbouring segments.
Outline segment(double length, double top, double bottom, double swell) {
    const double widest = std::max(top, bottom) * (1 + swell);
    return {
        {-top, 0},        {0, -top * .75},           {top, 0},          {widest, length * .35},
        {bottom, length}, {0, length + bottom * .7}, {-bottom, length}, {-widest, length * .35},
    };
}

Canvas::Scope onBone(Canvas& c, Vec joint, double degrees, double scale) {
    return c.at(joint.x, joint.y, scale, degrees);
}

void fist(Canvas& c, Colour skin, double size) {
    auto at = c.at(0, 0, size);
    c.shape("-4.8,-4.6 0,-6 4.8,-4.6 5.6,0 4.8,4.8 0,6 -4.8,4.8 -5.6,0",
            {.fill = skin, .ink = .75, .shadow = 1.4, .dark = .25});
    c.brush("-4.6,-1.6 0,-1.2 4.6,-1.8|-4.6,1.3 0,1.7 4.6,1.1|-4.2,4 0,4.4 4.2,3.8", .55);
    c.shape("1.5,-6 5.6,-5.2 6.4,-2 4,-.6 2,-3", {.fill = skin, .ink = .6});
}

void openHand(Canvas& c, Colour skin, double size) {
    auto at = c.at(0, 0, size);
    c.shape("-3.5,-2 3.5,-2 4.5,3 6.5,5 5.5,6.5 3.5,5.5 3,9 1.8,10.6 1,8 -.4,11 -1.8,8.6 -3.2,10 -3.8,6.5 -4.5,2",
            {.fill = skin, .ink = .7, .shadow = 1.2, .dark = .25});
}

} // namespace isles::art
