#include "effects.h"

#include "kit/ornament.h"
#include "kit/random.h"

#include <cmath>
#include <string>

namespace isles::art {
namespace {

using namespace ink;

// A bolt from a to b: the line is split again and again, each middle pushed aside by a share of its
// length, so it forks and zig-zags the way lightning does.
std::vector<Vec> bolt(Dice& dice, Vec a, Vec b, double roughness, int depth) {
    std::vector<Vec> points{a, b};
    for (int level = 0; level < depth; ++level) {
        std::vector<Vec> finer{points[0]};
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec p = points[i - 1], q = points[i];
            const double len = std::hypot(q.x - p.x, q.y - p.y), push = dice.uniform(-1, 1) * len * roughness;
            finer.push_back({(p.x + q.x) / 2 + (p.y - q.y) / len * push, (p.y + q.y) / 2 + (q.x - p.x) / len * push});
            finer.push_back(q);
        }
        points = std::move(finer);
    }
    return points;
}

Outline cornered(const std::vector<Vec>& points) {
    Outline o;
    for (Vec p : points)
        o.knots.push_back({p.x, p.y, true});
    return o;
}

// One bolt with its glow, its white core and a few forks, width w at its root.
void strikeDown(Canvas& c, Dice& dice, Vec a, Vec b, double w, Colour light, double opacity) {
    auto main = bolt(dice, a, b, .28, 6);
    // Glow, then an edge of ink so the bolt reads against a pale sky, then its light and its white core.
    c.line(Strokes(cornered(main)), w * 4, light, .25 * opacity);
    c.line(Strokes(cornered(main)), w * 2.2, night, .55 * opacity);
    c.line(Strokes(cornered(main)), w * 1.5, light, opacity);
    c.line(Strokes(cornered(main)), w * .7, washi, opacity);
    for (int k = 0; k < 3; ++k) {
        const Vec from = main[dice.below(static_cast<int>(main.size()) * 2 / 3) + 1];
        const Vec to{from.x + dice.uniform(-1, 1) * std::abs(b.y - a.y) * .35,
                     from.y + dice.uniform(.15, .35) * std::abs(b.y - a.y)};
        auto fork = bolt(dice, from, to, .3, 4);
        c.line(Strokes(cornered(fork)), w * 1.4, night, .45 * opacity);
        c.line(Strokes(cornered(fork)), w * .9, light, opacity);
        c.line(Strokes(cornered(fork)), w * .35, washi, opacity);
    }
}

// The bomb's blast over the whole screen: a white flash, then bolts raining on the middle, then their
// afterglow dying away.
void bigLightning(Canvas& c, int frame) {
    Dice dice(80 + frame);
    const Vec heart{240, 190};
    switch (frame) {
    case 0:
        c.fillAll(washi, .75);
        glow(c, heart.x, heart.y, 260, washi, 1);
        break;
    case 1:
    case 2:
        c.fillAll(mix(ghost, washi, .5), frame == 1 ? .35 : .2);
        glow(c, heart.x, heart.y, 220, mix(ghost, washi, .4), .8);
        for (int k = 0; k < 3 + frame; ++k)
            strikeDown(c, dice, {dice.uniform(40, 440), -10},
                       {heart.x + dice.uniform(-60, 60), heart.y + dice.uniform(-20, 30)}, 4, mix(ghost, gold, .2), 1);
        break;
    default: {
        const double left = frame == 3 ? .8 : .4;
        glow(c, heart.x, heart.y, 200, mix(gold, washi, .4), .6 * left);
        for (int k = 0; k < 30; ++k) {
            const double a = dice.uniform(0, 2 * M_PI), d = dice.uniform(30, 200) * (frame == 3 ? 1 : 1.3);
            c.dot(heart.x + std::cos(a) * d, heart.y + std::sin(a) * d * .7, dice.uniform(1, 3), k % 2 ? washi : gold,
                  left);
        }
        if (frame == 3)
            strikeDown(c, dice, {heart.x + 40, -10}, heart, 2.5, mix(ghost, gold, .2), .7);
        c.ring(heart.x, heart.y, frame == 3 ? 120 : 180, frame == 3 ? 10 : 5, washi, left * .6);
    }
    }
}

// Bolts across the wide strip behind the summoning, each frame a different sky.
void lightning(Canvas& c, int frame) {
    Dice dice(90 + frame);
    for (int k = 0; k < 3; ++k) {
        const double x = 80 + k * 320 + dice.uniform(-60, 60);
        strikeDown(c, dice, {x, -10}, {x + dice.uniform(-140, 140), 330}, 3.5, mix(ghost, wisteria, .3), 1);
    }
}

} // namespace

void addLightning(Registry::Family& f) {
    for (int k = 0; k < 5; ++k)
        f.add("bigLightning" + std::to_string(k) + ".png", {480, 320}, [k](Canvas& c) { bigLightning(c, k); });
    for (int k = 1; k <= 4; ++k)
        f.add("lightning" + std::to_string(k) + ".png", {960, 320}, [k](Canvas& c) { lightning(c, k); });
}

} // namespace isles::art
