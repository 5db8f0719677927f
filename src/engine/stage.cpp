/*
 * Keeps the display objects in reusable slots and answers what to draw, what lies under a point
 * and whether the picture has changed. Drawing and hit testing share one walk from the root, which
 * combines transforms and alpha on the way down, so both see the same objects in the same order.
 * Nodes name a slot by index and generation.
 */
#include "engine/stage.h"

#include <algorithm>

namespace isles {

// Slot 0 belongs to the root, which objectCount leaves out.
Stage::Stage(Measurer& sizes) : measurer(sizes), slots(1), top(this, 0, 0) {}

template <typename Visit>
void Stage::walk(Node node, const Transform& outer, double alpha, const Visit& visit) {
    const DisplayObject& object = *node.find();
    if (!object.shows())
        return;
    const DrawItem item{&object, outer * object.transform(), alpha * object.alpha};
    if (object.kind != ObjectKind::group)
        visit(node, item);
    for (const Node child : object.children)
        walk(child, item.transform, item.alpha, visit);
}

std::vector<DrawItem> Stage::drawList() const {
    std::vector<DrawItem> items;
    walk(top, {}, 1, [&](Node, const DrawItem& item) { items.push_back(item); });
    return items;
}

std::vector<Node> Stage::hitTest(Point point) const {
    // A touch exactly on an edge must not fall off it by rounding.
    constexpr double tolerance = 1e-9;

    std::vector<Node> touched;
    walk(top, {}, 1, [&](Node node, const DrawItem& item) {
        const Box box = item.object->box();
        const Box reach{box.left - tolerance, box.top - tolerance, box.right + tolerance, box.bottom + tolerance};
        // Tests in the object's own coordinates, so a turned object is hit by its true outline
        // box. One that is squashed flat has no inverse and cannot be hit.
        const std::optional<Point> local = item.transform.unapply(point);
        if (local && reach.contains(*local))
            touched.push_back(node);
    });

    std::vector<Node> offered;
    // Climbing stops at the first node already offered, since its parents were offered with it. If
    // A lies behind B in group G and both are hit, the order is B, G, the groups around G, then A.
    for (auto hit = touched.rbegin(); hit != touched.rend(); ++hit)
        for (Node node = *hit; node && std::ranges::count(offered, node) == 0; node = node.find()->parent)
            offered.push_back(node);
    return offered;
}

Node Stage::insert(DisplayObject object, Node parent) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();

    Slot& slot = slots[index];
    slot.object = std::move(object);
    slot.object.parent = parent;
    if (slot.object.kind == ObjectKind::text)
        measureText(slot.object);
    const Node node{this, index, slot.generation};
    parent.find()->children.push_back(node);
    noteChange(slot.object);
    return node.toFront();
}

void Stage::release(Node node) {
    Slot& slot = slots[node.index];
    // Children go first, while their list still exists. The node stays in its parent's list, which
    // walk follows without a null check, so the caller must unlink it.
    for (const Node child : slot.object.children)
        release(child);
    slot.object = {};
    // Sets handles to the old object apart from those that insert makes when it reuses the slot.
    ++slot.generation;
    freeSlots.push_back(node.index);
}

void Stage::measureText(DisplayObject& text) {
    // Starts again from the wanted size, so text that was shrunk can grow back. Text 200 wide and
    // 40 high with a maxWidth of 100 becomes 100 by 20, at half the font size.
    text.fontSize = text.wantedFontSize;
    text.size = measurer.textSize(text.content, text.font, text.fontSize);
    if (text.maxWidth > 0 && text.size.width > text.maxWidth) {
        const double shrink = text.maxWidth / text.size.width;
        text.fontSize *= shrink;
        text.size = {text.maxWidth, text.size.height * shrink};
    }
}

void Stage::noteChange(const DisplayObject& object) {
    if (changed)
        return;
    // A change beneath a hidden group alters nothing on screen. Hiding an object therefore counts
    // only if it is noted while the object still shows.
    for (const DisplayObject* step = &object; step != nullptr; step = step->parent.find())
        if (!step->shows())
            return;
    changed = true;
}

Box Stage::contentBox(const DisplayObject& object) {
    if (object.kind != ObjectKind::group)
        return object.box();
    std::optional<Box> all;
    for (const Node node : object.children) {
        const DisplayObject& child = *node.find();
        if (!child.visible)
            continue;
        const Box box = child.transform().apply(contentBox(child));
        // The first child starts the union, so the group's own origin is not drawn into the box.
        const Box sofar = all.value_or(box);
        all = {std::min(sofar.left, box.left), std::min(sofar.top, box.top), std::max(sofar.right, box.right),
               std::max(sofar.bottom, box.bottom)};
    }
    return all.value_or(Box{});
}

Transform Stage::toStage(Node node) {
    const DisplayObject* object = node.find();
    return object != nullptr ? toStage(object->parent) * object->transform() : Transform{};
}

} // namespace isles
