/*
 * Builds the Figures of thirteen heroines, each by filling in a Person and passing it to figureOf.
 * Most faces pass through a short chain: girl gives the shared base, eyes sets the measurements
 * and cut picks the shapes; two are written out in full because they need their own skin colour.
 * Props go into carried, worn and crown, which figureOf calls before the back hair, after the robe
 * and after the fringe. Those callbacks run after the builder has returned, so they take any local
 * colour by value.
 */
#include "cast.h"
#include "person.h"

#include "figures/effects.h"
#include "ui/emblems.h"

#include "kit/ornament.h"

namespace isles::art {

using namespace ink;

namespace {

// This is worked out at compile time, so mix must remain usable in constant expressions.
constexpr Colour blackHair = mix(sumi, night, .55);

// Supplies what the later steps do not touch: iris, lips, lashes and cheeks. The measurements are
// placeholders for most faces, since eyes overwrites the eye size, both tilts, the brow weight and
// the jaw. Skin is left at its default, and only the iris has to be given.
FaceStyle girl(Colour iris, Colour lips = mix(vermilion, peach, .3)) {
    return {.iris = iris,
            .lips = lips,
            .eyeWidth = 9,
            .eyeHeight = 4.4,
            .eyeTilt = .6,
            .browWeight = 1,
            .browTilt = .4,
            .lashes = true,
            .jaw = .9,
            .cheeks = vermilion};
}

// A sword's length over the right shoulder, its hilt by the neck.
void swordOnShoulder(Canvas& c, Colour hilt, Colour guard) {
    // The blade is painted first, then the hilt, then the guard, so each covers the joint beneath
    // it. Called from carried, the sword lies behind the hair and the robe, and only the parts
    // that stick out past them are seen.
    c.shape("30,12! 34,6 -84,-92 -88,-88!", {.fill = steel, .ink = 1.1, .rim = 1, .light = washi});
    c.shape("30,12! 42,24! 48,20! 36,6!", {.fill = hilt, .ink = 1, .shadow = 1.5});
    c.shape(oval(32, 10, 7, 3), {.fill = guard, .ink = 1});
}

void flower(Canvas& c, double x, double y, double r, Colour colour) {
    // Five petals, 72 degrees apart, all start at the centre and reach 1.1r. For r = 6 that is
    // 6.6, with a gold centre of 1.8. The turn ends with each pass, so the centre is placed in the
    // caller's coordinates, after the petals, to hide where they meet.
    for (int k = 0; k < 5; ++k) {
        auto petal = c.at(x, y, r, k * 72);
        c.shape("0,0 -.45,-.6 0,-1.1 .45,-.6", {.fill = colour, .ink = .7, .light = washi});
    }
    c.dot(x, y, r * .3, gold);
}

// The young face set apart by its eyes: their size, their slant and the weight of the brows.
FaceStyle eyes(FaceStyle f, double width, double height, double tilt, double brow = 1, double jaw = .9) {
    // f is a copy, so the base face stays as it was. A caller who leaves out brow and jaw gets 1
    // and .9, the same values that girl sets.
    f.eyeWidth = width;
    f.eyeHeight = height;
    f.eyeTilt = tilt;
    f.browWeight = brow;
    // The brows follow the eyes at .6 of their slant: a tilt of 1.4 gives .84, and a tilt of -.2
    // gives -.12. This replaces the brow tilt from girl.
    f.browTilt = tilt * .6;
    f.jaw = jaw;
    return f;
}

// Then by the cut of the eyes, brows, nose and mouth.
FaceStyle cut(FaceStyle f, Eyes eyes, Brows brows, Nose nose, double mouth = 1, double chin = 1,
              bool freckles = false) {
    // The fields set here and those set by eyes do not overlap, so the two can be applied in
    // either order. The last three arguments are always written, so leaving them out resets mouth
    // and chin to 1 and freckles to none.
    f.eyes = eyes;
    f.chin = chin;
    f.brows = brows;
    f.nose = nose;
    f.mouthWidth = mouth;
    f.freckles = freckles;
    return f;
}

} // namespace

// In white and red, her long hair tied low with paper, the zigzag streamers of her wand over her shoulder.
Figure shrineMaiden() {
    return figureOf(
        {.hair = blackHair,
         .back = Back::long_,
         .fringe = Fringe::straight,
         .dress =
             {.robe = washi, .robeColour = mix(washi, ochre, .3), .collar = washi, .under = vermilion, .width = 58},
         .face = cut(eyes(girl(bark), 8.6, 4.4, -.2, .9, .88), Eyes::narrow, Brows::arched, Nose::hook, .8, .9),
         .carried =
             [](Canvas& c) {
                 // The wand leans out to the left, far enough for its upper part to clear the hair
                 // and body that are painted over it.
                 c.line("-36,20 -70,-80", 3, mix(ochre, bark, .3));
                 // Each streamer is 18 tall but starts only 12 below the one before, at y = -78,
                 // -66 and -54, so they overlap by 6 and read as one zigzag. The small step of 3
                 // to the right keeps them close to the leaning wand.
                 for (int k = 0; k < 3; ++k) {
                     auto at = c.at(-70 + k * 3, -78 + k * 12);
                     c.shape("0,0! 12,2! 8,8! 18,10! 14,18! 2,14!", {.fill = washi, .ink = .9, .shadow = 1.5});
                 }
             },
         .worn =
             [](Canvas& c) {
                 // The red of the divided skirt showing at the chest, and the wide white sleeves.
                 c.shape("-40,70! 40,70! 44,100! -44,100!", {.fill = vermilion, .ink = 1.2, .shadow = 3});
             },
         .crown =
             [](Canvas& c) {
                 // The red tie is painted over the fringe at the top of the head, and the flower
                 // sits beside it.
                 c.shape("-6,-36 6,-36 10,-30 -10,-30", {.fill = vermilion, .ink = .8});
                 flower(c, 20, -26, 5, washi);
             }});
}

// A wrestler in a champion's belt, a headband over her short red hair and her fists up.
Figure wrestlerCyra() {
    const Colour hair = mix(vermilion, bark, .35);
    // The face is written out in full rather than started from girl, because the skin colour, the
    // heavy brows and the broad jaw all differ. The cheeks are not named, so they keep their
    // default. At 74 the dress is the widest of the heroines'.
    return figureOf({.hair = hair,
                     .back = Back::wild,
                     .fringe = Fringe::spiky,
                     .dress = {.robe = Paint::textile(Textile::scales, mix(crimson, sumi, .2), 1, crimson),
                               .robeColour = crimson,
                               .collar = gold,
                               .under = sumi,
                               .width = 74},
                     .face = {.skin = mix(skin, ochre, .4),
                              .iris = bark,
                              .lips = mix(vermilion, crimson, .3),
                              .eyeWidth = 8.4,
                              .eyeHeight = 3.8,
                              .eyeTilt = 1,
                              .browWeight = 2,
                              .browTilt = -.6,
                              .lashes = true,
                              .jaw = 1.02,
                              .chin = 1.1,
                              .eyes = Eyes::hooded,
                              .nose = Nose::broad,
                              .eyeSpacing = 9.6,
                              .mouthWidth = 1.2},
                     .worn =
                         [](Canvas& c) {
                             for (double s : {-1.0, 1.0}) {
                                 // The fists are moved into place but not flipped, so both show
                                 // the same knuckle lines. Their fill repeats the skin mix used
                                 // for the face; change the two together or the hands will no
                                 // longer match.
                                 auto side = c.at(s * 44, 54);
                                 c.shape(oval(0, 0, 15, 13),
                                         {.fill = mix(skin, ochre, .4), .ink = 1.3, .shadow = 3, .inner = [&] {
                                              c.brush("-8,-4 6,-6|-8,2 6,0", 1, bark, .6);
                                          }});
                                 // The white wrist wrap is painted after the fist and covers its
                                 // lower edge.
                                 c.shape(box(-14, 8, 28, 8), {.fill = washi, .ink = 1});
                             }
                             // No shift is in force here, so the ring inside the buckle has to
                             // repeat the buckle's centre, (0,78). Inside the fists the lines are
                             // relative to each fist.
                             c.shape(oval(0, 78, 18, 11), {.fill = gold,
                                                           .ink = 1.2,
                                                           .shadow = 2,
                                                           .rim = 1,
                                                           .inner = [&] { c.ring(0, 78, 6, 1.5, vermilion); },
                                                           .light = washi});
                         },
                     .crown =
                         [](Canvas& c) {
                             c.shape("-26,-16! 26,-16! 26,-9! -26,-9!", {.fill = washi, .ink = 1, .shadow = 1.5});
                             // The loose ends start just inside the band's right edge at x = 26,
                             // so the knot shows no gap.
                             c.brush("24,-13 40,-6 46,6|24,-12 38,-14 50,-8", 3, washi, 1, .3);
                         }});
}

// The cherry-blossom blade: pink hair to her waist, a kimono of falling petals, her sword over her shoulder.
Figure sakuraYuna() {
    // Two mixes of vermilion: pink goes into the robe and the petals, while the hair leans to
    // violet so that it stands out against the kimono.
    const Colour pink = mix(vermilion, washi, .55), hair = mix(vermilion, wisteria, .45);
    return figureOf(
        {.hair = hair,
         .back = Back::long_,
         .fringe = Fringe::swept,
         .dress = {.robe = Paint::textile(Textile::rings, mix(pink, washi, .5), .9, pink),
                   .robeColour = pink,
                   .collar = washi,
                   .under = crimson,
                   .width = 58},
         .face = cut(eyes(girl(crimson), 9, 3.8, 1.4, 1.2, .9), Eyes::almond, Brows::arched, Nose::straight, .9, .85),
         .carried = [](Canvas& c) { swordOnShoulder(c, mix(vermilion, crimson, .4), gold); },
         .worn =
             [=](Canvas& c) {
                 // The flowers are part of worn, so they lie on top of the robe's ring pattern.
                 // The decimal points in the first pair make the whole list double. pink is
                 // captured by value, as it is a local of the builder.
                 for (auto [x, y] : {std::pair{-40.0, 40.0}, {36, 60}, {-20, 80}, {46, 20}})
                     flower(c, x, y, 6, mix(pink, washi, .5));
             },
         .crown = [=](Canvas& c) { flower(c, -18, -28, 7, washi); }});
}

// A young ninja with her face bare, a tail of hair, a forehead plate and a scroll as long as she is tall.
Figure apprenticeTomoko() {
    return figureOf({.hair = mix(bark, sumi, .4),
                     .back = Back::tail,
                     .fringe = Fringe::swept,
                     .dress = {.robe = Paint::textile(Textile::hemp, mix(moss, washi, .25), .8, mix(moss, pine, .4)),
                               .robeColour = moss,
                               .collar = mix(pine, sumi, .3),
                               .under = gold,
                               .width = 56},
                     .face = cut(eyes(girl(mix(pine, bark, .4)), 9.8, 5, .2, 1.2, .84), Eyes::round, Brows::line,
                                 Nose::button, 1.05, 1.1, true),
                     .carried =
                         [](Canvas& c) {
                             // The scroll crosses from the lower left to the upper right behind
                             // her, so the middle is hidden and the two ends show. The red stripe
                             // is drawn through inner, as part of the paper's shape.
                             c.shape("-20,30! 64,-70! 74,-62! -10,38!",
                                     {.fill = washi, .ink = 1.1, .shadow = 2, .inner = [&] {
                                          c.line("-12,26 66,-64", 2, vermilion, .6);
                                      }});
                             // The end cap is centred on (69,-66), the midpoint of the scroll's
                             // upper edge, which runs from (64,-70) to (74,-62).
                             c.shape(oval(69, -66, 7, 7), {.fill = vermilion, .ink = 1});
                         },
                     .worn = [](Canvas& c) { c.shape("-50,64! 50,64! 52,76! -52,76!", {.fill = vermilion, .ink = 1}); },
                     .crown =
                         [](Canvas& c) {
                             c.shape("-25,-18! 25,-18! 25,-11! -25,-11!", {.fill = mix(pine, sumi, .3), .ink = 1});
                             // The plate is 10 tall on a band of 7, so it stands out by 2 above
                             // and 1 below. It has to come after the band.
                             c.shape(box(-8, -20, 16, 10), {.fill = steel, .ink = 1, .rim = .8, .light = washi});
                         }});
}

// The maid: a frilled cap over her brown bob, black dress, white apron and a feather duster held up.
Figure maidMely() {
    return figureOf(
        {.hair = mix(bark, ochre, .3),
         .back = Back::bob,
         .fringe = Fringe::straight,
         .dress = {.robe = mix(night, sumi, .4), .robeColour = night, .collar = washi, .under = washi, .width = 56},
         .face = cut(eyes(girl(mix(indigo, bark, .3)), 9, 4.2, -.5, .9, .92), Eyes::round, Brows::arched, Nose::button,
                     .85, 1.05),
         .carried =
             [](Canvas& c) {
                 c.line("46,40 76,-60", 3, bark);
                 // The feathers fan out from the end of the handle at -60, -36, -12, 12, 36 and 60
                 // degrees, evenly about the horizontal. Each is 26 long, and later ones overlap
                 // earlier ones.
                 for (int k = 0; k < 6; ++k) {
                     auto at = c.at(76, -60, 1, -60 + k * 24);
                     c.shape("0,0 6,-4 20,-3 26,0 20,3 6,4", {.fill = mix(vermilion, washi, .4), .ink = .8});
                 }
             },
         .worn =
             [](Canvas& c) {
                 c.shape("-30,36! 30,36! 36,100! -36,100!",
                         {.fill = washi, .ink = 1.2, .shadow = 3, .inner = [&] { c.line("-30,40 30,40", 2, washi); }});
                 // The frill is painted after the apron to cover its straight upper edge at y =
                 // 36; the bow is separate and sits higher, at the collar.
                 c.shape("-34,34 -22,28 -12,36 0,28 12,36 22,28 34,34 30,42 -30,42", {.fill = washi, .ink = .9});
                 c.shape("-10,-2 0,6 10,-2 6,10 -6,10", {.fill = crimson, .ink = 1});
             },
         .crown =
             [](Canvas& c) {
                 c.shape("-22,-28 -16,-36 -8,-32 0,-38 8,-32 16,-36 22,-28 18,-24 -18,-24",
                         {.fill = washi, .ink = 1, .shadow = 1.5});
             }});
}

// Under the moon: long silver hair, a night-blue mask over her mouth and a round mirror behind her back.
Figure moonlightKamiko() {
    const Colour silver = mix(washi, asagi, .35);
    return figureOf(
        {.hair = silver,
         .back = Back::long_,
         .fringe = Fringe::swept,
         .dress = {.robe = Paint::textile(Textile::waves, mix(indigo, washi, .25), .9, mix(night, indigo, .3)),
                   .robeColour = night,
                   .collar = mix(indigo, sumi, .3),
                   .under = silver,
                   .width = 56},
         .face = cut(eyes(girl(indigo), 9.4, 3.6, 1.6, 1.1, .9), Eyes::narrow, Brows::arched, Nose::straight, 1, .85),
         .carried =
             [](Canvas& c) {
                 // Everything after this is relative to (0,-44). The gold shape is a thin arc: its
                 // outer edge climbs to y = -102 in body coordinates and its inner edge comes back
                 // at about -90, so it stands above the head with open sky beneath it.
                 auto at = c.at(0, -44);
                 c.shape("-34,-40 -10,-58 18,-58 40,-40 54,-14 26,-44 -4,-48",
                         {.fill = mix(gold, washi, .5), .ink = 1, .rim = 1, .light = washi});
             },
         .worn = [=](Canvas& c) { c.shape("-50,60! 50,60! 52,72! -52,72!", {.fill = silver, .ink = 1}); },
         .crown =
             [](Canvas& c) {
                 // The mask is drawn in crown, since it has to follow the head rather than the
                 // body. It covers the face from y = 4 down to 27, which takes in the mouth, so
                 // the mouth shape chosen above is hidden under it.
                 c.shape("-22,4 -20,16 -10,24 0,27 10,24 20,16 22,4 0,6",
                         {.fill = mix(night, indigo, .3), .ink = 1.2, .shadow = 2});
                 // From here on the coordinates are the hairpin's own, so anything meant for the
                 // head must be drawn before this.
                 auto pin = c.at(18, -24);
                 c.shape("0,-8 6,-3 6,4 0,8 3,2 3,-2", {.fill = gold, .ink = .8});
             }});
}

// The programmer: wild violet hair, round spectacles, headphones and a hooded coat, code glowing in her hand.
Figure programmerBrisca() {
    const Colour hair = mix(wisteria, vermilion, .25);
    return figureOf(
        {.hair = hair,
         .back = Back::wild,
         .fringe = Fringe::spiky,
         .dress = {.robe = Paint::textile(Textile::crosses, mix(moss, washi, .3), .8, mix(moss, pine, .5)),
                   .robeColour = pine,
                   .collar = mix(pine, sumi, .2),
                   .under = sumi,
                   .width = 58},
         .face = cut(eyes(girl(pine), 8.6, 4, .3, 1.4, .94), Eyes::round, Brows::line, Nose::button, 1.1, 1, true),
         .worn =
             [](Canvas& c) {
                 // The two halves of the hood are written out as mirror images, with the sign of x
                 // changed; a change to one needs the same change in the other.
                 c.shape("-56,4 -34,-6 -24,8 -40,22", {.fill = mix(pine, sumi, .2), .ink = 1.1});
                 c.shape("56,4 34,-6 24,8 40,22", {.fill = mix(pine, sumi, .2), .ink = 1.1});
                 // The tablet is tilted by 12 degrees, and the glow and the lines of code tilt
                 // with it because they are drawn while this object lives.
                 auto tablet = c.at(34, 70, 1, -12);
                 c.shape(box(-20, -14, 40, 28), {.fill = sumi, .ink = 1.2});
                 // The glow has a radius of 22, wider than the half size of 20 by 14, so light
                 // spills past the edges of the tablet. The bright lines come after it to stay
                 // crisp.
                 glow(c, 0, 0, 22, ghost, .6);
                 c.line("-14,-8 -4,-8|-14,-2 8,-2|-10,4 2,4|-14,10 12,10", 1.4, ghost);
             },
         .crown =
             [](Canvas& c) {
                 // The rings are centred 18 apart with a radius of 6.5, leaving 5 between them;
                 // the bridge is 6 long, so it meets both frames. The lenses are filled at a
                 // quarter strength to let the eyes show through.
                 for (double s : {-1.0, 1.0}) {
                     c.ring(s * 9, -2, 6.5, 1.6, sumi);
                     c.flat(circle(s * 9, -2, 5.5), washi, .25);
                 }
                 c.line("-3,-2 3,-2", 1.4, sumi);
                 // The band goes over the top of the hair at y = -40 and ends at x = -28 and 28,
                 // where the ear cups are painted afterwards to cover its ends.
                 c.brush("-28,-2 -24,-30 0,-40 24,-30 28,-2", 3, sumi, 1, .5);
                 for (double s : {-1.0, 1.0})
                     c.shape(oval(s * 28, 0, 6, 9), {.fill = ghost, .ink = 1.1, .shadow = 1.5});
             }});
}

// Emma in her war armour: lacquered plates on both shoulders and the chest, a crested helm over her red tail.
Figure warArmourEmma() {
    // Shared by the robe, the shoulder plates and the helm, so they read as one suit; the
    // callbacks copy it.
    const Colour lacquer = mix(crimson, sumi, .2);
    return figureOf(
        {.hair = mix(vermilion, bark, .3),
         .back = Back::tail,
         .fringe = Fringe::swept,
         .dress = {.robe = lacquer, .robeColour = crimson, .collar = gold, .under = night, .width = 62},
         .face = cut(eyes(girl(bark), 8.4, 4, 1, 1.8, .96), Eyes::hooded, Brows::line, Nose::straight, 1.05, .95),
         .worn =
             [=](Canvas& c) {
                 for (double s : {-1.0, 1.0}) {
                     auto side = c.flip(s);
                     // Three plates are stacked 9 apart although each is 18 tall at its deepest,
                     // so every lower plate overlaps the one above. The row shift sits inside the
                     // side flip and is undone first, which keeps both shoulders symmetrical.
                     for (int k = 0; k < 3; ++k) {
                         auto row = c.at(0, k * 9);
                         c.shape("36,2! 68,8! 72,20! 40,15!",
                                 {.fill = lacquer,
                                  .ink = 1.1,
                                  .shadow = 2.5,
                                  .rim = 1,
                                  .inner = [&] { c.line("46,6 46,16|56,8 57,18|64,10 65,19", 1.2, gold); },
                                  .light = gold});
                     }
                 }
                 // The breastplate comes after the shoulder plates. Its gold lines are spaced 16
                 // apart and drawn through inner; they start at x = -32 and end at 32, close to
                 // the sloping sides.
                 c.shape("-30,40! 30,40! 34,100! -34,100!",
                         {.fill = mix(night, sumi, .2),
                          .ink = 1.3,
                          .shadow = 4,
                          .rim = 1,
                          .inner = [&] { c.line("-32,56 32,56|-32,72 32,72|-32,88 32,88", 1.6, gold); },
                          .light = gold});
             },
         .crown =
             [=](Canvas& c) {
                 // The helm lies over the fringe, with its lower edge raised from y = -10 at the
                 // sides to -16 in the middle so that the brow stays clear. The crest follows and
                 // overlaps the helm's top.
                 c.shape("-27,-10! -26,-26 -14,-36 0,-38 14,-36 26,-26 27,-10! 0,-16",
                         {.fill = lacquer, .ink = 1.3, .shadow = 3, .rim = 1.2, .light = gold});
                 c.shape("-4,-34 -20,-52 -12,-54 0,-42 12,-54 20,-52 4,-34",
                         {.fill = gold, .ink = 1.1, .rim = 1, .light = washi});
             }});
}

// The medic: a nurse's cap with a red cross on her blonde bun, a white coat, a satchel strap across.
Figure medicLucia() {
    // Used for the hair only, so no callback needs to capture it.
    const Colour blonde = mix(gold, ochre, .35);
    return figureOf(
        {.hair = blonde,
         .back = Back::bun,
         .fringe = Fringe::swept,
         .dress = {.robe = washi, .robeColour = mix(washi, asagi, .4), .collar = washi, .under = asagi, .width = 58},
         .face = cut(eyes(girl(asagi), 8.8, 4.4, 0, .9, .92), Eyes::almond, Brows::arched, Nose::button, .95, 1.05),
         .worn =
             [](Canvas& c) {
                 // The strap goes down first, in body coordinates. Once badge exists, everything
                 // is relative to (30,40), so the strap could not simply be moved below it.
                 c.brush("-50,4 40,96", 5, bark, 1, .5);
                 auto badge = c.at(30, 40);
                 c.shape(box(-7, -7, 14, 14), {.fill = washi, .ink = .9});
                 // Both bars are centred on the badge's own origin: 4 by 11 upright and 11 by 4
                 // across. They reach 5.5 from the middle, inside the badge's half width of 7.
                 c.flat(box(-2, -5.5, 4, 11), vermilion);
                 c.flat(box(-5.5, -2, 11, 4), vermilion);
             },
         .crown =
             [](Canvas& c) {
                 // The cap covers y = -40 to -28, while the bun of the chosen back hair reaches up
                 // to -50, so its top still shows above the cap.
                 c.shape("-18,-28! 18,-28! 14,-40! -14,-40!", {.fill = washi, .ink = 1.1, .shadow = 1.5});
                 // Both bars of this cross are centred at y = -33.5: the upright runs from -38 to
                 // -29 and the other from -35.3 to -31.7. Moving one means moving the other by the
                 // same amount.
                 c.flat(box(-1.8, -38, 3.6, 9), vermilion);
                 c.flat(box(-4.5, -35.3, 9, 3.6), vermilion);
             }});
}

// The magical girl: pink twin tails, a great bow, a star-topped wand raised by her cheek.
Figure magicalKiki() {
    // One pink for the collar, the bow at the neck and the bow on the head, captured by value in
    // both callbacks.
    const Colour pink = mix(vermilion, washi, .45);
    return figureOf(
        {.hair = mix(vermilion, wisteria, .3),
         .back = Back::twinTails,
         .fringe = Fringe::straight,
         .dress = {.robe = Paint::textile(Textile::crosses, washi.withAlpha(.6), .8, wisteria),
                   .robeColour = wisteria,
                   .collar = pink,
                   .under = washi,
                   .width = 54},
         .face = cut(eyes(girl(wisteria), 10.4, 4.8, .4, .9, .82), Eyes::round, Brows::arched, Nose::button, .75, 1.1),
         .carried =
             [](Canvas& c) {
                 c.line("40,40 66,-64", 3, gold);
                 // The star is drawn at unit size and scaled by 11. Its centre is about 6 from the
                 // end of the wand at (66,-64), so the star covers the tip and has to come after
                 // it.
                 auto at = c.place(68, -70, 11);
                 star(c, 1, gold, .12);
             },
         .worn =
             [=](Canvas& c) {
                 // The knot at (0,6) is painted last, over the point where the two loops meet.
                 c.shape("0,4 -24,-6 -26,14 0,8 26,14 24,-6", {.fill = pink, .ink = 1.1, .shadow = 2});
                 c.dot(0, 6, 4, gold);
             },
         .crown =
             [=](Canvas& c) {
                 c.shape("0,-32 -20,-44 -24,-26 0,-30 24,-26 20,-44", {.fill = pink, .ink = 1.1, .shadow = 2});
                 c.dot(0, -31, 3.5, gold);
             }});
}

// Jane with her blast hammer over her shoulder, goggles pushed up on her short blonde hair, in work overalls.
Figure hammerJane() {
    const Colour blonde = mix(gold, washi, .3);
    return figureOf(
        {.hair = blonde,
         .back = Back::bob,
         .fringe = Fringe::swept,
         .dress = {.robe = Paint::textile(Textile::crosses, mix(ochre, washi, .3), .8, mix(ochre, bark, .3)),
                   .robeColour = ochre,
                   .collar = vermilion,
                   .under = washi,
                   .width = 60},
         .face =
             cut(eyes(girl(indigo), 8.8, 4.2, .2, 1.6, 1), Eyes::hooded, Brows::bushy, Nose::broad, 1.2, 1.15, true),
         .carried =
             [](Canvas& c) {
                 // The handle goes first so that the hammer's head covers its far end. Both lie
                 // behind the hair and body, and the near end disappears behind her shoulder.
                 c.shape("-40,14! -36,8 -90,-62 -96,-58!", {.fill = bark, .ink = 1.2, .shadow = 2});
                 // The head is turned by 38 degrees about its own middle. The stripes and the glow
                 // share that turn; the glow sits at x = 30, just past the end face, which lies at
                 // 24 to 26.
                 auto head = c.at(-96, -66, 1, -38);
                 c.shape("-24,-14! 24,-14! 26,14! -26,14!",
                         {.fill = mix(steel, night, .4),
                          .ink = 1.4,
                          .shadow = 4,
                          .rim = 1.4,
                          .inner = [&] { c.line("-26,-4 26,-4|-26,4 26,4", 2.4, vermilion); },
                          .light = washi});
                 glow(c, 30, 0, 14, gold, .6);
             },
         .worn =
             [](Canvas& c) {
                 c.shape("-34,40! 34,40! 38,100! -38,100!", {.fill = mix(indigo, night, .2), .ink = 1.2, .shadow = 3});
                 // The straps span x = 22 to 30 on the right and -30 to -22 on the left. They run
                 // down to y = 42, two past the top of the bib at 40, so no robe shows between
                 // them.
                 for (double s : {-1.0, 1.0})
                     c.shape(box(s * 26 - 4, 0, 8, 42), {.fill = mix(indigo, night, .2), .ink = 1});
             },
         .crown =
             [](Canvas& c) {
                 c.line("-26,-18 26,-18", 3, sumi);
                 // The lenses are painted over the strap line. Centred 20 apart with a radius of
                 // 7, they leave 6 of it showing between them, and at y = -22 they sit on the
                 // hair, clear of the eyes.
                 for (double s : {-1.0, 1.0})
                     c.shape(circle(s * 10, -22, 7),
                             {.fill = mix(asagi, washi, .3), .ink = 1.3, .rim = 1, .light = washi});
             }});
}

// The earth's goddess: green hair flowing past her shoulders, a crown of leaves and flowers, a gold halo.
Figure goddessGaia() {
    const Colour green = mix(moss, pine, .3);
    return figureOf(
        {.hair = green,
         .back = Back::long_,
         .fringe = Fringe::swept,
         .dress = {.robe = Paint::textile(Textile::hemp, mix(gold, washi, .3), .9, mix(moss, washi, .2)),
                   .robeColour = moss,
                   .collar = gold,
                   .under = washi,
                   .width = 60},
         .face = cut(eyes(girl(pine, mix(vermilion, peach, .4)), 9.4, 4, .6, .8, .9), Eyes::narrow, Brows::painted,
                     Nose::straight, .85, .9),
         .carried =
             [](Canvas& c) {
                 // Two rings share a centre, a broad one of radius 48 and a thin one of 42. As
                 // part of carried they are painted before the hair, which covers their lower
                 // part. The centre is a fixed body position, so it does not follow a change of
                 // headRise.
                 c.ring(0, -50, 48, 4, gold, .9);
                 c.ring(0, -50, 42, 1.4, mix(gold, washi, .5), .8);
             },
         .worn =
             [](Canvas& c) {
                 // The third number is the leaf's angle. A unit leaf scaled by 8 is 16 long from
                 // tip to tip.
                 for (auto [x, y, a] : {std::tuple{-40.0, 30.0, 20.0}, {44, 40, -30}, {-30, 70, 60}, {36, 80, -10}}) {
                     auto at = c.at(x, y, 8, a);
                     c.shape("-1,0! -.4,-.45 .4,-.4 1,0! .4,.4 -.4,.45", {.fill = moss, .ink = .7, .light = washi});
                 }
             },
         .crown =
             [](Canvas& c) {
                 // Seven leaves stand 8 apart from x = -24 to 24. The outer ones sit 6 lower than
                 // the middle one, and the angles fan from -144 to -36 degrees: k = 0 gives -90,
                 // an upright leaf, and each step turns by another 18.
                 for (int k = -3; k <= 3; ++k) {
                     auto at = c.at(k * 8, -30 + std::abs(k) * 2, 7, k * 18 - 90);
                     c.shape("-1,0! -.4,-.45 .4,-.4 1,0! .4,.4 -.4,.45",
                             {.fill = mix(moss, gold, .2), .ink = .7, .light = washi});
                 }
                 // The two flowers are painted after the leaves, at the points where k is -2 and
                 // 2, to lie over them.
                 for (double x : {-16.0, 16.0})
                     c.dot(x, -28, 3.5, mix(vermilion, washi, .5));
             }});
}

// The night's goddess: violet-black hair, a crescent crown, a robe sown with stars.
Figure goddessNyx() {
    const Colour hair = mix(wisteria, sumi, .55);
    // The face is written in full because the skin takes a violet tint and the lips a plain
    // crimson. The cheeks are not named, so they keep their default instead of the red that girl
    // gives. There is no worn callback, and figureOf skips it.
    return figureOf(
        {.hair = hair,
         .back = Back::long_,
         .fringe = Fringe::straight,
         .dress = {.robe = Paint::textile(Textile::crosses, mix(washi, wisteria, .3), 1.2, mix(night, sumi, .3)),
                   .robeColour = night,
                   .collar = wisteria,
                   .under = washi,
                   .width = 60},
         .face = {.skin = mix(skin, wisteria, .2),
                  .iris = wisteria,
                  .lips = crimson,
                  .eyeWidth = 9,
                  .eyeHeight = 3.8,
                  .eyeTilt = 1.4,
                  .browWeight = 1,
                  .browTilt = .8,
                  .lashes = true,
                  .jaw = .9,
                  .chin = .8,
                  .eyes = Eyes::hooded,
                  .brows = Brows::arched,
                  .nose = Nose::straight,
                  .eyeSpacing = 8.6,
                  .mouthWidth = .9},
         .carried = [](Canvas& c) { glow(c, 0, -50, 70, wisteria, .7); },
         .crown =
             [](Canvas& c) {
                 // The crown's two horns rise to y = -56 at x = -16 and 16, with a dip to -40
                 // between them. The jewel at (0,-38) sits just below that dip, so it has to be
                 // painted after the crown.
                 c.shape("-16,-30 -24,-44 -16,-56 -10,-44 0,-40 10,-44 16,-56 24,-44 16,-30 0,-34",
                         {.fill = mix(washi, gold, .3), .ink = 1.1, .rim = 1, .light = washi});
                 c.dot(0, -38, 3, crimson);
             }});
}

} // namespace isles::art
