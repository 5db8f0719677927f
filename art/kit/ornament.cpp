/*
 * Builds decorations from canvas calls and paints. Most go through the canvas's shape methods and
 * so follow its warps, while the mist is drawn straight on the cairo context and follows only the
 * transform.
 */
#include "ornament.h"

#include <cmath>

namespace isles::art {

void glow(Canvas& c, double x, double y, double r, Colour colour, double opacity) {
    // dot() warps its own centre, but radialAt takes its point as given, so the gradient needs the
    // warped centre to stay under the dot.
    Vec at = c.warped({x, y});
    c.dot(
        x, y, r,
        Paint::radialAt(
            at, r, {{0, colour.withAlpha(opacity)}, {.4, colour.withAlpha(opacity * .35)}, {1, colour.withAlpha(0)}}));
}

void mist(Canvas& c, double x, double y, double width, double height, Colour colour, double opacity) {
    cairo_t* cr = c.cairo();
    // Two steps, each 2r high, fill the height: at height 40, r is 10 and the steps meet at y +
    // 20. Each line ends where the next arc begins, so the contour has no stray joints.
    const double r = height / 4;
    cairo_new_path(cr);
    cairo_move_to(cr, x + r, y);
    cairo_rel_line_to(cr, width * .6, 0);
    cairo_arc(cr, x + r + width * .6, y + r, r, -M_PI / 2, M_PI / 2);
    cairo_rel_line_to(cr, width * .35, 0);
    cairo_arc(cr, x + r + width * .95, y + 3 * r, r, -M_PI / 2, M_PI / 2);
    cairo_rel_line_to(cr, -width * .75, 0);
    cairo_arc(cr, x + r + width * .2, y + 3 * r, r, M_PI / 2, 3 * M_PI / 2);
    cairo_rel_line_to(cr, -width * .2, 0);
    cairo_arc(cr, x + r, y + r, r, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    Paint::down({{0, colour.withAlpha(opacity)}, {1, colour.withAlpha(opacity * .35)}})
        .apply(cr, {x, y, x + width + 2 * r, y + height});
    cairo_fill(cr);
}

void sky(Canvas& c, double x, double y, double width, double height, std::vector<Stop> stops) {
    c.flat(box(x, y, width, height), Paint::down(std::move(stops)));
}

void rope(Canvas& c, const Outline& along, double thickness, Colour colour, double ink) {
    // Sampled without warps, because shape() applies them later; trace() here would apply them
    // twice.
    auto p = sampleSpline(along, false);
    // A large start value lets the first oval fall at the beginning of the rope for ordinary
    // thicknesses.
    double since = 99;
    for (std::size_t i = 1; i < p.size(); ++i) {
        Vec a = p[i - 1], b = p[i];
        double length = std::hypot(b.x - a.x, b.y - a.y);
        for (int j = 0; j < 4; ++j) {
            since += length / 4;
            // Ovals sit at least 1.25 thicknesses apart, rounded up to the next quarter of a span.
            if (since < thickness * 1.25)
                continue;
            since = 0;
            double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI + 38;
            auto s = c.at(a.x + (b.x - a.x) * j / 4, a.y + (b.y - a.y) * j / 4, 1, degrees);
            c.shape(oval(0, 0, thickness * .72, thickness * 1.3),
                    {.fill = colour, .ink = ink, .shadow = thickness * .45});
        }
    }
}

void cloth(Canvas& c, double x, double y, double width, double height, Textile motif, Colour inkColour, Colour ground,
           double scale) {
    // The ground goes down first because the tile is not prefilled with it for every motif.
    c.flat(box(x, y, width, height), ground);
    c.flat(box(x, y, width, height), Paint::textile(motif, inkColour, scale, ground));
}

} // namespace isles::art
