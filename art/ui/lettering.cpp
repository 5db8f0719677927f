#include "interface.h"
#include "style.h"

#include "kit/ornament.h"

#include <string>

namespace isles::art {
namespace {

using namespace ink;

// A letter of the word of victory: gold, edged in ink, over a red seal-like shadow.
void victoryLetter(Canvas& c, char letter) {
    const double w = c.width(), h = c.height();
    const std::string s(1, static_cast<char>(letter - 'a' + 'A'));
    c.text(s, w / 2 + 2, h - 7,
           {.size = 42, .colour = crimson, .bold = true, .outline = 3.4, .outlineColour = crimson});
    c.text(s, w / 2, h - 9, {.size = 42, .colour = sumi, .bold = true, .outline = 3, .outlineColour = sumi});
    cairo_t* cr = c.cairo();
    cairo_save(cr);
    c.text(s, w / 2, h - 9, {.size = 42, .colour = gold, .bold = true});
    cairo_restore(cr);
    // A highlight on the upper part of the letter, clipped to its own shape.
    cairo_save(cr);
    cairo_select_font_face(cr, "Averia Serif GWF", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 42);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 - e.x_bearing - e.width / 2, h - 9);
    cairo_text_path(cr, s.c_str());
    cairo_clip(cr);
    c.flat(box(0, 0, w, h * .45), mix(gold, washi, .55), .8);
    cairo_restore(cr);
}

void gameOver(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.brush(Strokes(Outline({{6, h / 2 + 3}, {w / 2, h / 2 - 1}, {w - 6, h / 2 + 2}})), 30, crimson, .85, .5);
    title(c, "GAME OVER", w / 2, h / 2 + 9, 26, mix(washi, peach, .3));
}

} // namespace

void addLettering(Registry::Family& f) {
    for (char letter : std::string("victory"))
        f.add(std::string(1, letter) + ".png", {40, 48}, [letter](Canvas& c) { victoryLetter(c, letter); });
    f.add("gameOverText.png", {162, 42}, gameOver);
}

} // namespace isles::art
