/*
 * Builds the two heroes as layered figures and registers their pictures. Each figure is a set of
 * stored drawing callbacks: hair behind, body, head, a face that takes a mood, and what lies in
 * front. Body and back hair are drawn in the bust's coordinates, while head, face and front use
 * the head's own origin. addHeroes hands both figures to addHeroPictures, which cuts each hero's
 * files from them, so a change to one layer shows in each picture that draws it.
 */
#include "people.h"
#include "portraits.h"

#include "kit/ornament.h"

namespace isles::art {

using namespace ink;

namespace {

constexpr Colour blackHair = mix(sumi, night, .55);

// A lacquered plate on the left shoulder, laced in gold: the one piece of armour the heroes wear.
void shoulderPlate(Canvas& c, Colour lacquer, Colour lacing, double shoulder) {
    // The offset follows the coat's width: 58 puts the plates at x 45.24 and 62 at 48.36, so
    // callers pass the same width they give kimonoBust.
    auto on = c.at(shoulder * .78, 10, 1, 32);
    // The bands are drawn downwards, each over the foot of the one above. At the corners the first
    // ends at y 5 and the second starts at 4, which leaves no gap.
    for (int k = 0; k < 3; ++k)
        c.shape(Outline({{-14, k * 8.0 - 4, true},
                         {0, k * 8.0 - 6},
                         {14, k * 8.0 - 4, true},
                         {15, k * 8.0 + 5, true},
                         {0, k * 8.0 + 3},
                         {-15, k * 8.0 + 5, true}}),
                {.fill = lacquer,
                 .ink = 1.1,
                 .shadow = 2.5,
                 .rim = 1,
                 .inner =
                     [&] {
                         c.line(Strokes(std::vector<Outline>{Outline({{-8, k * 8.0 - 5}, {-8, k * 8.0 + 4}}),
                                                             Outline({{0, k * 8.0 - 6}, {0, k * 8.0 + 3}}),
                                                             Outline({{8, k * 8.0 - 5}, {8, k * 8.0 + 4}})}),
                                1.2, lacing);
                     },
                 .light = gold});
}

} // namespace

// The heroine: a swordswoman with her hair high in a tail tied with a red cord, in a vermilion coat.
Figure heroine() {
    Figure f;
    f.behind = [](Canvas& c) {
        // This layer runs in the bust's coordinates, so it lifts itself to the head; bodyOutline
        // first moves down by the same rise to cancel this.
        auto head = c.place(0, -peopleHeadRise);
        // The tail comes first, so that the back hair covers it where the two meet.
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
        shoulderPlate(c, mix(night, sumi, .3), gold, 58);
    };
    f.head = [](Canvas& c) { headSkin(c, {.skin = skin, .jaw = .94, .chin = .85}); };
    f.face = [](Canvas& c, Mood m) {
        // Designated fields have to keep FaceStyle's order of declaration, so a new one goes in
        // its place there, not at the end.
        features(c,
                 {.iris = mix(bark, crimson, .2),
                  .lips = mix(vermilion, crimson, .3),
                  .eyeWidth = 9.2,
                  .eyeHeight = 4.5,
                  .eyeTilt = 1.2,
                  .browWeight = 1.1,
                  .browTilt = 1,
                  .lashes = true,
                  .cheeks = vermilion,
                  .nose = Nose::straight,
                  .eyeSpacing = 9.4,
                  .mouthWidth = .9},
                 m);
    };
    f.front = [](Canvas& c) {
        // A side-swept fringe, parted over the right eye, and the cord knotted where the tail is tied.
        const Outline fringe =
            "-22,-6! -24,-20 -14,-32 2,-34 18,-30 25,-18 24,-4! 18,-14 10,-20 4,-12! 0,-22 -8,-14! -12,-22 -18,-10!";
        // The jaw repeats the value given to headSkin, so that the shadow is shaped for the same
        // face. The fringe goes on afterwards and hides the shadow lying beneath it.
        castShadow(c, {.jaw = .94}, fringe);
        hair(c, fringe, blackHair, "-16,-26 -12,-16|-2,-30 4,-20|12,-28 18,-16");
        c.shape("10,-34! 20,-40 24,-34 16,-28!",
                {.fill = vermilion, .ink = 1, .shadow = 1.5, .rim = .8, .light = gold});
        c.brush("20,-36 30,-24 28,-6|18,-34 24,-18 20,0", 2.4, vermilion, 1, .3);
    };
    return f;
}

// The lad: short unruly hair with a topknot, a white band round his brow, an indigo coat printed with waves.
Figure lad() {
    Figure f;
    // The colour is a local, so the callbacks that use it capture it by value; a reference would
    // dangle once the figure is returned.
    const Colour brownHair = mix(bark, sumi, .55);
    f.behind = [=](Canvas& c) {
        auto head = c.place(0, -peopleHeadRise);
        hair(c, mirrored("0,-34 16,-32 24,-20 25,-4 22,8! 0,4"), brownHair, "-14,-26 -20,-8|14,-26 20,-8");
    };
    f.body = [](Canvas& c) {
        kimonoBust(c, {.robe = Paint::textile(Textile::waves, mix(asagi, washi, .2), .9, indigo),
                       .robeColour = indigo,
                       .collar = mix(washi, ochre, .2),
                       .under = vermilion,
                       .width = 62});
        shoulderPlate(c, mix(crimson, vermilion, .3), mix(washi, gold, .4), 62);
    };
    f.head = [](Canvas& c) { headSkin(c, {.skin = mix(skin, ochre, .18), .jaw = 1.1, .chin = 1.12}); };
    f.face = [](Canvas& c, Mood m) {
        features(c,
                 {.iris = bark,
                  .eyeWidth = 8,
                  .eyeHeight = 3.2,
                  .eyeTilt = .4,
                  .browWeight = 2.2,
                  .browTilt = 2,
                  .eyes = Eyes::round,
                  .nose = Nose::button,
                  .mouthWidth = 1.15},
                 m);
        // This mark follows features so that it lies on top, and the mood does not change it.
        // bodyOutline leaves out the face layer, so the mark is absent there.
        c.brush("12,6 16,2", 1.2, mix(crimson, vermilion, .5), .8);
    };
    f.front = [=](Canvas& c) {
        const Outline fringe =
            "-24,-6! -23,-20 -28,-26! -18,-28 -14,-36! -4,-32 4,-38! 10,-31 20,-34! 21,-25 27,-20! 23,-14 25,-4! "
            "18,-12 13,-6! 8,-14 2,-8! -4,-14 -10,-7! -15,-14!";
        castShadow(c, {.jaw = 1.1}, fringe);
        hair(c, fringe, brownHair, "-16,-28 -12,-18|0,-34 2,-22|14,-30 16,-20");
        // The band and its tails, then the topknot above it.
        c.shape("-23,-18! -10,-22 10,-22 23,-18! 23,-13! 10,-16 -10,-16 -23,-13!",
                {.fill = washi, .ink = 1, .shadow = 1.8, .inner = [&] { c.dot(0, -19, 2.6, vermilion); }});
        c.brush("22,-16 34,-12 44,-18|22,-14 32,-6 40,-4", 3, washi, 1, .3);
        hair(c, "-4,-32! -6,-40 -2,-46 6,-46 9,-40 5,-32!", brownHair, "1,-44 2,-34");
        // The tie crosses the foot of the topknot, y -36 to -33, so it has to come after the knot.
        c.shape("-5,-36! 6,-36! 6,-33! -5,-33!", {.fill = vermilion, .ink = .6});
    };
    return f;
}

void addHeroes(Registry::Family& f) {
    // The number goes into the file names, as in choosePlayer1.png. addHeroPictures copies the
    // figure into its callbacks, so a temporary will do.
    addHeroPictures(f, "1", heroine(), mix(crimson, night, .2));
    addHeroPictures(f, "2", lad(), mix(indigo, night, .3));
}

} // namespace isles::art
