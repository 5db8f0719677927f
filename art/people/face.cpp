/*
 * Draws a head about its own centre, with y running downwards: first the bare skin, then the
 * features for a mood. headSkin has to come before features and castShadow, which both paint on
 * top of it. Eyes and brows are drawn once in local coordinates and flipped for the other side,
 * while nose and mouth are drawn straight onto the head. Mood changes the lids, the brows and the
 * mouth, and FaceStyle supplies the sizes and colours.
 */
#include "face.h"

#include <cmath>

namespace isles::art {

using namespace ink;

namespace {

constexpr Colour skinLine = mix(bark, sumi, .45);

void eye(Canvas& c, const FaceStyle& f, Mood mood) {
    // The origin is the middle of the eye, and x grows away from the nose on both sides. A
    // positive tilt therefore lifts the outer corner of each eye.
    const double w = f.eyeWidth, h = f.eyeHeight, t = f.eyeTilt;
    if (mood == Mood::happy) {
        // Shut in a smile: an arch with its lashes.
        c.brush(Strokes(Outline({{-w * .5, 1 + t * .2}, {0, -h * .7}, {w * .55, 0 - t}})), 1.7, sumi, 1, .5);
        return;
    }
    // Anger lowers the top of the eye to narrow it: with h = 3.4 the lid comes down 1.19, from
    // -2.72 to -1.53. The heavy lid line below uses the same shift so that it stays on the edge of
    // the white.
    const double lid = mood == Mood::angry ? h * .35 : 0;
    const Outline white{{-w * .5, .4, true}, {-w * .1, -h * .8 + lid}, {w * .5, -t - .2, true}, {w * .05, h * .55}};
    c.shape(white, {.fill = washi, .ink = 0, .inner = [&] {
                        // Iris, pupil, then glint: each is smaller and sits on the one before, so
                        // the order matters.
                        c.dot(w * .05, -.2, h * .72, f.iris);
                        c.dot(w * .05, -.2, h * .36, sumi);
                        c.dot(w * .05 - h * .25, -h * .35, h * .2, washi);
                    }});
    // The upper lid is the heavy line; the lower barely shows.
    c.brush(Strokes(Outline({{-w * .56, .8}, {-w * .1, -h * .85 + lid}, {w * .56, -t - .4}})), f.lashes ? 2.2 : 1.6,
            sumi, 1, .6);
    if (f.lashes)
        c.brush(Strokes(Outline({{w * .45, -t - .3}, {w * .72, -t - 1.6}})), 1.2, sumi, 1, .2);
    c.brush(Strokes(Outline({{-w * .3, h * .55}, {w * .35, h * .4}})), .6, skinLine, .7, .5);
}

void brow(Canvas& c, const FaceStyle& f, Mood mood) {
    // A positive knit pulls the inner end down and the outer end up. Anger, at 3, moves the inner
    // end from -7 to -4.3 and the outer end up by 1.5; happiness, at -1.2, does the reverse and
    // opens the brow.
    const double knit = mood == Mood::angry ? 3 : mood == Mood::resolute ? 1.4 : mood == Mood::happy ? -1.2 : 0;
    c.brush(Strokes(Outline({{-f.eyeWidth * .55, -7 + knit * .9},
                             {0, -8.4 - f.browTilt * .3 + knit * .1},
                             {f.eyeWidth * .6, -8 - f.browTilt - knit * .5}})),
            f.browWeight * 1.6, sumi, 1, .35);
}

void mouth(Canvas& c, const FaceStyle& f, Mood mood) {
    const Colour lip = f.lips.a > 0 ? f.lips : mix(skinLine, crimson, .3);
    switch (mood) {
    case Mood::calm:
        c.brush("-4,15 0,15.8 4,14.8", 1.1, skinLine, 1, .5);
        // Zero alpha stands for unpainted lips. Paint shows on the calm mouth alone.
        if (f.lips.a > 0)
            c.flat("-2.8,15.4 0,14.9 2.8,15.2 0,17", f.lips, .9);
        break;
    case Mood::resolute:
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
    (void)lip;
}

} // namespace

namespace {

Outline faceOutline(const FaceStyle& f) {
    const double j = f.jaw;
    return mirrored(
        Outline({{0, -28}, {12, -26}, {19.5, -16}, {20 * j, -4}, {17.5 * j, 10}, {10 * j, 21 + (j - 1) * 4}, {0, 26}}));
}

} // namespace

void castShadow(Canvas& c, const FaceStyle& f, const Outline& caster) {
    // The clip is set before the shift, so it stays on the face while the caster's shape slides
    // right and down. Call this before drawing the caster itself, which then covers all but the
    // shadow's offset edge.
    auto onFace = c.clip(faceOutline(f));
    auto down = c.place(1.5, 3);
    c.flat(caster, mix(f.skin, shade, .5), .45);
}

void headSkin(Canvas& c, const FaceStyle& f) {
    const Look flesh{.fill = f.skin, .ink = 1.2, .shadow = 5, .rim = 1.2, .line = skinLine, .light = washi, .dark = .3};
    // The neck narrows under the jaw and widens to a point in the opening of the collar, shaded where the chin
    // overhangs it.
    Look neck = flesh;
    // Set on a copy of the look, so the chin's shadow falls on the neck and not on the ears or
    // face.
    neck.inner = [&] {
        c.flat(mirrored(Outline({{0, 16}, {9, 16, true}, {9, 22}, {0, 26.5}})), mix(f.skin, bark, .3), .55);
    };
    c.shape("-6.4,16! 6.4,16! 6.6,27 8,33 10,37! 0,45! -10,37! -8,33 -6.6,27", neck);
    // The ears come after the neck and before the face, whose outline then covers their inner
    // edges and the top of the neck.
    for (double s : {-1.0, 1.0}) {
        auto side = c.flip(s);
        c.shape("17,-6 22,-8 24,-3 22,5 18,8", flesh);
        c.brush("19,-4 22,-3 20,3", .7, skinLine, .7);
    }
    const double j = f.jaw;
    c.shape(mirrored(Outline(
                {{0, -28}, {12, -26}, {19.5, -16}, {20 * j, -4}, {17.5 * j, 10}, {10 * j, 21 + (j - 1) * 4}, {0, 26}})),
            flesh);
    // Zero alpha means no blush.
    if (f.cheeks.a > 0)
        for (double s : {-1.0, 1.0})
            c.dot(s * 11, 8, 4.2, f.cheeks, .35);
}

void features(Canvas& c, const FaceStyle& f, Mood mood) {
    for (double s : {-1.0, 1.0}) {
        // Flip first, then move: the step to x = 9 is mirrored too, which puts the second eye at
        // -9.
        auto side = c.flip(s);
        auto at = c.at(9, -1);
        eye(c, f, mood);
        brow(c, f, mood);
    }
    c.brush("-.6,2 .8,7 -1.8,9", 1, skinLine, .8, .6);
    mouth(c, f, mood);
}

} // namespace isles::art
