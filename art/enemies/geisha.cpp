/*
 * Draws the geisha enemies and their boss as jointed figures and registers the frames. danceOf
 * gives a pose and the state of sleeves and fan for a frame, solve turns the pose into a Skeleton,
 * and drawGeisha paints the parts over it from back to front, in an order that decides what hides
 * what. Dress carries the colours and a label that picks the props. The boss is the same figure
 * drawn three times by drawIllusion, with glow and mist. Index 0 is the arm that holds, swings and
 * throws the main fan; index 1 is the other.
 */
#include "enemies.h"

#include "figures/effects.h"
#include "figures/face.h"
#include "figures/parts.h"
#include "figures/weapons.h"
#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// The geisha: a slender figure in a kimono to the floor, long sleeves, a tall dressed bun and
// fans that cut.
constexpr Body slender{.hipHalf = 8,
                       .thigh = 46,
                       .shin = 44,
                       .spine = 58,
                       .shoulderHalf = 16,
                       .shoulderDrop = 7,
                       .upperArm = 28,
                       .forearm = 27};
constexpr double standing = 204;

// Besides the colours, the label decides what the second hand holds: nothing for plain, a blade
// for black, a second fan for red and illusion.
enum class Label { plain, red, black, illusion };

struct Dress {
    Label label;
    Colour kimono, lining, obi, collar, motif;
    Textile pattern;
};

const Dress plainDress{Label::plain, mix(wisteria, indigo, .25), mix(washi, peach, .4), gold,
                       washi,        mix(wisteria, washi, .55),  Textile::waves};
const Dress redDress{Label::red, mix(crimson, vermilion, .45), mix(gold, washi, .3), mix(sumi, night, .3),
                     vermilion,  mix(gold, vermilion, .4),     Textile::hemp};
const Dress blackDress{Label::black, mix(sumi, night, .4), crimson,       mix(gold, ochre, .2),
                       crimson,      mix(gold, sumi, .35), Textile::rings};
// Gion, whose illusions stand beside her in the fog as pale copies.
const Dress illusionDress{Label::illusion, mix(wisteria, indigo, .4), mix(ghost, washi, .4), crimson,
                          ghost,           mix(indigo, ghost, .4),    Textile::waves};

struct Dance {
    Pose body;
    // A positive value spreads both sleeves outwards, a negative one draws them in; the hairpins
    // follow it at .4 of the amount.
    double sleeve = 0; // the long sleeves swing by this much
    bool fanOpen = true;
    bool thrown = false; // the fan has left her hand
};

// Sets the resting pose first, and each case then overrides parts of it. What a case leaves out
// stays as at rest: swing keeps the resting feet, and recover the nod of 10. A change to the
// values up here therefore reaches several frames.
Dance danceOf(Frame f) {
    Dance d;
    Pose& p = d.body;
    p.hip = {0, -92};
    p.lean = -4;
    p.nod = 10;
    p.feet = {{{-12, 0}, {12, 0}}};
    p.hands = {{{-12, -142}, {22, -104}}};
    p.elbows = {{1, -1}};
    // Turns the main fan alone; the other hand takes its angle from its forearm.
    p.grip = -20;
    switch (f) {
    case Frame::idle:
        break;
    case Frame::breathe:
        p.hip.y -= 1.5;
        p.breath = 1;
        p.hands = {{{-13, -145}, {23, -106}}};
        d.sleeve = 3;
        break;
    case Frame::blink:
        p.hip.y -= .8;
        p.breath = .5;
        p.eyes = Eyes::shut;
        break;
    case Frame::move:
        p.hip = {-4, -96};
        p.lean = 10;
        p.nod = -4;
        p.feet = {{{-20, -10}, {16, 0}}};
        p.hands = {{{-44, -130}, {44, -128}}};
        p.elbows = {{1, -1}};
        p.grip = -70;
        d.sleeve = 26;
        d.fanOpen = false;
        break;
    case Frame::hit:
        p.hip = {6, -90};
        p.lean = -14;
        p.nod = -16;
        p.feet = {{{-10, 0}, {18, 0}}};
        p.hands = {{{-36, -152}, {40, -134}}};
        p.elbows = {{1, -1}};
        p.grip = -60;
        p.eyes = Eyes::squint;
        p.mouth = Mouth::open;
        d.sleeve = -16;
        break;
    case Frame::hitAgain:
        p.hip = {-6, -88};
        p.lean = 14;
        p.nod = 16;
        p.feet = {{{-18, 0}, {10, 0}}};
        p.hands = {{{-38, -118}, {12, -112}}};
        p.elbows = {{1, 1}};
        p.grip = 30;
        p.eyes = Eyes::squint;
        p.mouth = Mouth::grit;
        d.sleeve = 18;
        break;
    case Frame::windUp:
        p.hip = {6, -90};
        p.lean = -12;
        p.nod = -10;
        p.feet = {{{-16, 0}, {16, 0}}};
        p.hands = {{{-44, -186}, {34, -126}}};
        p.elbows = {{1, -1}};
        p.grip = -40;
        // Scales the fans in both hands, and also sets how far from the hand the glint of this
        // frame appears.
        p.reach = 1.2;
        p.eyes = Eyes::glare;
        d.sleeve = -10;
        break;
    case Frame::swing:
        p.hip = {0, -90};
        p.lean = 6;
        p.nod = 4;
        p.hands = {{{-38, -172}, {32, -120}}};
        p.elbows = {{1, -1}};
        p.grip = 40;
        p.reach = 1.3;
        p.eyes = Eyes::glare;
        p.trail = .6;
        d.sleeve = 14;
        break;
    case Frame::strike:
        p.hip = {-4, -88};
        p.lean = 14;
        p.nod = 8;
        p.feet = {{{-18, 0}, {14, 0}}};
        p.hands = {{{34, -128}, {-30, -120}}};
        p.elbows = {{-1, 1}};
        p.grip = 80;
        p.eyes = Eyes::glare;
        p.mouth = Mouth::open;
        p.trail = 1;
        d.sleeve = 28;
        // Empties the main hand and makes drawGeisha draw the fan in flight instead.
        d.thrown = true;
        break;
    case Frame::recover:
        p.hip = {-2, -92};
        p.lean = 4;
        p.hands = {{{-16, -118}, {24, -108}}};
        p.grip = 10;
        d.sleeve = 10;
        break;
    }
    return d;
}

// The top follows the leaning trunk while the hem stays on the floor, so the cloth stretches
// between them and no legs need drawing.
void skirt(Canvas& c, const Skeleton& s, const Dress& d, const Pose& p) {
    const Vec waist = s.onTrunk({0, -6});
    // The hem spreads with the stance: feet at -12 and 12 give l = -34 and r = 34, and the hem's
    // corners lie 8 further out at -42 and 42.
    const double l = std::min(p.feet[0].x, p.feet[1].x) - 22, r = std::max(p.feet[0].x, p.feet[1].x) + 22;
    const Paint motif = Paint::textile(d.pattern, d.motif, 1.5);
    c.shape(Outline{{waist.x - 17, waist.y},
                    {waist.x + 17, waist.y},
                    {r - 4, -40},
                    {r + 8, -2, true},
                    {(l + r) / 2 + 6, 1},
                    {l - 8, -1, true},
                    {l + 4, -40}},
            {.fill = d.kimono,
             .ink = 1.2,
             .shadow = 5,
             .rim = 1.2,
             .pattern = motif,
             .inner =
                 [&] {
                     c.flat(Outline{{l - 10, -12}, {r + 10, -12}, {r + 10, 4}, {l - 10, 4}}, d.lining);
                     c.brush(Outline{{waist.x + 2, waist.y + 4}, {(l + r) / 2 + 2, -40}, {(l + r) / 2 + 4, -4}}, 1.1);
                     c.brush(Outline{{waist.x - 8, waist.y + 10}, {l + 8, -50}, {l + 2, -10}}, .8);
                 },
             .light = mix(d.kimono, washi, .4)});
    // Only the x of each foot is used, so the sandals stay on the floor even in move, where one
    // foot is posed at y = -10.
    for (int side = 0; side < 2; ++side) {
        auto at = c.at(p.feet[side].x, 2);
        c.shape("-5,-3! 5,-3! 5.5,3! -5.5,3!", {.fill = mix(bark, sumi, .3), .ink = .8});
        c.shape("-4,-7 4,-7 4.5,-3 -4.5,-3", {.fill = washi, .ink = .7});
    }
}

// Works in the trunk's own coordinates, so the garment leans with it. The shoulder line at y = -58
// matches the spine of slender and has to change with it.
void trunk(Canvas& c, const Skeleton& s, const Dress& d) {
    auto at = onTrunk(c, s);
    const Paint motif = Paint::textile(d.pattern, d.motif, 1.5);
    c.shape("-17,-4 -15,-24 -16,-40 -19,-52 -8,-58 8,-58 19,-52 16,-40 15,-24 17,-4",
            {.fill = d.kimono,
             .ink = 1.1,
             .shadow = 4,
             .rim = 1.1,
             .pattern = motif,
             .inner =
                 [&] {
                     // The collar bands cross, so their order decides which lies on top. Their
                     // lower ends stop near y = -31, where the obi drawn next covers them.
                     c.brush("9,-58 4,-44 -1,-31", 3.6, d.collar, 1, .3);
                     c.brush("-9,-58 -3,-44 2,-31", 3.6, d.collar, 1, .3);
                     c.brush("-7,-58 -2,-45 1.5,-34", 1.2, washi);
                 },
             .light = mix(d.kimono, washi, .4)});
    c.shape("-17,-30! 0,-32 17,-30! 16.5,-10! 0,-8 -16.5,-10!",
            {.fill = d.obi, .ink = 1, .shadow = 3, .inner = [&] {
                 c.brush("-16,-20 0,-19 16,-20", 1.4, mix(d.obi, washi, .4));
                 c.flat(Outline{{-4, -32}, {4, -32}, {4, -8}, {-4, -8}}, mix(d.obi, sumi, .25));
             }});
    c.brush("-15,-19 0,-18 15,-19", 1.6, d.collar);
    c.shape(oval(0, -19, 3, 2.4), {.fill = gold, .ink = .6});
}

// A long sleeve hangs straight down from the forearm, whatever the arm does.
void longSleeve(Canvas& c, const Skeleton& s, int side, const Dress& d, double swing) {
    const Limb& arm = s.arms[side];
    // The sleeve hangs from two points on the forearm, 15% and 75% of the way from elbow to hand,
    // so it follows the arm but leaves the wrist bare.
    const Vec a = arm.joint + (arm.end - arm.joint) * .15, b = arm.joint + (arm.end - arm.joint) * .75;
    // Side 0 sways towards negative x and side 1 towards positive x. For move, 26 * .6 = 15.6; the
    // hem's corners shift by 1.2 and 1.5 times that and the middle by less, so the cloth seems to
    // trail.
    const double sway = (side == 0 ? -1 : 1) * swing * .6;
    const double drop = 62;
    c.shape(Outline{{a.x, a.y - 4},
                    {b.x, b.y - 4},
                    {b.x + 6 + sway, b.y + drop * .5},
                    {b.x + 4 + sway * 1.5, b.y + drop, true},
                    {a.x + sway * 1.2 - 10, a.y + drop + 6, true},
                    {a.x - 10 + sway * .5, a.y + drop * .4}},
            {.fill = d.kimono,
             .ink = 1,
             .shadow = 3,
             .rim = 1,
             .pattern = Paint::textile(d.pattern, d.motif, 1.5),
             .inner =
                 [&] {
                     c.brush(Outline{{a.x + sway * 1.2 - 6, a.y + drop + 4}, {b.x + sway * 1.5, b.y + drop - 2}}, 3,
                             d.lining);
                 },
             .light = mix(d.kimono, washi, .4)});
}

// Must come before the face, which covers the middle of the lower hair; the fringe is a separate
// shape that head lays over the face.
void hair(Canvas& c, const Dress& d, double shake) {
    c.shape("-14,-22 -16,-34 -12,-44 -20,-50 -16,-60 0,-66 16,-60 20,-50 12,-44 16,-34 14,-22 8,-32 0,-35 -8,-32",
            {.fill = sumi, .ink = 1, .inner = [&] {
                 c.brush("-12,-40 -6,-50 0,-52|4,-56 10,-50 14,-42|-16,-54 -8,-60", 1.2, indigo);
             }});
    c.shape(oval(0, -48, 10, 3), {.fill = d.label == Label::black ? crimson : vermilion, .ink = .8});
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        // Shake opens both pins equally, as the second is a mirror image: in move 30 + 26 * .4
        // gives 40.4.
        auto tilt = c.at(12, -54, 1, 30 + shake);
        c.shape("-1,0! 1,0! 1,-16! -1,-16!", {.fill = gold, .ink = .5});
        c.shape(circle(0, -17, 2.6), {.fill = d.label == Label::red ? washi : vermilion, .ink = .6});
        c.brush("0,0 2,8|0,0 -1,9", .8, gold);
        c.shape(circle(2, 9, 1.3), {.fill = gold, .ink = .4});
    }
    c.shape("-9,-44 9,-44 10,-40 -10,-40", {.fill = mix(bark, ochre, .3), .ink = .7});
}

void head(Canvas& c, const Skeleton& s, const Dance& dance, const Dress& d) {
    // Everything in this function is in head coordinates, enlarged by 1.15 and with the chin at
    // the origin, so hair and face tilt together.
    auto at = onHead(c, s, 1.15);
    const Pose& p = dance.body;
    hair(c, d, dance.sleeve * .4);
    c.shape("-11,-12 -12,-24 -9,-32 0,-34 9,-32 12,-24 11,-12 7,-3 0,0 -7,-3",
            {.fill = mix(washi, peach, .08), .ink = 1, .shadow = 1.6, .dark = .2});
    c.shape("-12,-25 -8,-33 0,-34.5 8,-33 12,-25 6,-29 0,-30 -6,-29", {.fill = sumi, .ink = .6});
    Face face{.skin = washi,
              .lips = crimson,
              .eyeWidth = 3.4,
              .eyeSpan = 5,
              .tilt = 1,
              .browWeight = .8,
              .browRaise = 1.4,
              .lashes = true,
              .nose = false};
    if (d.label == Label::illusion)
        face.glow = ghost;
    for (double s2 : {-1.0, 1.0}) {
        auto mirror = c.flip(s2);
        c.flat(oval(6.4, -18.6, 3.6, 1.6), mix(vermilion, peach, .4), .6);
    }
    drawEyes(c, face, p.eyes);
    drawMouth(c, face, p.mouth, -7.5, 3.2);
    if (p.eyes == Eyes::glare)
        angerMark(c, 14, -38, .8);
}

// Draws the prop first and the fist last, so that the fingers close over the handle. When holding
// is false just the fist is drawn.
void fanHand(Canvas& c, const Skeleton& s, const Dance& dance, const Dress& d, int side, bool holding) {
    const Limb& arm = s.arms[side];
    // The main fan turns freely by grip, which lets a frame aim it apart from the arm. The other
    // prop stays in line with its forearm.
    const double angle = side == 0 ? dance.body.grip : arm.lower + 180;
    auto at = c.at(arm.end.x, arm.end.y, 1, angle);
    if (holding && side == 1 && d.label == Label::black) {
        // The black label's other hand hides a blade in place of a second fan.
        katana(c, 46, 1, mix(washi, crimson, .2), crimson, gold);
    } else if (holding) {
        const Colour paper = d.label == Label::black ? mix(sumi, night, .3) : washi;
        const Colour rib = d.label == Label::plain ? crimson : d.label == Label::red ? sumi : gold;
        // The second fan is 15% smaller than the main one.
        foldingFan(c, dance.body.reach * (side == 0 ? 1 : .85), paper, rib, dance.fanOpen);
    }
    fist(c, mix(washi, peach, .08), .85);
}

void drawGeisha(Canvas& c, const Dress& d, Frame f) {
    const Dance dance = danceOf(f);
    const Pose& p = dance.body;
    const Skeleton s = solve(slender, p);
    // The arc lies behind the whole figure. Strike has a path and a width of its own, while swing
    // scales its width by trail: 10 * .6 = 6.
    if (p.trail > 0) {
        if (f == Frame::strike)
            slashArc(c, "-40,-200 20,-190 60,-150 76,-96", 14, d.motif);
        else
            slashArc(c, "-60,-190 -30,-212 10,-210 46,-186", 10 * p.trail, d.motif);
    }
    // The sleeve of arm 1 is drawn before skirt and trunk, so it hangs behind them.
    longSleeve(c, s, 1, d, dance.sleeve);
    skirt(c, s, d, p);
    trunk(c, s, d);
    // Arm 1 goes first so that arm 0 lies over it where they cross. The lengths 28 here and 27 for
    // the forearms repeat those in slender and must change with them.
    for (int side : {1, 0}) {
        auto at = onUpperArm(c, s, side);
        c.shape(segment(28, 7, 6.4, .25), {.fill = d.kimono, .ink = .9, .shadow = 2.4});
    }
    // A sleeve raised above the shoulder falls behind the head rather than across the face.
    const bool raised = s.arms[0].end.y < s.arms[0].root.y;
    if (raised)
        longSleeve(c, s, 0, d, dance.sleeve);
    head(c, s, dance, d);
    for (int side : {1, 0}) {
        auto at = onForearm(c, s, side);
        c.shape(segment(27, 3.6, 2.8, .1), {.fill = mix(washi, peach, .08), .ink = .8, .shadow = 1.4});
    }
    if (!raised)
        longSleeve(c, s, 0, d, dance.sleeve);
    // The hands come after the sleeves and head, so the props are never hidden by cloth or hair.
    fanHand(c, s, dance, d, 1, d.label != Label::plain);
    fanHand(c, s, dance, d, 0, !dance.thrown);
    if (f == Frame::windUp) {
        // Finds a point on the fan by turning an upward offset with the same angle as the fan:
        // with reach 1.2 it lies 36 units from the hand.
        const Vec tip = s.arms[0].end + rotated({0, -30 * p.reach}, p.grip);
        glint(c, tip.x, tip.y, 10, gold);
    }
    // The fan in flight has a fixed place clear of the hand, not tied to the skeleton.
    if (dance.thrown) {
        auto at = c.at(60, -150, 1.1, 40);
        foldingFan(c, 1, d.label == Label::black ? mix(sumi, night, .3) : washi, gold);
    }
    if (f == Frame::hit)
        impact(c, 10, -140, 11, 10);
    if (f == Frame::hitAgain)
        impact(c, -12, -120, 11, -20);
    if (f == Frame::move)
        streaks(c, 0, -10, 24, 0, 4, 50);
}

} // namespace

// Paints the two copies first, then the glow, then the solid figure, so she stands in front of
// them. The copies use the same frame and so move in step with her.
void drawIllusion(Canvas& c, Frame f) {
    for (double side : {-1.0, 1.0}) {
        // The fade, shift and mirror last for one turn of the loop, so none of them touches the
        // other copy or the figure drawn after.
        auto fade = c.layer(.38);
        // Fit measures this whole scene. A copy at .38 has an alpha of about 97, above the 24 it
        // ignores, so moving the copies outwards can shrink the boss too.
        auto beside = c.at(side * 66, 2, .92);
        auto mirror = c.flip(-1);
        drawGeisha(c, illusionDress, f);
    }
    glow(c, 0, -100, 90, ghost, .25);
    drawGeisha(c, illusionDress, f);
    // She stands in the fog she travels by.
    mist(c, -150, -12, 250, 18, mix(washi, ghost, .3), .4);
    mist(c, -50, -5, 190, 10, washi, .35);
}

void addGeishas(Registry& registry) {
    auto family = registry.family("enemies");
    for (auto [sprite, dress] : {std::pair{"geisha", &plainDress}, {"geisha2", &redDress}, {"geisha3", &blackDress}}) {
        const Dress* d = dress;
        // The hit height of 200 is divided by the scale of 1.2, so the figure is drawn 166.7 high
        // and starts at 166.7 / 204, about .82 of its own units.
        addFrames(family, {sprite, {175, 256}, 65, 200, 1.2},
                  {standing, 3, [d](Canvas& c, Frame f) { drawGeisha(c, *d, f); }});
    }
    // The wide frame makes room for the copies. The height of 170 is just under the cap of .9 *
    // 193 = 173.7, so the scale starts at 170 / 204, about .83.
    addFrames(family, {"geishaBoss", {292, 193}, 200, 170, 1}, {standing, 3, drawIllusion});
}

} // namespace isles::art
