/*
 * Turns a pose's targets into bone positions: the trunk is placed first, since the shoulders are
 * found in its frame, and then reach solves each leg and arm.
 */
#include "skeleton.h"

namespace isles::art {

Vec Skeleton::onTrunk(Vec local) const {
    return pelvis + rotated(local, lean);
}

Skeleton solve(const Body& body, const Pose& pose) {
    Skeleton s;
    s.pelvis = pose.hip;
    s.lean = pose.lean;
    // A full breath lifts the shoulders by 2.5 units but the neck by only 1.5.
    const double rise = pose.breath * 2.5;
    s.neck = s.onTrunk({0, -body.spine - rise * .6});
    s.head = pose.lean + pose.nod;
    for (int side = 0; side < 2; ++side) {
        const double sign = side == 0 ? -1 : 1;
        // The hips are offset from the pelvis without the lean, so tilting the trunk leaves the
        // legs where they are.
        const Vec hip = pose.hip + Vec{sign * body.hipHalf, 2};
        s.legs[side] = reach(hip, pose.feet[side], body.thigh, body.shin, pose.knees[side]);
        const Vec shoulder =
            s.onTrunk({sign * (body.shoulderHalf + pose.breath), -body.spine + body.shoulderDrop - rise});
        s.arms[side] = reach(shoulder, pose.hands[side], body.upperArm, body.forearm, pose.elbows[side]);
    }
    return s;
}

} // namespace isles::art
