/*
 * Paints a hooded, masked fighter in three outfits and registers each as its own set of frames.
 * poseOf turns a frame into body targets plus the swing of scarf and hair, solve makes a skeleton
 * of the body part, and the helpers paint cloth, head and weapons onto it. An Outfit carries the
 * colours, the weapon and two flags for animal features, so the three share the same poses and
 * drawing path. Painting runs back to front, and the order in drawNinja decides which part covers
 * which.
 */
#include "enemies.h"

#include "figures/effects.h"
#include "figures/face.h"
#include "figures/garments.h"
#include "figures/parts.h"
#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// The kunoichi: long legs, a narrow waist, a hood and mask that leave only the eyes.
constexpr Body kunoichi{.hipHalf = 9,
                        .thigh = 46,
                        .shin = 45,
                        .spine = 56,
                        .shoulderHalf = 16,
                        .shoulderDrop = 7,
                        .upperArm = 29,
                        .forearm = 28};
constexpr double standing = 176;

// Governs both hands, and claws also bring a chest plate in trunk. The cat flag is separate, so
// giving another outfit claws adds the plate but no ears, tail or stripes.
enum class Gear { shortSword, sickle, claws };

// Filled by position: six colours, the motif, the gear, then the flags. Setting cat means writing
// ears out first, as wildcat does with its false.
struct Outfit {
    Colour cloth, dark, wrap, sash, scarf, hood;
    Textile motif;
    Gear gear;
    bool ears = false; // the rabbit's long hood ties
    bool cat = false;  // the wild cat's pointed ears and tail
};

const Outfit plain{mix(wisteria, night, .55), mix(night, sumi, .4), mix(washi, wisteria, .3), vermilion, gold,
                   mix(night, sumi, .3),      Textile::crosses,     Gear::shortSword};
const Outfit bunny{mix(crimson, peach, .3),
                   mix(crimson, sumi, .45),
                   washi,
                   mix(night, sumi, .3),
                   mix(washi, peach, .4),
                   washi,
                   Textile::hemp,
                   Gear::sickle,
                   true};
const Outfit wildcat{mix(ochre, bark, .35),
                     mix(sumi, bark, .3),
                     mix(ochre, washi, .45),
                     pine,
                     mix(gold, ochre, .3),
                     mix(sumi, bark, .45),
                     Textile::rings,
                     Gear::claws,
                     false,
                     true};

// The ten frames as hand and foot targets. Side 0, the weapon hand, is on the viewer's left.
struct NinjaPose {
    Pose body;
    double scarf = 0; // how far the scarf streams, degrees of lift
    double hair = 0;  // swing of the ponytail
    // Tested as above zero. The two hit frames clear it, and the off hand then loses its shuriken
    // or, for the sickle outfit, its short spike.
    double star = 1;  // shuriken held in the off hand
};

// Starts from a low fighting stance and lets each case replace what differs; a field that a case
// leaves out keeps the stance's value. Hand and foot targets are canvas points with the ground at
// y = 0 and up negative, so they don't shift when a case moves the hip.
NinjaPose poseOf(Frame f) {
    NinjaPose n;
    Pose& p = n.body;
    p.hip = {2, -84};
    p.lean = 6;
    p.nod = -6;
    p.feet = {{{-40, 0}, {36, 0}}};
    p.knees = {{1, -1}};
    p.hands = {{{-44, -96}, {30, -134}}};
    p.elbows = {{1, 1}};
    // The weapon's angle in degrees from upright. It is set apart from the arm, so a case that
    // moves the hand usually needs its own grip too.
    p.grip = -58;
    switch (f) {
    case Frame::idle:
        break;
    case Frame::breathe:
        p.hip.y -= 1.5;
        p.breath = 1;
        p.hands = {{{-45, -99}, {30, -137}}};
        p.grip = -55;
        // Scarf and hair lag behind the body by numbers alone: nothing is simulated, and a smooth
        // flow depends on neighbouring frames having values that lead into each other.
        n.scarf = 6;
        n.hair = 4;
        break;
    case Frame::blink:
        p.hip.y -= .8;
        p.breath = .5;
        p.eyes = Eyes::shut;
        n.scarf = 3;
        break;
    case Frame::move:
        p.hip = {-4, -92};
        p.lean = -16;
        p.nod = 10;
        p.feet = {{{-44, -6}, {18, -26}}};
        p.knees = {{1, 1}};
        p.hands = {{{-62, -110}, {52, -120}}};
        p.elbows = {{1, -1}};
        p.grip = -100;
        n.scarf = 30;
        n.hair = 24;
        break;
    case Frame::hit:
        p.hip = {10, -80};
        p.lean = -18;
        p.nod = -14;
        p.feet = {{{-30, 0}, {46, -4}}};
        p.hands = {{{-40, -140}, {54, -112}}};
        p.elbows = {{-1, -1}};
        p.grip = -150;
        p.eyes = Eyes::squint;
        n.scarf = 20;
        n.hair = -20;
        n.star = 0;
        break;
    case Frame::hitAgain:
        p.hip = {-8, -78};
        p.lean = 20;
        p.nod = 14;
        p.feet = {{{-46, -3}, {30, 0}}};
        p.hands = {{{-60, -118}, {22, -104}}};
        p.elbows = {{1, 1}};
        p.grip = -20;
        p.eyes = Eyes::squint;
        n.scarf = -10;
        n.hair = 22;
        n.star = 0;
        break;
    case Frame::windUp:
        p.hip = {14, -70};
        p.lean = 14;
        p.nod = -14;
        p.feet = {{{-48, 0}, {46, 0}}};
        p.knees = {{1, -1}};
        p.hands = {{{-40, -150}, {44, -110}}};
        p.elbows = {{1, -1}};
        p.grip = -118;
        // Reach scales the weapon from the grip outwards to stress the blow. It is 1.1 here, 1.3
        // in swing and 1.5 in strike, so the sword's 52 units grow to about 57, 68 and 78.
        p.reach = 1.1;
        p.eyes = Eyes::glare;
        n.scarf = 12;
        n.hair = -10;
        break;
    case Frame::swing:
        p.hip = {0, -74};
        p.lean = -6;
        p.nod = 6;
        p.feet = {{{-48, 0}, {44, 0}}};
        p.hands = {{{-12, -118}, {50, -118}}};
        p.elbows = {{1, -1}};
        p.grip = 64;
        p.reach = 1.3;
        p.eyes = Eyes::glare;
        // A trail above zero asks drawNinja for a slash arc. Swing and strike are the two frames
        // that set it.
        p.trail = .6;
        n.scarf = 22;
        n.hair = 14;
        break;
    case Frame::strike:
        p.hip = {-10, -66};
        p.lean = -20;
        p.nod = 12;
        p.feet = {{{-56, 0}, {50, 0}}};
        p.knees = {{1, 1}};
        p.hands = {{{-36, -72}, {56, -130}}};
        p.elbows = {{1, -1}};
        p.grip = 112;
        p.reach = 1.5;
        p.eyes = Eyes::glare;
        p.trail = 1;
        n.scarf = 34;
        n.hair = 26;
        break;
    case Frame::recover:
        p.hip = {-4, -78};
        p.lean = -8;
        p.nod = 2;
        p.feet = {{{-50, 0}, {42, 0}}};
        p.hands = {{{-54, -84}, {40, -124}}};
        p.grip = 150;
        p.reach = 1.1;
        n.scarf = 14;
        n.hair = 8;
        break;
    }
    return n;
}

// Expects the origin at the neck. Lift is subtracted from a resting angle of 14: idle hangs at 14,
// while the strike's 34 turns the tails to -20.
void scarfTails(Canvas& c, const Outfit& o, double lift) {
    auto turn = c.at(0, 0, 1, 14 - lift);
    c.shape("0,-2! -14,-6 -28,0 -42,-2 -60,-12! -53,-2! -61,3! -44,8 -27,8 -13,2 0,4!",
            {.fill = o.scarf, .ink = .8, .shadow = 2.2});
    c.shape("0,1! -14,4 -29,12 -50,12! -45,16! -51,21! -29,19 -12,10 1,6!",
            {.fill = mix(o.scarf, vermilion, .35), .ink = .8, .shadow = 2});
}

// Pivots at (0, -30) in head coordinates, so the tail swings from its tie. The resting angle of 34
// becomes 60 in the strike, with a swing of 26, and 14 in the first hit, with -20.
void ponytail(Canvas& c, const Outfit& o, double swing) {
    auto turn = c.at(0, -30, 1, 34 + swing);
    c.shape("-2,2 -9,-8 -21,-10 -33,-2 -44,0 -56,-6! -48,4 -38,6! -44,11! -30,9 -18,2 -9,4",
            {.fill = sumi, .ink = .5, .inner = [&] { c.brush("-8,-4 -18,-7 -33,1|-13,0 -23,2 -33,7", .9, indigo); }});
    // The tie goes on after the hair to cover its root at the pivot.
    c.shape(oval(-2, 1, 3.4, 3), {.fill = o.sash, .ink = .6});
}

// Built from the ground up: the shin wrap overlaps the top of the foot, and the thigh overlaps the
// knee. The inner blocks end one transform before the next starts, so each part is placed from its
// own joint.
void leg(Canvas& c, const Skeleton& s, int side, const Outfit& o, Paint pattern) {
    const double sign = side == 0 ? -1 : 1;
    {
        auto foot = onFoot(c, s, side);
        tabi(c, sign, o.dark, o.wrap);
    }
    {
        auto shin = onShin(c, s, side);
        // The length 45 repeats the shin in kunoichi, and the thigh outline below ends at that
        // table's 46. New body measures need new outlines.
        c.shape(segment(45, 6.2, 4.2, .15),
                {.fill = o.wrap, .ink = .9, .shadow = 2.5, .inner = [&] {
                     c.brush("-7,10 7,14|7,10 -7,17|-6,19 6,23|6,21 -6,27|-5,29 5,33|5,31 -5,36|-4,38 4,42", .9,
                             o.dark);
                 }});
    }
    auto thigh = onThigh(c, s, side);
    c.shape("-7.5,-4 7.5,-4 8.5,12 9,28 6,44 -1,46 -6.5,41 -8.5,16",
            {.fill = o.cloth, .ink = 1, .shadow = 4, .rim = 1.1, .pattern = pattern, .inner = [&] {
                 c.brush("-6,18 -5,30 -1,42|5,16 6,30 3,43|0,6 1,22", .7);
             }});
    if (o.cat)
        c.brush("-9,10 -2,13|-10,22 -3,25|-8,34 -1,36|9,8 3,12|10,20 3,24", 1.8, sumi);
}

// Borrows the ponytail's swing, so the two move together: -30 at rest, -4 in the strike.
void catTail(Canvas& c, const Outfit& o, double swing) {
    auto at = c.at(10, -6, 1, -30 + swing);
    // The same stroke is laid twice, 9 wide in dark and 7 wide in cloth, which leaves an outline 1
    // unit wide along each side.
    c.brush("0,0 14,8 26,4 32,-10 28,-24 34,-34", 9, sumi, 1, .3);
    c.brush("0,0 14,8 26,4 32,-10 28,-24 34,-34", 7, o.cloth, 1, .3);
    c.brush("12,8 14,2|24,6 27,0|30,-8 33,-12|29,-22 33,-24", 1.6, sumi);
}

// Layers from the inside out: the short skirt, the bodice over its top edge, the chest plate if
// there is one, then the sash. Coordinates run from the hips near 0 up to the neck near -55.
void trunk(Canvas& c, const Skeleton& s, const Outfit& o, Paint pattern) {
    auto at = onTrunk(c, s);
    c.shape("-9,-6! 9,-6! 14,4 17,12! 8,15 2,8! -4,17 -17,13! -13,3",
            {.fill = o.cloth, .ink = 1, .shadow = 3, .rim = 1, .pattern = pattern});
    c.shape("-9,-4 -9,-18 -13,-32 -16,-46 -9,-55 9,-55 16,-46 13,-32 9,-18 9,-4",
            {.fill = o.cloth, .ink = 1, .shadow = 4.5, .rim = 1.1, .pattern = pattern, .inner = [&] {
                 c.flat("-6,-56! 8,-56! 3,-38!", o.dark);
                 c.brush("-8,-55 -1,-40 6,-30", 2.2, o.wrap);
                 c.brush("10,-55 3,-36 -7,-16", 2.6, o.wrap);
                 c.brush("-11,-40 -6,-34|11,-40 6,-34", .7);
             }});
    if (o.gear == Gear::claws)
        c.shape("-11,-44 0,-48 11,-44 10,-32 0,-29 -10,-32",
                {.fill = mix(sumi, night, .4),
                 .ink = .8,
                 .rim = 1.2,
                 .inner = [&] { c.brush("-9,-40 0,-43 9,-40|-9,-35 0,-38 9,-35", .8, mix(asagi, night, .4)); },
                 .light = asagi});
    // The loose end of the sash is painted before the band, which then hides where it is attached.
    c.shape("-8,-10! -19,-6 -28,3! -23,3! -23,8! -15,-1 -7,-5!", {.fill = o.sash, .ink = .7, .shadow = 1.5});
    c.shape("-10.5,-15! 0,-14 10.5,-15! 11,-5! 0,-4 -11,-5!",
            {.fill = o.sash, .ink = .9, .shadow = 3, .inner = [&] { c.brush("-11,-9.5 0,-8.5 11,-9.5", 1.1, washi); }});
    if (o.ears) {
        c.shape("9,-50! 20,-48 21,-40! 12,-38!", {.fill = o.dark, .ink = .8, .rim = 1});
        c.brush("11,-46 19,-44", 1.2, washi);
    }
}

// Takes its length of 29 from the upper arm in kunoichi, as a repeated number and not a lookup.
void upperArm(Canvas& c, const Skeleton& s, int side, const Outfit& o, Paint pattern) {
    auto at = onUpperArm(c, s, side);
    c.shape(segment(29, 5.6, 5, .2),
            {.fill = o.cloth, .ink = .9, .shadow = 2.4, .rim = 1, .pattern = pattern, .inner = [&] {
                 c.brush("-4,10 -1,18|4,12 2,20", .6);
             }});
}

void forearm(Canvas& c, const Skeleton& s, int side, const Outfit& o) {
    auto at = onForearm(c, s, side);
    c.shape(segment(27, 4.4, 3.5, .1), {.fill = o.dark, .ink = .8, .rim = .9, .inner = [&] {
                                            c.brush("-5,5 5,7|-5,11 5,13|-5,17 5,19", 1, o.wrap);
                                        }});
}

// The three weapons share one layout: the grip lies around the origin and the business end points
// up, towards negative y. weaponHand can therefore turn any of them by the same angle, and scaling
// by reach leaves the hand's place unmoved.
void shortSword(Canvas& c, double reach, Colour light) {
    auto grow = c.at(0, 0, reach);
    c.shape("-1.6,-5! -2,-28 -.6,-46 2.2,-52! 2,-28 1.6,-5!",
            {.fill = steel, .ink = .7, .shadow = 1.3, .inner = [&] { c.brush("-.6,-6 -.8,-28 .8,-48", 1.2, light); }});
    c.shape("-1.5,-5! 1.5,-5! 1.5,10! -1.5,10!", {.fill = crimson, .ink = .6, .inner = [&] {
                                                      c.brush("-1.5,-2 1.5,0|-1.5,2 1.5,4|-1.5,6 1.5,8", .6, washi);
                                                  }});
    c.shape(oval(0, -5, 4.5, 1.3), {.fill = gold, .ink = .6});
}

// The blade sweeps out to the right of the shaft, so the grip angle also decides which way the
// edge faces.
void sickle(Canvas& c, double reach, Colour light) {
    auto grow = c.at(0, 0, reach);
    c.shape("-1.6,-28! 1.6,-28! 1.8,12! -1.8,12!", {.fill = mix(bark, ochre, .3), .ink = .7, .rim = .8, .inner = [&] {
                                                        c.brush("-2,-20 2,-18|-2,-14 2,-12", .7, sumi);
                                                    }});
    c.shape("-1,-31! 4,-28 14,-26 24,-30 30,-38! 22,-34 12,-31 3,-33!",
            {.fill = steel, .ink = .7, .shadow = 1.2, .inner = [&] { c.brush("3,-30 13,-28 24,-32", .9, light); }});
    c.shape(oval(0, -29, 2.6, 2.2), {.fill = gold, .ink = .5});
}

void claws(Canvas& c, double reach, Colour light) {
    auto grow = c.at(0, 0, reach);
    // Three blades set 3.4 apart, each bending right on its way up: the middle one starts at x = 0
    // and ends at 5.5.
    for (double x : {-3.4, 0.0, 3.4})
        c.shape(Outline{{x - 1.1, -4, true}, {x + 1.1, -4, true}, {x + 2.4, -18}, {x + 5.5, -27, true}, {x - .2, -18}},
                {.fill = steel, .ink = .6, .inner = [&] {
                     c.brush(Outline{{x, -6}, {x + 1.2, -17}, {x + 4.6, -25}}, .7, light);
                 }});
    // The knuckle plate spans -5 to -1 and is painted last, covering the blade roots at -4.
    c.shape("-6,-5! 6,-5! 6,-1! -6,-1!", {.fill = mix(sumi, night, .5), .ink = .6, .rim = .7, .light = asagi});
}

// Draws a four-pointed star around the origin; the caller places and turns it.
void shuriken(Canvas& c) {
    Outline star;
    for (int k = 0; k < 8; ++k) {
        // Even steps take the outer radius 7 and odd ones the inner 2.3, at 45 degrees apart. Step
        // 0 gives the point (7, 0), step 1 the notch near (1.6, 1.6), step 2 the point (0, 7).
        const double r = k % 2 ? 2.3 : 7, a = k * M_PI / 4;
        star.knots.push_back({r * std::cos(a), r * std::sin(a), true});
    }
    c.shape(star, {.fill = steel, .ink = .6, .shadow = 1.2});
    c.dot(0, 0, 1, sumi);
}

// The fist follows the weapon so the fingers cover the grip. Reach is applied inside the weapon
// functions and ends with them, so the hand keeps its size while the blade grows.
void weaponHand(Canvas& c, const Skeleton& s, const Pose& p, const Outfit& o) {
    auto at = c.at(s.arms[0].end.x, s.arms[0].end.y, 1, p.grip);
    const Colour light = p.eyes == Eyes::glare ? mix(washi, gold, .3) : washi;
    switch (o.gear) {
    case Gear::shortSword:
        shortSword(c, p.reach, light);
        break;
    case Gear::sickle:
        sickle(c, p.reach, light);
        break;
    case Gear::claws:
        claws(c, p.reach, light);
        break;
    }
    fist(c, skin, .95);
}

// Claws are worn on both hands, so that case draws a second set and returns before the star and
// spike are considered.
void offHand(Canvas& c, const Skeleton& s, const NinjaPose& n, const Outfit& o) {
    const Limb& arm = s.arms[1];
    if (o.gear == Gear::claws) {
        // Limbs are drawn downwards from their joint and weapons upwards from the grip. The half
        // turn makes the claws point on past the hand instead of back along the forearm.
        auto at = c.at(arm.end.x, arm.end.y, 1, arm.lower + 180);
        claws(c, n.body.reach * .9, washi);
        fist(c, skin, .95);
        return;
    }
    if (n.star > 0 && o.gear == Gear::shortSword) {
        // The star keeps a fixed 15 degree tilt whatever the arm does, unlike the spike below,
        // which follows the forearm.
        auto at = c.at(arm.end.x + 2, arm.end.y - 8, 1, 15);
        shuriken(c);
    }
    if (n.star > 0 && o.gear == Gear::sickle) {
        auto at = c.at(arm.end.x, arm.end.y, 1, arm.lower + 180);
        c.shape("-1.2,-3! 1.2,-3! 1.6,-18! 0,-23! -1.6,-18!", {.fill = steel, .ink = .6, .shadow = 1});
        c.dot(0, 4, 2.2, o.sash);
    }
    // The transforms above ended with their blocks, so this one starts from the canvas again and
    // is not stacked on the star's or the spike's.
    auto at = c.at(arm.end.x, arm.end.y, 1, arm.lower);
    fist(c, skin, .95);
}

// Lets the long ears tip with the head's nod, at four tenths of its angle.
void ears(Canvas& c, const Outfit& o, const Pose& p) {
    const double droop = p.nod * .4;
    for (double side : {-1.0, 1.0}) {
        auto mirror = c.flip(side);
        // Multiplying by side cancels the mirroring, so both ears swing the same way on screen.
        // With a nod of -14 the droop is -5.6: the right ear goes from 14 to 8.4 and the mirrored
        // left one from -14 to -19.6. Without the factor they would close or spread like scissors.
        auto lean = c.at(5, -30, 1, 14 + droop * side);
        c.shape("-3.5,0 -5,-14 -4,-30 0,-40 4,-30 5,-14 3.5,0",
                {.fill = o.hood, .ink = .9, .shadow = 1.6, .inner = [&] {
                     c.flat("-1.6,-4 -2.6,-16 -1.6,-30 0,-35 1.6,-30 2.6,-16 1.6,-4", mix(peach, crimson, .3));
                 }});
    }
}

void catEars(Canvas& c, const Outfit& o) {
    for (double side : {-1.0, 1.0}) {
        auto mirror = c.flip(side);
        c.shape("3,-28! 9,-44! 14,-24!", {.fill = o.hood, .ink = .9, .inner = [&] {
                                              c.flat("6,-28! 9,-39! 11.5,-26!", mix(peach, crimson, .3));
                                          }});
    }
}

// Ears go first so the hood hides their roots. Then come the hood, a strip of skin, the eyes, the
// mask over the lower face, and the headband with its plate over the upper edge of the strip.
void head(Canvas& c, const Skeleton& s, const NinjaPose& n, const Outfit& o) {
    auto at = onHead(c, s);
    const Pose& p = n.body;
    if (o.ears)
        ears(c, o, p);
    if (o.cat)
        catEars(c, o);
    c.shape("-12,-8 -13.5,-22 -9,-33 0,-36 9,-33 13.5,-22 12,-8 8,-1 0,2 -8,-1", {.fill = o.hood, .ink = 1.1});
    c.shape("-10.5,-26 0,-28.5 10.5,-26 11.5,-15 0,-13 -11.5,-15", {.fill = skin, .ink = .8, .inner = [&] {
                                                                        c.flat("-12,-15 0,-12 12,-15 12,-10 -12,-10",
                                                                               mix(skin, peach, .6));
                                                                    }});
    // The mask covers the mouth, so drawEyes is enough and the pose's mouth is not read.
    // Expression has to come from the eyes and the anger mark.
    const Face eyes{.eyeWidth = 3.8, .eyeSpan = 5.4, .tilt = .7, .browWeight = 1, .lashes = true};
    drawEyes(c, eyes, p.eyes);
    c.shape("-12.5,-16.5! -6,-14.5 0,-15.6 6,-14.5 12.5,-16.5! 12.5,-8 8,-1.5 0,1.5 -8,-1.5 -12.5,-8",
            {.fill = o.dark, .ink = .9, .shadow = 2, .inner = [&] {
                 c.brush("-7,-12 -3,-8 -5,-3|5,-11 7,-6 4,-2", .7, mix(o.dark, washi, .3));
             }});
    c.shape("-13,-31! 0,-32.5 13,-31! 13.5,-27.5! 0,-29 -13.5,-27.5!", {.fill = o.sash, .ink = .6});
    c.shape("-3.5,-32.8! 3.5,-32.8! 3.5,-28.2! -3.5,-28.2!", {.fill = steel, .ink = .5});
    if (p.eyes == Eyes::glare)
        angerMark(c, 14, -36, .8);
}

// Solves the pose once and hands the same skeleton to the helpers, which keeps joints aligned
// across separately painted parts.
void drawNinja(Canvas& c, const Outfit& o, Frame f) {
    const NinjaPose n = poseOf(f);
    const Pose& p = n.body;
    const Skeleton s = solve(kunoichi, p);
    // Made once from the outfit's cloth and passed to legs, trunk and upper arms, so the motif
    // matches across them.
    const Paint pattern = Paint::textile(o.motif, mix(o.cloth, washi, .35), .6);
    if (p.trail > 0) {
        // The strike gets a downward arc on the right, 16 wide. The other branch serves the swing,
        // a flatter arc overhead that is 10 * .6 = 6 wide.
        if (f == Frame::strike)
            slashArc(c, "-20,-168 36,-150 66,-100 58,-40", 16 * p.trail, o.scarf);
        else
            slashArc(c, "-70,-150 -40,-162 0,-166 44,-150", 10 * p.trail, o.scarf);
    }
    {
        // Placed at the neck but not turned with it, so the scarf's angle depends on its lift
        // alone and not on the body's lean.
        auto at = c.at(s.neck.x, s.neck.y);
        scarfTails(c, o, n.scarf);
    }
    {
        // Hair and tail are painted before the legs and trunk so that they fall behind the body,
        // though they take their place from the head and trunk transforms.
        auto at = onHead(c, s);
        ponytail(c, o, n.hair);
    }
    if (o.cat) {
        auto at = onTrunk(c, s);
        catTail(c, o, n.hair);
    }
    leg(c, s, 1, o, pattern);
    leg(c, s, 0, o, pattern);
    trunk(c, s, o, pattern);
    upperArm(c, s, 1, o, pattern);
    upperArm(c, s, 0, o, pattern);
    {
        // The neck wrap takes half the lean, a middle course between the trunk and the upright
        // scarf tails. It covers their roots and the collar, and the head then covers its upper
        // edge.
        auto at = c.at(s.neck.x, s.neck.y, 1, s.lean * .5);
        c.shape("-9,-3 0,-1 9,-3 10,3 2,7 -8,4",
                {.fill = o.scarf, .ink = .8, .shadow = 2, .inner = [&] { c.brush("-8,0 0,3.5 8,1", .6); }});
    }
    head(c, s, n, o);
    // Forearms and hands come after the head, so a guard raised to the face stays visible. The
    // weapon hand is last and lies over the off hand where they cross.
    forearm(c, s, 1, o);
    forearm(c, s, 0, o);
    offHand(c, s, n, o);
    weaponHand(c, s, p, o);
    if (f == Frame::windUp) {
        // The weapon's transform has ended by now, so the tip is worked out in canvas space: 50
        // units up the blade, scaled by reach and turned by grip. With a reach of 1.1 that is 55
        // from the hand, just short of the sword's end at about 57.
        const Vec tip = s.arms[0].end + rotated({0, -50 * p.reach}, p.grip);
        glint(c, tip.x, tip.y, 9, mix(o.scarf, washi, .4));
    }
    // The effects from here on use fixed canvas points that suit their frame's pose and do not
    // follow the skeleton.
    if (f == Frame::hit)
        impact(c, 12, -128, 11, 10);
    if (f == Frame::hitAgain)
        impact(c, -14, -112, 11, -20);
    if (f == Frame::move)
        streaks(c, 30, -150, 40, -30, 5, 40);
}

} // namespace

void addNinjas(Registry& registry) {
    auto family = registry.family("enemies");
    const EnemyLook girl{"ninjaGirl", {256, 256}, 100, 190, .7};
    const EnemyLook rabbit{"ninjaGirl2", {175, 175}, 100, 190, 1};
    const EnemyLook cat{"ninjaGirl3", {175, 175}, 100, 190, 1};
    // The lambdas capture nothing, since the outfits are namespace-scope constants that they can
    // name directly.
    addFrames(family, girl, {standing, 6.5, [](Canvas& c, Frame f) { drawNinja(c, plain, f); }});
    // The rabbit gets 22 more than the other two. Her ears rise 40 from a root at -30 in head
    // coordinates, far above the hood's top at -36.
    addFrames(family, rabbit, {standing + 22, 6.5, [](Canvas& c, Frame f) { drawNinja(c, bunny, f); }});
    addFrames(family, cat, {standing, 6.5, [](Canvas& c, Frame f) { drawNinja(c, wildcat, f); }});
}

} // namespace isles::art
