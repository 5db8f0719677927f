/*
 * Does the plain arithmetic of points, sizes and boxes in doubles, and fixes the stage at 480 by
 * 320 points.
 */
#pragma once

#include <cmath>

namespace isles {

/// A place in points; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // Around (100, 50), a size of 40 by 20 gives left 80, top 40, right 120 and bottom 60.
    static constexpr Box around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    // Nothing here puts the edges in order: a box with left beyond right has a negative width and
    // contains no point.
    constexpr Size size() const { return {right - left, bottom - top}; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// A point on an edge is inside.
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

inline constexpr Size stageSize{480, 320};
// Written out rather than derived, so it has to change together with `stageSize`.
inline constexpr Point stageCentre{240, 160};

} // namespace isles
