/*
 * Queues touches between frames, merging a finger's successive moves even when samples of other
 * fingers lie between them.
 */
#include "host/touch_coalescer.h"

#include <algorithm>
#include <utility>

namespace isles {

void TouchCoalescer::push(const Touch& sample) {
    if (sample.phase == TouchPhase::moved) {
        // The search runs from the back to find the finger's latest sample. Only a move is
        // replaced, in its old place in the queue: down, move, move leaves down, move, while a
        // move after a down is added.
        const auto latest = std::ranges::find(pending.rbegin(), pending.rend(), sample.id, &Touch::id);
        if (latest != pending.rend() && latest->phase == TouchPhase::moved) {
            *latest = sample;
            return;
        }
    }
    pending.push_back(sample);
}

std::vector<Touch> TouchCoalescer::take() {
    return std::exchange(pending, {});
}

} // namespace isles
