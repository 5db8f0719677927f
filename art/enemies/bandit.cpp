/*
 * Draws four kinds of bandit from one body plan and registers their frames in the enemies family.
 * For each frame drawBandit looks up a pose, solves it into a Skeleton and paints the figure from
 * back to front, with the body parts entering the frame of the bone they belong to. A Gang
 * supplies the colours and a Kind, which decides garments, face and weapon. Arm 0 holds the weapon
 * throughout, and arm 1 is the free one.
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

// The bandit: tall and rangy, bare-chested under a torn coat, hair like a burst broom.
constexpr Body rangy{.hipHalf = 11,
                     .thigh = 48,
                     .shin = 46,
                     .spine = 62,
                     .shoulderHalf = 24,
                     .shoulderDrop = 9,
                     .upperArm = 33,
                     .forearm = 32};
// All four registrations share this value, the chief's larger frame included.
constexpr double standing = 196;

// weapon switches over these without a default, while the other functions test for single kinds. A
// new kind therefore gets the common look at once but no weapon until it has a case there.
enum class Kind { rogue, oneEye, possessed, chief };

// The instances below fill these fields by position, and five of them are colours, so two swapped
// entries would compile without complaint.
struct Gang {
    Kind kind;
    Colour skin, coat, trousers, band, hair;
};

const Gang rogue{Kind::rogue, mix(skin, ochre, .35), mix(bark, ochre, .35), mix(indigo, night, .3), vermilion, sumi};
const Gang oneEye{Kind::oneEye, mix(skin, bark, .3), mix(bark, sumi, .25), mix(bark, sumi, .3),
                  indigo,       mix(sumi, bark, .4)};
// Their chief wears a storm-blue coat printed with lightning and swings a blade that calls it down.
const Gang chief{Kind::chief, mix(skin, ochre, .25), mix(indigo, night, .45), mix(ochre, bark, .45),
                 gold,        mix(washi, asagi, .2)};
const Gang possessed{Kind::possessed, mix(asagi, wisteria, .45), mix(sumi, night, .4), mix(wisteria, night, .5),
                     ghost,           mix(washi, wisteria, .25)};

// Only body goes to the skeleton solver. band is read directly by the hair, the headband tails and
// the chief's coat, so cloth can fly without moving a limb.
struct BanditPose {
    Pose body;
    double band = 0; // how the headband's tails fly
};

// A base stance is set first and each case overwrites only what differs, so idle is the base
// itself and a frame without a case falls back to it. Feet at y 0 stand on the ground, and
// negative y is higher.
BanditPose poseOf(Frame f) {
    BanditPose b;
    Pose& p = b.body;
    p.hip = {0, -88};
    p.lean = 4;
    p.nod = -4;
    p.feet = {{{-34, 0}, {32, 0}}};
    p.knees = {{1, -1}};
    p.hands = {{{-46, -98}, {36, -94}}};
    p.elbows = {{1, -1}};
    p.grip = -24;
    p.mouth = Mouth::closed;
    switch (f) {
    case Frame::idle:
        break;
    case Frame::breathe:
        p.hip.y -= 2;
        p.breath = 1;
        p.hands = {{{-47, -101}, {37, -97}}};
        b.band = 6;
        break;
    // Blink sits halfway between idle and breathe: the hip is at -88, -89 and -90 and the band at
    // 0, 3 and 6 for idle, blink and breathe.
    case Frame::blink:
        p.hip.y -= 1;
        p.breath = .5;
        p.eyes = Eyes::shut;
        b.band = 3;
        break;
    case Frame::move:
        p.hip = {-2, -94};
        p.lean = 12;
        p.nod = -6;
        p.feet = {{{-40, -18}, {26, 0}}};
        p.knees = {{1, 1}};
        p.hands = {{{-44, -132}, {40, -110}}};
        p.grip = -12;
        p.mouth = Mouth::open;
        b.band = 30;
        break;
    case Frame::hit:
        p.hip = {10, -84};
        p.lean = -16;
        p.nod = -16;
        p.feet = {{{-26, 0}, {42, -4}}};
        p.hands = {{{-44, -146}, {44, -120}}};
        p.elbows = {{-1, -1}};
        p.grip = -22;
        p.eyes = Eyes::squint;
        p.mouth = Mouth::open;
        b.band = -20;
        break;
    case Frame::hitAgain:
        p.hip = {-8, -82};
        p.lean = 18;
        p.nod = 16;
        p.feet = {{{-40, -3}, {28, 0}}};
        p.hands = {{{-44, -104}, {16, -100}}};
        p.elbows = {{1, 1}};
        p.grip = 14;
        p.eyes = Eyes::squint;
        p.mouth = Mouth::grit;
        b.band = 24;
        break;
    // From here the grip angle runs through the attack: -22 in the wind-up, 34 in the swing, 136
    // in the strike and 160 in recovery. At 0 the weapon points straight up, so by the strike it
    // is pointing downward.
    case Frame::windUp:
        p.hip = {10, -80};
        p.lean = -14;
        p.nod = -8;
        p.feet = {{{-42, 0}, {40, 0}}};
        p.hands = {{{-42, -166}, {34, -104}}};
        p.elbows = {{-1, -1}};
        p.grip = -22;
        p.reach = 1.1;
        p.eyes = Eyes::glare;
        p.mouth = Mouth::snarl;
        b.band = 10;
        break;
    case Frame::swing:
        p.hip = {0, -82};
        p.lean = 4;
        p.nod = 4;
        p.feet = {{{-42, 0}, {40, 0}}};
        p.hands = {{{-6, -150}, {40, -110}}};
        p.elbows = {{1, -1}};
        p.grip = 34;
        p.reach = 1.3;
        p.eyes = Eyes::glare;
        p.mouth = Mouth::snarl;
        p.trail = .6;
        b.band = 20;
        break;
    // The hip is at its lowest here, -72, and the feet at their widest, 92 apart, which gives the
    // blow its weight. A trail of 1 calls for the full slash arc, against .6 in the swing.
    case Frame::strike:
        p.hip = {-8, -72};
        p.lean = 18;
        p.nod = 10;
        p.feet = {{{-46, 0}, {46, 0}}};
        p.knees = {{1, 1}};
        p.hands = {{{0, -90}, {40, -136}}};
        p.elbows = {{1, -1}};
        p.grip = 136;
        p.reach = 1.25;
        p.eyes = Eyes::glare;
        p.mouth = Mouth::open;
        p.trail = 1;
        b.band = 30;
        break;
    case Frame::recover:
        p.hip = {-2, -84};
        p.lean = 8;
        p.feet = {{{-42, 0}, {36, 0}}};
        p.hands = {{{-30, -86}, {38, -104}}};
        p.grip = 160;
        p.reach = 1.1;
        b.band = 12;
        break;
    }
    return b;
}

// A faint gold stroke 2.6 times as wide goes under a pale core along the same path, which reads as
// a lit bolt.
void bolt(Canvas& c, const Strokes& path, double width) {
    c.brush(path, width * 2.6, gold, .35, .5);
    c.brush(path, width, mix(gold, washi, .5), 1, .5);
}

// Only the knots on the positive x side move with flap, and the outer hem corner moves half as
// much again. A flap of 9 takes that corner from 50 to 63.5, and a negative one draws it inward.
void coat(Canvas& c, const Skeleton& s, const Gang& g, double flap) {
    auto at = onTrunk(c, s);
    c.shape(Outline{{-24, -60},
                    {24, -60},
                    {36, -20},
                    {44 + flap, 30},
                    {50 + flap * 1.5, 64, true},
                    {38 + flap, 56, true},
                    {30 + flap, 70, true},
                    {20, 58, true},
                    {8, 72, true},
                    {-4, 58, true},
                    {-16, 70, true},
                    {-26, 56, true},
                    {-40, 64, true},
                    {-38, 30},
                    {-34, -20}},
            {.fill = g.coat, .ink = 1.3, .shadow = 6, .inner = [&] {
                 c.flat("-50,-10 50,-10 50,80 -50,80", sumi, .3);
                 bolt(c, "-30,0! -22,14! -28,22! -16,40!|26,-6! 34,10! 28,18! 40,36!", 2.2);
             }});
}

// A mantle of wolf fur across the chief's shoulders, tufted at its edge.
void mantle(Canvas& c, const Skeleton& s) {
    auto at = onTrunk(c, s);
    const Colour fur = mix(washi, ochre, .3);
    c.shape("-30,-52 -24,-64 -10,-68 0,-66 10,-68 24,-64 30,-52 26,-46! 22,-50 18,-44! 14,-50 8,-45! 3,-52 -3,-52 "
            "-8,-45! -14,-50 -18,-44! -22,-50 -26,-46!",
            {.fill = fur, .ink = 1.2, .shadow = 3, .inner = [&] {
                 c.brush("-24,-58 -16,-62|-8,-60 0,-63|8,-60 16,-62|20,-56 26,-58", 1.2, mix(fur, bark, .5));
             }});
    c.shape(circle(0, -58, 3.6), {.fill = gold, .ink = .8});
}

void hair(Canvas& c, const Gang& g, const BanditPose& b) {
    // The chief's long locks go first so that the burst of hair hides their roots. Their tips
    // shift by half of band and the knots before them by a fifth, so a band of 30 bends them by 15
    // and 6.
    if (g.kind == Kind::chief)
        for (auto [y, l, w] : {std::tuple{-40.0, 70.0, 12.0}, {-30.0, 84.0, 10.0}, {-50.0, 60.0, 9.0}}) {
            const Outline lock{{6, y}, {l * .4, y - 4}, {l * .7, y + 6 + b.band * .2}, {l, y + 2 + b.band * .5}};
            c.brush(lock, w + 1.4, sumi, 1, .25);
            c.brush(lock, w, g.hair, 1, .22);
        }
    c.shape("-14,-20 -20,-30 -26,-28 -22,-38 -28,-46 -18,-46 -16,-56 -6,-48 0,-60 6,-48 16,-56 16,-46 28,-46 22,-38 "
            "27,-28 20,-30 14,-20",
            {.fill = g.hair, .ink = 1.1, .inner = [&] {
                 c.brush("-18,-42 -8,-46 0,-54|4,-50 12,-46 20,-42|-20,-32 -12,-38", 1, mix(g.hair, indigo, .6));
             }});
    // The tails turn by band degrees from a rest angle of -20: a band of 30 gives -50, and -20
    // gives 0.
    auto tails = c.at(14, -30, 1, -20 - b.band);
    c.shape("0,0! 14,-2 26,4 38,2! 32,8! 36,12! 24,10 12,6 0,4!", {.fill = g.band, .ink = .8, .shadow = 1.6});
}

void head(Canvas& c, const Skeleton& s, const Gang& g, const BanditPose& b) {
    auto at = onHead(c, s);
    const Pose& p = b.body;
    // Hair comes before the skull so that the face lies over it, and the headband follows later to
    // cover the hairline.
    hair(c, g, b);
    c.shape("-12,-10 -13,-22 -10,-32 0,-35 10,-32 13,-22 12,-10 8,-1 0,2 -8,-1",
            {.fill = g.skin, .ink = 1.1, .shadow = 2.6, .dark = .32});
    c.shape("-9,-6 -6,-1 0,1.5 6,-1 9,-6 6,-3 0,-2 -6,-3", {.fill = mix(g.skin, sumi, .35), .ink = 0});
    Face face{.skin = g.skin, .eyeWidth = 3.6, .eyeSpan = 5.4, .tilt = -.3, .browWeight = 1.3, .scowl = true};
    if (g.kind == Kind::oneEye)
        face.oneEye = 1;
    if (g.kind == Kind::possessed) {
        face.glow = ghost;
        face.nose = true;
    }
    // A closed mouth is replaced by gritted teeth, so the closed default from poseOf never reaches
    // the drawing; other mouths pass through unchanged.
    drawFace(c, face, p.eyes, p.mouth == Mouth::closed ? Mouth::grit : p.mouth);
    if (g.kind == Kind::rogue)
        c.brush("-9,-24 -5,-14", 1, crimson, .8);
    c.shape("-13.5,-27! 0,-29 13.5,-27! 14,-23! 0,-25 -14,-23!", {.fill = g.band, .ink = .7});
    if (g.kind == Kind::possessed)
        spiritFlame(c, -12, -30, .7, ghost);
}

// Painted from the foot upward, so the shin covers the ankle and the trouser leg covers the knee.
// The blocks end each bone's frame before the next one is entered. The lengths 46 and 48 repeat
// rangy's shin and thigh and have to change with them.
void leg(Canvas& c, const Skeleton& s, int side, const Gang& g) {
    const double sign = side == 0 ? -1 : 1;
    {
        auto foot = onFoot(c, s, side);
        sandal(c, sign, g.skin, mix(ochre, washi, .3));
    }
    {
        auto shin = onShin(c, s, side);
        if (g.kind == Kind::oneEye || g.kind == Kind::chief)
            wrappedShin(c, 46, 7.4, mix(washi, ochre, .25), mix(bark, sumi, .3));
        else {
            c.shape(segment(46, 7.2, 5.2, .22), {.fill = g.skin, .ink = .9, .shadow = 2.6, .dark = .3});
            c.brush("-7,30 7,33|-7,35 7,38|-6,40 6,43", 1.2, mix(washi, ochre, .3));
        }
    }
    auto thigh = onThigh(c, s, side);
    const Paint patch = Paint::textile(Textile::crosses, mix(g.trousers, washi, .3), .6);
    // Only the rogue gets the patched cloth. The pattern is passed by address, so it has to be a
    // local that outlives this call.
    trouserLeg(c, 48, 9, g.trousers, g.kind == Kind::rogue ? &patch : nullptr);
    c.brush("-10,40 0,46 10,41", 2.2, mix(g.trousers, sumi, .4));
}

void trunk(Canvas& c, const Skeleton& s, const Gang& g) {
    auto at = onTrunk(c, s);
    c.shape("-12,-2 -12,-22 -16,-42 -22,-56 -8,-63 8,-63 22,-56 16,-42 12,-22 12,-2",
            {.fill = g.skin,
             .ink = 1.1,
             .shadow = 4,
             .rim = 1,
             .inner =
                 [&] {
                     c.brush("-12,-44 -5,-40 0,-42|12,-44 5,-40 0,-42|0,-38 0,-12|-6,-28 -2,-27|6,-28 2,-27|-6,-20 "
                             "-2,-19|6,-20 2,-19",
                             .8, mix(g.skin, bark, .6));
                 },
             .dark = .3});
    // Each half of the garment starts at least 5 units from the middle, which leaves the bare
    // chest open between them. The one-eyed bandit's vest ends near y -22, while the others' coat
    // fronts hang to about 4.
    for (double side : {-1.0, 1.0}) {
        auto mirror = c.flip(side);
        if (g.kind == Kind::oneEye)
            c.shape("6,-64 24,-58 28,-44 26,-26 18,-22 14,-40 10,-54",
                    {.fill = g.coat, .ink = 1, .shadow = 3, .inner = [&] {
                         c.brush("10,-60 14,-56|18,-58 21,-52|24,-50 26,-44|16,-48 19,-42|20,-36 24,-32", 1.2,
                                 mix(g.coat, bark, .6));
                     }});
        else
            c.shape("5,-63 22,-58 25,-40 22,-14 15,4! 11,-4! 13,-24 12,-40 8,-54",
                    {.fill = g.coat, .ink = 1, .shadow = 3, .rim = 1, .inner = [&] {
                         c.brush("20,-50 18,-30 15,-10", .8);
                         c.brush("8,-60 12,-48 13,-36", 2.4, mix(g.coat, washi, .3));
                     }});
    }
    // The rope follows the coat fronts so that it ties over them at the waist.
    rope(c, "-14,-12 -6,-9 0,-8.5 6,-9 14,-12", 3, mix(ochre, washi, .35));
    if (g.kind == Kind::rogue) {
        auto gourd = c.at(14, -4, 1, -12);
        c.shape("0,0 -4,4 -4.5,9 -6,13 -5,19 0,22 5,19 6,13 4.5,9 4,4", {.fill = vermilion, .ink = .8, .shadow = 1.6});
        c.brush("-4,9 4,9", 1, sumi);
    }
    if (g.kind == Kind::possessed) {
        c.brush("-9,-50 -3,-38 -8,-26|6,-46 1,-32 6,-20", 1.4, ghost, .8);
        glow(c, 0, -36, 16, ghost, .35);
    }
}

// Called twice, first for the upper arms and later for the forearms, so that the chief's mantle
// and the head can be painted in between. Side 1 goes first, leaving the weapon arm on top. The
// lengths 33 and 32 repeat those in rangy.
void arms(Canvas& c, const Skeleton& s, const Gang& g, bool upper) {
    for (int side : {1, 0}) {
        if (upper) {
            auto at = onUpperArm(c, s, side);
            bareArm(c, 33, 6.8, g.skin);
            c.brush("-4,8 -5,20|4,6 3,16", .6, mix(g.skin, bark, .5));
            if (g.kind == Kind::chief)
                bolt(c, "-2,4! 3,10! -2,16! 3,24!", 1.2);
        } else {
            auto at = onForearm(c, s, side);
            bareArm(c, 32, 5.4, g.skin);
            c.shape("-6,16! 6,16! 5,32! -5,32!", {.fill = mix(washi, ochre, .3), .ink = .8, .inner = [&] {
                                                      c.brush("-6,20 6,22|-6,25 6,27|-6,30 6,31", .8, bark);
                                                  }});
        }
    }
}

void weapon(Canvas& c, const Skeleton& s, const Gang& g, const Pose& p, Frame f) {
    const Vec grip = s.arms[0].end;
    auto at = c.at(grip.x, grip.y, 1, p.grip);
    // The glare doubles as the sign of an attack, since poseOf sets it in the wind-up, swing and
    // strike. It gilds the edge here and lights the possessed bandit's axe below.
    const Colour edge = p.eyes == Eyes::glare ? mix(washi, gold, .4) : washi;
    // The distance from the grip to the spot that glints, before reach is applied. It may differ
    // from the length handed to the weapon: the axe is drawn with 70 but glints at 62.
    double tip = 80;
    switch (g.kind) {
    case Kind::rogue:
        katana(c, 80, p.reach, edge, mix(bark, sumi, .3), mix(ochre, bark, .3));
        break;
    case Kind::oneEye:
        club(c, 66, p.reach);
        tip = 66;
        break;
    case Kind::possessed:
        if (p.eyes == Eyes::glare)
            glow(c, 8, -62 * p.reach, 26, ghost, .5);
        axe(c, 70, p.reach, ghost);
        tip = 62;
        break;
    case Kind::chief:
        glow(c, 4, -60 * p.reach, 30, gold, .35);
        katana(c, 100, p.reach, gold, indigo, gold);
        bolt(c, "1,-16! -3,-34! 3,-48! -2,-70! 4,-88!", 1.2 * p.reach);
        tip = 100;
        if (f == Frame::windUp)
            bolt(c, "-2,-60! -16,-70! -24,-62! -36,-76!|6,-76! 20,-86! 26,-78! 40,-92!|2,-96! -10,-104!", 2.2);
        break;
    }
    // The glint follows the stretched weapon: in the wind-up, with a reach of 1.1, the rogue's
    // lies at 88. The chief's reach is reset to 1, so his stays at 100.
    if (f == Frame::windUp)
        glint(c, 3, -tip * p.reach, 10, g.kind == Kind::possessed ? ghost : gold);
}

// The chief's frame has room overhead, so he lifts his blade high for the storm to strike it.
BanditPose chiefPoseOf(Frame f) {
    // Starts from the common pose, so hip, lean, feet and face remain those of the other bandits.
    // With the hand at -172 and the 100-unit blade tilted by 8 degrees, the tip comes to about 271
    // above the ground.
    BanditPose b = poseOf(f);
    if (f == Frame::windUp) {
        b.body.hands = {{{-48, -172}, {36, -118}}};
        b.body.elbows = {{-1, -1}};
        b.body.grip = -8;
        b.body.reach = 1;
    }
    return b;
}

void drawBandit(Canvas& c, const Gang& g, Frame f) {
    const BanditPose b = g.kind == Kind::chief ? chiefPoseOf(f) : poseOf(f);
    const Pose& p = b.body;
    const Skeleton s = solve(rangy, p);
    const Colour light = g.kind == Kind::possessed ? ghost : mix(gold, washi, .3);
    const double arc = g.kind == Kind::chief ? 1.45 : 1;
    if (p.trail > 0) {
        // Together the two frames scale the arc about the point (0, -120) rather than the ground.
        // At 1.45 a knot at (10, -196) moves to about (14.5, -230), while one at height -120 keeps
        // its height. The order of the two must stay as it is.
        auto grow = c.at(0, -120, arc);
        auto back = c.at(0, 120);
        if (f == Frame::strike)
            slashArc(c, "-40,-206 10,-196 50,-150 62,-80 56,-30", 16 * p.trail, light);
        else
            slashArc(c, "-56,-186 -26,-210 16,-212 52,-186", 11 * p.trail, light);
    }
    if (g.kind == Kind::possessed) {
        spiritFlame(c, -36, -40, 1.1, ghost);
        spiritFlame(c, 40, -70, .9, ghost);
    }
    // The coat comes before the legs because it is the part that hangs behind them; the front
    // panels belong to trunk.
    if (g.kind == Kind::chief)
        coat(c, s, g, b.band * .3);
    leg(c, s, 1, g);
    leg(c, s, 0, g);
    trunk(c, s, g);
    arms(c, s, g, true);
    // The mantle has to cover the shoulder ends of the upper arms, yet stay behind the head and
    // any raised forearm.
    if (g.kind == Kind::chief)
        mantle(c, s);
    head(c, s, g, b);
    arms(c, s, g, false);
    {
        // The free fist turns with its forearm. The other one, painted after the weapon, turns
        // with the grip angle instead, so its fingers close over the handle in line with it.
        const Limb& arm = s.arms[1];
        auto at = c.at(arm.end.x, arm.end.y, 1, arm.lower);
        fist(c, g.skin, 1.1);
    }
    weapon(c, s, g, p, f);
    {
        auto at = c.at(s.arms[0].end.x, s.arms[0].end.y, 1, p.grip);
        fist(c, g.skin, 1.1);
    }
    // Impact marks, streaks and the anger mark come last so that nothing covers them.
    if (f == Frame::hit)
        impact(c, 12, -140, 12, 10);
    if (f == Frame::hitAgain)
        impact(c, -16, -124, 12, -20);
    if (f == Frame::move)
        streaks(c, 0, -30, 30, 0, 5, 60);
    if (p.eyes == Eyes::glare) {
        auto at = onHead(c, s);
        angerMark(c, 16, -38, .9);
    }
}

} // namespace

// The drawing lambdas capture nothing and name the Gang constants directly, so they stay valid
// after this function returns. The first three looks differ only in name; the chief has a larger
// frame of his own.
void addBandits(Registry& registry) {
    auto family = registry.family("enemies");
    const EnemyLook plain{"bandit", {180, 256}, 70, 250, 1};
    const EnemyLook patched{"bandit2", {180, 256}, 70, 250, 1};
    const EnemyLook haunted{"bandit3", {180, 256}, 70, 250, 1};
    addFrames(family, plain, {standing, 7, [](Canvas& c, Frame f) { drawBandit(c, rogue, f); }});
    addFrames(family, patched, {standing, 7, [](Canvas& c, Frame f) { drawBandit(c, oneEye, f); }});
    addFrames(family, haunted, {standing, 7, [](Canvas& c, Frame f) { drawBandit(c, possessed, f); }});
    addFrames(family, {"banditBoss", {480, 320}, 80, 230, 1},
              {standing, 7, [](Canvas& c, Frame f) { drawBandit(c, chief, f); }});
}

} // namespace isles::art
