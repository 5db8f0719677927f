#pragma once

#include "kit/canvas.h"
#include "kit/random.h"

namespace isles::art {

// The pieces every landscape of the game is built from. Each takes how far it lies in the haze:
// 0 is near and fully inked, 1 has melted into the colour of the air.
struct Air {
    Colour haze;
    double fade = 0;

    Colour tone(Colour k) const { return mix(k, haze, fade); }
    Air further(double more) const { return {haze, std::min(1.0, fade + more)}; }
};

// A fan of pine needles in three rows of tufts, centred on (x, y) and w wide.
void needles(Canvas& c, Dice& dice, double x, double y, double w, Air air);

// A whole wind-bent pine standing at its foot (x, y), about 60 tall at scale 1; lean -1 bends it left.
void pineTree(Canvas& c, Dice& dice, double x, double y, double scale, Air air, double lean = 1);

// A tall cedar, a dark spire of layered boughs, standing at (x, y) and h tall.
void cedar(Canvas& c, Dice& dice, double x, double y, double h, Air air);

// A range of hills from left to right whose crest wanders about the base line by the height.
void ridge(Canvas& c, Dice& dice, double left, double right, double base, double height, double bottom, Paint fill,
           int humps = 5);

// Tufts of grass bent by the wind, rooted at (x, y).
void grass(Canvas& c, Dice& dice, double x, double y, double size, Colour colour, int blades = 7);

// A weathered stone at its foot (x, y).
void rock(Canvas& c, double x, double y, double scale, Colour stone);

// A roof of grey tiles with curved eaves: the eave line is centred on x at y, w wide, rising h to the ridge.
void tiledRoof(Canvas& c, double x, double y, double w, double h, Colour tile, Air air = {});

// A thatched roof, steep and shaggy, over the same frame as a tiled one.
void thatchedRoof(Canvas& c, Dice& dice, double x, double y, double w, double h, Colour straw, Air air = {});

// A plastered wall with dark posts, beams and a stone footing, from (x, top) w wide down to the ground.
void timberWall(Canvas& c, double x, double top, double w, double ground, int bays, Air air = {});

// A paper lantern hanging from its cord at (x, y), r in radius, lit from inside.
void paperLantern(Canvas& c, double x, double y, double r, Colour paper, bool lit = true);

// A stone lantern standing at its foot (x, y), about 52 tall at scale 1, its fire box lit.
void stoneLantern(Canvas& c, double x, double y, double scale, Colour stone, double glowing = .7);

// A vermilion gate of two posts and two lintels standing at its foot centre (x, y), about 80 tall at scale 1.
void torii(Canvas& c, double x, double y, double scale, Air air = {});

// A few curved strokes of a bird far off.
void birds(Canvas& c, std::initializer_list<Vec> where, double scale, Colour colour);

// One row of broken wave strokes at y from left to right, each w long, drawn light or dark at random.
void waveRow(Canvas& c, Dice& dice, double left, double right, double y, double w, double width, Colour light,
             Colour dark);

// Rows of broken wave strokes on still water between the lines top and bottom, finer towards the top.
void ripples(Canvas& c, Dice& dice, double left, double right, double top, double bottom, Colour light, Colour dark,
             int rows = 10);

} // namespace isles::art
