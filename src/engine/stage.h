#pragma once

#include "engine/display_object.h"

#include <deque>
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
    static Box contentBox(const DisplayObject& object);
    static Transform toStage(Node node);

    Measurer& measurer;
    std::deque<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    Node top;
    bool changed = true;
};

} // namespace isles
