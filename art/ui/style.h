#pragma once

#include "kit/canvas.h"

namespace isles::art {

// A rectangle with its corners cut off at 45 degrees, the shape of every plate and frame.
Outline chamfered(double x, double y, double width, double height, double cut);

// A gold fillet around a rectangle, lit from the upper left; the inside stays untouched.
void goldFillet(Canvas& c, double x, double y, double width, double height, double cut, double thickness);

// A plate of dark lacquer with a gold edge, for white text.
void lacquerPlate(Canvas& c, double x, double y, double width, double height, Colour colour, double cut);

// A round gold-rimmed button with a paper face, for the things the hand can use.
void medallion(Canvas& c, double x, double y, double r);

// The tile behind the icons of the town and the shop: lacquer in a gold ring.
void iconTile(Canvas& c, double width, double height, Colour colour);

// Outlined white letters with a dark edge, centred on x.
void title(Canvas& c, const char* words, double x, double baseline, double size, Colour colour = ink::washi,
           Colour edge = ink::sumi);

// Big gold letters edged in ink over a red shadow, lit along their upper half.
void goldLettering(Canvas& c, const char* words, double x, double baseline, double size);

} // namespace isles::art
