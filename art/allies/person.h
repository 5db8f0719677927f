#pragma once

#include "people/bust.h"

#include <functional>

namespace isles::art {

// The cut of hair behind the head and over the brow, in the head's own units (crown at y -28, chin at 26).
enum class Back { none, bob, long_, tail, twinTails, bun, wild };
enum class Fringe { straight, swept, spiky, cropped };

// One of the allies who has a design of its own, built as a bust: hair, dress, face, and the things it
// carries or wears.
struct Person {
    Colour hair = ink::sumi;
    Back back = Back::bob;
    Fringe fringe = Fringe::straight;
    Dress dress;
    FaceStyle face;
    std::function<void(Canvas&)> carried; // behind the shoulders: the weapon or the tool it is known by
    std::function<void(Canvas&)> worn;    // over the dress
    std::function<void(Canvas&)> crown;   // on the head, in the head's units
    double headRise = 44;
};

Figure figureOf(Person person);

void backHair(Canvas& c, Back back, Colour colour);
void fringe(Canvas& c, Fringe fringe, Colour colour);

} // namespace isles::art
