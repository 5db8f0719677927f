/*
 * Draws the suits of armour and registers their frames in the "enemies" family. Each registration
 * binds one palette to the shared painter, which picks a pose for the frame, solves it into a
 * skeleton and lays the pieces along the limbs from back to front. Sword, glaive and greatsword
 * suits share one table of poses; the cannon suit starts from the same table, then re-aims its
 * weapon hand. Coordinates are rig units with y running downwards, so a more negative y is higher.
 */
#include "enemies.h"

#include "armour_pieces.h"

#include "figures/effects.h"
#include "figures/parts.h"
#include "kit/ornament.h"

#include <algorithm>
#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// An empty suit of armour that a curse holds up: laced plates, a demon mask with fire for eyes and
// a mane of horsehair, worn by nobody.
constexpr Body hollow{.hipHalf = 14,
                      .thigh = 42,
                      .shin = 39,
                      .spine = 62,
                      .shoulderHalf = 31,
                      .shoulderDrop = 9,
                      .upperArm = 32,
                      .forearm = 33};
constexpr double standing = 204;

// The values are positional: nine colours, then the weapon, then an optional visage. Swapping two
// colours still compiles, so check the order against the struct. The first three suits name no
// visage and keep the default.
const Lacquer cursed{mix(sumi, night, .7),        vermilion, gold,  indigo,     asagi, mix(crimson, night, .2),
                     mix(crimson, vermilion, .6), washi,     ghost, Arm::katana};
const Lacquer water{
    mix(indigo, night, .35), mix(asagi, washi, .3), mix(asagi, indigo, .2), night,      asagi, mix(indigo, asagi, .3),
    mix(asagi, indigo, .45), mix(washi, asagi, .4), mix(ghost, washi, .3),  Arm::glaive};
const Lacquer lightning{mix(wisteria, sumi, .55),
                        gold,
                        mix(gold, washi, .3),
                        mix(night, wisteria, .3),
                        gold,
                        mix(wisteria, night, .3),
                        mix(wisteria, crimson, .35),
                        mix(gold, washi, .5),
                        gold,
                        Arm::greatsword};

// The mechanical armour: riveted steel, a single burning slit, a gun for a sword.
const Lacquer mecha{mix(steel, night, .5),  gold,  gold,      night,       asagi,          mix(crimson, night, .3),
                    mix(steel, indigo, .3), washi, vermilion, Arm::cannon, Visage::machine};
// The war queen, who throws her bombs from a belt hung with little dolls.
const Lacquer warQueen{mix(crimson, sumi, .35),
                       gold,
                       gold,
                       mix(night, crimson, .3),
                       vermilion,
                       mix(vermilion, crimson, .5),
                       washi,
                       sumi,
                       gold,
                       Arm::glaive,
                       Visage::woman};

// One frame's stance. Index 0 of the feet and bends, like hand, is the weapon side; index 1, like
// off, is the other. Angles are in degrees, and blade is measured on the canvas rather than from
// the forearm, so moving the arm does not turn the weapon.
struct ArmourPose {
    Vec hip;
    double lean, nod;
    Vec feet[2];
    Vec hand, off;
    double blade;
    double bend[2];
    // The cape's value is added to its swing, duck sinks the neck into the trunk, and near
    // enlarges the weapon and its gauntlet as they come towards the viewer.
    double jaw = 0, cape = 0, duck = 0, near = 1;
    bool behind = false, trail = false, lit = true;
    double gun = 0; // the cannon's foreshortened length
};

// The five poses of the cursed armour and the in-betweens that the battle shows beside them.
ArmourPose poseOf(Frame f) {
    const ArmourPose idle{{2, -88}, -4, -3, {{-50, -8}, {47, -12}}, {-72, -128}, {60, -90}, -7, {-1, -1}};
    ArmourPose p = idle;
    switch (f) {
    case Frame::idle:
        break;
    // Hip and both hands rise by 2 while the feet stay planted, so the legs take up the
    // difference.
    case Frame::breathe:
        p.hip.y -= 2;
        p.hand.y -= 2;
        p.off.y -= 2;
        p.cape = 3;
        break;
    case Frame::blink:
        p.hip.y -= 1;
        p.lit = false;
        break;
    case Frame::move:
        // Assigning a braced list replaces the whole pose: nothing carries over from idle, and
        // members left off the end return to their defaults. Flags such as behind and trail must
        // therefore be set after the assignment.
        p = {{-2, -93}, -13, 8, {{-32, -40}, {26, -10}}, {-66, -120}, {56, -112}, -160, {-1, -1}, 0, -14};
        break;
    case Frame::hit:
        p = {{12, -86}, 19, 20, {{-46, -22}, {46, -10}}, {-52, -160}, {80, -128}, -30, {-1, 1}, 5, 4};
        break;
    case Frame::hitAgain:
        p = {{-8, -84}, -16, -14, {{-52, -8}, {36, -18}}, {-64, -130}, {50, -150}, -20, {-1, 1}, 5, -10};
        break;
    case Frame::windUp:
        p = {{10, -82}, 13, -17, {{-56, -10}, {48, -10}}, {-44, -208}, {20, -108}, 58, {-1, -1}, 3};
        p.behind = true;
        break;
    case Frame::swing:
        // From here near goes 1.3, 1.55, 1.1 and duck 3, 7, 2 over swing, strike and recover, so
        // the blow looms largest just as the head sinks deepest.
        p = {{0, -76}, -6, -2, {{-56, -8}, {56, -10}}, {-20, -170}, {50, -120}, 118, {-1, -1}, 4, -8, 3, 1.3};
        break;
    case Frame::strike:
        p = {{-8, -68}, -20, 12, {{-56, -8}, {62, -12}}, {-70, -62}, {66, -150}, 98, {1, 1}, 5, -14, 7, 1.55};
        p.trail = true;
        break;
    case Frame::recover:
        p = {{-4, -80}, -10, 4, {{-54, -8}, {52, -12}}, {-60, -84}, {60, -110}, 168, {1, -1}, 2, -6, 2, 1.1};
        break;
    }
    return p;
}

// The mechanical armour fires from the hip. In its move frame, which the battle shows for its
// volleys, the muzzles lie where the battle lays the flash: 58 and 83 points left of and above its
// feet at the far scale, which is (-91, -125) in the rig.
ArmourPose mechaPoseOf(Frame f) {
    ArmourPose p = poseOf(f);
    // Clears what the blade poses set: the cannon is foreshortened by its own length instead of
    // near, stays in front of the body and leaves no slash.
    p.near = 1;
    p.behind = false;
    p.trail = false;
    Vec muzzle{-84, -116};
    switch (f) {
    case Frame::idle:
    case Frame::breathe:
    case Frame::blink:
        p.hand = {-60, -104};
        break;
    case Frame::move:
        p.hand = {-66, -112};
        muzzle = {-91, -125};
        break;
    case Frame::hit:
        p.hand = {-56, -128};
        muzzle = {-76, -158};
        break;
    case Frame::hitAgain:
        p.hand = {-64, -96};
        muzzle = {-86, -80};
        break;
    case Frame::windUp:
        p.hand = {-50, -122};
        muzzle = {-62, -160};
        break;
    case Frame::swing:
    case Frame::strike:
        p.hand = {-62, -108};
        muzzle = {-90, -116};
        break;
    case Frame::recover:
        p.hand = {-58, -100};
        muzzle = {-82, -96};
        break;
    }
    // The switch has overwritten the hand that poseOf raised, so the breath is applied again here.
    // The muzzle stays put: from (-60, -106) to (-84, -116) is (-24, -10), which makes the gun 26
    // long.
    if (f == Frame::breathe)
        p.hand.y -= 2;
    // Angle and length both come from the final hand and muzzle, so this must follow every change
    // to the hand. The half turn suits a weapon drawn along negative y from the grip.
    p.blade = aim(p.hand, muzzle) + 180;
    p.gun = length(muzzle - p.hand);
    return p;
}

// Paints one frame back to front, so the order of the blocks is the layering. Each block also
// confines its canvas transform to the piece drawn inside it.
void drawArmour(Canvas& c, const Lacquer& k, Frame f) {
    const ArmourPose p = k.arm == Arm::cannon ? mechaPoseOf(f) : poseOf(f);
    Pose rig;
    rig.hip = p.hip;
    rig.lean = p.lean;
    rig.nod = p.nod;
    rig.feet = {{p.feet[0], p.feet[1]}};
    rig.knees = {{1, -1}};
    rig.hands = {{p.hand, p.off}};
    rig.elbows = {{p.bend[0], p.bend[1]}};
    const Skeleton s = solve(hollow, rig);
    auto on = [&](Vec v) { return s.onTrunk(v); };
    const Vec neck = on({-2, -62 + p.duck});
    const double ha = p.lean + p.nod;
    if (f == Frame::windUp || f == Frame::hit || f == Frame::hitAgain) {
        spiritFlame(c, -60, -180, .8, k.fire);
        spiritFlame(c, 70, -150, .6, k.fire);
    }
    {
        // The cape turns about a point 55 up the trunk, then the origin drops back by 55 so it
        // hangs from there. In the move frame the turn is -13 * .3 - 14 = -17.9 degrees.
        const Vec at = on({0, -55});
        auto bone = c.at(at.x, at.y, 1, p.lean * .3 + p.cape);
        auto drop = c.at(0, 55);
        cape(c, k);
    }
    {
        auto bone = c.at(neck.x, neck.y, 1, ha);
        if (k.visage == Visage::machine)
            exhaust(c, f);
        else
            mane(c, k, f == Frame::move || f == Frame::strike ? 3 : 0);
    }
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        const Limb& leg = s.legs[side];
        {
            // A foot above -15 counts as lifted and tips outwards by 22 degrees: the one at -40 in
            // the move frame does, while those at -8 to -12 stay flat.
            auto at = c.at(leg.end.x, leg.end.y, 1, p.feet[side].y > -15 ? 0 : sgn * 22);
            auto m = c.flip(sgn);
            foot(c, k);
        }
        {
            auto at = c.at(leg.root.x, leg.root.y, 1, leg.upper);
            auto m = c.flip(sgn);
            thigh(c, k);
        }
        {
            auto at = c.at(leg.joint.x, leg.joint.y, 1, leg.lower);
            auto wide = c.warp([](Vec v) { return Vec{v.x * 1.12, v.y}; });
            auto m = c.flip(sgn);
            shin(c, k);
        }
    }
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        const Vec at = s.pelvis + rotated({sgn * 17, -2}, p.lean * .5);
        // The hip plates take only .72 of the thigh's angle, so they trail the leg instead of
        // sticking to it.
        auto bone = c.at(at.x, at.y, 1, s.legs[side].upper * .72);
        lames(c, k, 10, 14, 0, 33, 5, 2, 8, true, true);
    }
    {
        const Vec at = s.pelvis + Vec{-3, 0};
        auto bone = c.at(at.x, at.y, 1, p.lean * .2);
        lames(c, k, 10, 13, 0, 37, 5, 2.5, 8, true, true);
    }
    {
        auto bone = onTrunk(c, s);
        torso(c, k);
    }
    {
        auto bone = c.at(s.pelvis.x, s.pelvis.y, 1, p.lean * .6);
        belt(c, k);
    }
    // Called from one of two places: before the arms and head when the weapon is held behind,
    // otherwise between forearm and gauntlet, so the fist closes over the grip.
    auto sword = [&] {
        const Limb& arm = s.arms[0];
        auto at = c.at(arm.end.x, arm.end.y, 1, p.blade);
        auto grow = c.at(0, 0, p.near);
        weapon(c, k, 1, p.lit, p.gun);
        if (f == Frame::windUp) {
            // Distance from grip to tip for each weapon, so the wind-up's glint sits at its end;
            // the cannon's varies with its pose.
            const double tip = k.arm == Arm::cannon       ? p.gun
                               : k.arm == Arm::glaive     ? 118
                               : k.arm == Arm::greatsword ? 124
                                                          : 108;
            glint(c, k.arm == Arm::cannon ? 0 : 9, -tip, 12, k.fire);
        }
    };
    if (p.behind)
        sword();
    // Upper arms and shoulder plates go down before the head, forearms after it, so a raised hand
    // passes in front of the face.
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? -1 : 1;
        const Limb& arm = s.arms[side];
        {
            auto at = c.at(arm.root.x, arm.root.y, 1, arm.upper);
            upper(c, k);
        }
        // The arm's angle relative to the trunk, wrapped to -180 up to 180: a difference of 190
        // becomes 730, then 10, then -170.
        const double lift = std::fmod(arm.upper - p.lean + 540, 360) - 180;
        const Vec sode = on({sgn * 32, -63});
        // The plate follows the arm only in part, more strongly from 85 degrees on: a lift of 60
        // adds 13.2, 120 adds 54, and 130 would add 58.5 but is held at 55.
        auto at = c.at(sode.x, sode.y, 1,
                       p.lean - sgn * 24 + std::clamp(lift * (std::abs(lift) < 85 ? .22 : .45), -24.0, 55.0));
        lames(c, k, 12, 15, 0, 36, 5, 2.5, 8, true, true);
        c.shape("-13,-3! 0,-3.5 13,-3! 13,2! 0,3.5 -13,2!",
                {.fill = k.trim, .ink = 1, .shadow = 1.5, .rim = 1, .light = washi});
        if (side == 1) {
            auto tag = c.at(2, 5, 1, -14);
            charm(c);
        }
    }
    {
        auto bone = c.at(neck.x, neck.y, .95, ha);
        head(c, k, p.jaw, p.lit);
    }
    if (p.trail)
        slashArc(c, "-10,-222 50,-190 80,-112 72,-24", 16, k.fire);
    for (int side = 0; side < 2; ++side) {
        const Limb& arm = s.arms[side];
        {
            auto at = c.at(arm.joint.x, arm.joint.y, 1, arm.lower);
            fore(c, k);
        }
        if (side == 0) {
            if (!p.behind)
                sword();
            // Same place, angle and scale as the weapon, so the grip still fits the hand when near
            // enlarges both.
            auto at = c.at(arm.end.x, arm.end.y, p.near, p.blade);
            auto m = c.flip(-1);
            gauntlet(c, k);
        } else {
            {
                auto at = c.at(arm.end.x, arm.end.y, 1, arm.lower + 90);
                gauntlet(c, k);
            }
            // The war queen keeps one of her bombs in hand, its fuse already lit.
            if (k.visage == Visage::woman && !isHit(f)) {
                auto at = c.at(arm.end.x + 2, arm.end.y - 12, 2);
                doll(c);
                glow(c, 0, -4, 4, gold, .9);
            }
        }
    }
    if (f == Frame::hit)
        impact(c, 20, -140, 14, 10);
    if (f == Frame::hitAgain)
        impact(c, -20, -120, 14, -20);
}

} // namespace

void addArmours(Registry& registry) {
    auto family = registry.family("enemies");
    const EnemyLook tall{"samurai", {256, 512}, 100, 320, .7};
    const EnemyLook tide{"samurai2", {180, 256}, 70, 220, 1.3};
    const EnemyLook storm{"samurai3", {180, 256}, 70, 220, 1.3};
    // The lambdas capture nothing; they name palettes at namespace scope, which stay valid however
    // late a frame is drawn.
    addFrames(family, tall, {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, cursed, f); }, .72});
    addFrames(family, tide, {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, water, f); }});
    addFrames(family, storm, {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, lightning, f); }});
    addFrames(family, {"samuraiBoss", {480, 320}, 80, 200, 1.25},
              {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, mecha, f); }});
    addFrames(family, {"darumaBoss", {480, 320}, 80, 230, 1},
              {standing, 3, [](Canvas& c, Frame f) { drawArmour(c, warQueen, f); }});
}

} // namespace isles::art
