#include "people.h"
#include "shopkeeper.h"

#include "kit/ornament.h"

namespace isles::art {

using namespace ink;

// The sorceress: long hair falling past her shoulders, pinned up at the crown with gold and a spray of
// wisteria, a violet robe, and the pale fires of her craft floating about her.
Figure sorceress() {
    Figure f;
    const Colour hairColour = mix(night, wisteria, .3);
    f.behind = [=](Canvas& c) {
        auto head = c.place(0, -peopleHeadRise);
        hair(c, mirrored("0,-36 18,-34 27,-20 29,0 32,40 36,80 40,118! 22,110 20,60 18,20 0,16"), hairColour,
             "-20,-20 -26,30 -32,100|20,-20 26,30 32,100|-12,-28 -18,10|12,-28 18,10");
        for (auto [x, y] : {std::pair{-84.0, 10.0}, {78.0, -30.0}, {96.0, 40.0}}) {
            glow(c, x, y, 20, ghost, .7);
            c.shape("0,7 -5.5,4 -6,-3 -2,-9 -1,-15 4,-22! 2.5,-15 5,-9 5.5,-6! 8,-10! 7.5,-2 5.5,4",
                    {.fill = mix(ghost, asagi, .4), .ink = .6, .line = mix(ghost, night, .6)});
            (void)y;
        }
    };
    f.body = [](Canvas& c) {
        kimonoBust(c, {.robe = Paint::textile(Textile::rings, mix(wisteria, gold, .35), .9, mix(wisteria, night, .25)),
                       .robeColour = wisteria,
                       .collar = washi,
                       .under = crimson,
                       .width = 56});
        c.shape(
            "-46,60! 46,60! 48,76! -48,76!",
            {.fill = gold, .ink = 1.2, .shadow = 3, .pattern = Paint::textile(Textile::hemp, mix(gold, bark, .4), .6)});
    };
    f.head = [](Canvas& c) { headSkin(c, {.skin = mix(skin, washi, .3), .jaw = .9, .chin = .88}); };
    f.face = [](Canvas& c, Mood m) {
        // Violet paint on the lids, swept out past the corners of her eyes.
        for (double side : {-1.0, 1.0}) {
            auto flip = c.flip(side);
            c.brush("5,-4 10,-5.6 16,-5", 3.2, wisteria, m == Mood::happy ? .35 : .55, .6);
        }
        features(c,
                 {.iris = wisteria,
                  .lips = crimson,
                  .eyeWidth = 8.4,
                  .eyeHeight = 3.4,
                  .eyeTilt = 1.8,
                  .browWeight = .9,
                  .browTilt = .8,
                  .lashes = true,
                  .eyes = Eyes::narrow,
                  .brows = Brows::painted,
                  .nose = Nose::straight,
                  .brow = mix(wisteria, night, .4),
                  .eyeSpacing = 9.6,
                  .mouthWidth = .78},
                 m);
        c.dot(0, -12, 1.3, crimson);
    };
    f.front = [=](Canvas& c) {
        // Hair drawn back from the brow into a knot at the crown, with its pins and flowers.
        hair(c, "-24,-6! -24,-22 -12,-33 0,-34 12,-33 24,-22 24,-6! 20,-18 8,-26 0,-27 -8,-26 -20,-18!", hairColour,
             "-16,-26 -20,-12|16,-26 20,-12");
        hair(c, mirrored("0,-30 10,-34 14,-44 8,-52 0,-54"), hairColour, "-6,-48 6,-40");
        c.line("-24,-46 22,-40|-20,-52 24,-46", 1.8, gold);
        c.dot(-24, -46, 2.4, gold);
        c.dot(24, -46, 2.4, gold);
        for (int k = 0; k < 6; ++k)
            c.dot(22 + k * .6, -40 + k * 4, 2.4 - k * .2, k % 2 ? wisteria : mix(wisteria, washi, .45));
    };
    return f;
}

void addSorceress(Registry::Family& f) {
    addShopkeeper(f, "sorceress1", sorceress());
}

} // namespace isles::art
