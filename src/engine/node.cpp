/*
 * Resolves handles to display objects and does all reading and changing through them. Adders fill
 * in a DisplayObject and pass it to the stage, which gives back its handle. Most setters go
 * through `change`, which tells the stage of a change only when a value really differs. Each
 * access looks the object up again through `find`, so a handle may outlive its object.
 */
#include "engine/node.h"

#include "engine/stage.h"

#include <algorithm>
#include <array>

namespace isles {
namespace {

// The enum value is the index, so this array must keep the order of `Property`; a new property
// needs its field at the same place.
double DisplayObject::*fieldOf(Property property) {
    static constexpr std::array fields{&DisplayObject::x,        &DisplayObject::y,        &DisplayObject::xScale,
                                       &DisplayObject::yScale,   &DisplayObject::rotation, &DisplayObject::alpha,
                                       &DisplayObject::lineWidth};
    return fields[static_cast<std::size_t>(property)];
}

} // namespace

DisplayObject* Node::find() const {
    if (stage == nullptr)
        return nullptr;
    Stage::Slot& slot = stage->slots[index];
    // A slot can be used again for another object. The generation tells them apart, so an old
    // handle does not reach the newcomer.
    return slot.generation == generation ? &slot.object : nullptr;
}

Node Node::add(DisplayObject object, Point position) const {
    object.x = position.x;
    object.y = position.y;
    // A dead parent gives an empty handle, so a chain of calls on the result simply does nothing.
    return *this ? stage->insert(std::move(object), *this) : Node{};
}

template <typename Value>
Node Node::change(Value DisplayObject::*field, Value value) const {
    if (DisplayObject* object = find(); object != nullptr && object->*field != value) {
        // Before and after, since the change may be the very one that hides or shows the object.
        stage->noteChange(*object);
        object->*field = std::move(value);
        stage->noteChange(*object);
    }
    return *this;
}

Node Node::addGroup() const {
    return add({}, {});
}

Node Node::addImage(std::string file, Size size, Point position) const {
    return add({.kind = ObjectKind::image, .content = std::move(file), .size = size}, position);
}

Node Node::addImageAtOwnSize(std::string file, Point position) const {
    // The measurer is not asked about the file when there is no group to add the image to.
    const Size ownSize = *this ? stage->measurer.imageSize(file) : Size{};
    return addImage(std::move(file), ownSize, position);
}

Node Node::addRect(Size size, Point position, Colour colour) const {
    return add({.kind = ObjectKind::rect, .size = size, .colour = colour}, position);
}

Node Node::addCircle(double radius, Point position, Colour colour) const {
    return add({.kind = ObjectKind::circle, .size = {2 * radius, 2 * radius}, .colour = colour}, position);
}

Node Node::addLine(Point from, Point to, double width, Colour colour) const {
    // The step may be negative: a line from (10, 20) to (4, 50) has the size {-6, 30}. The top
    // left anchor keeps its start at the origin, whichever way it runs.
    const Size step{to.x - from.x, to.y - from.y};
    return add(
        {.kind = ObjectKind::line, .size = step, .colour = colour, .lineWidth = width, .anchor = anchor::topLeft},
        from);
}

Node Node::addText(std::string text, Point position, TextStyle style) const {
    return add({.kind = ObjectKind::text,
                .content = std::move(text),
                .colour = style.colour,
                .font = style.font,
                .outlined = style.outlined,
                .wantedFontSize = style.size},
               position);
}

void Node::remove() const {
    const DisplayObject* object = find();
    // An object without a parent, such as the root of the tree, cannot be removed.
    if (object == nullptr || !object->parent)
        return;
    // Noted while the object is still linked to its parent; after the release this handle finds
    // nothing.
    stage->noteChange(*object);
    std::erase(object->parent.find()->children, *this);
    stage->release(*this);
}

Node Node::toFront() const {
    if (const DisplayObject* object = find(); object != nullptr && object->parent) {
        std::vector<Node>& siblings = object->parent.find()->children;
        std::erase(siblings, *this);
        // Steps back over the siblings kept in front. Raising a in [a, b, k], with k kept, leaves
        // [b, k] and then gives [b, a, k]. An object that is itself kept goes to the very end.
        auto place = siblings.end();
        while (!object->keptInFront && place != siblings.begin() && (place - 1)->find()->keptInFront)
            --place;
        siblings.insert(place, *this);
        stage->noteChange(*object);
    }
    return *this;
}

Node Node::toBack() const {
    if (const DisplayObject* object = find(); object != nullptr && object->parent) {
        std::vector<Node>& siblings = object->parent.find()->children;
        std::erase(siblings, *this);
        // `keptInFront` is not looked at here, so even a kept object goes behind its siblings.
        siblings.insert(siblings.begin(), *this);
        stage->noteChange(*object);
    }
    return *this;
}

Node Node::keepInFront() const {
    // The flag comes first, so that `toFront` puts the object above siblings that are kept in
    // front too.
    return change(&DisplayObject::keptInFront, true).toFront();
}

double Node::get(Property property) const {
    const DisplayObject* object = find();
    return object != nullptr ? object->*fieldOf(property) : 0;
}

bool Node::isVisible() const {
    return *this && find()->visible;
}

std::string Node::text() const {
    return *this ? find()->content : std::string();
}

Node Node::set(Property property, double value) const {
    // Alpha is clamped before the comparison in `change`, so setting 1.5 on an opaque object
    // counts as no change.
    return change(fieldOf(property), property == Property::alpha ? std::clamp(value, 0.0, 1.0) : value);
}

Node Node::setVisible(bool visible) const {
    return change(&DisplayObject::visible, visible);
}

Node Node::setColour(Colour colour) const {
    return change(&DisplayObject::colour, colour);
}

Node Node::setText(std::string text) const {
    // The same text again costs no new measuring.
    if (DisplayObject* object = find(); object != nullptr && object->content != text) {
        change(&DisplayObject::content, std::move(text));
        stage->measureText(*object);
    }
    return *this;
}

Node Node::setAnchor(Point share) const {
    return change(&DisplayObject::anchor, share);
}

Node Node::pivotOn(Point point) const {
    // Pivot and position get the same point, which leaves the children in place as long as the
    // group is unscaled, unturned and had its position on its old pivot, as a new group has.
    return change(&DisplayObject::pivot, point).setPosition(point);
}

Node Node::pivotOnMiddle() const {
    const DisplayObject* object = find();
    if (object == nullptr)
        return *this;
    const Point middle = Stage::contentBox(*object).centre();
    // Worked out before the pivot changes, since the transform depends on it. An unscaled group at
    // (100, 50) with pivot (0, 0) and content 40 by 20 from its origin has its middle at (20, 10),
    // which stands at (120, 60); these become pivot and position.
    const Point standsAt = object->transform().apply(middle);
    return change(&DisplayObject::pivot, middle).setPosition(standsAt);
}

Node Node::setMaxWidth(double width) const {
    // Measures again even if the width was the same already.
    if (DisplayObject* object = change(&DisplayObject::maxWidth, width).find())
        stage->measureText(*object);
    return *this;
}

Size Node::size() const {
    return *this ? Stage::contentBox(*find()).size() : Size{};
}

Box Node::bounds() const {
    return *this ? Stage::toStage(*this).apply(Stage::contentBox(*find())) : Box{};
}

Box Node::unscaledBounds() const {
    const DisplayObject* object = find();
    if (object == nullptr)
        return {};
    // Only this object's own scale is replaced by 1; its rotation and the scales of its parents
    // still count.
    const Transform unscaled = Transform::placing(object->pivot, {1, 1}, object->rotation, position());
    return (Stage::toStage(object->parent) * unscaled).apply(Stage::contentBox(*object));
}

} // namespace isles
