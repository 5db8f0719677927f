#pragma once

#include "kit/canvas.h"
#include "skeleton.h"

namespace isles::art {

// What sets one face apart from another; drawn in the head's frame with the neck at the origin,
// the eyes about 19 units above it.
struct Face {
    Colour skin = ink::skin;
    Colour iris = ink::sumi;
    Colour glow = transparent; // eyes that burn instead of seeing
    Colour lips = transparent; // painted lips; none leaves a line
    double eyeWidth = 4.4;
    double eyeSpan = 5.6; // from the centre line to each eye
    double tilt = 0;      // raises the outer corners (positive) or drops them
    double browWeight = 1.1;
    double browRaise = 0; // lifts the brows off the eyes
    bool lashes = false;
    bool nose = true;
    bool mouth = true;  // false when a mask hides the lower face
    bool scowl = false; // brows knit even at rest
    int oneEye = -1;    // side whose eye is lost under a patch, or -1
};

void drawFace(Canvas& c, const Face& face, Eyes eyes, Mouth mouth);

// Eyes and brows alone, for faces whose lower half is masked or painted in its own way.
void drawEyes(Canvas& c, const Face& face, Eyes eyes);
void drawMouth(Canvas& c, const Face& face, Mouth mouth, double y = -8, double width = 4.2);

} // namespace isles::art
