/*
 * Paints the sumo boss one frame at a time and registers that painter with the enemies family. A
 * frame is first turned into a stance, a plain set of joints and moods, and the part painters then
 * read that stance without changing it. The torso, belt, shoulders and neck hang from the hip and
 * share its lean, while feet and hands are fixed targets that the limbs bend to meet. Parts
 * overlap by paint order alone: belly, legs, belt, head, arms, then effects, so reordering the
 * calls changes what covers what.
 */
#include "enemies.h"

#include "figures/effects.h"
#include "figures/face.h"
#include "figures/parts.h"
#include "kit/ornament.h"

#include <cmath>
#include <tuple>

namespace isles::art {
namespace {

using namespace ink;

// Masaru fills the arena: a wrestler as wide as he is tall, in a deep squat, slapping with palms
// the size of shields.
constexpr double standing = 410;
// Shared by belly, limbs and head so the overlapping pieces read as one body; creases and folds
// are mixed from it too, so a change here carries through.
const Colour hide = mix(skin, ochre, .32);
const Colour belt = mix(crimson, night, .25);

// The defaults are the resting pose. Points are in the figure's own space, with the ground at y =
// 0 and up negative. Feet and hands don't follow the hip, so a pose that moves the hip may need
// new targets for them as well.
struct Stance {
    Vec hip{0, -104};
    Vec feet[2]{{-122, 0}, {122, 0}};
    Vec hands[2]{{-116, -84}, {116, -84}};
    double lean = 0;
    // Scales the belly only; limbs, belt and head keep their size.
    double swell = 1;
    Eyes eyes = Eyes::open;
    Mouth mouth = Mouth::grit;
    bool palms = false; // hands turned to the viewer, thrusting
    double steam = 0;
};

// Each case overrides only what differs from rest. There is no default case, so a frame added to
// the enum without a case here would be drawn as idle.
Stance stanceOf(Frame f) {
    Stance s;
    switch (f) {
    case Frame::idle:
        break;
    case Frame::breathe:
        // The belly grows and the hip rises 2 while hands and feet stay planted, so the limbs flex
        // slightly with the breath. Blink's 1.02 sits halfway back to rest.
        s.swell = 1.04;
        s.hip.y -= 2;
        break;
    case Frame::blink:
        s.swell = 1.02;
        s.eyes = Eyes::shut;
        break;
    // The charge in, which the battle also holds while he bears down in the power struggle.
    case Frame::move:
        s.hip = {0, -90};
        s.feet[0] = {-136, 0};
        s.feet[1] = {136, 0};
        s.hands[0] = {-84, -130};
        s.hands[1] = {84, -130};
        s.eyes = Eyes::glare;
        s.mouth = Mouth::grit;
        s.palms = true;
        s.steam = .8;
        break;
    case Frame::hit:
        s.hip = {12, -100};
        s.lean = 10;
        s.hands[0] = {-140, -200};
        s.hands[1] = {120, -150};
        s.eyes = Eyes::squint;
        s.mouth = Mouth::open;
        break;
    case Frame::hitAgain:
        s.hip = {-12, -100};
        s.lean = -10;
        s.hands[0] = {-110, -140};
        s.hands[1] = {140, -200};
        s.eyes = Eyes::squint;
        s.mouth = Mouth::open;
        break;
    case Frame::windUp:
        s.hip = {0, -92};
        s.feet[0] = {-134, 0};
        s.feet[1] = {134, 0};
        s.hands[0] = {-170, -170};
        s.hands[1] = {170, -170};
        s.swell = 1.06;
        s.eyes = Eyes::glare;
        s.mouth = Mouth::snarl;
        s.steam = 1;
        break;
    case Frame::swing:
        s.hip = {6, -96};
        s.lean = 6;
        s.hands[0] = {-40, -170};
        s.hands[1] = {150, -160};
        s.eyes = Eyes::glare;
        s.mouth = Mouth::open;
        s.palms = true;
        break;
    case Frame::strike:
        s.hip = {0, -94};
        s.hands[0] = {-60, -160};
        s.hands[1] = {60, -150};
        s.eyes = Eyes::glare;
        s.mouth = Mouth::open;
        s.palms = true;
        s.steam = .6;
        break;
    case Frame::recover:
        s.hip = {0, -100};
        s.hands[0] = {-120, -96};
        s.hands[1] = {120, -100};
        s.mouth = Mouth::closed;
        break;
    }
    return s;
}

// Paints foot, shin, then thigh, so each piece covers the joint of the one before. The braces end
// each bone's frame before the next begins.
void leg(Canvas& c, const Stance& s, int side) {
    const double sgn = side == 0 ? -1 : 1;
    // The hip socket turns with the lean, as the belly does, so the thigh stays attached. At rest
    // the right socket is (56, -80) and the foot (122, 0), about 104 apart and within the 124 of
    // both bones. The lengths 64 and 60 must match the segments drawn below.
    const Limb l = reach(s.hip + rotated({sgn * 56, 24}, s.lean), s.feet[side], 64, 60, -sgn);
    {
        // The angle is 0 rather than the shin's, which keeps the sole flat on the ground; the flip
        // then points the toes outward on either side.
        auto at = onBone(c, l.end, 0);
        auto mirror = c.flip(sgn);
        c.shape("-14,-6 8,-8 22,-2 30,6 28,12! -16,12! -18,2", {.fill = hide, .ink = 1.4, .shadow = 3, .dark = .3});
        c.brush("14,6 16,12|20,4 22,11|26,6 26,11", 1);
    }
    {
        auto at = onBone(c, l.joint, l.lower);
        c.shape(segment(60, 20, 15, .2), {.fill = hide, .ink = 1.6, .shadow = 6, .rim = 1.4, .dark = .3});
    }
    auto at = onBone(c, l.root, l.upper);
    c.shape(segment(64, 32, 22, .18), {.fill = hide,
                                       .ink = 1.8,
                                       .shadow = 9,
                                       .rim = 1.6,
                                       .inner = [&] { c.brush("-20,40 -10,56|16,30 8,50", 1.6, mix(hide, bark, .5)); },
                                       .dark = .3});
}

void belly(Canvas& c, const Stance& s) {
    auto at = c.at(s.hip.x, s.hip.y, 1, s.lean);
    {
        // Swelling is centred 60 above the hip, so the top edge moves from -212 at rest to about
        // -221 at 1.06. That passes the neck at -214, and the head, painted later, covers the
        // overlap.
        auto swell = c.at(0, -60, s.swell);
        c.shape(
            "0,-152 40,-148 80,-126 100,-90 104,-50 96,-10 72,18 36,32 0,36 -36,32 -72,18 -96,-10 -104,-50 -100,-90 "
            "-80,-126 -40,-148",
            {.fill = hide,
             .ink = 2.2,
             .shadow = 14,
             .rim = 2.6,
             .inner =
                 [&] {
                     c.brush("-62,-110 -30,-96 -6,-104|62,-110 30,-96 6,-104", 2.4, mix(hide, bark, .55));
                     c.brush("-80,-40 -40,-10 0,-2 40,-10 80,-40", 2, mix(hide, bark, .45), 1, .5);
                     c.brush("-86,-90 -94,-50 -86,-20", 4, mix(hide, washi, .45));
                 },
             .dark = .32});
        c.shape(oval(0, -30, 3.4, 4.6), {.fill = mix(hide, bark, .4), .ink = .9});
    }
}

void mawashi(Canvas& c, const Stance& s) {
    auto at = c.at(s.hip.x, s.hip.y, 1, s.lean);
    c.shape("-98,-4! -50,4 0,8 50,4 98,-4! 100,22! 50,30 0,34 -50,30 -100,22!",
            {.fill = belt, .ink = 1.8, .shadow = 5, .inner = [&] {
                 c.brush("-98,10 -50,17 0,21 50,17 98,10", 2, mix(belt, gold, .5));
             }});
    // The front apron, laid over the band; its edges widen from 20 to 24 either side of the
    // centre.
    c.shape("-20,6! 20,6! 24,60! -24,60!", {.fill = belt, .ink = 1.6, .shadow = 4, .inner = [&] {
                                                c.brush("-4,8 -6,58|6,8 8,58", 1.4, mix(belt, gold, .5));
                                            }});
    // Steps of 16 from -80 to 80 give eleven places. The test drops -16, 0 and 16, which would
    // paint over the apron, and leaves four cords on each side, the nearest at 32.
    for (double x = -80; x <= 80; x += 16) {
        if (std::abs(x) < 24)
            continue;
        c.shape(Outline{{x - 2.6, 26, true}, {x + 2.6, 26, true}, {x + 2, 64, true}, {x - 2, 64, true}},
                {.fill = mix(belt, gold, .25), .ink = 1});
    }
}

// Side 0 is the left of the picture. The bend sign passed to reach is the opposite of the leg's.
void arm(Canvas& c, const Stance& s, int side) {
    const double sgn = side == 0 ? -1 : 1;
    const Vec shoulder = s.hip + rotated({sgn * 88, -196}, s.lean);
    // As with the legs, 62 and 58 are repeated as segment lengths below and have to change
    // together.
    const Limb l = reach(shoulder, s.hands[side], 62, 58, sgn);
    {
        auto at = onBone(c, l.root, l.upper);
        c.shape(segment(62, 26, 20, .2), {.fill = hide, .ink = 1.8, .shadow = 7, .rim = 1.6, .dark = .3});
    }
    {
        auto at = onBone(c, l.joint, l.lower);
        c.shape(segment(58, 19, 15, .15), {.fill = hide, .ink = 1.6, .shadow = 5, .rim = 1.4, .dark = .3});
    }
    // The hand is placed where the forearm ends, so the two never part. A thrusting palm is drawn
    // at scale 6 against 3.4 for a fist, and takes a fixed tilt of 10 degrees, mirrored, instead
    // of following the forearm.
    auto at = c.at(l.end.x, l.end.y, s.palms ? 6 : 3.4, s.palms ? (side == 0 ? 10 : -10) : l.lower);
    if (s.palms)
        openHand(c, hide, 1);
    else
        fist(c, hide, 1);
}

void head(Canvas& c, const Stance& s) {
    // At rest the neck is at -104 - 214 = -318. The crown is 36 units up at scale 2.5, or 90 more,
    // which gives -408, close to the standing height; the topknot rises above that.
    const Vec neck = s.hip + rotated({0, -214}, s.lean);
    // The neck point swings with the full lean but the head tilts by half of it: a lean of 10
    // turns the face only 5.
    auto at = c.at(neck.x, neck.y, 2.5, s.lean * .5);
    c.shape("-16,-6 -16,-20 -12,-32 0,-36 12,-32 16,-20 16,-6 10,2 0,4 -10,2",
            {.fill = hide, .ink = 1, .shadow = 2.6, .rim = 1, .dark = .3});
    c.shape("-13,-26 -8,-34 0,-36 8,-34 13,-26 6,-30 0,-31 -6,-30", {.fill = sumi, .ink = .7});
    c.shape("-6,-34 -4,-44 0,-47 4,-44 6,-34", {.fill = sumi, .ink = .7});
    c.shape("-10,-45! 0,-48 10,-45! 8,-42 0,-43.5 -8,-42", {.fill = sumi, .ink = .6});
    // With scowl set, the brows stay knit in every frame, whichever eyes the stance asks for.
    const Face face{.skin = hide, .eyeWidth = 3.2, .eyeSpan = 5.6, .tilt = -.6, .browWeight = 1.6, .scowl = true};
    drawFace(c, face, s.eyes, s.mouth);
    for (double side : {-1.0, 1.0})
        c.shape(oval(side * 16, -17, 2.6, 4), {.fill = hide, .ink = .8});
    if (s.eyes == Eyes::glare)
        angerMark(c, 18, -38, .9);
    // Steam scales the puffs but not their places: at .8 the radii 3, 4 and 5 become 2.4, 3.2 and
    // 4. At zero they are skipped, outline included.
    if (s.steam > 0)
        for (double side : {-1.0, 1.0}) {
            auto mirror = c.flip(side);
            for (auto [x, y, r] : {std::tuple{22.0, -30.0, 3.0}, {28.0, -38.0, 4.0}, {32.0, -48.0, 5.0}})
                c.shape(circle(x, y, r * s.steam), {.fill = washi, .ink = .5});
        }
}

void drawSumo(Canvas& c, Frame f) {
    const Stance s = stanceOf(f);
    // Painted before the body, so the glow shows only around his silhouette.
    if (f == Frame::windUp)
        glow(c, 0, -150, 190, vermilion, .3);
    belly(c, s);
    leg(c, s, 0);
    leg(c, s, 1);
    mawashi(c, s);
    head(c, s);
    if (!s.palms) {
        arm(c, s, 0);
        arm(c, s, 1);
    }
    if (s.palms) {
        arm(c, s, 0);
        arm(c, s, 1);
        // Three short streaks start 40 below each hand target and run downward, fanned over a
        // width of 50.
        for (int side = 0; side < 2; ++side)
            streaks(c, s.hands[side].x, s.hands[side].y + 40, 40, 0, 3, 50);
    }
    if (f == Frame::strike)
        impact(c, 0, -200, 20);
    if (f == Frame::hit)
        impact(c, 40, -170, 20, 10);
    if (f == Frame::hitAgain)
        impact(c, -40, -150, 20, -20);
    // The 136 repeats the foot positions of the move stance, so the dust has to be moved along
    // with those feet.
    if (f == Frame::move)
        for (double side : {-1.0, 1.0})
            streaks(c, side * 136, -6, 16, 0, 4, 40, mix(washi, ochre, .4));
}

} // namespace

void addSumo(Registry& registry) {
    auto family = registry.family("enemies");
    addFrames(family, {"sumoBoss", {480, 320}, 390, 290, 1}, {standing, 12, drawSumo, 1.4});
}

} // namespace isles::art
