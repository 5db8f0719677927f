/*
 * Draws a face from two inputs: a Face, which holds what stays the same for a character, and the
 * eyes and mouth chosen for the moment. Eyes are drawn once in a mirrored frame per side, so +x
 * means outward for both. The mouth is drawn unmirrored about the centre line. Everything is in
 * the head's frame, so the caller sets its place and scale first.
 */
#include "face.h"

#include "kit/ornament.h"

namespace isles::art {
namespace {

// Shut eyes are a single sagging lid line; the others are built up from halo, white, iris and lid.
// Brows follow in both cases.
void oneEye(Canvas& c, const Face& f, Eyes eyes, double side) {
    // The flip has to come before the offset, so that eyeSpan is mirrored too and the eye lands on
    // its own side.
    auto mirror = c.flip(side);
    auto at = c.at(f.eyeSpan, -19);
    const double w = f.eyeWidth, t = f.tilt;
    const bool burning = f.glow.a > 0;
    if (eyes == Eyes::shut) {
        c.brush(Outline{{-w * .9, -.2}, {0, 1.2}, {w * 1.05, -.4 - t}}, 1.1);
        if (f.lashes)
            c.brush(Outline{{w * .9, -.3 - t}, {w * 1.45, -1.3 - t}}, .7);
    } else {
        // Multiplies the lid heights only, so a squint narrows the eye without making it shorter
        // from corner to corner.
        const double open = eyes == Eyes::squint ? .45 : eyes == Eyes::glare ? .75 : 1;
        const Outline white{{-w, .3, true},           {-w * .3, -1.9 * open}, {w * .55, -2 * open - t * .6},
                            {w * 1.1, -.6 - t, true}, {w * .4, 1.5 * open},   {-w * .4, 1.6 * open}};
        // A burning eye loses its halo while squinting, though the iris keeps the glow colour.
        if (burning && eyes != Eyes::squint)
            glow(c, 0, 0, w * 2.6, f.glow, .7);
        c.flat(white, burning ? mix(f.glow, ink::washi, .5) : ink::washi);
        {
            // The iris is often taller than the opening, so it is cut to the white. The clip ends
            // with this block, leaving the lid line and lashes below free to run past the edge.
            auto inside = c.clip(white);
            const double r = w * (eyes == Eyes::glare ? .42 : .55);
            c.dot(-.1 * w, .05, r, burning ? f.glow : f.iris);
            if (!burning) {
                c.dot(-.1 * w, .05, r * .5, ink::sumi);
                c.dot(.2 * w, -r * .45, r * .32, ink::washi);
            } else
                c.dot(-.1 * w, .05, r * .45, ink::washi);
        }
        c.brush(Outline{{-w * 1.05, .6}, {-w * .3, -2.2 * open}, {w * .6, -2.2 * open - t * .6}, {w * 1.25, -.4 - t}},
                f.lashes ? 1.5 : 1.2);
        if (f.lashes)
            c.brush(Outline{{w * .8, -1.4 * open - t}, {w * 1.5, -2.6 * open - t}}, .8);
    }
    const bool angry = f.scowl || eyes == Eyes::glare;
    // Subtracted from y, so positive values raise the brow; a squint pulls it .6 down towards the
    // eye.
    const double lift = f.browRaise + (eyes == Eyes::squint ? -.6 : 0);
    // The angry brow climbs steeply from a low inner end, -2.6 to -5.6 before lift and tilt, while
    // the calm one arches and comes back down.
    const Outline brow = angry ? Outline{{-w * .55, -2.6 - lift}, {w * .3, -4.2 - lift}, {w * 1.25, -5.6 - lift - t}}
                               : Outline{{-w * .7, -4 - lift}, {w * .35, -5.3 - lift}, {w * 1.2, -4.6 - lift - t}};
    // Faces without lashes get brows 1.6 times heavier: the default weight of 1.1 becomes 1.76.
    c.brush(brow, f.browWeight * (f.lashes ? 1 : 1.6), ink::sumi, 1, angry ? .25 : .45);
}

void patch(Canvas& c, const Face& f, double side) {
    auto mirror = c.flip(side);
    // The strap crosses to the far side of the head and is drawn first, so the patch hides its
    // middle.
    c.brush(Outline{{-13, -25}, {f.eyeSpan, -19}, {13, -12}}, 1.3, ink::sumi);
    c.shape(oval(f.eyeSpan, -19, f.eyeWidth * 1.2, 3.2), {.fill = mix(ink::sumi, ink::bark, .3), .ink = .6});
}

} // namespace

void drawEyes(Canvas& c, const Face& f, Eyes eyes) {
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? -1 : 1;
        // Side 0 is the left of the picture and 1 the right; -1 matches neither, so both eyes are
        // drawn.
        if (f.oneEye == side)
            patch(c, f, s);
        else
            oneEye(c, f, eyes, s);
    }
}

void drawMouth(Canvas& c, const Face& f, Mouth m, double y, double w) {
    const bool painted = f.lips.a > 0;
    switch (m) {
    case Mouth::closed:
        // Lip colour is used only here. The line goes over it afterwards, so painted lips still
        // show where they meet.
        if (painted)
            c.flat(Outline{{-w * .5, y}, {0, y - .8}, {w * .5, y}, {0, y + 1.2}}, f.lips);
        c.brush(Outline{{-w * .55, y}, {0, y + .3}, {w * .55, y - .2}}, .8);
        break;
    case Mouth::grit:
        c.shape(
            Outline{{-w * .7, y - .8, true}, {w * .7, y - .8, true}, {w * .6, y + 1.3, true}, {-w * .6, y + 1.3, true}},
            {.fill = ink::washi, .ink = .6, .inner = [&] {
                 c.brush(Outline{{-w, y + .25}, {w, y + .25}}, .5);
             }});
        break;
    case Mouth::open:
    case Mouth::snarl: {
        // An open mouth drops further than a snarl: at the default y of -8 the lower edge is at
        // -4.6 against -5.4.
        const double h = m == Mouth::snarl ? 2.6 : 3.4;
        const Outline o{{-w * .75, y - .6}, {0, y - 1.2}, {w * .75, y - .6}, {w * .4, y + h}, {-w * .4, y + h}};
        c.shape(o,
                {.fill = mix(ink::crimson, ink::sumi, .45), .ink = .7, .inner = [&] {
                     c.flat(Outline{{-w, y - 2}, {w, y - 2}, {w, y}, {-w, y}}, ink::washi);
                     // One fang, on the left of the picture only, since nothing is mirrored here.
                     if (m == Mouth::snarl)
                         c.flat(Outline{{-w * .55, y - .4, true}, {-w * .35, y + 1.4, true}, {-w * .15, y - .4, true}},
                                ink::washi);
                 }});
        break;
    }
    }
}

// Nose and mouth can each be turned off by the Face, in which case the mouth passed in is ignored.
void drawFace(Canvas& c, const Face& f, Eyes eyes, Mouth m) {
    drawEyes(c, f, eyes);
    if (f.nose)
        c.brush("-.6,-17 .6,-13 -1.2,-12.2", .8, mix(f.skin, ink::bark, .6));
    if (f.mouth)
        drawMouth(c, f, m);
}

} // namespace isles::art
