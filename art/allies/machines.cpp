/*
 * Builds three Figures, two armoured suits and a dragon, by giving them closures that paint onto a
 * Canvas in three layers: behind, body and head. The suits share mechaBody for the torso and
 * differ in colours, width and head, while the dragon paints its own neck. Within a closure the
 * order of calls is the stacking order, so a later shape covers an earlier one.
 */
#include "cast.h"

#include "kit/ornament.h"

namespace isles::art {

using namespace ink;

namespace {

// The shell is lightened and darkened into the plates' shading, the trim marks the chest inset and
// the shoulder lines, and the glow lights the chest's core and the eyes in the head.
struct Plating {
    Colour shell, trim, glow;
};

// A suit of plates from the waist up: the chest with its core, the shoulder pods, the neck's collar.
void mechaBody(Canvas& c, const Plating& p, double width) {
    const Look plate{.fill = Paint::down({{0, mix(p.shell, washi, .25)}, {1, mix(p.shell, night, .3)}}),
                     .ink = 1.5,
                     .shadow = 6,
                     .rim = 1.4,
                     .light = washi};
    // Half an outline, mirrored about x 0, so width is neither the half nor the full span: the
    // base reaches .8 of it to either side, 49.6 for a width of 62.
    c.shape(
        mirrored(Outline({{0, -2}, {width * .4, 2, true}, {width * .7, 30}, {width * .8, 96, true}, {0, 96, true}})),
        plate);
    // The inset keeps its size whatever the width, so a much narrower suit would let it stick out
    // past the chest.
    c.shape(mirrored(Outline({{0, 20, true}, {18, 22, true}, {26, 50, true}, {0, 60, true}})),
            {.fill = p.trim, .ink = 1.2, .shadow = 3, .rim = 1, .light = washi});
    glow(c, 0, 40, 18, p.glow, .8);
    c.shape(circle(0, 40, 7), {.fill = mix(p.glow, washi, .5), .ink = 1.2});
    for (double s : {-1.0, 1.0}) {
        // The flip lasts as long as this variable, so it needs its name and its place inside the
        // loop for the next side to start from the unflipped canvas.
        auto side = c.flip(s);
        c.shape(Outline({{width * .5, -4, true}, {width * 1.1, 0}, {width * 1.2, 30, true}, {width * .6, 34, true}}),
                plate);
        c.line(Strokes(Outline({{width * .65, 8}, {width * 1.1, 10}})), 2, p.trim);
    }
    c.shape("-14,-8! 14,-8! 12,4! -12,4!", {.fill = mix(p.shell, sumi, .4), .ink = 1});
}

} // namespace

// The first mecha suit: boxy steel, a round visor, a cannon on each shoulder.
Figure mechaPhilip() {
    const Plating p{mix(steel, indigo, .25), indigo, ghost};
    Figure f;
    // Captured by value, because p is a local that is gone by the time the figure is painted.
    f.behind = [=](Canvas& c) {
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.shape("50,-12! 62,-58! 78,-54! 70,-6!",
                    {.fill = mix(p.shell, night, .3), .ink = 1.3, .shadow = 3, .rim = 1, .light = washi});
            // The dark mouth lies across the barrel's top edge, midway between its corners at 62
            // and 78, so it has to move with the barrel.
            c.shape(oval(70, -56, 8, 4), {.fill = sumi, .ink = 1});
        }
    };
    f.body = [=](Canvas& c) { mechaBody(c, p, 62); };
    f.head = [=](Canvas& c) {
        c.shape(mirrored("0,-30 18,-28! 24,-10 24,16! 14,26! 0,28!"),
                {.fill = Paint::down({{0, mix(p.shell, washi, .3)}, {1, mix(p.shell, night, .25)}}),
                 .ink = 1.5,
                 .shadow = 5,
                 .rim = 1.4,
                 .light = washi});
        // The visor runs from y -8 to 6, which puts its middle at -1, the height shared by the
        // glow and the eye below.
        c.shape(box(-20, -8, 40, 14), {.fill = sumi, .ink = 1.2});
        glow(c, 0, -1, 18, p.glow, .7);
        c.shape(oval(0, -1, 6, 5), {.fill = p.glow, .ink = .8});
        c.line("-10,14 10,14|-10,19 10,19", 1.6, mix(p.shell, sumi, .5));
        c.line("0,-30 0,-46", 1.6, sumi);
        c.dot(0, -47, 2.6, vermilion);
    };
    return f;
}

// The second suit, made from a dragon: crimson plates edged in gold, horns, fins, eyes that burn.
Figure mechaDrago() {
    const Plating p{mix(crimson, vermilion, .3), gold, mix(gold, washi, .3)};
    Figure f;
    f.behind = [=](Canvas& c) {
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.shape("40,0 70,-60! 84,-30 104,-50! 96,-10 116,-20! 80,20",
                    {.fill = mix(crimson, sumi, .3), .ink = 1.3, .shadow = 3, .rim = 1, .light = gold});
        }
    };
    f.body = [=](Canvas& c) { mechaBody(c, p, 66); };
    f.head = [=](Canvas& c) {
        // Horns come before the helmet, which covers their roots; the eyes need a second loop
        // because they must lie on top of it.
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.shape("14,-22 30,-52 42,-62! 34,-40 22,-16", {.fill = gold, .ink = 1.1, .rim = 1, .light = washi});
        }
        c.shape(mirrored("0,-32 16,-28! 26,-6 22,14 12,28! 0,32!"),
                {.fill = Paint::down({{0, mix(p.shell, washi, .2)}, {1, mix(p.shell, night, .3)}}),
                 .ink = 1.5,
                 .shadow = 5,
                 .rim = 1.4,
                 .light = gold});
        c.shape(mirrored("0,-32 6,-30! 4,8! 0,10!"), {.fill = gold, .ink = 1});
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.shape("8,-4! 22,-8! 20,0! 8,2!", {.fill = sumi, .ink = 1});
            glow(c, 15, -3, 8, p.glow, .8);
            c.flat("9,-3! 20,-6! 19,-1! 9,1!", p.glow);
        }
        c.line("-8,20 8,20", 1.8, sumi);
    };
    return f;
}

// The magma dragon: a horned head cracked with fire, glowing eyes, smoke from the nostrils, a scaled neck.
Figure magmaDragon() {
    const Colour hide = mix(crimson, sumi, .2), lava = mix(vermilion, gold, .45);
    Figure f;
    f.behind = [=](Canvas& c) {
        glow(c, 0, -40, 90, vermilion, .5);
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.shape("30,10 90,-70! 100,-30 130,-40! 110,0 140,10! 80,40",
                    {.fill = mix(hide, crimson, .3),
                     .ink = 1.4,
                     .shadow = 4,
                     .rim = 1,
                     .inner = [&] { c.brush("40,10 90,-60|60,20 120,-30|70,30 130,6", 1.4, lava, .7); },
                     .light = lava});
        }
    };
    f.body = [=](Canvas& c) {
        c.shape(mirrored("0,-8 22,-6 30,30 50,70 70,100! 0,100!"),
                {.fill = hide,
                 .ink = 1.6,
                 .shadow = 7,
                 .rim = 1.4,
                 .pattern = Paint::textile(Textile::scales, mix(hide, lava, .35), 1.2),
                 .light = lava});
        c.shape(mirrored("0,6 10,8 14,40 18,100! 0,100!"),
                {.fill = mix(ochre, gold, .3), .ink = 1.2, .inner = [&] {
                     c.line("-14,24 14,24|-16,44 16,44|-17,64 17,64|-18,84 18,84", 1.2, bark, .7);
                 }});
    };
    f.head = [=](Canvas& c) {
        // Seen from the side, jaws open towards the foe: a mane of fire behind, antlers swept back, whiskers.
        c.shape("-18,-18 -40,-34 -34,-14 -54,-8 -36,2 -48,18 -26,14 -30,30 -10,20",
                {.fill = Paint::down({{0, gold}, {1, vermilion}}), .ink = 1.2, .shadow = 2, .rim = 1, .light = washi});
        c.shape("-10,-20 -26,-44 -40,-56! -30,-42 -34,-34! -22,-38 -4,-22",
                {.fill = mix(washi, ochre, .35), .ink = 1.1, .rim = 1, .light = washi});
        // The lower jaw and its teeth come before the skull, so the skull covers the hinge and the
        // upper teeth end up in front.
        c.shape("-24,12 -4,12 22,12 44,14! 40,22 18,28 -6,28 -22,24",
                {.fill = hide, .ink = 1.4, .shadow = 3, .rim = 1, .light = lava});
        for (double x : {24.0, 32.0, 40.0})
            c.flat(polygon({{x, 14}, {x + 3, 14}, {x + 1.5, 9}}), washi);
        c.shape("-26,-4 -18,-22 2,-26 20,-18 38,-12 52,-6! 54,2 46,7! 24,7 4,10 -14,14 -26,8",
                {.fill = hide,
                 .ink = 1.6,
                 .shadow = 5,
                 .rim = 1.4,
                 .inner = [&] { c.brush("-12,-16 0,-8 -6,2|14,-16 22,-8 30,-10", 1.6, lava, .9); },
                 .light = lava});
        // These point down from y 6 to 11 and the lower ones point up from 14 to 9, so the tips
        // cross by 2; starting at 26 instead of 24 sets the rows out of step.
        for (double x : {26.0, 34.0, 42.0})
            c.flat(polygon({{x, 6}, {x + 3, 6}, {x + 1.5, 11}}), washi);
        c.brush("0,-16 10,-20 18,-16", 2.4, sumi);
        glow(c, 9, -11, 8, gold, .8);
        c.shape("3,-12! 15,-15! 13,-8!", {.fill = mix(gold, washi, .4), .ink = 1});
        c.dot(48, -3, 1.6, sumi);
        c.brush("50,-2 64,-8 74,2 70,14|46,6 56,20 52,34 60,44", 1.6, gold, 1, .3);
        // Last of all, so the light from the mouth falls over the whiskers and the tip of the jaw
        // already painted.
        glow(c, 50, 18, 10, gold, .7);
    };
    return f;
}

} // namespace isles::art
