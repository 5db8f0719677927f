#include "katana.h"

#include "kit/ornament.h"
#include "kit/registry.h"

#include <cmath>
#include <string>

namespace isles::art {
namespace {

using namespace ink;

// Every picture of the hand is centred on the finger that leads it. A pose puts the guard at (x, y) with
// the blade turned by the angle (0 points it straight up) and the forearm leaving in the given direction
// (0 straight down, negative towards the right), scaled by size.
void hold(Canvas& c, double x, double y, double blade, double forearm, double size = 1, double length = 300) {
    auto at = c.place(x, y, size, blade);
    katana(c, length);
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

void glint(Canvas& c) {
    glow(c, 126, 30, 26, washi, .9);
    c.flat(polygon({{126, 8}, {129, 27}, {148, 30}, {129, 33}, {126, 52}, {123, 33}, {104, 30}, {123, 27}}), washi);
}

// A thrust straight ahead: the blade foreshortened and the air streaming past it.
void thrust(Canvas& c) {
    std::vector<Outline> streaks;
    for (double x : {70.0, 96.0, 146.0, 172.0})
        streaks.push_back(Outline({{x, 40 + std::abs(x - 121) * .8}, {x + (x - 121) * .15, 150}}));
    c.brush(Strokes(streaks), 3, mix(ghost, washi, .4), .8, .3);
    glint(c);
    {
        auto at = c.placeScaled(0, 0, 1, .78);
        hold(c, 128, 318, 4, -30, .66);
    }
}

// The block: the blade lies flat across its box, 290 long and centred 60 points left of the hand, edge up.
void block(Canvas& c) {
    hold(c, 374, 90, -91.9, -78, 1, 298);
}

// The downward strike, frame by frame: the blade falls from high on the right through a wide arc.
struct StrikeFrame {
    double x, y, blade, arc;
};
constexpr StrikeFrame strikeFrames[] = {
    {360, 300, -20, 0},    {350, 350, -62, .35}, {336, 410, -108, .65},
    {322, 470, -146, .85}, {318, 520, -172, 1},  {324, 540, -186, .6},
};

void strike(Canvas& c, int frame) {
    const StrikeFrame& f = strikeFrames[frame];
    if (f.arc > 0) {
        // The arc follows the tip from where it started, as long as the frame has swung.
        Outline path;
        const double start = strikeFrames[0].blade, span = f.blade - start;
        for (int k = 0; k <= 10; ++k) {
            const double t = k / 10.0, a = (start + span * t) * M_PI / 180, r = 290 * .92;
            const double cx = strikeFrames[0].x + (f.x - strikeFrames[0].x) * t,
                         cy = strikeFrames[0].y + (f.y - strikeFrames[0].y) * t;
            path.knots.push_back({cx + std::sin(a) * r, cy - std::cos(a) * r});
        }
        sweep(c, Strokes(path), 40 * f.arc, frame == 5 ? .45 : .85);
    }
    hold(c, f.x, f.y, f.blade, -40, .92, 290);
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
