#pragma once

#include "kit/canvas.h"
#include "skeleton.h"

namespace isles::art {

// Weapons are drawn in the frame of the hand that grips them: the grip at the origin, the business
// end pointing up (-y), grown by reach. edge is the light that runs along a blade.
void katana(Canvas& c, double length, double reach, Colour edge, Colour wrap = ink::crimson, Colour guard = ink::gold);
void spear(Canvas& c, double length, double reach, Colour edge, Colour shaft = ink::bark);
void naginata(Canvas& c, double length, double reach, Colour edge, Colour shaft = ink::crimson);
void club(Canvas& c, double length, double reach, Colour iron = ink::sumi);
void axe(Canvas& c, double length, double reach, Colour edge);
void ringStaff(Canvas& c, double length, double reach, Colour metal = ink::gold);
void foldingFan(Canvas& c, double reach, Colour paper, Colour rib = ink::crimson, bool open = true);

// A two-handed grip: the main hand at grip, the other further along the weapon's line by spacing
// (negative reaches below the main hand, towards the butt).
void gripBoth(Pose& p, Vec grip, double spacing);

} // namespace isles::art
