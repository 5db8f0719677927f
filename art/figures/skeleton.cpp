#include "skeleton.h"

namespace isles::art {

Vec Skeleton::onTrunk(Vec local) const {
    return pelvis + rotated(local, lean);
}

Skeleton solve(const Body& body, const Pose& pose) {
    Skeleton s;
    s.pelvis = pose.hip;
    s.lean = pose.lean;
    const double rise = pose.breath * 2.5;
    s.neck = s.onTrunk({0, -body.spine - rise * .6});
    s.head = pose.lean + pose.nod;
    for (int side = 0; side < 2; ++side) {
        const double sign = side == 0 ? -1 : 1;
        const Vec hip = pose.hip + Vec{sign * body.hipHalf, 2};
        s.legs[side] = reach(hip, pose.feet[side], body.thigh, body.shin, pose.knees[side]);
        const Vec shoulder =
            s.onTrunk({sign * (body.shoulderHalf + pose.breath), -body.spine + body.shoulderDrop - rise});
        s.arms[side] = reach(shoulder, pose.hands[side], body.upperArm, body.forearm, pose.elbows[side]);
    }
    return s;
}

Pose blend(const Pose& a, const Pose& b, double t) {
    auto mixed = [t](double x, double y) { return x + (y - x) * t; };
    auto mixedVec = [&](Vec x, Vec y) { return Vec{mixed(x.x, y.x), mixed(x.y, y.y)}; };
    Pose p = t < .5 ? a : b;
    p.hip = mixedVec(a.hip, b.hip);
    p.lean = mixed(a.lean, b.lean);
    p.nod = mixed(a.nod, b.nod);
    for (int i = 0; i < 2; ++i) {
        p.feet[i] = mixedVec(a.feet[i], b.feet[i]);
        p.hands[i] = mixedVec(a.hands[i], b.hands[i]);
    }
    p.grip = mixed(a.grip, b.grip);
    p.reach = mixed(a.reach, b.reach);
    p.breath = mixed(a.breath, b.breath);
    p.trail = mixed(a.trail, b.trail);
    return p;
}

} // namespace isles::art
