/*
 * Draws the hands and the mouse used to explain the controls. Each figure is built round the
 * current origin, and the caller places, scales or mirrors it beforehand. Parts overlap instead of
 * being cut to fit, so the order of painting decides what lies in front.
 */
#include "hands.h"

#include "kit/ornament.h"

namespace isles::art {

using namespace ink;

namespace {

// Shared by the palm and the thumb. The other fingers repeat its fill, line and dark values with
// thinner ink, so a change of skin tone has to be made there too.
const Look skinLook{.fill = skin, .ink = 1.2, .shadow = 2.6, .line = mix(bark, sumi, .4), .dark = .26};

void sleeve(Canvas& c) {
    c.shape("-15,20! 15,20! 17,40! -17,40!",
            {.fill = washi, .ink = 1.4, .shadow = 4, .pattern = Paint::textile(Textile::waves, indigo, 1, washi)});
    // The cuff is painted second and spans 18 to 23, which hides the sleeve's upper edge at 20.
    c.shape("-15.5,18! 15.5,18! 15.5,23! -15.5,23!",
            {.fill = vermilion, .ink = 1, .shadow = 1.5, .rim = .8, .light = gold});
}

} // namespace

// The fingertip lies at about (0, -31) and the sleeve ends at 40. To point at a spot, place the
// origin 31 times the scale below it.
void pointingHand(Canvas& c) {
    sleeve(c);
    // The palm, then the curled fingers over it, then the raised finger and the thumb in front.
    c.shape("-11,2 -4,-2 6,-3 12,2 13,12 10,19 0,21 -10,19 -13,10", skinLook);
    // The fingers are 6 apart but about 6.6 deep, so each slightly overlaps the one above and no
    // palm shows between them.
    for (double y : {1.0, 7.0, 13.0}) {
        auto at = c.at(8, y);
        c.shape("-6,-3 2,-3.4 6,0 5,3 -6,3.2",
                {.fill = skin, .ink = 1, .shadow = 2, .line = mix(bark, sumi, .4), .dark = .26});
        c.brush("-1,-2.5 3.5,-1", .7, bark, .7);
    }
    c.shape(
        "-6,2! -6.5,-26 -4,-30.5 0,-31 2,-27 2.5,2!",
        {.fill = skin, .ink = 1.2, .shadow = 2.2, .rim = 1, .line = mix(bark, sumi, .4), .light = washi, .dark = .26});
    c.shape("-4.3,-29 -2,-30.3 .5,-29.2 .3,-25.5 -4,-25.5", {.fill = mix(skin, washi, .6), .ink = .4, .line = bark});
    c.brush("-5,-12 -1,-12.5|-5,-2 -.5,-2.5", .8, bark, .8);
    c.shape("-12,4 -16,-3 -15,-8 -11,-7 -7,1 -4,8", skinLook);
}

void twoFingers(Canvas& c) {
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        // The lean of 28 degrees spreads the tips outwards, while the lower end, 30 units down,
        // comes back to about x = 0, where the two mirrored fingers meet.
        auto tilt = c.at(14, 10, 1, 28);
        c.shape("-4,30! -4.5,-10 -2.5,-14 1.5,-14.5 4,-10 4.5,30!", {.fill = skin,
                                                                     .ink = 1.2,
                                                                     .shadow = 2,
                                                                     .rim = .8,
                                                                     .line = mix(bark, sumi, .4),
                                                                     .light = washi,
                                                                     .dark = .26});
        c.brush("-3,0 2,-.4", .7, bark, .8);
    }
}

void mouse(Canvas& c, bool leftButton) {
    c.shape(mirrored(Outline("0,-14 7,-12 10,-4 10,6 7,13 0,15")),
            {.fill = washi, .ink = 1.2, .shadow = 2.4, .dark = .3});
    // The button is outlined on the right half only; -1 mirrors it to the left.
    const double s = leftButton ? -1 : 1;
    {
        auto side = c.flip(s);
        c.shape("0,-13.6! 6.5,-11.7 9.4,-5 9.5,-3! 0,-3!", {.fill = vermilion, .ink = .9, .rim = .7, .light = gold});
    }
    // The dividing lines follow the red button, whose fill would otherwise cover half their width.
    c.line("0,-14 0,-3|-10,-3 10,-3", .9, sumi);
    c.line("0,-14 -1,-19 2,-24 0,-28", 1, sumi);
}

} // namespace isles::art
