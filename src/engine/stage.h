#pragma once

#include "engine/display_object.h"

#include <deque>
#include <optional>
#include <utility>

namespace isles {

/// One visible image, text or shape, with all that its groups do to it.
struct DrawItem {
    const DisplayObject* object = nullptr;
    /// From the object's own coordinates to the stage.
    Transform transform;
    double alpha = 1;

    Box bounds() const { return transform.apply(object->box()); }
};

/// The display list: a tree of objects on black, reached through Node handles.
class Stage {
public:
    explicit Stage(Measurer& sizes);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Node root() const { return top; }

    /// Back to front; good until the stage next changes.
    std::vector<DrawItem> drawList() const;

    /// What a touch at `point` is offered to, in turn: each object there, front to back, followed by those of its
    /// groups that have not come up yet.
    std::vector<Node> hitTest(Point point) const;
    /// What a touch at `point` that `holder` keeps is offered to: `holder` and its groups, and then, as `hitTest`
    /// orders them, the objects there that are drawn behind everything in `holder`. Nothing in front of it hears the
    /// touch, wherever the finger is; only `holder` does while it shows nothing.
    std::vector<Node> hitTestBehind(Node holder, Point point) const;

    /// Whether anything visible has changed since the last call.
    bool takeChanged() { return std::exchange(changed, false); }

    std::size_t objectCount() const { return slots.size() - freeSlots.size() - 1; }

private:
    friend class Node;

    struct Slot {
        DisplayObject object;
        std::uint32_t generation = 0;
    };

    Node insert(DisplayObject object, Node parent);
    void release(Node node);
    void measureText(DisplayObject& text);
    void noteChange(const DisplayObject& object);

    /// Calls `visit(node, item)` for each visible image, text and shape within `node`, back to front.
    template <typename Visit>
    static void walk(Node node, const Transform& outer, double alpha, const Visit& visit);
    /// The visible objects under `point`, back to front; with a `holder`, only those drawn behind it, or none when
    /// it shows nothing.
    std::optional<std::vector<Node>> touchedBehind(Point point, Node holder) const;
    static bool isWithin(Node node, Node group);
    /// Adds each of `touched`, front to back, followed by those of its groups that have not come up yet.
    static void offerFrontToBack(std::vector<Node>& offered, const std::vector<Node>& touched);
    static Box contentBox(const DisplayObject& object);
    static Transform toStage(Node node);

    Measurer& measurer;
    std::deque<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    Node top;
    bool changed = true;
};

} // namespace isles
