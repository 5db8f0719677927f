/*
 * Draws clothing and coverings for single limbs, each in a frame the caller has already set.
 * Footwear is drawn around the ankle with the toes towards +x and flipped by side. The limb pieces
 * run down +y from the joint at 0 to the given length, so they fit a frame laid along a bone.
 * Folds, cords and bindings are placed as fractions of length and width, which lets them follow
 * limbs of different sizes.
 */
#include "garments.h"

#include "parts.h"

namespace isles::art {

using namespace ink;

void tabi(Canvas& c, double side, Colour cloth, Colour sole) {
    auto mirror = c.flip(side);
    c.shape("-4.5,-3! 4.5,-3! 7,1 13,3.5 13,6.5! -4.5,6!", {.fill = cloth, .ink = .8, .rim = .8});
    // The sole goes over the lower edge of the cloth, so it has to follow the shape.
    c.brush("-4,6 13,6.4", 1.4, sole);
}

// Layered from the ground up: straw sole, bare foot, then the two straps that cross over it from
// one point.
void sandal(Canvas& c, double side, Colour skin, Colour straw) {
    auto mirror = c.flip(side);
    c.shape("-6,4! 14,4 15,7.5! -6,7.5!", {.fill = straw, .ink = .8, .shadow = 1});
    c.shape("-4.5,-3! 4.5,-3! 7,1 13,3 13.5,5! -4.5,5!", {.fill = skin, .ink = .8, .shadow = 1.2, .dark = .25});
    c.brush("2,-2 6,4|2,-2 -2,4", 1.2, straw);
}

void wrappedShin(Canvas& c, double length, double width, Colour cloth, Colour binding) {
    c.shape(segment(length, width, width * .7, .15),
            {.fill = cloth, .ink = .9, .shadow = 2.5, .inner = [&] {
                 // Bands start at .2 of the length and step by .17, giving five; a length of 50
                 // puts them at 10, 18.5, 27, 35.5 and 44. Each slopes down by 4 and runs one unit
                 // past the cloth on both sides. A length of zero draws none.
                 for (double y = length * .2; y < length; y += length * .17)
                     c.brush(Outline{{-width - 1, y}, {width + 1, y + 4}}, .9, binding);
             }});
}

void trouserLeg(Canvas& c, double length, double width, const Paint& cloth, const Paint* pattern) {
    Look look{.fill = cloth, .ink = 1, .shadow = 4, .rim = 1.1, .inner = [&] {
                  c.brush(Outline{{-width * .7, length * .4}, {-width * .6, length * .7}, {-1, length * .95}}, .7);
                  c.brush(Outline{{width * .6, length * .35}, {width * .7, length * .65}, {3, length * .95}}, .7);
              }};
    // The pattern is optional: null leaves the cloth plain.
    if (pattern)
        look.pattern = *pattern;
    // Starts 4 above the joint to overlap what it hangs from, swells to 1.15 of the width at .62
    // of the length, then gathers at the hem. A width of 20 is 23 there on the outer edge and 14
    // near the ankle.
    c.shape(Outline{{-width, -4},
                    {width, -4},
                    {width * 1.12, length * .3},
                    {width * 1.15, length * .62},
                    {width * .7, length * .96},
                    {-1, length + 1},
                    {-width * .8, length * .9},
                    {-width * 1.1, length * .35}},
            look);
}

void sleeve(Canvas& c, double length, double width, const Paint& cloth, const Paint* pattern) {
    Look look{.fill = cloth, .ink = .9, .shadow = 2.6, .rim = 1, .inner = [&] {
                  c.brush(Outline{{-width * .7, length * .35}, {-width * .2, length * .65}}, .6);
                  c.brush(Outline{{width * .7, length * .4}, {width * .3, length * .7}}, .6);
              }};
    if (pattern)
        look.pattern = *pattern;
    // Narrows only to .9 of its width, so the cuff stays looser than the bare arm, which tapers to
    // .75.
    c.shape(segment(length, width, width * .9, .25), look);
}

void bareArm(Canvas& c, double length, double width, Colour skin) {
    c.shape(segment(length, width, width * .75, .15), {.fill = skin, .ink = .8, .shadow = 2, .dark = .28});
}

void bracer(Canvas& c, double length, double width, Colour plate, Colour cord) {
    c.shape(segment(length, width, width * .8, .08),
            {.fill = plate, .ink = .8, .rim = .9, .inner = [&] {
                 // The cords draw in from .3 to .25 of the width, keeping pace with the plate as
                 // it narrows to .8.
                 c.brush(Outline{{-width * .3, 2}, {-width * .25, length}}, .8, cord);
                 c.brush(Outline{{width * .3, 2}, {width * .25, length}}, .8, cord);
             }});
}

} // namespace isles::art
