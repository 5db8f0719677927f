#pragma once

#include "canvas.h"

namespace isles::art {

// A soft halo fading from the colour at the centre to nothing at the radius.
void glow(Canvas& c, double x, double y, double r, Colour colour, double opacity = .7);

// A band of mist in two rounded steps, fading downwards, as printed across far hills.
void mist(Canvas& c, double x, double y, double width, double height, Colour colour = ink::washi, double opacity = .9);

// A sky graded from the zenith down to the horizon over the given rectangle.
void sky(Canvas& c, double x, double y, double width, double height, std::vector<Stop> stops);

// Twisted rope: little shaded ovals laid at an angle along the path.
void rope(Canvas& c, const Outline& along, double thickness, Colour colour, double ink = .6);

// A tortoise-shell, wave or other textile laid over a rectangle.
void cloth(Canvas& c, double x, double y, double width, double height, Textile motif, Colour ink, Colour ground,
           double scale = 1);

} // namespace isles::art
