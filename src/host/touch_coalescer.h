#pragma once

#include "engine/touch.h"

#include <vector>

namespace isles {

/// Holds the samples that arrive between two frames of the game. A finger's moves within one frame become one, at
/// its latest place, so that a fast pointer covers real distance between the samples the game sees; touch-downs,
/// lifts and cancels are never dropped, nor the last move before a lift.
class TouchCoalescer {
public:
    void push(const Touch& sample);
    /// In the order they came, and empties the queue.
    std::vector<Touch> take();

private:
    std::vector<Touch> pending;
};

} // namespace isles
