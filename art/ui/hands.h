#pragma once

#include "kit/canvas.h"

namespace isles::art {

// A hand pointing up with its index finger, fingertip at (0, -30) and the cuff of the sleeve at (0, 34).
void pointingHand(Canvas& c);

// Two fingertips apart, as they hold the blade between them.
void twoFingers(Canvas& c);

// A mouse seen from above, its left or right button lit.
void mouse(Canvas& c, bool leftButton);

} // namespace isles::art
