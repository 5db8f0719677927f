/*
 * Draws the application icon and registers it as a 256 by 256 picture. The drawing is laid out on
 * a 128-unit square, scaled to the canvas and painted from back to front: tile, sun, sea, blade
 * and last the gold border.
 */
#include "interface.h"
#include "style.h"

#include "kit/ornament.h"

namespace isles::art {
namespace {

using namespace ink;

// The game's icon: a blade across the rising sun over the waves, on night-blue lacquer.
void appIcon(Canvas& c) {
    const double s = c.width();
    // Only the width sets the scale, so the picture has to be square; at 256 wide one unit becomes
    // 2.
    auto scaled = c.placeScaled(0, 0, s / 128, s / 128);
    const Outline tile = chamfered(4, 4, 120, 120, 18);
    c.shape(tile, {.fill = Paint::down({{0, mix(night, indigo, .4)}, {1, mix(night, sumi, .4)}}), .ink = 0});
    {
        // The sea spans the full 128 units and would spill past the chamfered tile without this
        // clip. The block closes before the fillet is drawn, so the border is not cut.
        auto inside = c.clip(tile);
        glow(c, 64, 58, 60, peach, .5);
        c.dot(64, 58, 32, Paint::down({{0, mix(vermilion, gold, .35)}, {1, mix(vermilion, crimson, .4)}}));
        c.flat(box(0, 80, 128, 48), Paint::textile(Textile::waves, indigo, 1.4, mix(night, indigo, .25)));
        c.flat(box(0, 80, 128, 48), Paint::down({{0, night.withAlpha(0)}, {1, night.withAlpha(.6)}}));
        c.brush("4,82 40,79 88,81 124,79", 3, washi, .9, .5);
        auto blade = c.at(64, 64, 1, 38);
        c.shape("-3,22! -3.4,-10 -1.8,-38 1.5,-56! 3.4,-57! 2.4,-40 .8,-10 3,22!",
                {.fill = steel, .ink = 1.6, .rim = 1.2, .light = washi});
        c.brush("1.6,-54 .2,-30 -.4,0 0,20", 1, washi, .9);
        c.shape(oval(0, 24, 9, 3, 12), {.fill = gold, .ink = 1.2, .shadow = 1.2, .rim = .8, .light = washi});
        c.shape("-3,27! 3,27! 2.8,50! -2.8,50!",
                {.fill = mix(night, indigo, .2), .ink = 1.2, .pattern = Paint::textile(Textile::crosses, washi, .6)});
    }
    goldFillet(c, 4, 4, 120, 120, 18, 5);
}

} // namespace

void addAppIcon(Registry::Family& f) {
    f.add("appIcon.png", {256, 256}, appIcon);
}

} // namespace isles::art
