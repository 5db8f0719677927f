#pragma once

#include "kit/canvas.h"

namespace isles::art {

// Pieces of clothing drawn in the frame of their bone (see parts.h). side is -1 for the figure's
// right, 1 for its left, so feet point outwards.
void tabi(Canvas& c, double side, Colour cloth, Colour sole);
void sandal(Canvas& c, double side, Colour skin, Colour straw);
void wrappedShin(Canvas& c, double length, double width, Colour cloth, Colour binding);
void trouserLeg(Canvas& c, double length, double width, const Paint& cloth, const Paint* pattern);
void sleeve(Canvas& c, double length, double width, const Paint& cloth, const Paint* pattern);
void bareArm(Canvas& c, double length, double width, Colour skin);
void bracer(Canvas& c, double length, double width, Colour plate, Colour cord);

} // namespace isles::art
