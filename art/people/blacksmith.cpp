#include "people.h"
#include "shopkeeper.h"

namespace isles::art {

using namespace ink;

// The smith: broad and bald under a knotted cloth, his beard gone grey at the chin, a leather apron over
// his work coat and his hammer on his shoulder.
Figure blacksmith() {
    Figure f;
    const Colour beard = mix(sumi, wisteria, .25), grey = mix(washi, wisteria, .35);
    f.behind = [](Canvas& c) {
        // The hammer's haft over his right shoulder, its head behind.
        c.shape("-40,10! -36,6 -96,-70 -100,-66!", {.fill = mix(bark, ochre, .3), .ink = 1.2, .shadow = 2});
        auto head = c.at(-98, -72, 1, -38);
        c.shape("-16,-9! 16,-9! 17,9! -17,9!",
                {.fill = mix(steel, night, .45), .ink = 1.3, .shadow = 4, .rim = 1.4, .light = washi});
        c.flat(box(-17, -9, 5, 18), mix(steel, washi, .3), .6);
    };
    f.body = [](Canvas& c) {
        kimonoBust(c, {.robe = Paint::textile(Textile::crosses, mix(bark, ochre, .5), 1.1, mix(bark, sumi, .2)),
                       .robeColour = bark,
                       .collar = mix(ochre, bark, .3),
                       .under = mix(washi, ochre, .3),
                       .width = 80});
        c.shape("-44,44! 44,44! 50,100! -50,100!",
                {.fill = Paint::down({{0, mix(ochre, bark, .35)}, {1, mix(bark, ochre, .2)}}),
                 .ink = 1.4,
                 .shadow = 6,
                 .rim = 1.2,
                 .inner = [&] { c.line("-38,52 38,52", 1, mix(bark, sumi, .4), .7); }});
        // The cord that ties his sleeves back, over each shoulder.
        c.brush("-30,0 -60,6 -78,30|30,0 60,6 78,30", 4, crimson, 1, .5);
    };
    f.head = [](Canvas& c) { headSkin(c, {.skin = mix(skin, ochre, .35), .jaw = 1.22}); };
    f.face = [](Canvas& c, Mood m) {
        features(c, {.iris = sumi, .eyeWidth = 7, .eyeHeight = 3, .eyeTilt = -.4, .browWeight = 3, .browTilt = -.6}, m);
        if (m == Mood::happy)
            for (double s : {-1.0, 1.0})
                c.dot(s * 14, 8, 4, vermilion, .3);
    };
    f.front = [=](Canvas& c) {
        // A full beard and moustache framing the mouth, grey at the chin, then the cloth knotted on his brow.
        c.shape("-22,-2! -18,14 -12,26 -6,36 0,42 6,36 12,26 18,14 22,-2! 18,12 10,18 4,14 0,14 -4,14 -10,18 -18,12",
                {.fill = beard,
                 .ink = 1.3,
                 .shadow = 3,
                 .rim = 1.2,
                 .inner =
                     [&] {
                         c.flat("-8,28 0,42 8,28 0,24", grey, .8);
                         c.brush("-14,18 -8,30|14,18 8,30|-4,24 -2,38|4,24 2,38", 1, mix(beard, washi, .3), .8);
                     },
                 .light = grey});
        c.shape("-12,12 -6,9 0,11 6,9 12,12 10,15 4,13 0,14 -4,13 -10,15", {.fill = beard, .ink = 1});
        c.shape("-24,-14! -12,-20 12,-20 24,-14! 24,-7! 12,-12 -12,-12 -24,-7!",
                {.fill = mix(indigo, night, .2),
                 .ink = 1.1,
                 .shadow = 2,
                 .pattern = Paint::textile(Textile::crosses, washi.withAlpha(.6), .7)});
        c.shape("20,-16! 30,-22 34,-16 28,-10!", {.fill = mix(indigo, night, .2), .ink = 1, .shadow = 1.5});
        c.brush("30,-16 40,-8 42,2", 3, mix(indigo, night, .2), 1, .3);
    };
    return f;
}

void addBlacksmith(Registry::Family& f) {
    addShopkeeper(f, "blacksmith1", blacksmith());
}

} // namespace isles::art
