#pragma once

#include "people/bust.h"

#include "kit/registry.h"

#include <functional>
#include <string>

namespace isles::art {

// Whether the ally is shown at ease (icon, card) or in the middle of its skill (banner).
enum class Moment { rest, action };

// Whoever sits for an ally's pictures, in its own units: how to draw it, and where its head is, so each
// picture can frame the face.
struct Sitter {
    std::function<void(Canvas&, Moment)> draw;
    Vec head;
    double headSize = 28; // the head's radius
    double reach = 1;     // how much more than the head and shoulders the card shows of the figure
};

// A bust, its neck's foot at the origin.
Sitter sitterOf(Figure figure);

// An enemy of the same name and design, drawn from its idle frame at rest and its wind-up in action. The
// head is given in fractions of the frame.
Sitter enemySitter(const Registry& registry, std::string sprite, Size frame, Vec head, double headSize,
                   double reach = 1.4);

} // namespace isles::art
