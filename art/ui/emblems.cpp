/*
 * Builds the star, coin and gem that other pictures reuse. The star and gem are drawn round the
 * current origin and the coin at a given point, so the caller decides where they stand. Each
 * starts from a filled silhouette, and finer marks are painted over it.
 */
#include "emblems.h"

#include <cmath>

namespace isles::art {

using namespace ink;

// Ten knots, 36 degrees apart, start at the top and alternate between r and .45 r. With r = 10 the
// first is (0, -10) and the second, at -54 degrees, about (2.6, -3.6).
Outline starOutline(double r) {
    Outline o;
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5, q = k % 2 ? r * .45 : r;
        o.knots.push_back({q * std::cos(a), q * std::sin(a), true});
    }
    return o;
}

void star(Canvas& c, double r, Colour colour, double inkWidth) {
    c.shape(starOutline(r), {.fill = colour, .ink = inkWidth, .shadow = r * .12, .rim = r * .08, .light = washi});
}

// The oval gold piece, lying on its side, with its hammered ridges and stamp.
void koban(Canvas& c, double x, double y, double scale, double degrees) {
    auto at = c.place(x, y, scale, degrees);
    c.shape(oval(0, 0, 11, 7.5, 14), {.fill = Paint::down({{0, mix(gold, washi, .3)}, {1, mix(gold, ochre, .5)}}),
                                      .ink = 1,
                                      .shadow = 1.6,
                                      .rim = 1,
                                      .inner =
                                          [&] {
                                              c.brush("-7,-3.5 -7,3.5|-4.5,-5.5 -4.5,5.5|4.5,-5.5 4.5,5.5|7,-3.5 7,3.5",
                                                      1.3, mix(gold, bark, .55), .9, .5);
                                          },
                                      .light = washi});
    c.shape(oval(0, 0, 2.6, 3.2), {.fill = mix(gold, vermilion, .2), .ink = .5});
}

void gem(Canvas& c, double scale, Colour colour) {
    auto at = c.place(0, 0, scale);
    c.shape("-7,-4! -4,-8! 4,-8! 7,-4! 0,9!", {.fill = colour, .ink = 1, .shadow = 2.2, .rim = 1.2, .light = washi});
    // The facets reuse corners of the silhouette, so a change to one outline has to be carried
    // into the others. The two darker ones are laid on thinly to let the body colour through.
    c.flat("-7,-4! -4,-8! -1.5,-4!", mix(colour, washi, .65));
    c.flat("-1.5,-4! 1.5,-4! 0,9!", mix(colour, indigo, .35), .55);
    c.flat("1.5,-4! 7,-4! 0,9!", mix(colour, night, .3), .35);
    c.brush("-7,-4 7,-4", .6, mix(colour, night, .5));
}

} // namespace isles::art
