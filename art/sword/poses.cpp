#include "katana.h"

#include "kit/ornament.h"
#include "kit/registry.h"

#include <cmath>
#include <string>

namespace isles::art {
namespace {

using namespace ink;

constexpr double swordBreadth = 1.45, blockBreadth = 1.1;

// Every picture of the hand is centred on the finger that leads it. A pose puts the guard at (x, y) with
// the blade turned by the angle (0 points it straight up) and the forearm leaving in the given direction
// (0 straight down, negative towards the right), scaled by size.
void hold(Canvas& c, double x, double y, double blade, double forearm, double size = 1, double length = 300,
          double breadth = swordBreadth) {
    auto at = c.place(x, y, size, blade);
    {
        // Broadened across the blade only, so that the sword reads as boldly as the hand beside it while its
        // length, its line and the guard's place stay where the fight expects them.
        auto broad = c.placeScaled(0, 0, breadth, 1);
        katana(c, length);
    }
    swordHand(c, blade - forearm);
}

// At rest the hand waits low on the right, the blade rising past the finger towards the foe.
void idle(Canvas& c) {
    hold(c, 438, 300, -24, -37);
}

// A cut to the left: the blade flat out to the left, the arc of its path above it.
void slash(Canvas& c) {
    sweep(c, "238,70 160,76 86,112 30,166", 22);
    hold(c, 196, 212, -76, -40, .58);
}

// The backhand cut to the right.
void lash(Canvas& c) {
    sweep(c, "4,70 82,76 156,112 212,168", 22);
    hold(c, 50, 214, 76, 20, .58);
}

// The flash at the point of the thrust.
void glint(Canvas& c, double x, double y) {
    glow(c, x, y, 26, washi, .9);
    c.flat(polygon({{x, y - 22},
                    {x + 3, y - 3},
                    {x + 22, y},
                    {x + 3, y + 3},
                    {x, y + 22},
                    {x - 3, y + 3},
                    {x - 22, y},
                    {x - 3, y - 3}}),
           washi);
}

// A thrust straight ahead: the blade foreshortened and the air streaming past it.
void thrust(Canvas& c) {
    std::vector<Outline> streaks;
    for (double x : {80.0, 104.0, 178.0, 202.0})
        streaks.push_back(Outline({{x, 50 + std::abs(x - 141) * .8}, {x + (x - 141) * .15, 170}}));
    c.brush(Strokes(streaks), 3, mix(ghost, washi, .4), .8, .3);
    {
        auto at = c.placeScaled(0, 0, 1, .78);
        hold(c, 128, 330, 3, -30, .85);
    }
    glint(c, 146, 60);
}

// The block: the blade lies flat across its box, 290 long and centred 60 points left of the hand, edge up.
// It is broadened less than in the other poses, so that its curved tip stays on the box.
void block(Canvas& c) {
    hold(c, 374, 90, -91.9, -78, 1, 298, blockBreadth);
}

// The downward strike, frame by frame: the blade falls from high on the right through a wide arc.
struct StrikeFrame {
    double x, y, blade, arc;
};
// The strike swings from low on the right, as the hand rests, so its arm keeps clear of the foe.
constexpr double strikeSize = .84;
constexpr StrikeFrame strikeFrames[] = {
    {430, 340, -20, 0},    {424, 380, -62, .35}, {416, 424, -108, .65},
    {408, 468, -146, .85}, {404, 506, -172, 1},  {408, 520, -186, .6},
};

void strike(Canvas& c, int frame) {
    const StrikeFrame& f = strikeFrames[frame];
    if (f.arc > 0) {
        // The arc follows the tip from where it started, as long as the frame has swung.
        Outline path;
        const double start = strikeFrames[0].blade, span = f.blade - start;
        for (int k = 0; k <= 10; ++k) {
            const double t = k / 10.0, a = (start + span * t) * M_PI / 180, r = 290 * strikeSize;
            const double cx = strikeFrames[0].x + (f.x - strikeFrames[0].x) * t,
                         cy = strikeFrames[0].y + (f.y - strikeFrames[0].y) * t;
            path.knots.push_back({cx + std::sin(a) * r, cy - std::cos(a) * r});
        }
        sweep(c, Strokes(path), 34 * f.arc, frame == 5 ? .45 : .85);
    }
    hold(c, f.x, f.y, f.blade, -40, strikeSize, 290);
}

} // namespace

void addSword(Registry& registry) {
    auto f = registry.family("sword");
    f.add("katana1.png", {568, 384}, idle)
        .add("katana1Slash.png", {242, 304}, slash)
        .add("katana1Lash.png", {242, 304}, lash)
        .add("katana1Thrust.png", {242, 304}, thrust)
        .add("katana1Block.png", {563, 188}, block);
    for (int k = 0; k < 6; ++k)
        f.add("katana1Strike" + std::to_string(k + 1) + ".png", {568, 784}, [k](Canvas& c) { strike(c, k); });
}

} // namespace isles::art
