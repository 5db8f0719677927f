#pragma once

#include "face.h"

#include "kit/paint.h"

#include <functional>
#include <optional>

namespace isles::art {

// The clothes of a figure seen from the waist up, the neck's foot at the origin, shoulders about 60 to
// each side and the chest running down off the picture.
struct Dress {
    Paint robe = ink::indigo;
    Colour robeColour = ink::indigo; // the flat colour under the robe's pattern, for its folds
    Colour collar = ink::washi;
    Colour under = ink::vermilion; // the edge of the under-robe showing inside the collar
    double width = 60;
};

void kimonoBust(Canvas& c, const Dress& dress);

// From the neck's foot up to the centre of the head, for the people of the town.
constexpr double peopleHeadRise = 36;

// A figure's pictures are all cut from one drawing: head and bust drawn about the neck.
struct Figure {
    std::function<void(Canvas&)> behind; // hair and whatever hangs behind the shoulders
    std::function<void(Canvas&)> body;   // clothes
    std::function<void(Canvas&)> head;   // the bare head, turned as the figure turns it
    std::function<void(Canvas&, Mood)> face;
    std::function<void(Canvas&)> front; // hair over the brow and what is worn on the head
    double headRise = peopleHeadRise;   // from the neck's foot up to the centre of the head
};

// The figure with its neck at (x, y), scaled; a face of the mood unless it is left for an overlay.
void drawFigure(Canvas& c, const Figure& figure, double x, double y, double scale, std::optional<Mood> mood);

// The face alone, at the place drawFigure puts it: a picture laid over the figure to change its mood.
void drawFace(Canvas& c, const Figure& figure, double x, double y, double scale, Mood mood);

} // namespace isles::art

namespace isles::art {

// A mass of hair in its outline, with strands combed along it and a sheen on the side of the light.
void hair(Canvas& c, const Outline& outline, Colour colour, const Strokes& strands);

} // namespace isles::art
