/*
 * Tracks the fingers that are down and passes their samples to listeners. Both dispatch and
 * withhold keep a record for each finger, with its latest sample, its focus and whether it counts;
 * deliver then picks the targets and calls handlers until one returns true. Handlers may call back
 * into the router, so state is updated before they run and looked up afresh afterwards.
 */
#include "engine/touch_router.h"

#include "engine/stage.h"

namespace isles {
namespace {

auto findFinger(auto& fingers, int id) {
    return std::ranges::find(fingers, id, [](const auto& finger) { return finger.latest.id; });
}

} // namespace

Task TouchRouter::listen(std::optional<Node> target, TouchHandler handler) {
    // This may drop a cancelled listener whose handler is running; the copy held by deliver keeps
    // it alive until then.
    sweep(listeners);
    const auto& listener = listeners.emplace_back(std::make_shared<Listener>());
    listener->target = target;
    listener->handler = std::move(handler);
    return Task(listener);
}

void TouchRouter::dispatch(const Touch& touch) {
    // A second touch-down of one finger means that its lift was lost.
    if (touch.phase == TouchPhase::began && findFinger(fingers, touch.id) != fingers.end())
        dispatch({TouchPhase::cancelled, touch.id, touch.position, touch.guarding});

    const bool crowdedOut = !multitouch && anotherFingerLeads(touch.id);
    auto finger = findFinger(fingers, touch.id);
    // A crowded-out finger is recorded too, so it stays mute for its whole touch: if finger 2
    // lands while finger 1 leads, lifting finger 1 does not wake it.
    if (finger == fingers.end())
        finger = fingers.insert(fingers.end(), {.counts = !crowdedOut});
    finger->latest = touch;

    if (finger->counts && crowdedOut) {
        // Multitouch was switched off beneath this finger.
        finger->counts = false;
        deliver({TouchPhase::cancelled, touch.id, touch.position, touch.guarding});
    } else if (finger->counts) {
        deliver(touch);
    }
    // Removes by id, because a handler may have changed the list and left the iterator invalid.
    // The finger's focus goes with it.
    if (touch.isOver())
        std::erase_if(fingers, [&](const Finger& each) { return each.latest.id == touch.id; });
}

void TouchRouter::withhold(const Touch& touch) {
    // Counts by index, since a handler may alter the list during the loop. Clearing the flag
    // before delivery keeps a nested call from cancelling the same finger twice.
    for (std::size_t index = 0; index < fingers.size(); ++index) {
        if (std::exchange(fingers[index].counts, false)) {
            Touch cancel = fingers[index].latest;
            cancel.phase = TouchPhase::cancelled;
            deliver(cancel);
        }
    }
    std::erase_if(fingers, [&](const Finger& each) { return each.latest.id == touch.id; });
    if (!touch.isOver())
        fingers.push_back({.latest = touch, .counts = false});
}

void TouchRouter::takeFocus(const Touch& touch, Node target) {
    if (const auto finger = findFinger(fingers, touch.id); finger != fingers.end())
        finger->focus = target;
}

Node TouchRouter::focusOf(int id) const {
    const auto finger = findFinger(fingers, id);
    return finger != fingers.end() ? finger->focus : Node{};
}

bool TouchRouter::anotherFingerLeads(int id) const {
    const auto first = std::ranges::find_if(fingers, &Finger::counts);
    return first != fingers.end() && first->latest.id != id;
}

void TouchRouter::deliver(const Touch& touch) {
    // A copy, so that a listener added on the way misses this sample.
    const PendingList<Listener> present = listeners;
    const auto stoppedBy = [&](std::optional<Node> target) {
        return std::ranges::any_of(present, [&](const auto& listener) {
            return listener->target == target && listener->isLive() && listener->handler(touch);
        });
    };

    std::vector<Node> targets;
    // Focus replaces the hit test even when the finger has moved off the target. The targets are
    // settled before any handler runs, so a focus taken now applies from the next sample.
    if (const Node focus = focusOf(touch.id))
        targets = {focus};
    else if (!touch.guarding)
        targets = stage.hitTest(touch.position);
    if (std::ranges::none_of(targets, stoppedBy))
        stoppedBy(std::nullopt);
}

} // namespace isles
