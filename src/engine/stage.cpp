#include "engine/stage.h"

#include <algorithm>

namespace isles {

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

bool Stage::isWithin(Node node, Node group) {
    for (; node; node = node.find()->parent)
        if (node == group)
            return true;
    return false;
}

void Stage::offerFrontToBack(std::vector<Node>& offered, const std::vector<Node>& touched) {
    for (auto hit = touched.rbegin(); hit != touched.rend(); ++hit)
        for (Node node = *hit; node && std::ranges::count(offered, node) == 0; node = node.find()->parent)
            offered.push_back(node);
}

std::optional<std::vector<Node>> Stage::touchedBehind(Point point, Node holder) const {
    // A touch exactly on an edge must not fall off it by rounding.
    constexpr double tolerance = 1e-9;

    std::vector<Node> touched;
    bool reached = false;
    walk(top, {}, 1, [&](Node node, const DrawItem& item) {
        reached = reached || (holder && isWithin(node, holder));
        const Box box = item.object->box();
        const Box reach{box.left - tolerance, box.top - tolerance, box.right + tolerance, box.bottom + tolerance};
        const std::optional<Point> local = item.transform.unapply(point);
        if (!reached && local && reach.contains(*local))
            touched.push_back(node);
    });
    if (holder && !reached)
        return std::nullopt;
    return touched;
}

std::vector<Node> Stage::hitTest(Point point) const {
    std::vector<Node> offered;
    offerFrontToBack(offered, *touchedBehind(point, {}));
    return offered;
}

std::vector<Node> Stage::hitTestBehind(Node holder, Point point) const {
    const std::optional<std::vector<Node>> behind = touchedBehind(point, holder);
    if (!behind)
        return {holder};
    std::vector<Node> route;
    for (Node node = holder; node; node = node.find()->parent)
        route.push_back(node);
    offerFrontToBack(route, *behind);
    return route;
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
    for (const Node child : slot.object.children)
        release(child);
    slot.object = {};
    ++slot.generation;
    freeSlots.push_back(node.index);
}

void Stage::measureText(DisplayObject& text) {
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
