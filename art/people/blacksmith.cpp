#include "people.h"
#include "shopkeeper.h"

namespace isles::art {

using namespace ink;

namespace {

constexpr Colour beard = mix(sumi, wisteria, .22), grey = mix(washi, wisteria, .3), iron = mix(beard, grey, .4);

// The moustache belongs to the face, so that it bristles and lifts with his mood over the mouth beneath.
void moustache(Canvas& c, Mood m) {
    const double lift = m == Mood::happy ? -2.4 : m == Mood::angry ? -1.2 : 0;
    const double droop = m == Mood::angry ? 2.6 : m == Mood::happy ? -1.6 : 1.4;
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape(Outline({{.6, 9.4 + lift * .3, true},
                         {6, 8.2 + lift * .6},
                         {12.5, 11 + lift},
                         {16, 16 + droop, true},
                         {10.5, 14.6 + lift},
                         {4.5, 13.4 + lift * .5},
                         {.6, 12.6 + lift * .2, true}}),
                {.fill = mix(grey, iron, .35),
                 .ink = 1.1,
                 .shadow = 1.6,
                 .rim = .8,
                 .inner = [&] { c.brush("3,10.6 9,11.6 13.6,15|4,12.4 10,13.2", .8, iron, .8); },
                 .light = washi});
    }
}

} // namespace

// The smith: broad and weathered, his iron-grey hair cropped short and tied in a stub at the crown under a
// knotted cloth, a full beard grown from his sideburns round the jaw and gone white at the chin, a leather
// apron over his work coat and his hammer on his shoulder.
Figure blacksmith() {
    Figure f;
    const FaceStyle skinStyle{.skin = mix(skin, ochre, .35), .jaw = 1.22};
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
    f.head = [=](Canvas& c) {
        headSkin(c, skinStyle);
        // A brow lined by the forge's heat, under the cloth's edge.
        c.brush("-9,-6.4 0,-7.2 9,-6.4", .7, mix(bark, sumi, .3), .45);
    };
    f.face = [](Canvas& c, Mood m) {
        features(c,
                 {.iris = sumi,
                  .eyeWidth = 7.6,
                  .eyeHeight = 3.4,
                  .eyeTilt = -.4,
                  .browWeight = 2.4,
                  .browTilt = -.6,
                  .eyes = Eyes::hooded,
                  .brows = Brows::bushy,
                  .nose = Nose::broad,
                  .brow = mix(beard, iron, .35),
                  .eyeSpacing = 9.6,
                  .mouthWidth = 1.15,
                  .age = .8},
                 m);
        if (m == Mood::happy)
            for (double s : {-1.0, 1.0})
                c.dot(s * 14, 6, 3.6, vermilion, .3);
        if (m == Mood::angry)
            c.brush("-1.4,-8 -.6,-4|1.4,-8 .6,-4", .8, mix(bark, sumi, .3), .7);
        moustache(c, m);
    };
    f.front = [=](Canvas& c) {
        // The beard hangs from the sideburns, follows the jaw a little outside it and spreads below the chin,
        // leaving the cheeks and the lower lip bare.
        c.shape(mirrored(Outline({{0, 41, true},
                                  {5, 38},
                                  {9, 41, true},
                                  {13, 35},
                                  {18, 37, true},
                                  {21.5, 30},
                                  {26, 31, true},
                                  {26.5, 23},
                                  {29, 15, true},
                                  {26.6, 8},
                                  {26, -2},
                                  {25.4, -10, true},
                                  {21.4, -10, true},
                                  {21.6, 0},
                                  {19, 9},
                                  {12, 15},
                                  {7, 19},
                                  {0, 21, true}})),
                {.fill = Paint::down({{0, iron}, {.6, iron}, {1, mix(grey, washi, .3)}}),
                 .ink = 1.3,
                 .shadow = 3,
                 .rim = 1.2,
                 .inner =
                     [&] {
                         c.brush("-24,-4 -24,8 -27,16|24,-4 24,8 27,16|-22,14 -20,24 -24,30|22,14 20,24 24,30|"
                                 "-14,20 -13,30 -16,36|14,20 13,30 16,36|-5,24 -4,32 -8,39|5,24 4,32 8,39",
                                 1.3, beard, .7);
                         c.brush("-8,28 -6,36|8,28 6,36|0,27 1,38|-19,20 -17,28|19,20 17,28", 1, washi, .7);
                     },
                 .light = grey});
        // Cropped hair round the cloth, grizzled at the temples, and the stub tied at his crown.
        c.shape("-4,-31! -7,-39 -3,-43 5,-43 7,-38 4,-31!",
                {.fill = beard, .ink = 1.2, .shadow = 2, .rim = 1, .light = grey});
        c.shape("-5.6,-35.6! 5.8,-35.6! 5.6,-32.4! -5.4,-32.4!", {.fill = crimson, .ink = .8});
        hair(c,
             "-26,-8! -27,-17 -25.5,-22! -24,-25 -20.5,-28! -16,-30 -11,-32.5! -5.5,-32 0,-33.5! 5.5,-32 11,-32.5! "
             "16,-30 20.5,-28! 24,-25 25.5,-22! 27,-17 26,-8! 22,-10 20,-18 0,-20 -20,-18 -22,-10",
             iron, "-18,-28 -12,-22|-6,-32 -3,-24|6,-32 3,-24|18,-28 12,-22|-24,-18 -24,-10|24,-18 24,-10");
        c.brush("-16,-30 -10,-24|10,-30 16,-24|0,-34 0,-26", 1.2, beard, .8);
        castShadow(c, skinStyle, "-24,-14! -12,-20 12,-20 24,-14! 24,-7! 12,-12 -12,-12 -24,-7!");
        c.shape("-25,-15! -12,-21 12,-21 25,-15! 25,-7! 12,-12 -12,-12 -25,-7!",
                {.fill = mix(indigo, night, .2),
                 .ink = 1.1,
                 .shadow = 2,
                 .pattern = Paint::textile(Textile::crosses, washi.withAlpha(.6), .7)});
        c.shape("21,-17! 31,-23 35,-17 29,-11!", {.fill = mix(indigo, night, .2), .ink = 1, .shadow = 1.5});
        c.brush("31,-17 41,-9 43,1|30,-14 36,-2", 3, mix(indigo, night, .2), 1, .3);
    };
    return f;
}

void addBlacksmith(Registry::Family& f) {
    addShopkeeper(f, "blacksmith1", blacksmith());
}

} // namespace isles::art
