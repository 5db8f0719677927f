/*
 * Paints one enemy figure in three variants and registers them under three sprite names. For each
 * frame, a table of poses gives hip, hand and foot targets; solve turns these into a skeleton for
 * one fixed set of body measures, and the helpers hang limbs, clothes, head and weapon on it.
 * Parts are painted back to front, so the order of calls in drawMonk decides what covers what. The
 * Order stored in a Robe picks the weapon, the treatment of the head and the extra charms, while
 * the colours travel beside it.
 */
#include "enemies.h"

#include "figures/effects.h"
#include "figures/face.h"
#include "figures/garments.h"
#include "figures/parts.h"
#include "figures/weapons.h"
#include "kit/ornament.h"

#include <cmath>
#include <tuple>

namespace isles::art {
namespace {

using namespace ink;

// The warrior monk: broad in his robes, his head wrapped in a cowl, beads the size of plums.
constexpr Body broad{.hipHalf = 11,
                     .thigh = 44,
                     .shin = 42,
                     .spine = 60,
                     .shoulderHalf = 22,
                     .shoulderDrop = 9,
                     .upperArm = 30,
                     .forearm = 29};
constexpr double standing = 190;

// A new value needs its own case in weapon, whose switch has no default: without one the fist
// would close on nothing.
enum class Order { temple, fallen, haunted };

// Filled by position, so the five colours must keep this order. Swapping two still compiles and
// just paints the wrong garment.
struct Robe {
    Order order;
    Colour robe, stole, cowl, skin, beads;
};

const Robe temple{Order::temple, mix(ochre, gold, .2), mix(indigo, night, .3), washi, skin, mix(bark, sumi, .2)};
const Robe fallen{Order::fallen,        mix(bark, sumi, .35), crimson,
                  mix(sumi, night, .3), mix(skin, ochre, .3), mix(gold, ochre, .3)};
const Robe haunted{Order::haunted,           mix(wisteria, night, .35), mix(ghost, asagi, .4),
                   mix(washi, wisteria, .3), mix(asagi, washi, .35),    mix(washi, ghost, .3)};

// The two flags settle the free hand: talisman puts a charm beside an open hand, thrown leaves the
// hand open with the charm in flight, and neither gives a fist. prayerOf sets at most one of them
// per frame.
struct Prayer {
    Pose body;
    bool talisman = false; // a paper charm between the fingers of the free hand
    bool thrown = false;
};

// Lays down a resting stance, then lets the frame's case overwrite what differs, so changing a
// default also changes the frames that don't set that field. The ground is y = 0 and up is
// negative: a hip at -82 stands 82 above it.
Prayer prayerOf(Frame f) {
    Prayer m;
    Pose& p = m.body;
    p.hip = {0, -82};
    p.feet = {{{-24, 0}, {24, 0}}};
    p.knees = {{1, -1}};
    p.hands = {{{-32, -108}, {6, -126}}};
    p.elbows = {{1, -1}};
    p.grip = 2;
    switch (f) {
    case Frame::idle:
        break;
    case Frame::breathe:
        p.hip.y -= 1.5;
        p.breath = 1;
        // Hands are targets in canvas space, not offsets from the body. When the hip rises by 1.5
        // they must be raised here as well, by 2 and 3, or they would stay behind.
        p.hands = {{{-32, -110}, {6, -129}}};
        break;
    case Frame::blink:
        p.hip.y -= .8;
        p.breath = .5;
        p.eyes = Eyes::shut;
        break;
    case Frame::move:
        p.hip = {-4, -86};
        p.lean = 10;
        p.nod = -6;
        p.feet = {{{-32, -16}, {24, 0}}};
        p.knees = {{1, 1}};
        p.hands = {{{-40, -118}, {40, -112}}};
        p.grip = 30;
        break;
    case Frame::hit:
        p.hip = {8, -80};
        p.lean = -16;
        p.nod = -14;
        p.feet = {{{-18, 0}, {32, -4}}};
        p.hands = {{{-40, -136}, {40, -128}}};
        p.grip = -24;
        p.eyes = Eyes::squint;
        p.mouth = Mouth::open;
        break;
    case Frame::hitAgain:
        p.hip = {-8, -78};
        p.lean = 16;
        p.nod = 14;
        p.feet = {{{-32, -3}, {20, 0}}};
        p.hands = {{{-40, -100}, {14, -100}}};
        p.elbows = {{1, 1}};
        p.grip = 26;
        p.eyes = Eyes::squint;
        p.mouth = Mouth::grit;
        break;
    case Frame::windUp:
        p.hip = {6, -76};
        p.lean = -10;
        p.nod = -8;
        p.feet = {{{-34, 0}, {34, 0}}};
        p.hands = {{{-30, -118}, {24, -176}}};
        p.elbows = {{1, -1}};
        p.grip = -8;
        // Glare does more than change the eyes: head adds an anger mark for it and weapon picks a
        // more golden blade colour.
        p.eyes = Eyes::glare;
        p.mouth = Mouth::open;
        m.talisman = true;
        break;
    case Frame::swing:
        p.hip = {0, -76};
        p.lean = 6;
        p.feet = {{{-34, 0}, {34, 0}}};
        p.hands = {{{-30, -118}, {40, -138}}};
        p.grip = 10;
        p.eyes = Eyes::glare;
        p.mouth = Mouth::open;
        p.trail = .6;
        m.talisman = true;
        break;
    case Frame::strike:
        p.hip = {-4, -72};
        p.lean = 14;
        p.nod = 8;
        // The widest stance, with feet at 38 either side against 24 at rest. robeSkirt measures
        // the feet, so the hem spreads with them.
        p.feet = {{{-38, 0}, {38, 0}}};
        p.knees = {{1, 1}};
        p.hands = {{{-36, -110}, {44, -108}}};
        p.grip = 24;
        p.eyes = Eyes::glare;
        p.mouth = Mouth::snarl;
        p.trail = 1;
        m.thrown = true;
        break;
    case Frame::recover:
        p.hip = {-2, -80};
        p.lean = 4;
        p.hands = {{{-32, -106}, {30, -110}}};
        p.grip = 10;
        break;
    }
    return m;
}

// The weave colour is mixed from the robe's own, so it suits whichever Robe is passed. Skirt,
// trunk and sleeves share it and read as one cloth.
Paint hemp(const Robe& r) {
    return Paint::textile(Textile::hemp, mix(r.robe, washi, .2), .7);
}

// Joins two parts that move apart: the waist follows the leaning trunk and the hem follows the
// feet. It is therefore drawn in canvas space, with the waist point converted first, not inside
// the trunk's transform.
void robeSkirt(Canvas& c, const Skeleton& s, const Robe& r, const Pose& p) {
    const Vec waist = s.onTrunk({0, -4});
    // Taking the outermost feet keeps the hem around both whichever one is further left. At rest,
    // feet at -24 and 24 give -38 and 38; in the move frame, -32 and 24 give -46 and 38, and the
    // hem's middle shifts to -4.
    const double l = std::min(p.feet[0].x, p.feet[1].x) - 14, rr = std::max(p.feet[0].x, p.feet[1].x) + 14;
    c.shape(Outline{{waist.x - 18, waist.y},
                    {waist.x + 18, waist.y},
                    {rr + 4, -30},
                    {rr + 2, -20, true},
                    {(l + rr) / 2, -24},
                    {l - 2, -20, true},
                    {l - 4, -30}},
            {.fill = r.robe,
             .ink = 1.2,
             .shadow = 5,
             .rim = 1.1,
             .pattern = hemp(r),
             .inner =
                 [&] {
                     c.brush(Outline{{waist.x, waist.y + 6}, {(l + rr) / 2 + 2, -40}, {(l + rr) / 2, -24}}, 1.2);
                     c.brush(Outline{{waist.x - 12, waist.y + 10}, {l + 4, -36}}, .9);
                     c.brush(Outline{{waist.x + 12, waist.y + 10}, {rr - 4, -36}}, .9);
                 },
             .light = mix(r.robe, washi, .4)});
}

// Paints just the foot and shin, because the skirt goes on later and hides what lies above.
void leg(Canvas& c, const Skeleton& s, int side, const Robe& r) {
    {
        // The block ends the foot's transform before the shin's begins, so that the shin is not
        // placed relative to the foot.
        auto foot = onFoot(c, s, side);
        sandal(c, side == 0 ? -1 : 1, r.skin, mix(bark, ochre, .3));
    }
    auto shin = onShin(c, s, side);
    // The 42 repeats the shin length in broad; change the two together or the wrapping no longer
    // fits the bone.
    wrappedShin(c, 42, 6, washi, mix(r.robe, sumi, .4));
}

// Works in trunk coordinates, from the hips near y = 0 up to the neck near -60, which matches the
// spine length in broad.
void trunk(Canvas& c, const Skeleton& s, const Robe& r) {
    auto at = onTrunk(c, s);
    c.shape("-17,-2 -16,-22 -18,-42 -23,-54 -9,-61 9,-61 23,-54 18,-42 16,-22 17,-2",
            {.fill = r.robe,
             .ink = 1.2,
             .shadow = 4.5,
             .rim = 1.1,
             .pattern = hemp(r),
             .inner =
                 [&] {
                     c.brush("-9,-60 -2,-44 2,-30", 3, washi);
                     c.brush("9,-60 3,-44 -2,-30", 3, washi);
                 },
             .light = mix(r.robe, washi, .4)});
    c.shape("10,-60 22,-54 20,-30 14,-4 -10,-2 -4,-20 4,-40",
            {.fill = r.stole,
             .ink = 1.1,
             .shadow = 3,
             .pattern = Paint::textile(Textile::crosses, mix(r.stole, gold, .5), .7),
             .inner = [&] { c.brush("6,-48 -2,-24|14,-50 8,-10", 1.4, mix(r.stole, gold, .6)); }});
    c.shape(circle(12, -40, 4.4), {.fill = gold, .ink = .8});
    // The sash goes on last so that it crosses the lower end of the stole.
    c.shape("-17.5,-14! 0,-13 17.5,-14! 18,-6! 0,-5 -18,-6!", {.fill = mix(washi, ochre, .2), .ink = .9});
}

// Hangs thirteen beads on the lower part of an ellipse around the neck.
void beads(Canvas& c, const Skeleton& s, const Robe& r) {
    auto at = onTrunk(c, s);
    for (int k = 0; k <= 12; ++k) {
        // Runs from .1 to .9 of a half turn, leaving out the ends behind the neck. Bead 0 lands
        // near (-21, -50), bead 6 at (0, -32) and bead 12 near (21, -50).
        const double a = M_PI * (.1 + .8 * k / 12.0);
        const double x = -22 * std::cos(a), y = -58 + 26 * std::sin(a);
        c.shape(circle(x, y, k == 6 ? 4.6 : 3.3),
                {.fill = k == 6 ? vermilion : r.beads, .ink = .7, .rim = .8, .light = washi});
    }
    // The tassel starts at -28, just inside the lower edge of the middle bead, whose radius of 4.6
    // reaches down to -27.4.
    c.brush("0,-28 -2,-20|0,-28 2,-21", 1.4, vermilion);
}

// The fallen monk is bareheaded with visible ears; the other two get a cowl first and the face
// laid into it. The features come after either base, or it would cover them.
void head(Canvas& c, const Skeleton& s, const Prayer& m, const Robe& r) {
    auto at = onHead(c, s);
    const Pose& p = m.body;
    if (r.order == Order::fallen) {
        c.shape("-11,-10 -12.5,-26 -8,-35 0,-37 8,-35 12.5,-26 11,-10 6,-3 0,0 -6,-3",
                {.fill = r.skin,
                 .ink = 1.1,
                 .shadow = 2.6,
                 .rim = 1.2,
                 .inner = [&] { c.brush("-8,-33 -2,-35.5 4,-35", 1.6, mix(r.skin, washi, .5)); },
                 .dark = .3});
        c.shape(oval(-12, -18, 2.4, 4), {.fill = r.skin, .ink = .8});
        c.shape(oval(12, -18, 2.4, 4), {.fill = r.skin, .ink = .8});
    } else {
        c.shape("-16,-8 -17,-24 -12,-38 0,-42 12,-38 17,-24 16,-8 20,2! 8,4 0,8 -8,4 -20,2!",
                {.fill = r.cowl, .ink = 1.2, .shadow = 3, .inner = [&] {
                     c.brush("-13,-34 -6,-38 2,-39|12,-30 15,-18", 1.2, mix(r.cowl, night, .35));
                 }});
        c.shape("-10,-10 -11,-24 -7,-31 0,-32 7,-31 11,-24 10,-10 6,-3 0,0 -6,-3",
                {.fill = r.skin, .ink = 1, .shadow = 2.2, .dark = .3});
    }
    Face face{.skin = r.skin, .eyeWidth = 3.4, .eyeSpan = 5, .tilt = -.4, .browWeight = 1.4};
    if (r.order != Order::temple)
        face.scowl = true;
    if (r.order == Order::haunted)
        face.glow = ghost;
    drawFace(c, face, p.eyes, p.mouth);
    if (r.order == Order::fallen) {
        c.brush("-8,-5 -4,-1 0,-.2 4,-1 8,-5", 1.6, mix(sumi, bark, .3));
        c.dot(0, -30, 1.4, vermilion);
    }
    if (p.eyes == Eyes::glare)
        angerMark(c, 16, -40, .9);
}

// The angle comes before the size here, the reverse of c.at, so the two are swapped in the call
// below.
void talisman(Canvas& c, double x, double y, double degrees, double size = 1) {
    auto at = c.at(x, y, size, degrees);
    glow(c, 0, 0, 14, gold, .5);
    c.shape("-4.5,-11! 4.5,-11! 4.5,11! -4.5,11!", {.fill = washi, .ink = .8, .inner = [&] {
                                                        c.flat("-4.5,-11! 4.5,-11! 4.5,-8! -4.5,-8!", vermilion);
                                                        c.dot(0, -4, 2.2, vermilion);
                                                        c.brush("-2,0 2,1 -1,3 2,4|-1,6 1,9", .8);
                                                    }});
}

// Moves the origin to the weapon hand and turns by grip, so each weapon, glow and glint is placed
// along its own upright axis and follows the hand's tilt.
void weapon(Canvas& c, const Skeleton& s, const Prayer& m, const Robe& r, Frame f) {
    const Pose& p = m.body;
    const Vec grip = s.arms[0].end;
    auto at = c.at(grip.x, grip.y, 1, p.grip);
    const Colour edge = p.eyes == Eyes::glare ? mix(washi, gold, .4) : washi;
    switch (r.order) {
    case Order::temple:
        ringStaff(c, 96, 1, gold);
        break;
    case Order::fallen:
        naginata(c, 92, 1.1, edge, mix(sumi, crimson, .3));
        break;
    case Order::haunted:
        ringStaff(c, 96, 1.1, ghost);
        // Placed 96 up the shaft, the same figure as the length given to ringStaff, so the two
        // should change together.
        glow(c, 0, -96, 18, ghost, .5);
        break;
    }
    if (f == Frame::windUp)
        glint(c, 0, -110, 10, gold);
}

// Slash arcs and the haunted monk's floating charms come first and so lie behind the body; impacts
// and streaks come last, in front of it.
void drawMonk(Canvas& c, const Robe& r, Frame f) {
    const Prayer m = prayerOf(f);
    const Pose& p = m.body;
    const Skeleton s = solve(broad, p);
    if (r.order == Order::haunted)
        for (auto [x, y, a] :
             {std::tuple{-52.0, -150.0, -20.0}, {54.0, -170.0, 16.0}, {50.0, -90.0, 30.0}, {-50.0, -70.0, -12.0}})
            talisman(c, x, y, a, .9);
    if (p.trail > 0)
        slashArc(c, "24,-196 56,-170 66,-120 60,-80", 12 * p.trail, gold);
    leg(c, s, 1, r);
    leg(c, s, 0, r);
    robeSkirt(c, s, r, p);
    trunk(c, s, r);
    const Paint weave = hemp(r);
    // Side 1 goes first, so the weapon arm lies on top where they overlap. Upper sleeves precede
    // the beads and forearms follow the head, letting a raised hand pass in front of the face.
    for (int side : {1, 0}) {
        auto at = onUpperArm(c, s, side);
        sleeve(c, 30, 8.5, r.robe, &weave);
    }
    beads(c, s, r);
    head(c, s, m, r);
    for (int side : {1, 0}) {
        auto at = onForearm(c, s, side);
        sleeve(c, 22, 9, r.robe, &weave);
        // The bare wrist starts at 18 while the sleeve runs to 22, an overlap that leaves no gap
        // at the cuff.
        c.shape(Outline{{-4.6, 18}, {4.6, 18}, {4, 30}, {-4, 30}}, {.fill = r.skin, .ink = .8});
    }
    weapon(c, s, m, r, f);
    {
        // Painted after the weapon so the fingers close over the shaft, and turned by grip to stay
        // in line with it, not with the forearm.
        auto at = c.at(s.arms[0].end.x, s.arms[0].end.y, 1, p.grip);
        fist(c, r.skin, 1.05);
    }
    {
        const Limb& arm = s.arms[1];
        if (m.talisman)
            talisman(c, arm.end.x + 4, arm.end.y - 14, 10, 1.1);
        auto at = c.at(arm.end.x, arm.end.y, 1, arm.lower);
        if (m.talisman || m.thrown)
            openHand(c, r.skin, 1.1);
        else
            fist(c, r.skin, 1.05);
    }
    // Once thrown, the charm no longer follows the hand: it sits at a fixed point up and to the
    // right of the strike's hand target at (44, -108).
    if (m.thrown)
        talisman(c, 58, -150, 30, 1.3);
    // These effects use fixed canvas points chosen for their frame's pose, so moving the pose
    // means moving them too.
    if (f == Frame::hit)
        impact(c, 10, -136, 11, 10);
    if (f == Frame::hitAgain)
        impact(c, -12, -118, 11, -20);
    if (f == Frame::move)
        streaks(c, 0, -10, 24, 0, 4, 50);
}

} // namespace

void addMonks(Registry& registry) {
    auto family = registry.family("enemies");
    for (auto [sprite, robe] : {std::pair{"monk", &temple}, {"monk2", &fallen}, {"monk3", &haunted}}) {
        // The lambda copies this pointer, not the loop's pair, which is gone after the loop. The
        // robe it points to is a namespace-scope constant and still exists when the frame is
        // drawn.
        const Robe* r = robe;
        addFrames(family, {sprite, {175, 256}, 65, 200, 1},
                  {standing, 7, [r](Canvas& c, Frame f) { drawMonk(c, *r, f); }});
    }
}

} // namespace isles::art
