#pragma once

#include "engine/node.h"
#include "engine/task.h"
#include "engine/touch.h"

#include <optional>

namespace isles {

/// Offers each touch sample to the objects under it, front to back, and then to the global listeners, until one
/// of them returns true.
class TouchRouter {
public:
    explicit TouchRouter(const Stage& display) : stage(display) {}

    void dispatch(const Touch& touch);

    /// Takes a sample that nobody may see: the fingers that are down are cancelled, and stay mute until they lift.
    void withhold(const Touch& touch);

    /// With no `target` the listener is a global one.
    Task listen(std::optional<Node> target, TouchHandler handler);

    /// Sends the rest of a touch to `target` in place of whatever lies under the finger.
    void takeFocus(const Touch& touch, Node target);
    void releaseFocus(const Touch& touch) { takeFocus(touch, {}); }
    bool hasFocus(const Touch& touch, Node target) const { return target && focusOf(touch.id) == target; }

    /// While it is off, only the first finger counts.
    void setMultitouch(bool on) { multitouch = on; }
    bool isMultitouch() const { return multitouch; }

    std::size_t listenerCount() const { return countLive(listeners); }

private:
    struct Listener final : Pending {
        bool isLive() const override { return !over && (!target || *target); }

        std::optional<Node> target;
        TouchHandler handler;
    };

    struct Finger {
        Touch latest;
        Node focus;
        bool counts = true;
    };

    Node focusOf(int id) const;
    bool anotherFingerLeads(int id) const;
    void deliver(const Touch& touch);

    const Stage& stage;
    PendingList<Listener> listeners;
    /// In the order they came down.
    std::vector<Finger> fingers;
    bool multitouch = false;
};

} // namespace isles
