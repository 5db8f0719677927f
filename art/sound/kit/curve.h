#pragma once

#include "kit/wave.h"

#include <initializer_list>
#include <vector>

namespace isles::sound {

struct Point {
    Seconds time;
    double value;
};

/// A value over time, straight between its points and held beyond them: an envelope, a pitch, a cut-off.
class Curve {
public:
    Curve(double constant);
    Curve(std::initializer_list<Point> points);
    explicit Curve(std::vector<Point> points);

    double at(Seconds time) const;
    Seconds end() const { return points_.back().time; }

private:
    std::vector<Point> points_;
};

/// Multiplies a sound by an envelope.
Wave shaped(Wave sound, const Curve& gain);

/// Multiplies a sound by exp(-t / time), the decay of anything struck.
Wave decayed(Wave sound, Seconds time);

} // namespace isles::sound
