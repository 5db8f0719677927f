#include "face.h"

#include <cmath>

namespace isles::art {

using namespace ink;

namespace {

constexpr Colour skinLine = mix(bark, sumi, .45);

void eye(Canvas& c, const FaceStyle& f, Mood mood) {
    const Eyes cut = f.eyes;
    const double t = f.eyeTilt;
    const double w = f.eyeWidth * (cut == Eyes::narrow ? 1.1 : 1);
    const double h = f.eyeHeight * (cut == Eyes::narrow ? .75 : cut == Eyes::round ? 1.2 : 1);
    if (mood == Mood::happy) {
        // Shut in a smile: an arch with its lashes.
        c.brush(Strokes(Outline({{-w * .5, 1 + t * .2}, {0, -h * .7}, {w * .55, 0 - t}})), 1.7, sumi, 1, .5);
        if (cut == Eyes::hooded || f.age > 0)
            c.brush(Strokes(Outline({{-w * .3, h * .5}, {w * .1, h * .8}, {w * .45, h * .4}})), .8, skinLine, .7);
        return;
    }
    // Hooded eyes hide the top of the iris under a heavier lid.
    const double lid = (mood == Mood::angry ? h * .35 : 0) + (cut == Eyes::hooded ? h * .3 : 0);
    const double iris = cut == Eyes::round ? h * .66 : cut == Eyes::narrow ? h * 1.05 : h * .72;
    if (cut == Eyes::hooded)
        c.flat(Outline({{-w * .55, .6}, {-w * .1, -h * 1.5}, {w * .6, -t - h * 1.1}, {w * .5, -t}, {-w * .1, -h * .6}}),
               mix(f.skin, shade, .5), .35);
    const Outline white =
        cut == Eyes::round
            ? Outline({{-w * .46, 0, true}, {-w * .08, -h * .9 + lid}, {w * .46, -t * .5 - .3, true}, {0, h * .78}})
            : Outline({{-w * .5, .4, true}, {-w * .1, -h * .8 + lid}, {w * .5, -t - .2, true}, {w * .05, h * .55}});
    c.shape(white, {.fill = washi, .ink = 0, .inner = [&] {
                        c.dot(w * .04, -.1, iris, f.iris);
                        c.dot(w * .04, -.1, iris * .5, sumi);
                        // The lid's shadow over the top of the eye.
                        c.flat(Outline({{-w * .6, -h * 1.2},
                                        {w * .6, -t - h * 1.2},
                                        {w * .6, -t - h * .05},
                                        {0, -h * .3 + lid},
                                        {-w * .6, -h * .05}}),
                               shade, .3);
                        c.dot(w * .04 - h * .25, -h * .35, h * .2, washi);
                        if (cut == Eyes::round)
                            c.dot(w * .04 + iris * .45, iris * .35, h * .12, washi, .8);
                    }});
    // The upper lid is the heavy line; the lower barely shows, except under round eyes.
    c.brush(Strokes(Outline({{-w * .56, .8}, {-w * .1, -h * .85 + lid}, {w * .56, -t - .4}})),
            (f.lashes ? 2.2 : 1.6) * (cut == Eyes::hooded ? 1.25 : 1), sumi, 1, .6);
    if (f.lashes || cut == Eyes::narrow)
        c.brush(Strokes(Outline({{w * .45, -t - .3}, {w * .78, -t - 1.8 - (cut == Eyes::narrow ? .8 : 0)}})), 1.2, sumi,
                1, .2);
    if (cut == Eyes::round)
        c.brush(Strokes(Outline({{-w * .4, h * .45}, {0, h * .8}, {w * .42, h * .2}})), .9, sumi, .45, .5);
    else
        c.brush(Strokes(Outline({{-w * .3, h * .55}, {w * .35, h * .4}})), .6, skinLine, .7, .5);
    if (cut == Eyes::hooded)
        c.brush(Strokes(Outline({{-w * .4, -h * 1.2}, {0, -h * 1.5 + lid * .4}, {w * .5, -t - h * 1}})), .8, skinLine,
                .85, .5);
    if (f.age > 0) {
        c.brush(Strokes(Outline({{-w * .3, h * 1.3}, {w * .1, h * 1.6}, {w * .45, h * 1.1}})), .8, skinLine, f.age);
        c.brush(Strokes(std::vector<Outline>{Outline({{w * .66, -.4}, {w * .95, -1.4}}),
                                             Outline({{w * .66, .8}, {w * .98, 1.4}})}),
                .7, skinLine, f.age);
    }
}

void brow(Canvas& c, const FaceStyle& f, Mood mood) {
    const double knit = mood == Mood::angry ? 3 : mood == Mood::resolute ? 1.4 : mood == Mood::happy ? -1.2 : 0;
    const double w = f.eyeWidth, tilt = f.browTilt;
    switch (f.brows) {
    case Brows::line:
        c.brush(Strokes(Outline(
                    {{-w * .55, -7 + knit * .9}, {0, -8.4 - tilt * .3 + knit * .1}, {w * .6, -8 - tilt - knit * .5}})),
                f.browWeight * 1.6, f.brow, 1, .35);
        break;
    case Brows::arched:
        c.brush(Strokes(Outline({{-w * .5, -7.4 + knit * .9},
                                 {w * .02, -10.2 - tilt * .3 + knit * .2},
                                 {w * .66, -7.6 - tilt - knit * .4}})),
                f.browWeight * 1.4, f.brow, 1, .45);
        break;
    case Brows::bushy:
        // A thick mass combed out in short hairs, the inner ends drawn down in a frown.
        c.brush(Strokes(Outline(
                    {{-w * .6, -6.6 + knit}, {0, -9 - tilt * .3 + knit * .2}, {w * .72, -8.6 - tilt - knit * .5}})),
                f.browWeight * 1.7, f.brow, 1, .3);
        for (int k = 0; k < 5; ++k) {
            const double x = -w * .5 + k * w * .3, y = -8.2 + knit * (.9 - k * .32) - tilt * k * .2;
            c.brush(Strokes(Outline({{x, y + 1}, {x + w * .2, y - 1.6}, {x + w * .34, y - 2.4 - k * .3}})),
                    f.browWeight * .5, f.brow, 1, .3);
        }
        break;
    case Brows::painted:
        // Set high on the forehead, they lift a little in anger rather than knitting.
        c.flat(oval(-w * .05, -13.5 - knit * .3, w * .28, 1.6), f.brow, .75);
        c.flat(oval(-w * .05, -13.5 - knit * .3, w * .18, 1), f.brow, .5);
        break;
    }
}

void nose(Canvas& c, const FaceStyle& f) {
    // The side of the nose away from the light, in the two-tone shading of the skin.
    c.flat("1,1 3.4,6.8 3.2,9.2 .8,9.4 1.8,6.6", mix(f.skin, shade, .45), .3);
    switch (f.nose) {
    case Nose::hook:
        c.brush("-.6,2 .8,7 -1.8,9", 1, skinLine, .8, .6);
        break;
    case Nose::button:
        c.brush("-2.2,7.8 0,9.2 2.2,7.8", .9, skinLine, .8, .5);
        c.flat(oval(1.6, 8.6, 1.8, 1.2), mix(ink::skin, vermilion, .5), .35);
        break;
    case Nose::straight:
        c.brush("1.6,-3 2.2,4 1.4,8", .8, skinLine, .7, .5);
        c.brush("-2,8.8 0,9.6 2,8.6", .9, skinLine, .9, .5);
        break;
    case Nose::broad:
        c.brush("1.8,0 2.6,5.6", .8, skinLine, .6, .5);
        c.brush("-5,7 -3.4,9.6 -1,9|1,9 3.4,9.6 5,7", 1.1, skinLine, .9, .5);
        c.flat(oval(0, 7, 2.6, 2), washi, .25);
        break;
    }
    if (f.freckles)
        for (auto [x, y] : {std::pair{-12.0, 6.0},
                            {-9.5, 7.5},
                            {-13.5, 8.5},
                            {-10.5, 4.6},
                            {12.0, 6.0},
                            {9.5, 7.5},
                            {13.5, 8.5},
                            {10.5, 4.6}})
            c.dot(x, y, .7, mix(ochre, bark, .4), .7);
    if (f.age > 0)
        for (double s : {-1.0, 1.0}) {
            auto side = c.flip(s);
            c.brush("5.5,8 8.5,12 9,16.5", .9, skinLine, f.age * .8, .4);
        }
}

void mouth(Canvas& c, const FaceStyle& f, Mood mood) {
    // Wider or narrower about its middle; the ink keeps its weight.
    auto wide = c.warp([m = f.mouthWidth](Vec p) { return Vec{p.x * m, p.y}; });
    // The hollow under the lower lip catches a little shadow.
    c.flat(oval(.6, mood == Mood::calm || mood == Mood::resolute ? 18.6 : 21.4, 3.2, 1.1), mix(f.skin, shade, .45), .3);
    switch (mood) {
    case Mood::calm:
        c.brush("-4,15 0,15.8 4,14.8", 1.1, skinLine, 1, .5);
        if (f.lips.a > 0)
            c.flat("-2.8,15.4 0,14.9 2.8,15.2 0,17", f.lips, .9);
        break;
    case Mood::resolute:
        if (f.lips.a > 0)
            c.flat("-2.6,15.3 0,15.1 2.6,14.9 0,16.9", f.lips, .7);
        c.brush("-4.5,15.4 0,15 4.5,14.6", 1.3, skinLine, 1, .5);
        break;
    case Mood::angry:
        // Shouting: teeth bared in an open mouth.
        c.shape("-6,13.6! -2,12.6 2,12.6 6,13! 4.6,18 0,19.8 -4.6,18",
                {.fill = mix(crimson, sumi, .4),
                 .ink = .9,
                 .inner = [&] { c.flat("-6,13.4 6,12.8 6,15 -6,15.4", washi); },
                 .line = skinLine});
        break;
    case Mood::happy:
        c.shape("-6.5,12.6! 0,13.6 6.5,12.4! 4,17 0,18.6 -4,17",
                {.fill = mix(crimson, vermilion, .3),
                 .ink = .9,
                 .inner =
                     [&] {
                         c.flat("-6.5,12.4 6.5,12.2 5,14.4 -5,14.6", washi);
                         c.flat(oval(0, 18, 3, 1.6), mix(vermilion, peach, .4));
                     },
                 .line = skinLine});
        break;
    }
}

} // namespace

namespace {

Outline faceOutline(const FaceStyle& f) {
    const double j = f.jaw, k = f.chin;
    return mirrored(Outline({{0, -28},
                             {12, -26},
                             {19.5, -16},
                             {20 * j, -4},
                             {17.5 * j, 10},
                             {10 * j * k, 21 + (j - 1) * 4 + (k - 1) * 4},
                             {0, 26 + (1 - k) * 3}}));
}

} // namespace

void castShadow(Canvas& c, const FaceStyle& f, const Outline& caster) {
    auto onFace = c.clip(faceOutline(f));
    auto down = c.place(1.5, 3);
    c.flat(caster, mix(f.skin, shade, .5), .45);
}

void headSkin(Canvas& c, const FaceStyle& f) {
    const Look flesh{.fill = f.skin, .ink = 1.2, .shadow = 5, .rim = 1.2, .line = skinLine, .light = washi, .dark = .3};
    // The neck narrows under the jaw and widens to a point in the opening of the collar, shaded where the chin
    // overhangs it.
    Look neck = flesh;
    neck.inner = [&] {
        c.flat(mirrored(Outline({{0, 16}, {9, 16, true}, {9, 22}, {0, 26.5}})), mix(f.skin, bark, .3), .55);
    };
    c.shape("-6.4,16! 6.4,16! 6.6,27 8,33 10,37! 0,45! -10,37! -8,33 -6.6,27", neck);
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape("17,-6 22,-8 24,-3 22,5 18,8", flesh);
        c.brush("19,-4 22,-3 20,3", .7, skinLine, .7);
    }
    c.shape(faceOutline(f), flesh);
    if (f.cheeks.a > 0)
        for (double s : {-1.0, 1.0})
            c.dot(s * 11, 8, 4.2, f.cheeks, .35);
}

void features(Canvas& c, const FaceStyle& f, Mood mood) {
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        auto at = c.at(f.eyeSpacing, -1);
        eye(c, f, mood);
        brow(c, f, mood);
    }
    nose(c, f);
    mouth(c, f, mood);
}

} // namespace isles::art
