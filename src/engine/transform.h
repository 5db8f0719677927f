#pragma once

#include "engine/geometry.h"

#include <optional>

namespace isles {

/// An affine map, given by where it takes the two unit steps and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales about `pivot`, turns clockwise by `degrees`, and puts the pivot at `position`.
    static Transform placing(Point pivot, Point scale, double degrees, Point position);

    constexpr Point apply(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }

    /// The smallest upright box around the mapped one.
    Box apply(const Box& box) const;

    /// The point that maps to `p`; none if the map squashes everything flat.
    std::optional<Point> unapply(Point p) const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Transform linear{outer.xAxis, outer.yAxis, {}};
        return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.origin)};
    }
};

} // namespace isles
