#pragma once

#include "kit/canvas.h"
#include "skeleton.h"

namespace isles::art {

// A limb segment hanging from its joint at the origin to the next joint at (0, length), tapering
// from the top width to the bottom one and swelling a little above its middle. Both ends are
// rounded so that segments meet without a seam.
Outline segment(double length, double top, double bottom, double swell = .12);

// Draws inside the frame of a bone: its joint at the origin, the bone pointing down.
[[nodiscard]] Canvas::Scope onBone(Canvas& c, Vec joint, double degrees, double scale = 1);

// Fists that close round a grip lying along their x axis, open hands and hooked claws.
void fist(Canvas& c, Colour skin, double size = 1);
void openHand(Canvas& c, Colour skin, double size = 1);

// The pelvis, neck and limbs of the skeleton, as frames to draw in.
[[nodiscard]] inline Canvas::Scope onThigh(Canvas& c, const Skeleton& s, int side) {
    return onBone(c, s.legs[side].root, s.legs[side].upper);
}
[[nodiscard]] inline Canvas::Scope onShin(Canvas& c, const Skeleton& s, int side) {
    return onBone(c, s.legs[side].joint, s.legs[side].lower);
}
[[nodiscard]] inline Canvas::Scope onFoot(Canvas& c, const Skeleton& s, int side) {
    return onBone(c, s.legs[side].end, 0);
}
[[nodiscard]] inline Canvas::Scope onUpperArm(Canvas& c, const Skeleton& s, int side) {
    return onBone(c, s.arms[side].root, s.arms[side].upper);
}
[[nodiscard]] inline Canvas::Scope onForearm(Canvas& c, const Skeleton& s, int side) {
    return onBone(c, s.arms[side].joint, s.arms[side].lower);
}
[[nodiscard]] inline Canvas::Scope onHand(Canvas& c, const Skeleton& s, int side) {
    return onBone(c, s.arms[side].end, s.arms[side].lower);
}
[[nodiscard]] inline Canvas::Scope onTrunk(Canvas& c, const Skeleton& s) {
    return onBone(c, s.pelvis, s.lean);
}
[[nodiscard]] inline Canvas::Scope onHead(Canvas& c, const Skeleton& s, double scale = 1) {
    return onBone(c, s.neck, s.head, scale);
}

} // namespace isles::art
