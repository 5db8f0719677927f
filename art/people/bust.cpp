/*
 * Paints the clothed bust and puts a figure together from its layers, back to front. drawFigure
 * sets the origin at the neck for what lies behind and for the body, then moves it up to the
 * head's centre for head, face and front. drawFace reaches that same head position by itself, so
 * the face it draws lines up with the figure.
 */
#include "bust.h"

namespace isles::art {

using namespace ink;

void kimonoBust(Canvas& c, const Dress& d) {
    const double w = d.width;
    // Shoulders sloping from the neck into the sleeves, then the crossed collar, left over right.
    c.shape(
        mirrored(Outline({{0, -4}, {w * .3, -2}, {w * .8, 8}, {w * 1.02, 30}, {w * 1.12, 90, true}, {0, 96, true}})),
        {.fill = d.robe, .ink = 1.6, .shadow = 8, .rim = 1.4, .inner = [&] {
             // The folds are mixed from robeColour because the robe may be a gradient or a
             // textile, which has no single colour to darken.
             c.brush(Strokes(std::vector<Outline>{Outline({{-w * .7, 20}, {-w * .6, 50}, {-w * .66, 90}}),
                                                  Outline({{w * .66, 24}, {w * .58, 56}, {w * .64, 92}})}),
                     2.2, mix(d.robeColour, sumi, .5), .8);
         }});
    // Neck and collars use fixed numbers, not the width, so the opening fits the neck on broad and
    // narrow shoulders alike. Each piece covers part of the one before, so their order decides
    // which side of the collar lies on top.
    c.shape("-13,-4! 13,-4! 4,40! -4,40!", {.fill = skin, .ink = 0, .shadow = 4, .dark = .25});
    c.shape("-14,-5! -8,-6 6,34 2,46! -6,40", {.fill = d.under, .ink = 1, .shadow = 2});
    c.shape("14,-5! 8,-6 -8,36 -4,46! 6,40", {.fill = d.under, .ink = 1, .shadow = 2});
    c.shape("-20,-4! -13,-6 10,44 6,60! -4,50", {.fill = d.collar, .ink = 1.2, .shadow = 3});
    c.shape("20,-4! 13,-6 -6,48 -2,60! 8,44", {.fill = d.collar, .ink = 1.2, .shadow = 3});
}

void drawFigure(Canvas& c, const Figure& f, double x, double y, double scale, std::optional<Mood> mood) {
    auto at = c.place(x, y, scale);
    // A figure may leave out any layer; calling an empty std::function would throw.
    if (f.behind)
        f.behind(c);
    if (f.body)
        f.body(c);
    auto head = c.place(0, -f.headRise);
    if (f.head)
        f.head(c);
    if (mood && f.face)
        f.face(c, *mood);
    if (f.front)
        f.front(c);
}

void drawFace(Canvas& c, const Figure& f, double x, double y, double scale, Mood mood) {
    // The rise is multiplied here because it is applied outside the scale, while drawFigure
    // applies it inside. With y = 100, a rise of 36 and a scale of 2, both put the head at 28.
    auto at = c.place(x, y - f.headRise * scale, scale);
    if (f.face)
        f.face(c, mood);
}

} // namespace isles::art

namespace isles::art {

void hair(Canvas& c, const Outline& outline, Colour colour, const Strokes& strands) {
    // Strands and sheen are both mixed from the hair's own colour, so a caller picks just one.
    c.shape(outline, {.fill = colour,
                      .ink = 1.3,
                      .shadow = 4,
                      .rim = 1.6,
                      .inner = [&] { c.brush(strands, 1.1, mix(colour, ink::asagi, .35), .8, .5); },
                      .line = ink::sumi,
                      .light = mix(colour, ink::asagi, .6),
                      .dark = .5});
}

} // namespace isles::art
