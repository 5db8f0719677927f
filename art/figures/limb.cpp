/*
 * Solves a two-bone limb by the law of cosines: the first bone is turned off the straight line to
 * the target, and the second is aimed from the joint that results.
 */
#include "limb.h"

#include <algorithm>
#include <cmath>

namespace isles::art {

Vec rotated(Vec p, double degrees) {
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

double length(Vec v) {
    return std::hypot(v.x, v.y);
}

double aim(Vec a, Vec b) {
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI - 90;
}

Limb reach(Vec root, Vec target, double upperLength, double lowerLength, double bend) {
    // Clamping keeps d above zero, since it is divided by below, and within what a triangle
    // allows. With lengths 42 and 40 a target 88 away counts as 81.999, so end stops short of it.
    const double d =
        std::clamp(length(target - root), std::abs(upperLength - lowerLength) + 1e-3, upperLength + lowerLength - 1e-3);
    const double cosine = (upperLength * upperLength + d * d - lowerLength * lowerLength) / (2 * upperLength * d);
    const double opening = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / M_PI;
    Limb limb;
    limb.root = root;
    // On a hanging limb a negative bend swings the joint towards +x.
    limb.upper = aim(root, target) + (bend < 0 ? -opening : opening);
    limb.joint = root + rotated({0, upperLength}, limb.upper);
    limb.lower = aim(limb.joint, target);
    limb.end = limb.joint + rotated({0, lowerLength}, limb.lower);
    return limb;
}

} // namespace isles::art
