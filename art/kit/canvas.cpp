/*
 * Turns outlines into cairo drawing. An outline is sampled into points, the points run through the
 * warp stack, and the result goes to cairo as polygons, where the context's own transform still
 * applies. Paints get the bounds of the warped points, so gradients fit the shape where it lands.
 * Methods that change state return a Scope whose destructor undoes the change, so the caller must
 * hold it, and nested scopes must end in reverse order. Drawing code that switches to the even-odd
 * fill rule puts the winding rule back, because the other fills rely on it.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace isles::art {
namespace {

double distance(Vec a, Vec b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

std::vector<Vec> shifted(const std::vector<Vec>& points, double dx, double dy) {
    std::vector<Vec> out = points;
    for (Vec& p : out) {
        p.x += dx;
        p.y += dy;
    }
    return out;
}

} // namespace

// Starts from the first point rather than from zero, so the origin is not drawn into the box:
// (5,5) and (8,9) give 5,5 to 8,9. No points give a default Bounds.
Bounds boundsOf(const std::vector<Vec>& points) {
    if (points.empty())
        return {};
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// The context is borrowed and must outlive the canvas. Round joins and caps are set once here, and
// line() and the text outline depend on them.
Canvas::Canvas(cairo_t* context, double width, double height) : cr(context), w(width), h(height) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// The Scope pops whatever warp is on top, not this one by identity, so ending scopes out of order
// would remove the wrong warp. It also captures the canvas, which must still exist when it ends.
Canvas::Scope Canvas::warp(Warp f) {
    warps.push_back(std::move(f));
    return Scope([this] { warps.pop_back(); });
}

// Scales and rotates about the local origin, then moves. With at(10, 0, 2, 90) the point (1,0)
// gives c = 0 and s = 2, and lands on (10,2).
Canvas::Scope Canvas::at(double x, double y, double scale, double degrees) {
    double c = std::cos(degrees * M_PI / 180) * scale, s = std::sin(degrees * M_PI / 180) * scale;
    return warp([=](Vec p) { return Vec{x + p.x * c - p.y * s, y + p.x * s + p.y * c}; });
}

Canvas::Scope Canvas::flip(double sx) {
    return warp([sx](Vec p) { return Vec{p.x * sx, p.y}; });
}

// The shift is k at x = 0 and falls off as a parabola to nothing at the radius and beyond. With k
// = 4 and radius 20, x = 10 moves by 4 * .75 to 13. The radius must not be 0.
Canvas::Scope Canvas::turn(double k, double radius) {
    return warp([=](Vec p) { return Vec{p.x + k * std::max(0.0, 1 - (p.x / radius) * (p.x / radius)), p.y}; });
}

// Cairo applies the latest call to the points first, so they are scaled, then rotated, then moved.
// This order keeps x and y unscaled.
Canvas::Scope Canvas::place(double x, double y, double scale, double degrees) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_scale(cr, scale, scale);
    return Scope([this] { cairo_restore(cr); });
}

Canvas::Scope Canvas::placeScaled(double x, double y, double sx, double sy) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    return Scope([this] { cairo_restore(cr); });
}

// Shapes that overlap inside the layer do not show through each other, since the opacity is
// applied once to the finished group.
Canvas::Scope Canvas::layer(double opacity) {
    cairo_push_group(cr);
    return Scope([this, opacity] {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, opacity);
    });
}

Canvas::Scope Canvas::clip(const Outline& outline) {
    cairo_save(cr);
    path(trace(outline, true), true);
    cairo_clip(cr);
    return Scope([this] { cairo_restore(cr); });
}

// The rectangle follows the cairo transform but not the warps, unlike the outline given to clip().
Canvas::Scope Canvas::clipBox(double x, double y, double width, double height) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    return Scope([this] { cairo_restore(cr); });
}

// The newest warp runs first, so inner scopes act in the coordinates of outer ones. Inside at(10,
// 0), a flip(-1) sends (3,0) to (-3,0) and then to (7,0).
Vec Canvas::warped(Vec p) const {
    for (auto it = warps.rbegin(); it != warps.rend(); ++it)
        p = (*it)(p);
    return p;
}

std::vector<Vec> Canvas::trace(const Outline& outline, bool closed) const {
    std::vector<Vec> points = sampleSpline(outline, closed);
    for (Vec& p : points)
        p = warped(p);
    return points;
}

// Adds to the current path without starting a new one, so callers can combine several contours in
// one fill.
void Canvas::path(const std::vector<Vec>& points, bool closed) {
    if (points.empty())
        return;
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].x, points[i].y);
    if (closed)
        cairo_close_path(cr);
}

// Either branch uses up the current path, so a second fill must trace it again. Cairo's fill takes
// no opacity, so a translucent paint goes through a clip instead; fill and clip both obey the
// current fill rule.
void Canvas::fillPath(const Paint& paint, double opacity, Bounds bounds) {
    if (opacity >= 1) {
        paint.apply(cr, bounds);
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_clip(cr);
    paint.apply(cr, bounds);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

void Canvas::flat(const Outline& outline, const Paint& paint, double opacity) {
    auto points = trace(outline, true);
    cairo_new_path(cr);
    path(points, true);
    fillPath(paint, opacity, boundsOf(points));
}

void Canvas::shape(const Outline& outline, const Look& look) {
    auto p = trace(outline, true);
    if (p.size() < 3)
        return;
    // The contour below needs normals that point outwards, which normalsOf gives for a positive
    // area. A mirroring warp turns the winding round, so it is corrected after warping.
    if (signedArea(p) < 0)
        std::reverse(p.begin(), p.end());
    const Bounds b = boundsOf(p);
    cairo_new_path(cr);
    path(p, true);
    fillPath(look.fill, 1, b);
    if (look.pattern) {
        path(p, true);
        fillPath(*look.pattern, 1, b);
    }
    if (look.inner || look.shadow != 0 || look.rim != 0) {
        cairo_save(cr);
        path(p, true);
        cairo_clip(cr);
        if (look.inner)
            look.inner();
        // Fills the part of the shape that a shifted copy leaves uncovered. Even-odd cuts the copy
        // out of a larger rectangle, and the clip removes the rest. The margin grows with the
        // shift so that the rectangle still encloses the copy. A copy moved up and left leaves a
        // strip at the lower right.
        auto outside = [&](double dx, double dy, Colour c, double opacity) {
            const double margin = 4 + std::abs(dx) + std::abs(dy);
            cairo_new_path(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(cr, b.x0 - margin, b.y0 - margin, b.x1 - b.x0 + 2 * margin, b.y1 - b.y0 + 2 * margin);
            path(shifted(p, dx, dy), true);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * opacity);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        };
        if (look.shadow != 0)
            outside(-look.shadow, -look.shadow * .5, look.shade, look.dark);
        if (look.rim != 0)
            outside(look.rim, look.rim * .6, look.light, .7);
        cairo_restore(cr);
    }
    if (look.ink <= 0)
        return;
    // The contour is thicker where its normal faces away from the light, with a slow wobble of the brush.
    auto normals = normalsOf(p, true);
    std::vector<Vec> outer, inside;
    // Starting from the x position gives equal shapes a different wobble in different places.
    double travelled = p[0].x;
    for (std::size_t j = 0; j < p.size(); ++j) {
        travelled += distance(p[(j + p.size() - 1) % p.size()], p[j]);
        Vec n = normals[j];
        // The factor stays between .23 and 1.57, so the contour never closes up: ink of 1.1 gives
        // about .25 to 1.73. Of that width, 70% lies outside the edge and 30% inside.
        double k = look.ink * (.9 + .45 * (n.x * .6 + n.y * .8) + .22 * std::sin(travelled * .21));
        outer.push_back({p[j].x + n.x * k * .7, p[j].y + n.y * k * .7});
        inside.push_back({p[j].x - n.x * k * .3, p[j].y - n.y * k * .3});
    }
    // Even-odd leaves only the band between the two contours filled.
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    path(outer, true);
    path(inside, true);
    cairo_set_source_rgba(cr, look.line.r, look.line.g, look.line.b, look.line.a);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Canvas::brush(const Strokes& strokes, double width, const Paint& paint, double opacity, double peak) {
    cairo_new_path(cr);
    std::vector<Vec> all;
    for (const Outline& one : strokes.lines) {
        auto p = trace(one, false);
        if (p.size() < 2)
            continue;
        auto normals = normalsOf(p, false);
        std::vector<double> along{0};
        for (std::size_t i = 1; i < p.size(); ++i)
            along.push_back(along.back() + distance(p[i - 1], p[i]));
        // Samples that all coincide have no length; 1 avoids dividing by zero.
        const double total = along.back() > 0 ? along.back() : 1;
        std::vector<Vec> edge;
        edge.reserve(p.size() * 2);
        std::vector<double> half;
        for (double l : along) {
            double t = l / total;
            // Rises from 0 to 1 at the peak and falls back to 0. The ends keep 6% of the width; at
            // width 10 and peak .4, t = .2 gives .5 and a half width of about 3.9.
            t = t < peak ? t / peak : (1 - t) / (1 - peak);
            half.push_back(width / 2 * (.06 + .94 * std::pow(std::max(0.0, std::sin(t * M_PI / 2)), .8)));
        }
        for (std::size_t i = 0; i < p.size(); ++i)
            edge.push_back({p[i].x + normals[i].x * half[i], p[i].y + normals[i].y * half[i]});
        // Returning along the other side closes the ribbon. The strokes share one fill, so
        // crossings are not darkened twice at low opacity.
        for (std::size_t i = p.size(); i-- > 0;)
            edge.push_back({p[i].x - normals[i].x * half[i], p[i].y - normals[i].y * half[i]});
        path(edge, true);
        all.insert(all.end(), edge.begin(), edge.end());
    }
    fillPath(paint, opacity, boundsOf(all));
}

void Canvas::line(const Strokes& strokes, double width, const Paint& paint, double opacity) {
    cairo_new_path(cr);
    std::vector<Vec> all;
    for (const Outline& one : strokes.lines) {
        auto p = trace(one, false);
        path(p, false);
        all.insert(all.end(), p.begin(), p.end());
    }
    cairo_set_line_width(cr, width);
    const Bounds b = boundsOf(all);
    if (opacity >= 1) {
        paint.apply(cr, b);
        cairo_stroke(cr);
        return;
    }
    // A stroke takes no opacity either, so it is drawn into a group that is then painted with
    // alpha.
    cairo_push_group(cr);
    paint.apply(cr, b);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity);
}

// Only the centre is warped: at() moves a dot but does not resize it, while place() does both.
void Canvas::dot(double x, double y, double r, const Paint& paint, double opacity) {
    Vec c = warped({x, y});
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    fillPath(paint, opacity, {c.x - r, c.y - r, c.x + r, c.y + r});
}

void Canvas::ring(double x, double y, double r, double width, const Paint& paint, double opacity) {
    Vec c = warped({x, y});
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, c.x, c.y, r + width / 2, 0, 2 * M_PI);
    // Without a new sub-path cairo would join the two circles with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, std::max(0.0, r - width / 2), 0, 2 * M_PI);
    fillPath(paint, opacity, {c.x - r, c.y - r, c.x + r, c.y + r});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Canvas::fillAll(const Paint& paint, double opacity) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    fillPath(paint, opacity, {0, 0, w, h});
}

void Canvas::text(std::string_view words, double x, double baseline, const Lettering& l) {
    // Cairo needs a terminated string, which a string_view does not promise.
    const std::string s(words);
    cairo_select_font_face(cr, "Averia Serif GWF", CAIRO_FONT_SLANT_NORMAL,
                           l.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, l.size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Alignment goes by the visible ink, not the pen position. For centring at 100 with bearing 2
    // and width 40, the pen starts at 78 and the ink spans 80 to 120.
    double left = x - e.x_bearing;
    if (l.align == Align::centre)
        left = x - e.x_bearing - e.width / 2;
    else if (l.align == Align::right)
        left = x - e.x_bearing - e.width;
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, s.c_str());
    if (l.outline > 0) {
        // The stroke straddles the letter edge and the fill then covers its inner half, so
        // doubling the width leaves the requested amount visible.
        cairo_set_line_width(cr, l.outline * 2);
        cairo_set_source_rgba(cr, l.outlineColour.r, l.outlineColour.g, l.outlineColour.b, l.outlineColour.a);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, l.colour.r, l.colour.g, l.colour.b, l.colour.a);
    cairo_fill(cr);
}

} // namespace isles::art
