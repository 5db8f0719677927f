/*
 * Builds the transforms that place objects and maps boxes and points through them, forwards and
 * back.
 */
#include "engine/transform.h"

#include <algorithm>
#include <numbers>

namespace isles {

Transform Transform::placing(Point pivot, Point scale, double degrees, Point position) {
    const double radians = degrees * std::numbers::pi / 180;
    const Point along = degrees == 0 ? Point{1, 0} : Point{std::cos(radians), std::sin(radians)};
    Transform map{along * scale.x, Point{-along.y, along.x} * scale.y, {}};
    // The origin is still zero here, so this finds where scale and turn alone take the pivot.
    // Pivot (10, 0) at scale 2, unturned, goes to (20, 0); position (100, 50) then needs origin
    // (80, 50).
    map.origin = position - map.apply(pivot);
    return map;
}

Box Transform::apply(const Box& box) const {
    const Point a = apply(Point{box.left, box.top});
    const Point b = apply(Point{box.right, box.top});
    const Point c = apply(Point{box.left, box.bottom});
    const Point d = apply(Point{box.right, box.bottom});
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
}

std::optional<Point> Transform::unapply(Point p) const {
    // Negative for a mirrored map, which can still be undone; zero when either scale is zero.
    const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0)
        return std::nullopt;
    const Point offset = p - origin;
    return Point{(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

} // namespace isles
