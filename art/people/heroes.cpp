#include "people.h"
#include "portraits.h"

#include "kit/ornament.h"

namespace isles::art {

using namespace ink;

namespace {

constexpr Colour blackHair = mix(sumi, night, .55);

// A lacquered plate on the left shoulder, laced in gold: the one piece of armour the heroes wear.
void shoulderPlate(Canvas& c, Colour lacquer, Colour lacing) {
    for (int k = 0; k < 3; ++k) {
        auto row = c.at(0, k * 9);
        c.shape("40,0! 66,6! 70,18! 44,13!", {.fill = lacquer,
                                              .ink = 1.1,
                                              .shadow = 2.5,
                                              .rim = 1,
                                              .inner = [&] { c.line("46,4 46,14|54,6 55,16|62,8 63,17", 1.2, lacing); },
                                              .light = gold});
    }
}

} // namespace

// The heroine: a swordswoman with her hair high in a tail tied with a red cord, in a vermilion coat.
Figure heroine() {
    Figure f;
    f.behind = [](Canvas& c) {
        auto head = c.place(0, -44);
        hair(c, "6,-30 26,-46 44,-44 56,-30 62,-6 58,22 48,44 38,58! 42,36 40,14 32,-8 16,-24", blackHair,
             "22,-40 40,-34 50,-10 48,24|30,-34 44,-14 44,20 40,44");
        hair(c, mirrored("0,-32 16,-30 24,-18 26,0 24,18 20,30! 0,22"), blackHair,
             "-14,-24 -20,0 -20,20|14,-24 20,0 20,22");
    };
    f.body = [](Canvas& c) {
        kimonoBust(c,
                   {.robe = Paint::textile(Textile::hemp, mix(vermilion, gold, .4), .9, mix(vermilion, crimson, .25)),
                    .robeColour = vermilion,
                    .collar = washi,
                    .under = indigo,
                    .width = 58});
        shoulderPlate(c, mix(night, sumi, .3), gold);
    };
    f.head = [](Canvas& c) { headSkin(c, {.skin = skin, .jaw = .94}); };
    f.face = [](Canvas& c, Mood m) {
        features(c,
                 {.iris = mix(bark, crimson, .2),
                  .lips = mix(vermilion, crimson, .3),
                  .eyeWidth = 8.6,
                  .eyeHeight = 4,
                  .eyeTilt = 1.2,
                  .browWeight = 1.1,
                  .browTilt = 1,
                  .lashes = true,
                  .cheeks = vermilion},
                 m);
    };
    f.front = [](Canvas& c) {
        // A side-swept fringe, parted over the right eye, and the cord knotted where the tail is tied.
        hair(c,
             "-22,-6! -24,-20 -14,-32 2,-34 18,-30 25,-18 24,-4! 18,-14 10,-20 4,-12! 0,-22 -8,-14! -12,-22 -18,-10!",
             blackHair, "-16,-26 -12,-16|-2,-30 4,-20|12,-28 18,-16");
        c.shape("10,-34! 20,-40 24,-34 16,-28!",
                {.fill = vermilion, .ink = 1, .shadow = 1.5, .rim = .8, .light = gold});
        c.brush("20,-36 30,-24 28,-6|18,-34 24,-18 20,0", 2.4, vermilion, 1, .3);
    };
    return f;
}

// The lad: short unruly hair with a topknot, a white band round his brow, an indigo coat printed with waves.
Figure lad() {
    Figure f;
    f.behind = [](Canvas& c) {
        auto head = c.place(0, -44);
        hair(c, mirrored("0,-34 16,-32 24,-20 25,-4 22,8! 0,4"), blackHair, "-14,-26 -20,-8|14,-26 20,-8");
    };
    f.body = [](Canvas& c) {
        kimonoBust(c, {.robe = Paint::textile(Textile::waves, mix(asagi, washi, .2), .9, indigo),
                       .robeColour = indigo,
                       .collar = mix(washi, ochre, .2),
                       .under = vermilion,
                       .width = 62});
        shoulderPlate(c, mix(crimson, vermilion, .3), mix(washi, gold, .4));
    };
    f.head = [](Canvas& c) { headSkin(c, {.skin = mix(skin, ochre, .18), .jaw = 1.04}); };
    f.face = [](Canvas& c, Mood m) {
        features(c, {.iris = bark, .eyeWidth = 8, .eyeHeight = 3.4, .eyeTilt = .8, .browWeight = 1.9, .browTilt = 1.6},
                 m);
        c.brush("12,6 16,2", 1.2, mix(crimson, vermilion, .5), .8);
    };
    f.front = [](Canvas& c) {
        hair(c,
             "-24,-8! -22,-22 -30,-30! -16,-30 -12,-42! -2,-34 6,-46! 10,-34 22,-40! 22,-28 30,-22! 24,-16 25,-6! "
             "18,-14 12,-8! 8,-18 0,-10! -4,-18 -12,-10! -16,-18!",
             blackHair, "-16,-28 -12,-18|0,-34 2,-22|14,-30 16,-20");
        // The band and its tails, then the topknot above it.
        c.shape("-23,-18! -10,-22 10,-22 23,-18! 23,-13! 10,-16 -10,-16 -23,-13!",
                {.fill = washi, .ink = 1, .shadow = 1.8, .inner = [&] { c.dot(0, -19, 2.6, vermilion); }});
        c.brush("22,-16 34,-12 44,-18|22,-14 32,-6 40,-4", 3, washi, 1, .3);
        hair(c, "-5,-34! -4,-46 0,-50 4,-46 5,-34!", blackHair, "0,-48 0,-36");
        c.shape("-5,-40! 5,-40! 5,-37! -5,-37!", {.fill = vermilion, .ink = .6});
    };
    return f;
}

void addHeroes(Registry::Family& f) {
    addHeroPictures(f, "1", heroine(), mix(crimson, night, .2));
    addHeroPictures(f, "2", lad(), mix(indigo, night, .3));
}

} // namespace isles::art
