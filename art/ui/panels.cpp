#include "interface.h"
#include "layout.h"
#include "style.h"

#include "kit/ornament.h"

namespace isles::art {
namespace {

using namespace ink;

constexpr Colour paper = mix(washi, peach, .12);

// Pale paper for black text, darker and warmer at the edges like an old scroll, with a thin double border.
void drawPaper(Canvas& c, double w, double h) {
    c.flat(box(0, 0, w, h), Paint::radial({{0, mix(paper, washi, .5)}, {.7, paper}, {1, mix(paper, ochre, .35)}}));
    c.flat(box(0, 0, w, h), Paint::textile(Textile::hemp, mix(paper, ochre, .25).withAlpha(.35), .9));
    auto frame = [&](double inset, double width, Colour colour) {
        cairo_t* cr = c.cairo();
        cairo_new_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
        cairo_rectangle(cr, inset + width, inset + width, w - 2 * (inset + width), h - 2 * (inset + width));
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    frame(0, 1.6, mix(bark, sumi, .4));
    frame(3, .6, mix(ochre, bark, .3));
}

void drawMenu(Canvas& c) {
    drawPaper(c, c.width(), c.height());
}

// The result scroll: paper between two lacquered rollers, so it reads as unrolling when it widens.
void drawExperienceScroll(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.flat(box(6, 4, w - 12, h - 8), paper);
    {
        auto inside = c.place(6, 4);
        drawPaper(c, w - 12, h - 8);
    }
    for (double x : {0.0, w - 9}) {
        c.shape(box(x, 0, 9, h),
                {.fill = Paint::across({{0, mix(crimson, sumi, .3)}, {.4, crimson}, {1, mix(crimson, sumi, .5)}}),
                 .ink = .8,
                 .rim = 1.2,
                 .light = vermilion});
        for (double y : {1.5, h - 6.5})
            c.shape(box(x - .5, y, 10, 5), {.fill = gold, .ink = .6, .shadow = 1, .light = washi});
    }
}

// The ally page's mask: the menu paper at full screen, with the grid's window cut out and framed.
void drawGridMask(Canvas& c) {
    using namespace layout;
    cairo_t* cr = c.cairo();
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    cairo_rectangle(cr, gridWindowLeft, gridWindowTop, gridWindowRight - gridWindowLeft,
                    gridWindowBottom - gridWindowTop);
    cairo_clip(cr);
    {
        // The page's own background is the 240 x 160 menu stretched twice; this must match it.
        auto twice = c.placeScaled(0, 0, 2, 2);
        drawPaper(c, 240, 160);
    }
    c.shape(box(gridWindowLeft - 3, gridWindowTop - 3, gridWindowRight - gridWindowLeft + 6,
                gridWindowBottom - gridWindowTop + 6),
            {.fill = transparent, .ink = 1.4});
    cairo_restore(cr);
    goldFillet(c, gridWindowLeft - 4, gridWindowTop - 4, gridWindowRight - gridWindowLeft + 8,
               gridWindowBottom - gridWindowTop + 8, 0, 2.2);
}

// The strip under captions: dark in the middle for white text, fading out at both ends so it stretches anywhere.
void drawLabel(Canvas& c) {
    const double w = c.width(), h = c.height();
    auto fade = Paint::across(
        {{0, sumi.withAlpha(0)}, {.12, sumi.withAlpha(.9)}, {.88, sumi.withAlpha(.9)}, {1, sumi.withAlpha(0)}});
    c.flat(box(0, 1, w, h - 2), fade);
    auto edge = Paint::across({{0, gold.withAlpha(0)}, {.15, gold}, {.85, gold}, {1, gold.withAlpha(0)}});
    c.flat(box(0, 0, w, .8), edge);
    c.flat(box(0, h - .8, w, .8), edge);
}

void drawPlate(Canvas& c) {
    lacquerPlate(c, 0, 0, c.width(), c.height(), mix(night, indigo, .25), 4);
}

void drawDialogueBox(Canvas& c) {
    using namespace layout;
    // The picture covers the stage and its margins: the stage starts 44 points in and 32 down.
    auto stage = c.place(44, 32);
    const double x = dialogueLeft, y = dialogueTop, w = dialogueRight - dialogueLeft, h = dialogueBottom - dialogueTop;
    {
        auto glass = c.layer(.88);
        c.shape(chamfered(x, y, w, h, 6),
                {.fill = Paint::down({{0, mix(night, indigo, .3)}, {1, mix(night, sumi, .4)}}),
                 .ink = 0,
                 .pattern = Paint::textile(Textile::waves, mix(night, indigo, .5), 1.6, mix(night, sumi, .2))});
        c.flat(chamfered(x, y, w, h, 6), Paint::down({{0, night.withAlpha(.15)}, {1, night.withAlpha(.75)}}));
    }
    goldFillet(c, x, y, w, h, 6, 2.4);
    for (double k : {0.0, 1.0}) {
        auto side = c.at(x + 10 + k * (w - 20), y + h - 8);
        c.shape(mirrored(Outline("0,-4 4,0! 0,4")), {.fill = gold, .ink = .6});
    }
}

void drawBanner(Canvas& c, const char* words, Colour colour, int marks) {
    const double w = c.width(), h = c.height();
    // A hanging banner: cloth between two rods, with swallowtail ends.
    c.shape(polygon({{6, 8}, {w - 6, 8}, {w - 18, h / 2 + 1}, {w - 6, h - 8}, {6, h - 8}, {18, h / 2 + 1}}),
            {.fill = Paint::down({{0, mix(colour, washi, .15)}, {1, mix(colour, sumi, .3)}}),
             .ink = 1.3,
             .shadow = 2.4,
             .pattern = Paint::textile(Textile::hemp, mix(colour, washi, .25).withAlpha(.45), .9)});
    c.flat(box(22, 12, w - 44, h - 24), mix(colour, sumi, .25).withAlpha(.55));
    goldFillet(c, 22, 12, w - 44, h - 24, 3, 1.6);
    title(c, words, w / 2 + 12, h / 2 + 7, 20);
    for (int k = 0; k < marks; ++k) {
        auto at = c.at(40 + k * 14, h / 2);
        c.shape(mirrored(Outline("0,-7 3,-3 5,1 3,5 0,6.5")),
                {.fill = vermilion, .ink = .8, .shadow = 1.2, .rim = .8, .light = gold});
        c.shape(mirrored(Outline("0,-2 1.5,1 0,4")), {.fill = gold, .ink = 0});
    }
}

} // namespace

void addPanels(Registry::Family& f) {
    f.add("menuBig.png", {240, 160}, drawMenu)
        .add("menuExpBig.png", {350, 240}, drawExperienceScroll)
        .add("menuBigMask.png", {480, 320}, drawGridMask)
        .add("UILabel.png", {80, 10}, drawLabel)
        .add("bg-350.png", {100, 25}, drawPlate)
        .add("dialoguesBox.png", {568, 384}, drawDialogueBox)
        .add("banner_a.png", {253, 68}, [](Canvas& c) { drawBanner(c, "First Tier", asagi, 1); })
        .add("banner_b.png", {253, 68}, [](Canvas& c) { drawBanner(c, "Second Tier", vermilion, 2); })
        .add("banner_c.png", {253, 68}, [](Canvas& c) { drawBanner(c, "Third Tier", mix(crimson, night, .3), 3); });
}

} // namespace isles::art
