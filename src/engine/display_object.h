#pragma once

#include "engine/node.h"
#include "engine/transform.h"

#include <vector>

namespace isles {

enum class ObjectKind { group, image, rect, circle, line, text };

/// What a Node stands for. The game never sees one; whatever draws the stage reads them.
struct DisplayObject {
    ObjectKind kind = ObjectKind::group;
    /// An image's file, or a text's lines (parted by '\n' and set flush left).
    std::string content;
    /// For a line: the step from its start, at the origin, to its end.
    Size size;
    Colour colour = white;
    Font font = Font::corbenRegular;
    bool outlined = false;
    /// The size that a text is drawn at: below the wanted one where it had to shrink to `maxWidth`.
    double fontSize = 0;
    double wantedFontSize = 0;
    double maxWidth = 0;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    double lineWidth = 0;
    Point anchor = anchor::centre;
    Point pivot;
    bool visible = true;
    bool keptInFront = false;

    Node parent;
    /// Back to front.
    std::vector<Node> children;

    /// From the object's own coordinates to its parent's.
    Transform transform() const { return Transform::placing(pivot, {xScale, yScale}, rotation, {x, y}); }

    /// What an image, text or shape covers, in its own coordinates.
    Box box() const {
        const Point topLeft{-anchor.x * size.width, -anchor.y * size.height};
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }

    bool shows() const { return visible && alpha > 0; }
};

} // namespace isles
