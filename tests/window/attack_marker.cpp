#include "window/attack_marker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace isles {
namespace {

/// The radii of the two sizes of marker, in stage points: the plain one and the charge's or the counter's.
constexpr std::array<double, 2> markerRadii{25, 50};
/// The marker's picture is 96 wide; its two crimson rings lie this far from the middle.
constexpr double outerRingShare = 45.8 / 48;
constexpr double innerRingShare = 40.0 / 48;
constexpr int angles = 48;
/// An enemy in front hides part of the ring, so somewhat under half of it must show.
constexpr int anglesNeeded = angles * 2 / 5;
/// The marker's crimson, and how much nearer to it a ring's line is than the scenery beside it, in 8-bit steps.
constexpr std::array<int, 3> crimson{140, 34, 50};
constexpr int contrast = 40;
constexpr int gridStep = 3;

struct Direction {
    double x;
    double y;
};

const std::array<Direction, angles> directions = [] {
    std::array<Direction, angles> all{};
    for (int step = 0; step < angles; ++step) {
        const double angle = 2 * std::numbers::pi * step / angles;
        all.at(static_cast<std::size_t>(step)) = {std::cos(angle), std::sin(angle)};
    }
    return all;
}();

/// Along one angle, the steps from the centre to the pixels of each ring, of the scenery between them and of the
/// scenery outside.
struct Ray {
    std::vector<std::ptrdiff_t> outer;
    std::vector<std::ptrdiff_t> inner;
    std::ptrdiff_t between = 0;
    std::ptrdiff_t outside = 0;
};

/// A marker of one size, as the pixels to look at round any centre.
class MarkerShape {
public:
    MarkerShape(double radius, int width) {
        const double outerRing = radius * outerRingShare;
        const double innerRing = radius * innerRingShare;
        const double ringWidth = std::max(1.5, radius / 25);
        reach = static_cast<int>(std::ceil(outerRing + 2 * ringWidth)) + 1;
        const auto step = [width](Direction direction, double r) {
            return std::lround(r * direction.y) * static_cast<std::ptrdiff_t>(width) + std::lround(r * direction.x);
        };
        for (std::size_t at = 0; at < rays.size(); ++at) {
            const Direction direction = directions.at(at);
            Ray& ray = rays.at(at);
            for (double r = outerRing - ringWidth; r <= outerRing + ringWidth; r += 0.5)
                ray.outer.push_back(step(direction, r));
            for (double r = innerRing - ringWidth / 2; r <= innerRing + ringWidth / 2; r += 0.5)
                ray.inner.push_back(step(direction, r));
            ray.between = step(direction, (outerRing + innerRing) / 2 - ringWidth / 2);
            ray.outside = step(direction, outerRing + 2 * ringWidth);
        }
    }

    /// At how many angles both rings show round `centre`, nearer to crimson than the scenery beside them; it stops
    /// counting once `needed` is out of reach. `distance` is each pixel's distance from crimson.
    int anglesSeen(const std::vector<std::uint8_t>& distance, std::ptrdiff_t centre, int needed) const {
        int seen = 0;
        int missed = 0;
        for (const Ray& ray : rays) {
            const bool shows = ringShows(distance, centre, ray);
            seen += shows ? 1 : 0;
            missed += shows ? 0 : 1;
            if (angles - missed < needed)
                break;
        }
        return seen;
    }

    int reach = 0;

private:
    static bool ringShows(const std::vector<std::uint8_t>& distance, std::ptrdiff_t centre, const Ray& ray) {
        const auto at = [&](std::ptrdiff_t step) { return int{distance[static_cast<std::size_t>(centre + step)]}; };
        const int scenery = std::min(at(ray.between), at(ray.outside));
        const auto nearest = [&](const std::vector<std::ptrdiff_t>& line) {
            return at(std::ranges::min(line, {}, at));
        };
        return nearest(ray.outer) + contrast <= scenery && nearest(ray.inner) + contrast <= scenery;
    }

    std::array<Ray, angles> rays;
};

} // namespace

std::optional<PixelSpot> findAttackMarker(const Picture& picture, double pixelsPerPoint) {
    const auto pixels = static_cast<std::size_t>(picture.width) * picture.height;
    std::vector<std::uint8_t> distance(pixels);
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        int squares = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int step = picture.rgb[pixel * 3 + channel] - crimson.at(channel);
            squares += step * step;
        }
        distance[pixel] = static_cast<std::uint8_t>(std::min(255.0, std::sqrt(squares)));
    }

    std::optional<PixelSpot> best;
    int bestSeen = anglesNeeded - 1;
    for (const double markerRadius : markerRadii) {
        const MarkerShape shape(markerRadius * pixelsPerPoint, picture.width);
        // A marker half out of the window cannot be blocked where it is seen, so only whole rings count.
        for (int y = shape.reach; y < picture.height - shape.reach; y += gridStep)
            for (int x = shape.reach; x < picture.width - shape.reach; x += gridStep) {
                const std::ptrdiff_t centre = static_cast<std::ptrdiff_t>(y) * picture.width + x;
                const int seen = shape.anglesSeen(distance, centre, bestSeen + 1);
                if (seen <= bestSeen)
                    continue;
                bestSeen = seen;
                best = PixelSpot{x, y};
            }
    }
    return best;
}

} // namespace isles
