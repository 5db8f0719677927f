/*
 * Draws the spear-carrying foot soldier in three ranks and registers a set of frames for each. For
 * a frame, drawSoldier asks poseOf for a SpearPose, solves it against the sturdy proportions into
 * a Skeleton, and passes that to the functions that paint the parts from back to front. A Kit
 * travels along with it: its rank chooses which pieces are drawn and its colours paint them, so
 * the ranks share one set of poses. Parts are written in the coordinates of the bone or joint they
 * hang on, and follow the pose by themselves.
 */
#include "enemies.h"

#include "figures/effects.h"
#include "figures/face.h"
#include "figures/garments.h"
#include "figures/parts.h"
#include "figures/weapons.h"
#include "kit/ornament.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// The foot soldier: short and sturdy under a wide hat, always behind a spear.
constexpr Body sturdy{.hipHalf = 11,
                      .thigh = 40,
                      .shin = 38,
                      .spine = 56,
                      .shoulderHalf = 21,
                      .shoulderDrop = 8,
                      .upperArm = 28,
                      .forearm = 27};
constexpr double standing = 178;

enum class Rank { recruit, veteran, captain };

// Rank picks shapes and the colours fill them. A new rank therefore needs more than a new Kit: the
// comparisons with Rank in the functions below decide which armour, headgear and weapon it gets.
struct Kit {
    Rank rank;
    Colour cloth, plate, lace, hat, banner;
};

const Kit recruitKit{Rank::recruit,         indigo, mix(indigo, night, .5), mix(washi, asagi, .3),
                     mix(ochre, gold, .25), washi};
const Kit veteranKit{Rank::veteran, mix(night, indigo, .35), mix(crimson, bark, .45), mix(vermilion, gold, .2), sumi,
                     crimson};
const Kit captainKit{Rank::captain, mix(night, sumi, .3), mix(vermilion, crimson, .35),
                     gold,          mix(sumi, night, .3), gold};

// Keeps what the spear and hat need beside the body's Pose. The frame is carried along so that
// head can tell a hit from the other frames.
struct SpearPose {
    Frame frame;
    Pose body;
    double length = 120; // shaft above the grip; shorter where it points at the viewer
    double spacing = 26; // between the two hands
    double hat = 0;      // tilt of the hat
};

// Sets up a common stance first, then lets each frame override what differs, so a field that a
// case leaves out keeps the stance's value. Offsets run upwards with negative y, and the feet
// stand at or near 0.
SpearPose poseOf(Frame f) {
    SpearPose s{f};
    Pose& p = s.body;
    p.hip = {0, -76};
    p.feet = {{{-30, 0}, {30, 0}}};
    p.knees = {{1, -1}};
    p.elbows = {{1, -1}};
    p.grip = 10;
    Vec grip{-34, -86};
    // Replaces the default of 120, so idle, breathe, blink and both hits use 104 without saying
    // so.
    s.length = 104;
    switch (f) {
    case Frame::idle:
        break;
    case Frame::breathe:
        // The hip and the grip rise by the same 1.5, which keeps the hands and spear at the same
        // height on the body as the chest lifts.
        p.hip.y -= 1.5;
        p.breath = 1;
        grip.y -= 1.5;
        break;
    case Frame::blink:
        p.hip.y -= .8;
        p.breath = .5;
        p.eyes = Eyes::shut;
        break;
    case Frame::move:
        p.hip = {-4, -80};
        p.lean = 14;
        p.nod = -8;
        p.feet = {{{-36, -14}, {30, 0}}};
        p.knees = {{1, 1}};
        p.grip = 74;
        grip = {-30, -98};
        s.length = 96;
        p.mouth = Mouth::open;
        break;
    case Frame::hit:
        p.hip = {8, -74};
        p.lean = -16;
        p.nod = -12;
        p.feet = {{{-24, 0}, {38, -4}}};
        p.grip = -18;
        grip = {-16, -108};
        p.eyes = Eyes::squint;
        p.mouth = Mouth::open;
        s.hat = -14;
        break;
    case Frame::hitAgain:
        p.hip = {-8, -72};
        p.lean = 16;
        p.nod = 12;
        p.feet = {{{-38, -3}, {26, 0}}};
        p.grip = 48;
        grip = {-24, -84};
        p.eyes = Eyes::squint;
        p.mouth = Mouth::grit;
        s.hat = 12;
        break;
    // From here to strike the blow is told by numbers that move together: the shaft shortens from
    // 104 to 90 to 60 while p.grip turns from 72 to 104 to 128 degrees. The reach grows to 1.3 and
    // then 1.7, so the spear seems to swing round towards the viewer.
    case Frame::windUp:
        p.hip = {10, -70};
        p.lean = -12;
        p.nod = -6;
        p.feet = {{{-40, 0}, {40, 0}}};
        p.knees = {{1, -1}};
        p.grip = 72;
        grip = {-44, -100};
        s.spacing = 34;
        s.length = 104;
        p.eyes = Eyes::glare;
        p.mouth = Mouth::open;
        break;
    case Frame::swing:
        p.hip = {-2, -70};
        p.lean = 10;
        p.nod = 4;
        p.feet = {{{-40, 0}, {40, 0}}};
        p.grip = 104;
        grip = {-30, -104};
        s.length = 90;
        p.reach = 1.3;
        p.eyes = Eyes::glare;
        p.mouth = Mouth::open;
        // The trail is set in swing and strike alone. drawSoldier reads it as both the switch for
        // the motion strokes and their thickness.
        p.trail = .6;
        break;
    case Frame::strike:
        p.hip = {-6, -64};
        p.lean = 18;
        p.nod = 8;
        p.feet = {{{-46, 0}, {44, 0}}};
        p.knees = {{1, 1}};
        p.grip = 128;
        grip = {-8, -96};
        s.length = 60;
        s.spacing = 22;
        p.reach = 1.7;
        p.eyes = Eyes::glare;
        p.mouth = Mouth::snarl;
        p.trail = 1;
        break;
    case Frame::recover:
        p.hip = {-2, -72};
        p.lean = 6;
        p.feet = {{{-40, 0}, {36, 0}}};
        p.grip = 50;
        grip = {-24, -96};
        s.length = 110;
        break;
    }
    // Has to follow the switch, because the cases change the grip point, the spacing and p.grip.
    // Setting the arms earlier would leave the hands where the common stance had them.
    gripBoth(p, grip, s.spacing);
    return s;
}

// Their clothes are homespun: crosses for the recruit, tortoise-shell for those who can pay for it.
Paint clothPattern(const Kit& k) {
    // Both higher ranks share the hexagons. The thread colour is mixed from the cloth's own, so
    // the weave follows the Kit without a colour of its own.
    return Paint::textile(k.rank == Rank::recruit ? Textile::crosses : Textile::hexagons, mix(k.cloth, washi, .25), .6);
}

void banner(Canvas& c, const Skeleton& s, const Kit& k, double sway) {
    auto at = onTrunk(c, s);
    // The pole stands behind the shoulder and leans 4 degrees plus the sway. drawSoldier passes a
    // fifth of the body's lean, so in strike, with a lean of 18, the angle is 7.6.
    auto lean = c.at(12, -44, 1, 4 + sway);
    c.shape("-1.4,0! 1.4,0! 1.4,-132! -1.4,-132!", {.fill = bark, .ink = .6});
    c.shape("1.4,-128! 26,-128! 26,-80! 1.4,-80!", {.fill = k.banner, .ink = .9, .shadow = 2, .inner = [&] {
                                                        c.brush("3,-86 14,-84 24,-88", 2, mix(k.banner, sumi, .4));
                                                        if (k.rank == Rank::captain) {
                                                            c.ring(14, -104, 7, 2.2, crimson);
                                                            c.dot(14, -104, 2.6, crimson);
                                                        } else
                                                            c.dot(14, -104, 7, washi);
                                                    }});
    // The crossbar goes on after the cloth so that it covers the banner's upper edge.
    c.line("1.4,-128 26,-128", 1.8, sumi);
}

// Paints from the foot upwards, so the shin overlaps the sandal and the trousers overlap the top
// of the shin. The inner blocks end one bone's transform before the next begins; without them the
// shin would be placed relative to the foot.
void leg(Canvas& c, const Skeleton& s, int side, const Kit& k) {
    const double sign = side == 0 ? -1 : 1;
    {
        auto foot = onFoot(c, s, side);
        sandal(c, sign, skin, mix(ochre, washi, .4));
    }
    {
        auto shin = onShin(c, s, side);
        // The 38 here and the 40 for the thigh repeat the lengths in sturdy. Change them together,
        // or the drawn limb will no longer meet its joints.
        wrappedShin(c, 38, 5.8, k.rank == Rank::recruit ? washi : mix(k.cloth, washi, .2), mix(k.cloth, sumi, .4));
        if (k.rank != Rank::recruit)
            c.shape("-6,2! 6,2! 5,24! -5,24!", {.fill = k.plate, .ink = .8, .rim = 1, .inner = [&] {
                                                    c.brush("-2,4 -2,22|2,4 2,22", .8, k.lace);
                                                }});
    }
    auto thigh = onThigh(c, s, side);
    // The weave is kept in a variable because trouserLeg takes its address, which must stay valid
    // during the call.
    const Paint weave = clothPattern(k);
    trouserLeg(c, 40, 8.5, k.cloth, &weave);
}

void skirt(Canvas& c, const Skeleton& s, const Kit& k) {
    auto at = onTrunk(c, s);
    // Draws one plate on the right and mirrors it, leaving a gap in the middle since the shape
    // starts at x = 3.
    for (double side : {-1.0, 1.0}) {
        auto mirror = c.flip(side);
        c.shape("3,-6! 19,-7! 23,18! 5,20!", {.fill = k.plate, .ink = 1, .shadow = 2.4, .inner = [&] {
                                                  for (double y : {0.0, 6.0, 12.0})
                                                      c.brush(Outline{{2, y}, {24, y - 1}}, 1, k.lace);
                                              }});
    }
}

void trunk(Canvas& c, const Skeleton& s, const Kit& k) {
    auto at = onTrunk(c, s);
    c.shape("-12,-2 -11,-20 -14,-40 -21,-51 -8,-57 8,-57 21,-51 14,-40 11,-20 12,-2",
            {.fill = k.cloth, .ink = 1.1, .shadow = 4, .rim = 1});
    // The recruit's chest piece gets a printed pattern, while the others get rows of lacing drawn
    // by hand.
    if (k.rank == Rank::recruit) {
        c.shape("-14,-48 -6,-52 0,-46 6,-52 14,-48 13,-20 11,-8 -11,-8 -13,-20",
                {.fill = k.plate,
                 .ink = 1,
                 .shadow = 4,
                 .rim = 1,
                 .pattern = Paint::textile(Textile::hexagons, mix(k.plate, asagi, .4), .55),
                 .light = asagi});
    } else {
        c.shape("-15,-50 -6,-53 6,-53 15,-50 14,-20 12,-8 -12,-8 -14,-20",
                {.fill = k.plate, .ink = 1.1, .shadow = 5, .rim = 1.3, .inner = [&] {
                     // Gives six rows, from -44 down to -9 in steps of 7. The middle of a row
                     // hangs 1.5 lower than its ends, which rounds the chest.
                     for (double y = -44; y < -8; y += 7)
                         c.brush(Outline{{-16, y}, {0, y + 1.5}, {16, y}}, 1.3, k.lace);
                     c.brush("-9,-48 -11,-34 -11,-22", 2.4, mix(k.plate, washi, .35));
                 }});
        if (k.rank == Rank::captain) {
            c.shape(circle(0, -33, 6), {.fill = gold, .ink = .7, .shadow = 1.2});
            c.dot(0, -33, 2.6, k.plate);
        }
    }
    // The sash and its knot come last and hide the armour's lower edge, which ends at -8 inside
    // the sash's span of -13 to -5.
    c.shape("-12.5,-13! 0,-12 12.5,-13! 13,-6! 0,-5 -13,-6!", {.fill = mix(k.cloth, washi, .55), .ink = .8});
    c.shape(oval(-7, -9, 3, 2.6), {.fill = mix(k.cloth, washi, .55), .ink = .6});
}

// Called twice by drawSoldier, with the head painted in between: upper arms go behind the head and
// forearms in front of it. Side 0, the viewer's left, is drawn second and so lies on top where the
// arms cross.
void arms(Canvas& c, const Skeleton& s, const Kit& k, bool upper) {
    for (int side : {1, 0}) {
        if (upper) {
            auto at = onUpperArm(c, s, side);
            const Paint weave = clothPattern(k);
            // Lengths of 28 here and 27 for the forearm match upperArm and forearm in sturdy and
            // have to follow them.
            sleeve(c, 28, 6.4, k.cloth, &weave);
            if (k.rank == Rank::captain) {
                // The shoulder pads turn by 10 degrees in opposite directions, so the pair stays
                // symmetrical.
                auto pad = c.at(0, 2, 1, side == 0 ? 10 : -10);
                c.shape("-10,-3! 10,-3! 11,16! -11,16!", {.fill = k.plate, .ink = 1, .shadow = 2, .inner = [&] {
                                                              for (double y : {2.0, 7.0, 12.0})
                                                                  c.brush(Outline{{-11, y}, {11, y}}, 1, k.lace);
                                                          }});
            }
        } else {
            auto at = onForearm(c, s, side);
            if (k.rank == Rank::recruit)
                bareArm(c, 27, 4.4, skin);
            else
                bracer(c, 27, 4.6, mix(sumi, night, .3), k.lace);
        }
    }
}

// Runs inside the transform that head has set, so the tilt adds to the head's own movement. It
// turns about a point at y = -28, near the crown, and the hat rocks on the head without sliding
// off. Only the two hit frames tilt it, by -14 and 12.
void hat(Canvas& c, const Kit& k, double tilt) {
    auto turn = c.at(0, -28, 1, tilt);
    if (k.rank == Rank::captain) {
        c.shape("-20,4! -17,-6 -10,-13 0,-15 10,-13 17,-6 20,4! 12,2 0,1 -12,2",
                {.fill = k.hat,
                 .ink = 1.1,
                 .shadow = 2.6,
                 .rim = 1.2,
                 .inner =
                     [&] {
                         // Nine ribs fan out from a narrow top: the outermost starts at x = 4,
                         // passes 14.4 and ends at 18.4, just inside the helmet's edge at 20.
                         for (int i = -4; i <= 4; ++i)
                             c.brush(Outline{{i * 1.0, -15}, {i * 3.6, -8}, {i * 4.6, 2}}, .7, mix(k.hat, asagi, .5));
                     },
                 .light = asagi});
        c.shape("-26,2! -14,6 0,7 14,6 26,2! 22,8 0,11 -22,8", {.fill = k.hat, .ink = 1, .rim = 1, .light = asagi});
        c.shape("0,-10! -6,-14 -14,-22 -20,-34! -10,-26 0,-20 10,-26 20,-34! 14,-22 6,-14",
                {.fill = gold, .ink = 1, .shadow = 1.6, .rim = 1, .light = washi});
        // The captain's helmet is complete here; what follows is the wide hat shared by the other
        // two ranks.
        return;
    }
    c.shape("-34,5! -17,-6 0,-15 17,-6 34,5! 24,7 0,5 -24,7",
            {.fill = k.hat,
             .ink = 1.1,
             .shadow = 3,
             .rim = 1.2,
             .inner =
                 [&] {
                     if (k.rank == Rank::recruit)
                         for (int i = -5; i <= 5; ++i)
                             c.brush(Outline{{0, -14}, {i * 6.0, 6}}, .6, mix(k.hat, bark, .5));
                     else
                         c.brush("-24,1 -10,-5 0,-8", 1.6, mix(k.hat, asagi, .6));
                 },
             .light = k.rank == Rank::recruit ? washi : asagi});
    if (k.rank == Rank::veteran) {
        c.shape(circle(0, -3, 3.6), {.fill = gold, .ink = .6});
        c.dot(0, -3, 1.4, k.hat);
    }
}

// Builds up from skin to hair, face, rank marks, chin cord and brow shade, with the hat last so
// that it covers the upper hair and the start of that shade. Expressions come from the Pose, and
// the rank adds what is permanent.
void head(Canvas& c, const Skeleton& s, const SpearPose& sp, const Kit& k) {
    auto at = onHead(c, s, 1.1);
    const Pose& p = sp.body;
    c.shape("-11,-10 -12,-22 -8,-31 0,-33 8,-31 12,-22 11,-10 7,-2 0,1 -7,-2",
            {.fill = skin, .ink = 1, .shadow = 2.4, .dark = .3});
    c.shape("-12.5,-22 -12,-28 -8,-32 0,-33.5 8,-32 12,-28 12.5,-22 9,-26 0,-27 -9,-26",
            {.fill = mix(sumi, bark, .3), .ink = .7});
    Face face{.eyeWidth = 3.6, .eyeSpan = 5.2, .browWeight = 1};
    if (k.rank == Rank::recruit)
        face.browRaise = 1.2;
    else
        face.scowl = true;
    drawFace(c, face, p.eyes, p.mouth);
    // A drop of sweat flies off the recruit alone, in the frames that isHit accepts.
    if (k.rank == Rank::recruit && isHit(sp.frame))
        c.shape("15,-22 17.5,-16 15,-13 12.5,-16", {.fill = mix(washi, asagi, .5), .ink = .6});
    if (k.rank == Rank::veteran) {
        c.brush("4,-26 8,-18 9,-12", 1, crimson, .8);
        for (double x : {-6.0, -3.0, 0.0, 3.0, 6.0})
            c.dot(x, -3 - std::abs(x) * .2, .45, mix(skin, sumi, .6));
    }
    if (k.rank == Rank::captain) {
        c.brush("-1,-10.5 -5,-9 -9,-6|1,-10.5 5,-9 9,-6", 1.8, sumi);
        c.brush("0,-2 0,2", 1.6, sumi);
    }
    c.brush("-11,-16 -9,-4 -2,2|11,-16 9,-4 2,2", .9, k.rank == Rank::captain ? gold : mix(washi, ochre, .3));
    // The brim's shadow falls across the brow.
    c.flat("-12.5,-28 -6,-27 0,-26.5 6,-27 12.5,-28 12,-24 0,-23 -12,-24", sumi, .25);
    hat(c, k, sp.hat);
}

// Moves the origin to the hand of side 0 and turns by p.grip, after which the shaft runs up along
// negative y. That is why lengths above the grip appear as negative coordinates.
void weapon(Canvas& c, const Skeleton& s, const SpearPose& sp, const Kit& k, Frame f) {
    const Pose& p = sp.body;
    const Vec grip = s.arms[0].end;
    auto at = c.at(grip.x, grip.y, 1, p.grip);
    // The blade warms to gold whenever the eyes glare, which is in windUp, swing and strike.
    const Colour edge = p.eyes == Eyes::glare ? mix(washi, gold, .4) : washi;
    if (k.rank == Rank::captain)
        naginata(c, sp.length, p.reach, edge, crimson);
    else
        spear(c, sp.length, p.reach, edge, k.rank == Rank::recruit ? mix(ochre, moss, .3) : bark);
    if (f == Frame::windUp)
        glint(c, 0, -sp.length - 18, 9, gold);
}

// Follows weapon so that the fists cover the shaft, and shares its angle so that they close around
// it.
void hands(Canvas& c, const Skeleton& s, const Pose& p) {
    for (int side : {1, 0}) {
        auto at = c.at(s.arms[side].end.x, s.arms[side].end.y, 1, p.grip);
        fist(c, skin, 1);
    }
}

void drawSoldier(Canvas& c, const Kit& k, Frame f) {
    const SpearPose sp = poseOf(f);
    const Pose& p = sp.body;
    const Skeleton s = solve(sturdy, p);
    // The banner is painted before the body because it is carried on the back.
    if (k.rank != Rank::recruit)
        banner(c, s, k, p.lean * .2);
    leg(c, s, 1, k);
    leg(c, s, 0, k);
    if (k.rank != Rank::recruit)
        skirt(c, s, k);
    trunk(c, s, k);
    arms(c, s, k, true);
    head(c, s, sp, k);
    arms(c, s, k, false);
    if (p.trail > 0) {
        // Uses the same origin and angle as weapon, so the strokes run beside the shaft. In swing
        // they are 1.8 thick and rise 81 above the grip, nine tenths of the shaft's 90. They come
        // before the weapon and stay behind it.
        auto at = c.at(s.arms[0].end.x, s.arms[0].end.y, 1, p.grip);
        for (double x : {-7.0, 0.0, 7.0})
            c.brush(Outline{{x, 12}, {x * 1.4, -sp.length * .9}}, 3 * p.trail, washi, .8, .8);
    }
    weapon(c, s, sp, k, f);
    hands(c, s, p);
    // Impacts and streaks are placed in the figure's coordinates and not on a bone. If the hit
    // poses are moved, these positions have to be adjusted by hand.
    if (f == Frame::hit)
        impact(c, 10, -118, 11, 10);
    if (f == Frame::hitAgain)
        impact(c, -14, -104, 11, -20);
    if (f == Frame::move)
        streaks(c, 0, -30, 30, 0, 5, 56);
    if (p.eyes == Eyes::glare) {
        // Repeats the scale of 1.1 used in head, so that the mark keeps its place beside the hat.
        auto at = onHead(c, s, 1.1);
        angerMark(c, 15, -36, .8);
    }
}

} // namespace

void addSoldiers(Registry& registry) {
    auto family = registry.family("enemies");
    // The three looks differ in name alone, so the ranks can stand in for one another at the same
    // size and position.
    const EnemyLook recruit{"ashigaru", {180, 256}, 70, 200, 1};
    const EnemyLook veteran{"ashigaru2", {180, 256}, 70, 200, 1};
    const EnemyLook captain{"ashigaru3", {180, 256}, 70, 200, 1};
    // The lambdas capture nothing, since the kits are constants at namespace scope.
    addFrames(family, recruit, {standing, 7, [](Canvas& c, Frame f) { drawSoldier(c, recruitKit, f); }});
    addFrames(family, veteran, {standing, 7, [](Canvas& c, Frame f) { drawSoldier(c, veteranKit, f); }});
    addFrames(family, captain, {standing, 7, [](Canvas& c, Frame f) { drawSoldier(c, captainKit, f); }});
}

} // namespace isles::art
