/*
 * Checks where reach puts the joint and end of a two-bone limb, and where solve puts the hands,
 * feet and neck of a posed body. Results are measured with distance and sideOf, so the tests pin
 * bone lengths and the side of a bend rather than stored joint positions. The y axis runs
 * downward: the feet stand at 0 and the hip at -76.
 */
#include "figures/limb.h"
#include "figures/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace isles::art {
namespace {

double distance(Vec a, Vec b) {
    return length(b - a);
}

// How far the point lies from the line through a and b, positive on one side and negative on the other.
double sideOf(Vec a, Vec b, Vec p) {
    // The cross product divided by the line's length. For a line from (0,0) to (0,50) and the
    // point (-10,25) it gives 500 / 50 = 10. The points a and b must differ, or this divides by
    // zero.
    return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / distance(a, b);
}

TEST(Reach, MeetsATargetWithinReachWithBonesOfTheirLength) {
    struct Case {
        Vec root, target;
        double upper, lower;
    };
    // Each target's distance lies between the difference and the sum of the two bones, or they
    // could not both keep their length: the last is about 23.5 away, between 15 and 65.
    for (const Case& k : {Case{{0, 0}, {10, 40}, 30, 30}, Case{{5, -20}, {-40, -30}, 32, 33},
                          Case{{0, 0}, {0, -50}, 42, 39}, Case{{-3, 7}, {20, 2}, 25, 40}})
        for (double bend : {-1.0, 1.0}) {
            const Limb l = reach(k.root, k.target, k.upper, k.lower, bend);
            EXPECT_NEAR(l.end.x, k.target.x, 1e-6);
            EXPECT_NEAR(l.end.y, k.target.y, 1e-6);
            EXPECT_NEAR(distance(l.root, l.joint), k.upper, 1e-6);
            EXPECT_NEAR(distance(l.joint, l.end), k.lower, 1e-6);
        }
}

TEST(Reach, BendsTheMiddleJointToTheSideAsked) {
    const Vec root{0, 0}, target{0, 50};
    const Limb one = reach(root, target, 30, 30, 1), other = reach(root, target, 30, 30, -1);
    EXPECT_LT(one.joint.x, 0);
    EXPECT_GT(other.joint.x, 0);
    EXPECT_LT(sideOf(root, target, one.joint) * sideOf(root, target, other.joint), 0);
}

TEST(Reach, StretchesStraightTowardsATargetOutOfReach) {
    const Limb l = reach({0, 0}, {300, 400}, 30, 20, 1);
    // The target is 500 away and the bones reach 50, so the end lies at a tenth of the way. The
    // tolerance allows a limb that stops just short of full stretch.
    EXPECT_NEAR(l.end.x, 30, .5);
    EXPECT_NEAR(l.end.y, 40, .5);
    EXPECT_NEAR(sideOf(l.root, {300, 400}, l.joint), 0, .5);
}

TEST(Reach, StaysWholeWhenTheTargetSitsOnTheRoot) {
    const Limb l = reach({4, 4}, {4, 4}, 30, 30, 1);
    // With no distance between root and target there is no direction to divide out, so only finite
    // numbers are asked for, not a certain pose.
    for (double v : {l.upper, l.lower, l.joint.x, l.joint.y, l.end.x, l.end.y})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(Skeleton, PutsFeetAndHandsOnTheirTargetsAndTheNeckAboveThePelvis) {
    Pose p;
    p.hip = {4, -76};
    p.lean = 10;
    p.feet = {{{-30, 0}, {34, 0}}};
    p.hands = {{{-44, -120}, {30, -100}}};
    const Skeleton s = solve(Body{}, p);
    for (int side = 0; side < 2; ++side) {
        EXPECT_NEAR(s.legs[side].end.x, p.feet[side].x, 1e-6);
        EXPECT_NEAR(s.legs[side].end.y, p.feet[side].y, 1e-6);
        EXPECT_NEAR(s.arms[side].end.x, p.hands[side].x, 1e-6);
        EXPECT_NEAR(s.arms[side].end.y, p.hands[side].y, 1e-6);
    }
    EXPECT_NEAR(distance(s.pelvis, s.neck), Body{}.spine, 1e-6);
    EXPECT_GT(s.neck.x, s.pelvis.x) << "a lean to the right carries the neck to the right";
}

} // namespace
} // namespace isles::art
