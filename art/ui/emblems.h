#pragma once

#include "kit/canvas.h"

namespace isles::art {

// Small things drawn around (0, 0) that several pictures share.
Outline starOutline(double r);
void star(Canvas& c, double r, Colour colour, double inkWidth);
void koban(Canvas& c, double x, double y, double scale, double degrees = 0);
void gem(Canvas& c, double scale, Colour colour);

} // namespace isles::art
