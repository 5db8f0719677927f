/*
 * Evaluates piecewise linear curves and applies envelopes to sounds. Points must be given in order
 * of time, as nothing here sorts them.
 */
#include "kit/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace isles::sound {

Curve::Curve(double constant) : points_{{Seconds{0}, constant}} {}

Curve::Curve(std::initializer_list<Point> points) : points_(points) {
    // Lookups read the first and last points unchecked, so there must be at least one.
    if (points_.empty())
        points_.push_back({Seconds{0}, 0});
}

Curve::Curve(std::vector<Point> points) : points_(std::move(points)) {
    if (points_.empty())
        points_.push_back({Seconds{0}, 0});
}

double Curve::at(Seconds time) const {
    if (time <= points_.front().time)
        return points_.front().value;
    // Finds the first point strictly later than the time. Between {0.15s, 80} and {0.3s, 62}, the
    // time 0.225 s lies halfway and gives 71.
    const auto next = std::ranges::upper_bound(points_, time, {}, &Point::time);
    if (next == points_.end())
        return points_.back().value;
    const auto& before = *(next - 1);
    const double span = (next->time - before.time).count();
    const double along = span > 0 ? (time - before.time).count() / span : 1;
    return before.value + (next->value - before.value) * along;
}

Wave shaped(Wave sound, const Curve& gain) {
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] *= static_cast<float>(gain.at(timeOf(i)));
    return sound;
}

Wave decayed(Wave sound, Seconds time) {
    // Multiplying by a constant factor per sample replaces an exponential for each; after the
    // given time the gain is 1/e, about 0.37.
    const double step = std::exp(-1.0 / (time.count() * kRate));
    double gain = 1;
    for (auto& sample : sound) {
        sample *= static_cast<float>(gain);
        gain *= step;
    }
    return sound;
}

} // namespace isles::sound
