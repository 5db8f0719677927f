#pragma once

#include "kit/canvas.h"

namespace isles::art {

// The hero's sword and the hand that holds it, drawn with the guard at the origin, the blade rising
// along -y and the grip hanging along +y. Lengths are in points of the picture.

// The blade is length long and curves a little towards +x near its tip; the grip is a quarter of it.
void katana(Canvas& c, double length);

// The right hand closed round the grip just under the guard, its forearm and sleeve running off towards
// the lower right by the given angle from the grip (degrees, clockwise).
void swordHand(Canvas& c, double forearmAngle = 35, double size = 1.5);

// A swept arc of light behind a swinging blade: the stroke runs along the path and thins at both ends.
void sweep(Canvas& c, const Strokes& path, double width, double opacity = .85);

} // namespace isles::art
