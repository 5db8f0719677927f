#pragma once

#include "engine/geometry.h"

#include <functional>

namespace isles {

enum class TouchPhase { began, moved, ended, cancelled };

/// One sample of one finger, in stage points.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    int id = 0;
    Point position;
    /// A finger that a mouse button or a key stands in for, to block with. It reaches only the global listeners.
    bool guarding = false;

    /// Whether the finger has left the screen, by a lift or because the touch was cancelled.
    constexpr bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// Returns true to keep the touch from whatever lies beneath.
using TouchHandler = std::function<bool(const Touch&)>;

} // namespace isles
