/*
 * Builds the Figures of four male allies by filling in a Person and handing it to figureOf. Each
 * face starts from lad and is then adjusted inside a lambda that is called on the spot, which lets
 * a few fields change within one initialiser. The carried, worn and crown callbacks add the props:
 * carried is painted before the back hair, worn after the robe and crown after the fringe. Carried
 * and worn use the body's coordinates, while crown shares the fringe's, centred on the head.
 */
#include "cast.h"
#include "person.h"

#include "ui/emblems.h"

#include "kit/ornament.h"

namespace isles::art {

using namespace ink;

namespace {

// The default has to be written ink::skin, because the parameter's own name already hides the
// palette colour at that point.
FaceStyle lad(Colour iris, Eyes eyes, Nose nose, Colour skin = ink::skin) {
    // Designated initialisers must follow the order in which FaceStyle declares its members, and
    // any member not named here keeps its default. The callers override several of these values
    // afterwards, so a change here reaches only the faces that leave that value alone.
    return {.skin = skin,
            .iris = iris,
            .eyeWidth = 8.4,
            .eyeHeight = 3.6,
            .eyeTilt = .4,
            .browWeight = 2,
            .browTilt = .2,
            .jaw = 1.05,
            .eyes = eyes,
            .nose = nose};
}

} // namespace

// The ghost ship's captain: pale as the sea fog, white hair, a tricorne and a coat with gold buttons.
Figure captainEli() {
    const Colour coat = mix(night, indigo, .3);
    return figureOf({.hair = mix(washi, ghost, .3),
                     .back = Back::bob,
                     .fringe = Fringe::swept,
                     .dress = {.robe = coat, .robeColour = coat, .collar = gold, .under = washi, .width = 64},
                     .face =
                         [] {
                             // Weathered by the sea, his brows gone as white as his hair.
                             FaceStyle f =
                                 lad(mix(ghost, asagi, .5), Eyes::hooded, Nose::straight, mix(washi, ghost, .3));
                             f.brow = mix(washi, ghost, .2);
                             // Age is set for this face only; lad leaves it at the default.
                             f.age = .35;
                             f.jaw = 1.12;
                             return f;
                         }(),
                     .carried =
                         [](Canvas& c) {
                             // The ghost lights that follow his ship, hanging by his shoulders.
                             for (auto [x, y, r] : {std::tuple{-70.0, -10.0, 5.0}, {74, 4, 4}, {-60, 40, 3.4}}) {
                                 // The glow has three times the radius of its light and goes down
                                 // first, so the largest light, of radius 5, sits in a halo of 15.
                                 // The first tuple fixes the element type for the list: without
                                 // its decimal points the numbers would be stored as int and the
                                 // 3.4 would become 3.
                                 glow(c, x, y, r * 3, ghost, .7);
                                 c.dot(x, y, r, mix(ghost, washi, .5));
                             }
                         },
                     .worn =
                         [](Canvas& c) {
                             // Three rows 16 apart and two columns at x = -16 and 16 make six
                             // buttons. The white neckcloth is painted after them and hangs
                             // between the columns, no more than 6 to either side of the middle.
                             for (double y : {48.0, 64.0, 80.0})
                                 for (double s : {-1.0, 1.0})
                                     c.shape(circle(s * 16, y, 3), {.fill = gold, .ink = .7});
                             c.shape("-6,0 0,30 6,0", {.fill = washi, .ink = 1});
                         },
                     .crown =
                         [](Canvas& c) {
                             // The inner callback draws the gold trim as part of the hat's own
                             // shape, following the brim. The white badge is a separate shape
                             // painted afterwards, so it lies on top of the hat.
                             c.shape("-44,-18 -24,-26 -16,-46 0,-50 16,-46 24,-26 44,-18 20,-14 0,-20 -20,-14",
                                     {.fill = mix(sumi, night, .4),
                                      .ink = 1.4,
                                      .shadow = 3,
                                      .rim = 1.2,
                                      .inner = [&] { c.line("-40,-19 -20,-15 0,-21 20,-15 40,-19", 2, gold); },
                                      .light = ghost});
                             c.shape("-6,-38 0,-32 6,-38 0,-44", {.fill = washi, .ink = .8});
                         }});
}

// The stardust prince: silver-blue hair under a gold circlet, a white coat with epaulettes, a starry cape.
Figure princeKai() {
    return figureOf(
        {.hair = mix(asagi, washi, .35),
         .back = Back::bob,
         .fringe = Fringe::swept,
         .dress = {.robe = washi, .robeColour = mix(washi, indigo, .3), .collar = gold, .under = indigo, .width = 60},
         .face =
             [] {
                 // Starts from the shared base and then lightens it: the brow weight drops from 2
                 // to 1.5 and the jaw from 1.05 to .98, with a chin of .88, which gives a finer
                 // face than the captain's.
                 FaceStyle f = lad(indigo, Eyes::almond, Nose::straight);
                 f.brows = Brows::arched;
                 f.browWeight = 1.5;
                 f.eyeSpacing = 8.6;
                 f.mouthWidth = .9;
                 f.jaw = .98;
                 f.chin = .88;
                 return f;
             }(),
         .carried =
             [](Canvas& c) {
                 // The cape spreads from 70 to 92 on each side and is painted before the back
                 // hair, so the hair falls over it. The pattern of crosses on night blue stands
                 // for the stars.
                 c.shape("-70,6 -92,96! 92,96! 70,6",
                         {.fill = Paint::textile(Textile::crosses, washi.withAlpha(.7), 1.1, mix(night, indigo, .3)),
                          .ink = 1.3});
             },
         .worn =
             [](Canvas& c) {
                 // One epaulette is drawn for the right side and flipped for the left. The flip
                 // ends with side at the close of each pass, so the chain below is drawn
                 // unflipped.
                 for (double s : {-1.0, 1.0}) {
                     auto side = c.flip(s);
                     c.shape("30,4 60,8 70,20 40,20", {.fill = gold, .ink = 1.1, .rim = 1, .light = washi});
                     c.brush("44,20 44,30|52,20 53,30|60,20 62,30", 1.6, gold);
                 }
                 c.brush("-40,30 0,60 40,30", 2.4, gold);
             },
         .crown =
             [](Canvas& c) {
                 // The circlet rises to y = -38 in the middle and -34 at the sides; the jewel sits
                 // on the middle point and must come after it.
                 c.shape("-22,-22 -14,-34 -8,-26 0,-38 8,-26 14,-34 22,-22 0,-24",
                         {.fill = gold, .ink = 1, .rim = .8, .light = washi});
                 c.dot(0, -28, 2.4, asagi);
             }});
}

// The painter: a beret on his curls, a waxed moustache, a smock spattered with his colours, brush in hand.
Figure painterOrwin() {
    return figureOf(
        {.hair = mix(bark, ochre, .2),
         .back = Back::bob,
         .fringe = Fringe::cropped,
         .dress =
             {.robe = mix(washi, asagi, .25), .robeColour = asagi, .collar = washi, .under = vermilion, .width = 60},
         .face =
             [] {
                 FaceStyle f = lad(bark, Eyes::round, Nose::hook);
                 f.brows = Brows::arched;
                 f.eyeSpacing = 9.4;
                 f.mouthWidth = 1.1;
                 f.chin = 1.12;
                 return f;
             }(),
         .carried =
             [](Canvas& c) {
                 // The tilt and offset last until the lambda returns, so the outline and the four
                 // dabs of paint are all placed relative to the palette.
                 auto palette = c.at(-62, 60, 1, -16);
                 c.shape("-26,-14 10,-20 28,-6 24,14 -10,18 -28,6 -12,0",
                         {.fill = mix(ochre, washi, .3), .ink = 1.2, .shadow = 2});
                 c.dot(-10, -8, 4, vermilion);
                 c.dot(6, -10, 4, gold);
                 c.dot(16, 2, 4, indigo);
                 c.dot(2, 8, 4, moss);
             },
         .worn =
             [](Canvas& c) {
                 c.dot(-30, 40, 5, vermilion, .8);
                 c.dot(24, 60, 4, indigo, .8);
                 c.dot(-10, 80, 4, gold, .8);
                 // The brush belongs to worn rather than carried because it has to pass in front
                 // of the smock. Its head starts where the handle ends, at (66,-10).
                 c.line("40,90 66,-10", 3, bark);
                 c.shape("66,-10 62,-24 70,-26 72,-10", {.fill = vermilion, .ink = 1});
                 c.brush("-10,-2 0,8 10,-2", 4, crimson);
             },
         .crown =
             [](Canvas& c) {
                 c.shape("-28,-20 -24,-36 -2,-44 22,-38 30,-26 10,-22", {.fill = crimson, .ink = 1.2, .shadow = 2});
                 c.line("-2,-44 0,-50", 2, crimson);
                 // The moustache is drawn in crown because that callback works in the head's
                 // coordinates; it leaves a gap of four units under the nose, from x = -2 to 2.
                 c.brush("-2,12 -12,10 -18,4|2,12 12,10 18,4", 2.6, mix(bark, sumi, .3), 1, .5);
             }});
}

// The thunder blade: gold hair standing up like sparks, a blue coat, a blade crackling over his shoulder.
Figure thunderAce() {
    return figureOf({.hair = mix(gold, washi, .2),
                     .back = Back::wild,
                     .fringe = Fringe::spiky,
                     .dress = {.robe = Paint::textile(Textile::scales, mix(indigo, washi, .2), .9, indigo),
                               .robeColour = indigo,
                               .collar = gold,
                               .under = sumi,
                               .width = 62},
                     .face =
                         [] {
                             // Eyes and brows both slant far more than in lad, 1.4 against .4 and
                             // 2.2 against .2, which is what makes this face look fierce.
                             FaceStyle f = lad(gold, Eyes::narrow, Nose::broad);
                             f.eyeTilt = 1.4;
                             f.browTilt = 2.2;
                             f.browWeight = 2.4;
                             f.mouthWidth = 1.15;
                             f.jaw = 1.14;
                             return f;
                         }(),
                     .carried =
                         [](Canvas& c) {
                             glow(c, -40, -40, 50, gold, .5);
                             // The blade runs from the shoulder at (30,12) up to the far left,
                             // about 154 units long. The glow is already beneath it, the sparks
                             // are drawn across it, and the hilt comes last to cover its root.
                             c.shape("30,12! 34,6 -84,-92 -88,-88!",
                                     {.fill = mix(gold, washi, .6), .ink = 1.1, .rim = 1, .light = washi});
                             c.brush("-20,-40 -30,-50 -24,-56 -36,-70|10,-10 0,-14 4,-24 -8,-30", 1.6, gold);
                             c.shape("30,12! 42,24! 48,20! 36,6!", {.fill = sumi, .ink = 1});
                         },
                     .worn = [](Canvas& c) { c.brush("-40,20 -20,40 -30,50 -10,70", 2.4, gold); }});
}

} // namespace isles::art
