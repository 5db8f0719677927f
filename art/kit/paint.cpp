/*
 * Describes a fill as data and turns it into a cairo source on demand. The factories store only
 * what their kind needs; apply() then reads the kind and sets the source just before the caller
 * fills, strokes or paints. Some gradients stretch over the given bounds, others use fixed
 * user-space points, and textiles become a repeating image.
 */
#include "paint.h"

#include "textile.h"

#include <algorithm>
#include <cmath>

namespace isles::art {
namespace {

void addStops(cairo_pattern_t* pattern, const std::vector<Stop>& stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.at, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
}

// Maps the unit square onto the bounds, so patterns drawn in 0..1 stretch over the filled shape.
void stretchOver(cairo_pattern_t* pattern, Bounds b) {
    cairo_matrix_t m;
    // A cairo pattern matrix runs from user space to pattern space, hence the division: for x from
    // 100 to 300, 200 maps to .5. The minimum keeps a shape with no width or height from dividing
    // by zero.
    double w = std::max(b.x1 - b.x0, 1e-6), h = std::max(b.y1 - b.y0, 1e-6);
    cairo_matrix_init_scale(&m, 1 / w, 1 / h);
    cairo_matrix_translate(&m, -b.x0, -b.y0);
    cairo_pattern_set_matrix(pattern, &m);
}

// Takes over the caller's reference. The context holds its own, so the pattern is released here
// and must not be used afterwards.
void use(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

// Pixels per user unit where the fill lands, so a motif is drawn crisp at 1x and at 2x.
double deviceScale(cairo_t* cr) {
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}

// Returns a new pattern that the caller must release, as use() does. The scale must be above 0.
cairo_pattern_t* textileTile(cairo_t* cr, Textile motif, Colour ink, Colour ground, double scale) {
    TileSize size = tileSize(motif);
    double density = deviceScale(cr) * scale;
    // Whole pixels are needed, so the tile is rounded and drawn to fill the rounded size: 10 units
    // at density 1.25 become 13 pixels.
    int w = std::max(1, static_cast<int>(std::lround(size.width * density)));
    int h = std::max(1, static_cast<int>(std::lround(size.height * density)));
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* t = cairo_create(tile);
    cairo_scale(t, w / size.width, h / size.height);
    if (ground.a > 0 && motif != Textile::waves) {
        cairo_set_source_rgba(t, ground.r, ground.g, ground.b, ground.a);
        cairo_paint(t);
    }
    drawTile(t, motif, ink, ground);
    cairo_destroy(t);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    // The pattern keeps its own reference to the surface.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    // Uses the rounded size, so the repeat stays exactly size times scale in user units and
    // rounding does not build up across many tiles. Repeats start from the user-space origin, not
    // from the shape.
    cairo_matrix_init_scale(&m, w / (size.width * scale), h / (size.height * scale));
    cairo_pattern_set_matrix(pattern, &m);
    return pattern;
}

} // namespace

Paint Paint::down(std::vector<Stop> stops) {
    Paint p(Kind::down);
    p.stops = std::move(stops);
    return p;
}

Paint Paint::across(std::vector<Stop> stops) {
    Paint p(Kind::across);
    p.stops = std::move(stops);
    return p;
}

Paint Paint::radial(std::vector<Stop> stops) {
    Paint p(Kind::radial);
    p.stops = std::move(stops);
    return p;
}

// The points are user-space positions and are not warped here; a caller working under warps passes
// warped ones, as for radialAt.
Paint Paint::linear(Vec from, Vec to, std::vector<Stop> stops) {
    Paint p(Kind::linear);
    p.from = from;
    p.to = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::radialAt(Vec centre, double radius, std::vector<Stop> stops) {
    Paint p(Kind::radialAt);
    p.from = centre;
    p.radius = radius;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::textile(Textile motif, Colour ink, double scale, Colour ground) {
    Paint p(Kind::textile);
    p.motif = motif;
    // The ink shares the field that a solid paint uses for its colour.
    p.solidColour = ink;
    p.scale = scale;
    p.ground = ground;
    return p;
}

void Paint::apply(cairo_t* cr, Bounds bounds) const {
    cairo_pattern_t* pattern = nullptr;
    // Solid and textile return early because they have no stops; the gradients break out to
    // receive theirs below.
    switch (kind) {
    case Kind::solid:
        cairo_set_source_rgba(cr, solidColour.r, solidColour.g, solidColour.b, solidColour.a);
        return;
    case Kind::down:
        pattern = cairo_pattern_create_linear(0, 0, 0, 1);
        stretchOver(pattern, bounds);
        break;
    case Kind::across:
        pattern = cairo_pattern_create_linear(0, 0, 1, 0);
        stretchOver(pattern, bounds);
        break;
    case Kind::radial:
        // The circle touches the middle of each side and becomes an ellipse when stretched.
        // Corners beyond it take the last stop's colour, cairo's default for gradients.
        pattern = cairo_pattern_create_radial(.5, .5, 0, .5, .5, .5);
        stretchOver(pattern, bounds);
        break;
    case Kind::linear:
        pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
        break;
    case Kind::radialAt:
        pattern = cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, radius);
        break;
    case Kind::textile:
        use(cr, textileTile(cr, motif, solidColour, ground, scale));
        return;
    }
    addStops(pattern, stops);
    use(cr, pattern);
}

} // namespace isles::art
