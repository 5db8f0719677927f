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
    double headSize = 28;  // the head's radius
    double reach = 1;      // how much more than the head and shoulders the card shows of the figure
    Vec actionHead = head; // where the head is in the middle of the skill
};

// A bust, its neck's foot at the origin.
Sitter sitterOf(Figure figure);

// An enemy of the same name and design, drawn from its idle frame at rest and its wind-up in action. The
// heads are given in fractions of the frame.
struct EnemyFraming {
    const char* sprite;
    Size frame;
    Vec head;
    double headSize;       // the head's radius, a fraction of the frame's width
    double reach = 1.4;    // how much of the body the card shows: the round ones are all head
    double windUpDrop = 0; // how far the head sinks on the wind-up, a fraction of the frame's height
};

// The enemy's frame is looked up when the picture is drawn, so the registry must outlive the pictures.
Sitter enemySitter(const Registry& registry, const EnemyFraming& framing);

} // namespace isles::art
