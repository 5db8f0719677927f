/*
 * Turns a Person into a Figure and draws the hair in two parts, one behind the head and one over
 * the brow. figureOf only stores callbacks, one for each layer of the Figure; nothing is painted
 * until they are called. Both hair functions draw around the head's centre, so the layer behind,
 * which also holds props in body coordinates, has to shift to the head itself.
 */
#include "person.h"

namespace isles::art {

using namespace ink;

void backHair(Canvas& c, Back back, Colour colour) {
    switch (back) {
    case Back::none:
        break;
    case Back::bob:
        hair(c, mirrored("0,-34 17,-32 26,-18 27,2 26,16! 16,20 0,18"), colour, "-16,-24 -22,4|16,-24 22,4");
        break;
    // The underscore is needed because long is a keyword.
    case Back::long_:
        hair(c, mirrored("0,-34 18,-32 28,-16 30,10 32,40 36,66! 14,60 0,50"), colour,
             "-18,-24 -24,10 -28,50|18,-24 24,10 28,50");
        break;
    case Back::tail:
        // The tail hangs to one side, so its outline is not mirrored. It is painted first and the
        // cap of hair then covers its root.
        hair(c, "6,-30 26,-46 44,-44 56,-30 62,-6 58,22 48,44 38,58! 42,36 40,14 32,-8 16,-24", colour,
             "22,-40 40,-34 50,-10 48,24|30,-34 44,-14 44,20 40,44");
        hair(c, mirrored("0,-32 16,-30 24,-18 26,0 24,12 20,18! 0,16"), colour, "-14,-24 -20,0|14,-24 20,0");
        break;
    case Back::twinTails:
        // The flip lasts for one pass only, so the cap below is drawn unflipped over both roots.
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            hair(c, "18,-26 36,-32 50,-20 54,4 50,34 42,58! 40,30 36,4 26,-12", colour, "36,-24 46,0 46,30");
        }
        hair(c, mirrored("0,-32 16,-30 24,-18 26,0 24,12 20,18! 0,16"), colour, "-14,-24 -20,0|14,-24 20,0");
        break;
    case Back::bun:
        hair(c, mirrored("0,-50 8,-48 12,-40 8,-32 0,-30"), colour, "-6,-44 6,-44");
        hair(c, mirrored("0,-32 16,-30 24,-18 26,0 24,12 20,18! 0,16"), colour, "-14,-24 -20,0|14,-24 20,0");
        break;
    case Back::wild:
        hair(c, mirrored("0,-40 10,-44! 14,-36 24,-42! 26,-30 36,-32! 32,-18 40,-10! 32,-2 38,10! 28,12 30,22! 0,18"),
             colour, "-14,-30 -24,-4|14,-30 24,-4|0,-36 0,-20");
        break;
    }
}

void fringe(Canvas& c, Fringe f, Colour colour) {
    switch (f) {
    case Fringe::straight:
        // Adjacent literals are joined into one string, so the space at the end of the first keeps
        // two points apart.
        hair(c,
             "-24,0! -25,-18 -14,-32 4,-34 20,-28 26,-14 25,0! 20,-10! 16,-4 12,-14! 6,-8 2,-16! -4,-8 -8,-16! -14,-6 "
             "-18,-14!",
             colour, "-16,-26 -14,-12|0,-30 0,-14|14,-28 16,-12");
        break;
    case Fringe::swept:
        hair(c, "-25,4! -26,-16 -14,-32 6,-34 22,-28 27,-12 26,2! 20,-14! 8,-16 -6,-12 -16,-4!", colour,
             "-18,-24 -14,-8|0,-30 -4,-16|16,-26 18,-12");
        break;
    case Fringe::spiky:
        hair(c,
             "-26,-2! -30,-20! -20,-26 -26,-38! -8,-34 0,-46! 8,-34 24,-40! 22,-26 32,-22! 26,-2! 18,-14! 12,-6! "
             "6,-16! -2,-8! -8,-18! -14,-6! -18,-16!",
             colour, "-18,-22 -12,-10|2,-36 0,-16|18,-30 14,-12");
        break;
    case Fringe::cropped:
        hair(c, "-23,-6! -24,-20 -12,-31 4,-32 18,-28 25,-16 24,-6! 16,-18 4,-20 -10,-18!", colour,
             "-14,-26 -12,-20|6,-28 6,-22");
        break;
    }
}

Figure figureOf(Person p) {
    Figure f;
    f.headRise = p.headRise;
    // Each callback copies p, since the parameter is gone once figureOf returns. The carried prop
    // is painted before the shift to the head, so its coordinates are the body's.
    f.behind = [p](Canvas& c) {
        if (p.carried)
            p.carried(c);
        auto head = c.place(0, -p.headRise);
        backHair(c, p.back, p.hair);
    };
    f.body = [p](Canvas& c) {
        kimonoBust(c, p.dress);
        if (p.worn)
            p.worn(c);
    };
    f.head = [p](Canvas& c) { headSkin(c, p.face); };
    f.face = [p](Canvas& c, Mood m) { features(c, p.face, m); };
    // No shift is made here, unlike in behind: the fringe and crown expect a canvas already
    // centred on the head. An empty crown is skipped.
    f.front = [p](Canvas& c) {
        fringe(c, p.fringe, p.hair);
        if (p.crown)
            p.crown(c);
    };
    return f;
}

} // namespace isles::art
