#pragma once

#include "kit/outline.h"

namespace isles::art {

// A two-bone limb solved for its end target. Angles are in degrees and turn a bone that is drawn
// pointing down (+y) from its root; zero leaves it hanging.
struct Limb {
    Vec root;
    double upper = 0;
    Vec joint;
    double lower = 0;
    Vec end;
};

// Reaches from the root towards the target with bones of the two lengths, bending the middle joint
// to the side of bend (+1 or -1). A target out of reach is met by the straightened limb.
Limb reach(Vec root, Vec target, double upperLength, double lowerLength, double bend);

Vec rotated(Vec p, double degrees);
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k};
}
// The angle that turns a downward bone at a so that it points at b.
double aim(Vec a, Vec b);
double length(Vec v);

} // namespace isles::art
