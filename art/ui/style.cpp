/*
 * Builds frames, plates, discs and lettering by laying shapes over one another from back to front.
 * The square-cornered pieces share one outline, chamfered, which goldFillet uses for both edges of
 * its band and lacquerPlate for its face. Where cairo's own state is changed, it is saved first
 * and restored after, so a clip or fill rule does not leak into later drawing.
 */
#include "style.h"

#include "kit/ornament.h"

#include <cairo.h>

namespace isles::art {

using namespace ink;

// Eight corners, clockwise from the left end of the top edge: a 10 by 10 box at the origin with a
// cut of 2 starts (2,0), (8,0), (10,2). The cut must not exceed half the shorter side, or the
// edges cross.
Outline chamfered(double x, double y, double w, double h, double cut) {
    return polygon({{x + cut, y},
                    {x + w - cut, y},
                    {x + w, y + cut},
                    {x + w, y + h - cut},
                    {x + w - cut, y + h},
                    {x + cut, y + h},
                    {x, y + h - cut},
                    {x, y + cut}});
}

void goldFillet(Canvas& c, double x, double y, double w, double h, double cut, double t) {
    cairo_t* cr = c.cairo();
    cairo_save(cr);
    // Only the band between the outer and inner chamfers is printed.
    auto outer = c.trace(chamfered(x, y, w, h, cut), true);
    // The inner cut shrinks by .4 of the thickness, which leaves the slanted parts of the band
    // about 1.13 t wide, close to the straight ones. The floor at zero covers a thick band on a
    // small cut.
    auto inner = c.trace(chamfered(x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0, cut - t * .4)), true);
    cairo_new_path(cr);
    // Both rings run the same way round, so the default winding rule would fill the middle too.
    // Even-odd leaves it as a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto* ring : {&outer, &inner}) {
        cairo_move_to(cr, (*ring)[0].x, (*ring)[0].y);
        for (Vec p : *ring)
            cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    }
    cairo_clip(cr);
    c.shape(chamfered(x, y, w, h, cut), {.fill = gold, .ink = 0, .shadow = t * .45, .rim = t * .3, .light = washi});
    cairo_restore(cr);
    // The clip is lifted by now, so these ink lines may spill over both edges of the band.
    c.shape(chamfered(x, y, w, h, cut), {.fill = transparent, .ink = std::min(1.0, t * .35)});
    c.shape(chamfered(x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0, cut - t * .4)),
            {.fill = transparent, .ink = std::min(.8, t * .3)});
}

void lacquerPlate(Canvas& c, double x, double y, double w, double h, Colour colour, double cut) {
    // The edge follows the height within limits: 20 high gives 2.4, anything under 10 gives 1.2
    // and anything over 25 gives 3.
    const double t = std::clamp(h * .12, 1.2, 3.0);
    // The face has the same inner outline that goldFillet works out from t, so the two meet
    // without a gap. Change both together.
    c.shape(chamfered(x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0, cut - t * .4)),
            {.fill = Paint::down({{0, mix(colour, washi, .12)}, {.55, colour}, {1, mix(colour, sumi, .45)}}),
             .ink = 0,
             .inner = [&] {
                 c.brush(Strokes(Outline({{x + t * 2, y + t * 1.9}, {x + w - t * 3, y + t * 1.9}})),
                         std::max(.8, h * .08), washi, .28, .2);
             }});
    goldFillet(c, x, y, w, h, cut, t);
}

void medallion(Canvas& c, double x, double y, double r) {
    // The shadow reaches past the radius: with r = 20 it ends 23.4 below the centre, so leave room
    // for it.
    c.dot(x + r * .04, y + r * .09, r * 1.08, sumi, .45);
    c.shape(circle(x, y, r, 12), {.fill = gold, .ink = r * .075, .shadow = r * .1, .rim = r * .06, .light = washi});
    c.shape(circle(x, y, r * .85, 12),
            {.fill = Paint::radial({{0, washi}, {1, mix(washi, ochre, .55)}}), .ink = r * .045});
}

void iconTile(Canvas& c, double w, double h, Colour colour) {
    // The face is 3 smaller than the ring, so the shorter side has to be more than 9 for any face
    // to remain.
    const double r = std::min(w, h) / 2 - 1.5, x = w / 2, y = h / 2;
    c.dot(x + .6, y + 1.4, r + 1.2, sumi, .4);
    c.shape(circle(x, y, r, 14), {.fill = gold, .ink = 1.1, .shadow = 1.6, .rim = 1, .light = washi});
    c.shape(circle(x, y, r - 3, 14),
            {.fill = Paint::radial({{0, mix(colour, washi, .18)}, {1, mix(colour, sumi, .35)}}),
             .ink = .7,
             .pattern = Paint::textile(Textile::hemp, mix(colour, washi, .2).withAlpha(.45), .45)});
}

void title(Canvas& c, const char* words, double x, double baseline, double size, Colour colour, Colour edge) {
    // The shadow is a copy in the edge colour, offset by shares of the size: 1 right and 1.6 down
    // at size 20.
    c.text(words, x + size * .05, baseline + size * .08,
           {.size = size, .colour = edge, .bold = true, .outline = size * .09, .outlineColour = edge});
    c.text(words, x, baseline,
           {.size = size, .colour = colour, .bold = true, .outline = size * .07, .outlineColour = edge});
}

void goldLettering(Canvas& c, const char* words, double x, double baseline, double size) {
    c.text(words, x + size * .05, baseline + size * .05,
           {.size = size, .colour = crimson, .bold = true, .outline = size * .08, .outlineColour = crimson});
    c.text(words, x, baseline,
           {.size = size, .colour = sumi, .bold = true, .outline = size * .07, .outlineColour = sumi});
    c.text(words, x, baseline, {.size = size, .colour = gold, .bold = true});
    cairo_t* cr = c.cairo();
    cairo_save(cr);
    // The highlight is cut to letters traced here, so face, weight and size have to agree with
    // what Canvas::text draws.
    cairo_select_font_face(cr, "Averia Serif GWF", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, words, &e);
    cairo_new_path(cr);
    // Centres the inked width, not the advance: a bearing of 2 and a width of 100 start the pen at
    // x - 52.
    cairo_move_to(cr, x - e.x_bearing - e.width / 2, baseline);
    cairo_text_path(cr, words);
    cairo_clip(cr);
    // y_bearing is negative above the baseline. At -40 the box runs from 42 to 22 above it,
    // covering the top 18 of the letters' 40.
    c.flat(box(x - e.width, baseline + e.y_bearing - 2, e.width * 2, -e.y_bearing * .45 + 2), mix(gold, washi, .55),
           .8);
    cairo_restore(cr);
}

} // namespace isles::art
