#pragma once

#include "colour.h"
#include "outline.h"
#include "paint.h"

#include <cairo.h>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace isles::art {

using Warp = std::function<Vec(Vec)>;

// How a shape is printed: flat colour, its textile, detail clipped inside it, the cel shadow of a
// shifted copy, a rim of light from the other side, and an ink contour that swells on the shadow side.
struct Look {
    Paint fill = ink::washi;
    double ink = 1.1;  // contour width; 0 for none
    double shadow = 0; // how far the shadow copy is shifted
    double rim = 0;    // how far the rim-light copy is shifted
    std::optional<Paint> pattern;
    std::function<void()> inner; // detail drawn clipped to the shape, under the shadow
    Colour line = ink::sumi;
    Colour light = ink::peach;
    double dark = .38; // opacity of the shadow
    Colour shade = ink::shade;
};

enum class Align { left, centre, right };

struct Lettering {
    double size = 12;
    Colour colour = ink::sumi;
    Align align = Align::centre;
    bool bold = false;
    double outline = 0; // width of a sumi edge around each letter
    Colour outlineColour = ink::sumi;
};

// A drawing surface in points. Light comes from the upper left, so shadows fall to the lower right.
//
// Outlines pass through the stack of warps (point by point, as at() and flip() do) and then through
// the affine transform (place(), which scales ink and patterns too).
class Canvas {
public:
    Canvas(cairo_t* cr, double width, double height);

    double width() const { return w; }
    double height() const { return h; }
    cairo_t* cairo() const { return cr; }

    class [[nodiscard]] Scope {
    public:
        explicit Scope(std::function<void()> onEnd) : undo(std::move(onEnd)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { undo(); }

    private:
        std::function<void()> undo;
    };

    Scope warp(Warp w);
    // Moves, scales and turns the points of outlines drawn inside (ink widths stay as given).
    Scope at(double x, double y, double scale = 1, double degrees = 0);
    // Mirrors points in x by the factor (-1 mirrors, 1 leaves them).
    Scope flip(double sx);
    // Bends points around x = 0 towards the side of k, most at the centre: a three-quarter turn.
    Scope turn(double k, double radius);
    // Moves, scales and turns everything drawn inside, ink and patterns included.
    Scope place(double x, double y, double scale = 1, double degrees = 0);
    Scope placeScaled(double x, double y, double sx, double sy);
    // Everything drawn inside is composed first, then laid down at the given opacity.
    Scope layer(double opacity);
    Scope clip(const Outline& outline);
    Scope clipBox(double x, double y, double width, double height);

    void flat(const Outline& outline, const Paint& paint, double opacity = 1);
    void shape(const Outline& outline, const Look& look);
    // Tapered strokes that swell to the width at the peak fraction of their length.
    void brush(const Strokes& strokes, double width, const Paint& paint = ink::sumi, double opacity = 1,
               double peak = .4);
    // Strokes of even width with round ends.
    void line(const Strokes& strokes, double width, const Paint& paint = ink::sumi, double opacity = 1);
    void dot(double x, double y, double r, const Paint& paint, double opacity = 1);
    void ring(double x, double y, double r, double width, const Paint& paint, double opacity = 1);
    void fillAll(const Paint& paint, double opacity = 1);
    void text(std::string_view text, double x, double baseline, const Lettering& lettering);

    std::vector<Vec> trace(const Outline& outline, bool closed) const;
    Vec warped(Vec p) const;

private:
    void path(const std::vector<Vec>& points, bool closed);
    void fillPath(const Paint& paint, double opacity, Bounds bounds);

    cairo_t* cr;
    double w, h;
    std::vector<Warp> warps;
};

Bounds boundsOf(const std::vector<Vec>& points);

} // namespace isles::art
