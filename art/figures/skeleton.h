#pragma once

#include "limb.h"

#include <array>

namespace isles::art {

// Lengths of a figure's bones in rig units; a grown figure stands about 200 units tall.
struct Body {
    double hipHalf = 12; // from the pelvis to each hip joint
    double thigh = 42, shin = 40;
    double spine = 62; // from the pelvis to the base of the neck
    double shoulderHalf = 28;
    double shoulderDrop = 9; // shoulders sit this far below the neck
    double upperArm = 32, forearm = 32;
};

// How the face reads in a frame.
enum class Eyes { open, shut, glare, squint };
enum class Mouth { closed, open, snarl, grit };

// A pose is given by targets: where the pelvis sits, how the trunk and head lean, where the feet
// and hands go. Side 0 is the figure's right (the viewer's left), side 1 its left.
struct Pose {
    Vec hip{0, -88};
    double lean = 0; // degrees, clockwise on the page
    double nod = 0;  // the head's turn on top of the lean
    std::array<Vec, 2> feet{{{-30, 0}, {30, 0}}};
    std::array<Vec, 2> hands{{{-40, -70}, {40, -70}}};
    std::array<double, 2> elbows{{-1, 1}}; // side each elbow bends to
    std::array<double, 2> knees{{1, -1}};
    double grip = 0;   // angle of the weapon in the main hand; 0 points it straight up
    double reach = 1;  // the weapon grows on the strike
    double breath = 0; // chest swell, 0 to 1
    Eyes eyes = Eyes::open;
    Mouth mouth = Mouth::closed;
    double trail = 0; // strength of the strike's arc of light
};

// Where each bone lies once the pose is solved, in rig units with the ground at y = 0.
struct Skeleton {
    Vec pelvis;
    double lean = 0;
    Vec neck;
    double head = 0; // the head's angle
    std::array<Limb, 2> legs, arms;

    // A point given in the trunk's own frame (pelvis at the origin, up is -y).
    Vec onTrunk(Vec local) const;
};

Skeleton solve(const Body& body, const Pose& pose);

} // namespace isles::art
