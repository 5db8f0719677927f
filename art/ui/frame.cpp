#include "interface.h"

#include "kit/ornament.h"

namespace isles::art {
namespace {

using namespace ink;

// The stage is 480 x 320 in the middle of the 600 x 600 frame; everything here lies outside it.
constexpr double left = 60, top = 140, right = 540, bottom = 460;

void drawFrame(Canvas& c) {
    cairo_t* cr = c.cairo();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Letterbox: deep night cloth printed with waves, darker towards the picture so it does not compete.
    c.fillAll(mix(night, sumi, .35));
    c.fillAll(Paint::textile(Textile::waves, mix(night, indigo, .45), 2.2, mix(night, sumi, .3)), .55);
    c.fillAll(Paint::radial({{.3, mix(sumi, night, .2).withAlpha(.85)}, {1, sumi.withAlpha(0)}}));
    // Bands of mist drift across the margins above and below, as in the sky of a print.
    const Colour drift = mix(indigo, night, .45);
    for (auto [x, y, w, h] : {std::tuple{20.0, 30.0, 220.0, 20.0},
                              {300.0, 62.0, 260.0, 18.0},
                              {-40.0, 96.0, 200.0, 16.0},
                              {380.0, 14.0, 200.0, 16.0},
                              {40.0, 486.0, 240.0, 20.0},
                              {330.0, 520.0, 240.0, 18.0},
                              {-30.0, 556.0, 220.0, 16.0},
                              {420.0, 476.0, 160.0, 14.0}})
        mist(c, x, y, w, h, drift, .8);
    // A fillet of gold between two ink lines hugs the stage from outside.
    const double g = 1.5;
    auto band = [&](double inset, double width, const Paint& p) {
        cairo_new_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, left - inset - width, top - inset - width, right - left + 2 * (inset + width),
                        bottom - top + 2 * (inset + width));
        cairo_rectangle(cr, left - inset, top - inset, right - left + 2 * inset, bottom - top + 2 * inset);
        p.apply(cr, {left, top, right, bottom});
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    band(0, g, sumi);
    band(g, 3, Paint::down({{0, mix(gold, washi, .35)}, {.5, gold}, {1, mix(gold, bark, .35)}}));
    band(g + 3, 1.2, sumi);
    band(g + 10, .8, mix(gold, night, .55));
    // Corner badges of gold, like the studs on a lacquered box.
    for (auto [x, y] :
         {std::pair{left - 7, top - 7}, {right + 7, top - 7}, {left - 7, bottom + 7}, {right + 7, bottom + 7}}) {
        auto at = c.at(x, y);
        c.shape(polygon({{0, -11}, {11, 0}, {0, 11}, {-11, 0}}),
                {.fill = gold, .ink = 1, .shadow = 1.6, .rim = 1, .light = washi});
        c.shape(polygon({{0, -6}, {6, 0}, {0, 6}, {-6, 0}}), {.fill = crimson, .ink = .6, .shadow = 1});
        c.dot(0, 0, 1.6, gold);
    }
}

} // namespace

void addFrame(Registry::Family& family) {
    family.add("frame.png", {600, 600}, drawFrame);
}

} // namespace isles::art
