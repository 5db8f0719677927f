#include "people.h"

#include "kit/ornament.h"
#include "ui/layout.h"
#include "ui/style.h"

namespace isles::art {

using namespace ink;

// The guide who meets the hero at the harbour: a scout in green with a fox mask pushed up on her head and
// a yellow scarf, her dark bob cut short for travel.
Figure guide() {
    Figure f;
    const Colour hairColour = mix(night, indigo, .35);
    f.behind = [=](Canvas& c) {
        auto head = c.place(0, -peopleHeadRise);
        hair(c, mirrored("0,-34 17,-32 26,-18 27,2 26,16! 16,20 0,18"), hairColour, "-16,-24 -22,4|16,-24 22,4");
    };
    f.body = [](Canvas& c) {
        kimonoBust(c, {.robe = Paint::textile(Textile::rings, mix(moss, washi, .3), .8, ink::pine),
                       .robeColour = ink::pine,
                       .collar = washi,
                       .under = gold,
                       .width = 64});
        // The scarf, wound once round the neck with its end flying out behind.
        c.shape("-26,-2 -10,-8 12,-8 28,-2 26,10 8,14 -10,14 -26,10",
                {.fill = gold, .ink = 1.2, .shadow = 4, .rim = 1, .light = washi});
        c.shape("20,4! 44,12 70,6 88,16! 70,22 46,26 22,16!", {.fill = mix(gold, ochre, .3), .ink = 1.1, .shadow = 3});
    };
    f.head = [](Canvas& c) { headSkin(c, {.skin = skin, .jaw = .92}); };
    f.face = [](Canvas& c, Mood m) {
        features(c,
                 {.iris = mix(ink::pine, bark, .4),
                  .lips = mix(vermilion, peach, .3),
                  .eyeWidth = 9,
                  .eyeHeight = 4.2,
                  .eyeTilt = .4,
                  .browWeight = 1,
                  .browTilt = .4,
                  .lashes = true,
                  .cheeks = vermilion},
                 m);
    };
    f.front = [=](Canvas& c) {
        const Outline fringe =
            "-24,0! -25,-18 -14,-32 4,-34 20,-28 26,-14 25,0! 20,-10! 16,-4 12,-14! 6,-8 2,-16! -4,-8 -8,-16! -14,-6 "
            "-18,-14!";
        castShadow(c, {.jaw = .92}, fringe);
        hair(c, fringe, hairColour, "-16,-26 -14,-12|0,-30 0,-14|14,-28 16,-12");
        // The fox mask, tilted up on the left of her head.
        auto mask = c.at(-20, -30, 1, -24);
        c.shape(
            mirrored("0,-12 6,-11 9,-16! 11,-6 10,4 4,10 0,12"),
            {.fill = washi, .ink = 1, .shadow = 2, .inner = [&] { c.flat(mirrored("0,-9 3,-8 0,-2"), vermilion); }});
        c.brush("-6,0 -2,-1|2,-1 6,0", 1.2, vermilion);
        c.dot(0, 8, 1.3, sumi);
    };
    return f;
}

// The guide stands to the right above the dialogue box, rising from behind it. Her name's tab is hers too: the
// shopkeepers speak in the same box without one.
void addGuide(Registry::Family& f) {
    f.add("tutorialGuide.png", {480, 320}, [](Canvas& c) {
        drawFigure(c, guide(), 372, 212, 1.8, Mood::happy);
        lacquerPlate(c, layout::dialogueLeft + 2, layout::dialogueTop - 22, 96, 22, crimson, 5);
    });
}

} // namespace isles::art
