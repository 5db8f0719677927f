#pragma once

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/measurer.h"

#include <cstdint>
#include <string>

namespace isles {

class Stage;
struct DisplayObject;

/// The numbers of a display object that a tween can move.
enum class Property { x, y, xScale, yScale, rotation, alpha, lineWidth };

/// Reference points, as shares of an object's width and height.
namespace anchor {
inline constexpr Point topLeft{0, 0};
inline constexpr Point top{0.5, 0};
inline constexpr Point topRight{1, 0};
inline constexpr Point left{0, 0.5};
inline constexpr Point centre{0.5, 0.5};
inline constexpr Point right{1, 0.5};
inline constexpr Point bottom{0.5, 1};
} // namespace anchor

struct TextStyle {
    double size = 12;
    Colour colour = white;
    Font font = Font::corbenRegular;
    /// A dark edge, for pale text that lies on a picture.
    bool outlined = false;
};

/// A handle to a display object. Once the object is removed the handle tests false, acting through it does nothing
/// and reading through it gives zeros. Setters return the handle, so that they chain.
class Node {
public:
    Node() = default;

    explicit operator bool() const { return find() != nullptr; }
    friend bool operator==(const Node&, const Node&) = default;

    // Each of these makes a new object on top of this group's other children.
    Node addGroup() const;
    Node addImage(std::string file, Size size, Point position = {}) const;
    Node addImageAtOwnSize(std::string file, Point position = {}) const;
    Node addRect(Size size, Point position, Colour colour = white) const;
    Node addCircle(double radius, Point position, Colour colour = white) const;
    Node addLine(Point from, Point to, double width, Colour colour = white) const;
    Node addText(std::string text, Point position, TextStyle style = {}) const;

    /// Removes the object with everything in it.
    void remove() const;
    Node toFront() const;
    Node toBack() const;
    /// Keeps a child of the stage above its siblings, whatever is added or raised later.
    Node keepInFront() const;

    double get(Property property) const;
    double x() const { return get(Property::x); }
    double y() const { return get(Property::y); }
    Point position() const { return {x(), y()}; }
    double xScale() const { return get(Property::xScale); }
    double yScale() const { return get(Property::yScale); }
    double rotation() const { return get(Property::rotation); }
    double alpha() const { return get(Property::alpha); }
    bool isVisible() const;
    std::string text() const;

    /// Alpha is held between 0 and 1.
    Node set(Property property, double value) const;
    Node setX(double value) const { return set(Property::x, value); }
    Node setY(double value) const { return set(Property::y, value); }
    Node setPosition(Point value) const { return setX(value.x).setY(value.y); }
    Node setXScale(double value) const { return set(Property::xScale, value); }
    Node setYScale(double value) const { return set(Property::yScale, value); }
    Node setScale(double value) const { return setXScale(value).setYScale(value); }
    Node setRotation(double degrees) const { return set(Property::rotation, degrees); }
    Node setAlpha(double value) const { return set(Property::alpha, value); }
    Node setVisible(bool visible) const;
    Node setColour(Colour colour) const;
    Node setText(std::string text) const;

    /// Which point of an image, text or shape lies at its position and holds still when it is scaled or rewritten.
    Node setAnchor(Point share) const;
    /// Makes a group scale and turn about `point` without moving its children: its position becomes that point.
    Node pivotOn(Point point) const;
    /// Makes the object scale and turn about the middle of what it shows, without moving it wherever it stands.
    Node pivotOnMiddle() const;
    /// Lets a text shrink its letters whenever it would be wider than this.
    Node setMaxWidth(double width) const;

    /// The size before this object's own scale and rotation; a group's is that of its visible children.
    Size size() const;
    /// Where the object lies on the stage, after every transform.
    Box bounds() const;
    /// Where it would lie at scale 1.
    Box unscaledBounds() const;

private:
    friend class Stage;

    Node(Stage* owner, std::uint32_t slot, std::uint32_t version) : stage(owner), index(slot), generation(version) {}

    DisplayObject* find() const;
    Node add(DisplayObject object, Point position) const;
    template <typename Value>
    Node change(Value DisplayObject::*field, Value value) const;

    Stage* stage = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

} // namespace isles
