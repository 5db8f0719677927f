#pragma once

#include "kit/canvas.h"

namespace isles::art {

// The arc a blade leaves on the strike: a broad stroke of the given light with a pale core.
void slashArc(Canvas& c, const Strokes& path, double width, Colour light);

// The glint that flashes on an edge about to fall, a four-pointed star in a halo.
void glint(Canvas& c, double x, double y, double r, Colour light = ink::washi);

// A burst of ink and sparks where a blow lands: no wounds, only the force of it.
void impact(Canvas& c, double x, double y, double r, double degrees = 0);

// Streaks behind a body in flight, drawn from the given points away along the direction.
void streaks(Canvas& c, double x, double y, double length, double degrees, int count, double spread,
             Colour colour = ink::washi);

// A wisp of spirit fire, its root at the origin, rising.
void spiritFlame(Canvas& c, double x, double y, double size, Colour colour);

// The red flare of anger around eyes that glow on the wind-up.
void angerMark(Canvas& c, double x, double y, double size);

// The daruma's ball of fire, a little grinning doll inside the flame; its centre at the point.
void fireball(Canvas& c, double x, double y, double size);

} // namespace isles::art
