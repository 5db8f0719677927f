/*
 * Draws the enemies' projectiles, a muzzle flash, a bomb with its blast, and the larger web and
 * fog pictures, and registers them by picture name. addShots is the entry point: it pairs a name
 * and a size with a function that paints on a Canvas. The bullet drawings pass through grown,
 * which enlarges them to the bullet size, while the others are written directly in the units of
 * their picture. Drawings are layered from back to front, so the order of calls decides what
 * covers what. A transform from c.at, c.place or c.flip lasts as long as the variable holding it.
 */
#include "enemies.h"

#include "figures/effects.h"
#include "kit/ornament.h"

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace isles::art {
namespace {

using namespace ink;

// Every shot flies at the viewer and grows to four times its size, so each is drawn as a bold
// silhouette centred in its picture. The battle shows it at 38 x 41 points and scales it up to four times that, so
// the picture is written at that largest size and stays crisp to the end of its flight; its shapes are drawn at
// 38 x 41 and scaled with it.
constexpr double bulletGrowth = 4;
// Comes to 152 x 164, four times 38 x 41. It must use the same factor as grown, or the drawing
// would no longer fill its picture.
constexpr Size bullet{static_cast<int>(38 * bulletGrowth), static_cast<int>(41 * bulletGrowth)};

// Wraps a drawing so that it can keep using 38 x 41 coordinates. The wrapper owns the moved-in
// function, and larger has to stay a named variable so that the scaling is still in force while
// draw runs.
std::function<void(Canvas&)> grown(std::function<void(Canvas&)> draw) {
    return [draw = std::move(draw)](Canvas& c) {
        auto larger = c.place(0, 0, bulletGrowth);
        draw(c);
    };
}

// Walks once round the centre in steps of pi / points, taking the outer radius on even steps and
// the inner one on odd steps. star(4, 15, 4.2, M_PI / 4) gives eight knots 45 degrees apart, with
// its tips on the diagonals. The centre is the origin, so callers move the canvas first.
Outline star(int points, double outer, double inner, double turn = 0) {
    Outline o;
    for (int k = 0; k < points * 2; ++k) {
        const double r = k % 2 ? inner : outer, a = turn + k * M_PI / points;
        o.knots.push_back({r * std::cos(a), r * std::sin(a), true});
    }
    return o;
}

void throwingStar(Canvas& c) {
    auto at = c.at(19, 20.5);
    c.ring(0, 0, 15, 1.2, washi, .45);
    c.brush("-14,-6 -8,-13 0,-16|14,6 8,13 0,16", 1.6, washi, .7);
    // The quarter turn puts the tips on the diagonals, which is where the two highlights inside
    // run: a tip lies at about 10.6, 10.6, just beyond their outer ends at 10, 10.
    c.shape(star(4, 15, 4.2, M_PI / 4), {.fill = steel, .ink = 1.1, .shadow = 2.4, .inner = [&] {
                                             c.brush("-10,-10 -2,-2|10,-10 2,-2", 1.2, washi);
                                         }});
    c.shape(circle(0, 0, 3.4), {.fill = mix(sumi, night, .4), .ink = .8});
    c.dot(0, 0, 1.3, steel);
}

void webBall(Canvas& c) {
    auto at = c.at(19, 20.5);
    glow(c, 0, 0, 18, washi, .5);
    c.shape("0,-13 9,-10 13,-2 11,8 3,13 -7,12 -13,4 -12,-6 -7,-11",
            {.fill = mix(washi, asagi, .15), .ink = 1, .shadow = 2.6, .inner = [&] {
                 c.line("-13,-4 13,3|-9,10 9,-10|-3,-13 4,13|-12,6 "
                        "12,-6",
                        .8, mix(washi, night, .35));
             }});
    // Loose threads start near the rim and trail outwards, so they are painted after the ball and
    // not as part of its inner drawing.
    c.brush("10,8 16,14 18,19|-9,9 -15,15|-12,-6 -17,-10", 1.2, washi);
}

void fan(Canvas& c) {
    auto at = c.at(18.5, 27, .85, 6);
    Outline leaf{{0, 2, true}};
    // Nine knots run from -70 to 70 degrees in steps of 17.5, measured from straight up because y
    // grows downwards. The first and last are flagged to mark the two ends of the arc.
    for (int k = 0; k <= 8; ++k) {
        const double a = (-70 + k * 17.5) * M_PI / 180;
        leaf.knots.push_back({20 * std::sin(a), -20 * std::cos(a), k == 0 || k == 8});
    }
    c.brush("-18,-2 -14,-14|18,-2 14,-14", 1.4, washi, .6);
    c.shape(leaf, {.fill = crimson, .ink = 1, .shadow = 2, .inner = [&] {
                       c.ring(0, 0, 15, 5, gold);
                       for (int k = 0; k <= 8; ++k) {
                           // Must stay the same formula as the one for the leaf, so that the ribs
                           // end on the knots of its rim.
                           const double a = (-70 + k * 17.5) * M_PI / 180;
                           c.brush(Outline{{0, 0}, {20 * std::sin(a), -20 * std::cos(a)}}, .6, sumi);
                       }
                       c.dot(6, -14, 3, washi);
                   }});
    c.shape(circle(0, 1, 2.2), {.fill = gold, .ink = .6});
}

void talisman(Canvas& c) {
    // The glow comes before the tilt and therefore needs the picture's centre in full, while the
    // paper is drawn around the moved origin.
    glow(c, 19, 20.5, 20, gold, .5);
    auto at = c.at(19, 20.5, 1, -12);
    c.shape("-7,-17! 7,-17! 7,17! -7,17!", {.fill = washi,
                                            .ink = 1,
                                            .shadow = 2,
                                            .inner =
                                                [&] {
                                                    c.flat("-7,-17! 7,-17! 7,-13! -7,-13!", vermilion);
                                                    c.dot(0, -6, 3.4, vermilion);
                                                    c.brush("-3,-1 3,0 -2,3 3,4|-2,7 2,9 -3,12 3,14|0,2 0,14", 1, sumi);
                                                },
                                            .dark = .25});
}

void shot(Canvas& c) {
    auto at = c.at(19, 20.5);
    glow(c, 0, 0, 19, mix(gold, vermilion, .3), .8);
    c.shape(star(8, 17, 6), {.fill = mix(gold, washi, .4), .ink = 0});
    c.shape(circle(0, 0, 8), {.fill = mix(sumi, night, .4), .ink = 1.2, .rim = 2, .light = gold});
    c.dot(-2.4, -2.4, 2, mix(washi, gold, .4));
}

void muzzle(Canvas& c) {
    auto at = c.at(42, 40);
    glow(c, 0, 0, 40, gold, .8);
    c.shape(star(7, 38, 13, .3), {.fill = mix(vermilion, gold, .5), .ink = 1.2, .line = crimson});
    // Seven tips stand about .9 radians apart, so turning this star by .75 against .3 puts its
    // tips midway between those of the star behind.
    c.shape(star(7, 24, 9, .75), {.fill = gold, .ink = 0});
    c.shape(circle(0, 0, 9), {.fill = washi, .ink = 0});
    for (double a : {20.0, 110.0, 200.0, 290.0}) {
        // The turn ends with each pass of the loop, so the angles do not add up.
        auto turn = c.at(0, 0, 1, a);
        c.brush("0,-20 0,-36", 2, washi);
    }
}

// The battle prints the count over the middle of the bomb, so its face is a wide pale field there,
// the eyes peering over the top of it.
void bomb(Canvas& c, bool hot) {
    // The origin sits below the middle of the 75-high picture to leave room for the fuse. The
    // spark's top at -44 lands at 41.5 - 44 * .88, about 2.8 from the upper edge.
    auto at = c.at(35, 41.5, .88);
    const Colour lacquer = hot ? mix(vermilion, gold, .45) : crimson;
    if (hot)
        glow(c, 0, 0, 34, gold, .8);
    c.shape("0,-31 14,-28 24,-16 27,2 22,20 10,30 0,31 -10,30 -22,20 -27,2 -24,-16 -14,-28",
            {.fill = lacquer,
             .ink = 1.6,
             .shadow = 5,
             .rim = 1.6,
             .inner = [&] { c.flat("-30,20 30,20 30,34 -30,34", mix(lacquer, sumi, .4)); },
             .light = mix(lacquer, washi, .5)});
    c.shape(oval(0, -4, 19, 16), {.fill = mix(washi, gold, .12), .ink = 1.2, .shadow = 1.6, .dark = .2});
    // One side's eye, brow and mouth line are written at positive x and drawn twice, the first
    // time mirrored.
    for (double s : {-1.0, 1.0}) {
        auto mirror = c.flip(s);
        c.shape(circle(12.5, -15, 2.8), {.fill = washi, .ink = .9});
        c.dot(12.5, -15, 1.5, hot ? vermilion : sumi);
        c.brush("7,-22 13,-24.5 19,-21", 1.8);
        c.brush("10,9 14,8 17,5", 1.4);
    }
    c.shape("-3,-30! 3,-30! 3,-35! -3,-35!", {.fill = mix(sumi, night, .3), .ink = .8});
    c.brush("0,-35 3,-38 1,-40", 1.6, ochre);
    glow(c, 1, -40, 4, gold, .9);
    // star is built around the origin, so the origin moves to the end of the fuse, on top of the
    // bomb's own transform.
    auto spark = c.at(1, -40);
    c.shape(star(5, 4, 1.6), {.fill = hot ? washi : gold, .ink = 0});
}

void explosion(Canvas& c, bool late) {
    // The early stage is the same blast at .85 of the size: the outer tips reach 37.4 from the
    // centre, against 44 later.
    auto at = c.at(50, 50, late ? 1 : .85);
    glow(c, 0, 0, 48, gold, late ? .6 : .9);
    c.shape(star(9, 44, 24, .2), {.fill = late ? mix(vermilion, night, .25) : vermilion, .ink = 1.6, .line = crimson});
    c.shape(star(9, 32, 16, .55), {.fill = late ? mix(gold, vermilion, .4) : gold, .ink = 0});
    c.shape(circle(0, 0, late ? 10 : 15), {.fill = washi, .ink = 0});
    if (late)
        for (auto [x, y, r] :
             {std::tuple{-28.0, -20.0, 7.0}, {26.0, -26.0, 6.0}, {30.0, 22.0, 8.0}, {-24.0, 28.0, 6.0}})
            c.shape(circle(x, y, r), {.fill = mix(washi, wisteria, .3), .ink = 1, .shadow = 2});
    for (double a = 0; a < 360; a += 40) {
        auto turn = c.at(0, 0, 1, a + 10);
        c.brush("0,-36 0,-47", 2.4, washi);
    }
}

// A web's strands, spokes from a hub and a spiral caught between them, sagging a little.
void web(Canvas& c, double cx, double cy, double radius, int spokes, int turns, double width, double opacity,
         double start = 0) {
    // These are unit directions from the hub, not the strands' end points, so the rings can scale
    // them to whatever radius they need.
    std::vector<Vec> ends;
    Strokes rays{std::vector<Outline>{}};
    for (int k = 0; k < spokes; ++k) {
        const double a = start + k * 2 * M_PI / spokes;
        // Spoke lengths vary between .7 and 1 times the radius. The sine of the index stands in
        // for chance, so the same arguments give the same web.
        const double r = radius * (.85 + .15 * std::sin(k * 2.7));
        ends.push_back({std::cos(a), std::sin(a)});
        rays.lines.push_back(Outline{{cx, cy}, {cx + r * std::cos(a), cy + r * std::sin(a)}});
    }
    c.line(rays, width, washi, opacity);
    Strokes rings{std::vector<Outline>{}};
    for (int t = 1; t <= turns; ++t) {
        const double r = radius * t / (turns + .6);
        for (int k = 0; k < spokes; ++k) {
            // The remainder joins the last spoke back to the first and closes the ring.
            const Vec a = ends[k], b = ends[(k + 1) % spokes];
            const Vec mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            // The middle knot is pulled in to .86 and lowered by .04 of the ring's radius. With 16
            // spokes and a ring of 100, the chord's middle at about 98 comes in to about 84 and
            // then drops by 4.
            rings.lines.push_back(Outline{{cx + a.x * r, cy + a.y * r},
                                          {cx + mid.x * r * .86, cy + mid.y * r * .86 + r * .04},
                                          {cx + b.x * r, cy + b.y * r}});
        }
    }
    c.line(rings, width * .7, washi, opacity);
}

void bigWeb(Canvas& c) {
    // The longer spokes run past the top and bottom edges, which lie 150 and 170 from the hub.
    web(c, 240, 150, 300, 16, 9, 2.4, .85, .1);
}

void chains(Canvas& c, int layer) {
    // Layers place their webs differently so that they do not coincide when stacked. Layer 3 takes
    // the default branch, as would any number other than 1 and 2.
    switch (layer) {
    case 1:
        web(c, 90, 70, 200, 11, 6, 2.6, .8, .3);
        web(c, 420, 280, 180, 10, 5, 2.6, .8, .9);
        break;
    case 2:
        web(c, 400, 60, 190, 12, 6, 2.8, .85, .5);
        web(c, 60, 300, 170, 9, 5, 2.8, .85, .2);
        break;
    default:
        web(c, 240, 170, 230, 14, 7, 3, .9, .15);
        break;
    }
    c.line("0,40 480,90|0,240 480,200|120,0 200,320|330,0 280,320", 2, washi, .5);
}

void fog(Canvas& c, bool near) {
    const Colour haze = near ? mix(washi, wisteria, .25) : mix(washi, asagi, .2);
    const double rows = near ? 5 : 4;
    for (int i = 0; i < rows; ++i) {
        const double y = 20 + i * (near ? 74 : 90) + (i % 2) * 18;
        // The remainder scatters the rows sideways in a repeatable way: x is -120, 53, 6, -41 and,
        // in the fifth row of the near fog, -88.
        const double x = (i * 173) % 220 - 120;
        mist(c, x, y, 700, near ? 64 : 80, haze, near ? .55 : .5);
        mist(c, x + 260, y + 30, 420, 40, mix(haze, washi, .5), .45);
    }
}

} // namespace

void addShots(Registry& registry) {
    auto family = registry.family("enemies");
    family.add("ninjaBullet.png", bullet, grown(throwingStar));
    family.add("darumaBullet.png", bullet, grown([](Canvas& c) { fireball(c, 19, 20.5, 1); }));
    family.add("spiderBullet.png", bullet, grown(webBall));
    family.add("geishaBullet.png", bullet, grown(fan));
    family.add("monkBullet.png", bullet, grown(talisman));
    family.add("samuraiBullet.png", bullet, grown(shot));
    family.add("gunMuzzle.png", {84, 80}, muzzle);
    family.add("darumaBomb1.png", {70, 75}, [](Canvas& c) { bomb(c, false); });
    family.add("darumaBomb2.png", {70, 75}, [](Canvas& c) { bomb(c, true); });
    family.add("darumaExplode1.png", {100, 100}, [](Canvas& c) { explosion(c, false); });
    family.add("darumaExplode2.png", {100, 100}, [](Canvas& c) { explosion(c, true); });
    family.add("bigWeb.png", {480, 320}, bigWeb);
    // The lambda copies layer, so each picture keeps its own 1, 2 or 3 after the loop has moved
    // on.
    for (int layer = 1; layer <= 3; ++layer)
        family.add("chain" + std::to_string(layer) + ".png", {480, 320}, [layer](Canvas& c) { chains(c, layer); });
    family.add("fog1.png", {568, 384}, [](Canvas& c) { fog(c, true); });
    family.add("fog2.png", {568, 384}, [](Canvas& c) { fog(c, false); });
}

} // namespace isles::art
