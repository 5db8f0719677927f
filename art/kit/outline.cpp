/*
 * Parses written outlines into knots, builds common shapes and turns knots into evenly usable
 * point lists. Sampling comes first; normals and area are then measured on the sampled points, and
 * the sign of the area tells which way the normals face. Malformed text throws
 * std::invalid_argument.
 */
#include "outline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace isles::art {
namespace {

// The whole text must be a number: "1.5x", "+3" and an empty string all throw.
double number(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("not a number in an outline: " + std::string(text));
    return value;
}

// The '!' is removed first, since number() would reject it: "3,-4!" becomes a corner at (3,-4). A
// second comma also ends in number() and throws.
Knot knot(std::string_view token) {
    bool corner = token.ends_with('!');
    if (corner)
        token.remove_suffix(1);
    auto comma = token.find(',');
    if (comma == std::string_view::npos)
        throw std::invalid_argument("a knot needs x,y: " + std::string(token));
    return {number(token.substr(0, comma)), number(token.substr(comma + 1)), corner};
}

double distance(Vec a, Vec b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

Outline::Outline(std::string_view written) {
    std::size_t at = 0;
    while (at < written.size()) {
        auto start = written.find_first_not_of(" \n\t", at);
        if (start == std::string_view::npos)
            break;
        // The last knot has no separator after it, so npos is cut back to the end of the text.
        auto end = std::min(written.find_first_of(" \n\t", start), written.size());
        knots.push_back(knot(written.substr(start, end - start)));
        at = end;
    }
}

Strokes::Strokes(std::string_view written) {
    std::size_t at = 0;
    // Using <= keeps an empty piece after a final '|' and gives one empty outline for empty text.
    // Past the last piece, at is size + 1 and the loop ends.
    while (at <= written.size()) {
        auto bar = std::min(written.find('|', at), written.size());
        lines.emplace_back(written.substr(at, bar - at));
        at = bar + 1;
    }
}

// Walks back in reverse so the result runs round as one loop. Knots exactly on x = 0 are not
// repeated: (0,0), (5,5), (0,10) gains only (-5,5).
Outline mirrored(const Outline& half) {
    Outline whole = half;
    for (auto it = half.knots.rbegin(); it != half.knots.rend(); ++it)
        if (it->x != 0)
            whole.knots.push_back({-it->x, it->y, it->corner});
    return whole;
}

Outline oval(double x, double y, double rx, double ry, int knots) {
    Outline o;
    for (int i = 0; i < knots; ++i) {
        double a = i * 2 * M_PI / knots;
        o.knots.push_back({x + rx * std::cos(a), y + ry * std::sin(a), false});
    }
    return o;
}

Outline box(double x, double y, double width, double height) {
    return {{x, y, true}, {x + width, y, true}, {x + width, y + height, true}, {x, y + height, true}};
}

Outline polygon(std::initializer_list<Vec> corners) {
    Outline o;
    for (Vec c : corners)
        o.knots.push_back({c.x, c.y, true});
    return o;
}

// Each span is a cubic Bezier between two knots and emits its start but not its end, which the
// next span supplies. A closed curve therefore has no repeated point, and an open one adds its
// last knot at the end.
std::vector<Vec> sampleSpline(const Outline& outline, bool closed) {
    const auto& p = outline.knots;
    const int n = static_cast<int>(p.size());
    std::vector<Vec> out;
    if (n == 0)
        return out;
    auto at = [&](int j) -> const Knot& {
        // Closed outlines wrap to the other end; open ones repeat the end knot, so the end tangent
        // points straight at its neighbour.
        return p[static_cast<std::size_t>(closed ? (j + n) % n : std::clamp(j, 0, n - 1))];
    };
    const int spans = closed ? n : n - 1;
    for (int i = 0; i < spans; ++i) {
        const Knot &a = at(i - 1), &b = at(i), &c = at(i + 1), &d = at(i + 2);
        double length = distance({b.x, b.y}, {c.x, c.y});
        // The direction comes from the knots on either side, the length from this span alone, so a
        // distant neighbour does not make the curve bulge. Coinciding neighbours give a zero
        // tangent.
        auto tangent = [length](const Knot& u, const Knot& v) {
            double m = distance({u.x, u.y}, {v.x, v.y});
            if (m == 0)
                m = 1;
            return Vec{(v.x - u.x) / m * length * .36, (v.y - u.y) / m * length * .36};
        };
        Vec t = b.corner ? Vec{} : tangent(a, c);
        Vec u = c.corner ? Vec{} : tangent(b, d);
        // About one sample per 1.5 units, counted before any warp: length 12 gives 8, length 2 is
        // raised to 4 and length 60 is held at 14.
        int steps = std::clamp(static_cast<int>(length / 1.5), 4, 14);
        for (int j = 0; j < steps; ++j) {
            double q = static_cast<double>(j) / steps, r = 1 - q;
            auto blend = [&](double b0, double t0, double c0, double u0) {
                return r * r * r * b0 + 3 * r * r * q * (b0 + t0) + 3 * r * q * q * (c0 - u0) + q * q * q * c0;
            };
            out.push_back({blend(b.x, t.x, c.x, u.x), blend(b.y, t.y, c.y, u.y)});
        }
    }
    if (!closed)
        out.push_back({p.back().x, p.back().y});
    return out;
}

// Returns one normal per point, so callers can index both lists together. Travel along +x gives
// (0,-1), which faces outwards when signedArea is positive. Where the neighbours coincide the
// normal is zero.
std::vector<Vec> normalsOf(const std::vector<Vec>& points, bool closed) {
    const std::size_t n = points.size();
    std::vector<Vec> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec a = closed ? points[(i + n - 1) % n] : points[i == 0 ? 0 : i - 1];
        Vec b = closed ? points[(i + 1) % n] : points[std::min(i + 1, n - 1)];
        double m = distance(a, b);
        if (m == 0)
            m = 1;
        out.push_back({(b.y - a.y) / m, (a.x - b.x) / m});
    }
    return out;
}

// Shoelace sum; the knots of box(0, 0, 1, 1) in order give +1, and in reverse -1.
double signedArea(const std::vector<Vec>& points) {
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec &a = points[i], &b = points[(i + 1) % points.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum / 2;
}

} // namespace isles::art
