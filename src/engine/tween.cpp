/*
 * Fills in a tween's settings and moves its target along straight lines between start and end
 * values.
 */
#include "engine/tween.h"

#include <cmath>

namespace isles {

void TweenState::start(Duration now) {
    started = true;
    // Until now due marked the end of the delay; from here it marks the arrival.
    due = now + length;
    for (Track& track : tracks)
        track.from = target.get(track.property);
}

void TweenState::moveTo(Duration now) const {
    // With 50 of 200 ms left the share is 0.75. Testing for arrival first also avoids dividing by
    // a zero length.
    const double share = now >= due ? 1 : 1 - inMilliseconds(due - now) / inMilliseconds(length);
    for (const Track& track : tracks)
        target.set(track.property, std::lerp(track.from, track.to, share));
}

Tween& Tween::to(Property property, double value) {
    state->tracks.push_back({property, value});
    return *this;
}

Tween& Tween::delay(Duration wait) {
    state->due += std::max(wait, Duration::zero());
    return *this;
}

Tween& Tween::then(Callback callback) {
    state->callback = std::move(callback);
    return *this;
}

Tween& Tween::thenRemove() {
    state->removesTarget = true;
    return *this;
}

} // namespace isles
