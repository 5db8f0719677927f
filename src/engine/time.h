#pragma once

#include <chrono>

namespace isles {

using namespace std::chrono_literals;

/// A span of game time. Whole microseconds, so that sums are exact however time is sliced.
using Duration = std::chrono::microseconds;

inline constexpr int framesPerSecond = 30;

/// For times that come out of arithmetic, such as three quarters of a jump.
constexpr Duration milliseconds(double count) {
    return std::chrono::round<Duration>(std::chrono::duration<double, std::milli>(count));
}

constexpr double inMilliseconds(Duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

} // namespace isles
