#include "portraits.h"

#include "ui/style.h"

#include "kit/ornament.h"

namespace isles::art {

using namespace ink;

namespace {

void icon(Canvas& c, const Figure& f, Colour tile) {
    iconTile(c, c.width(), c.height(), tile);
    auto inside = c.clip(circle(22.5, 23.5, 19, 16));
    drawFigure(c, f, 22.5, 54, .64, Mood::calm);
}

// The inventory page's portrait, framed in a gold ring on the page's paper.
void big(Canvas& c, const Figure& f, Colour tile) {
    c.dot(81, 82, 77, sumi, .35);
    c.shape(circle(80, 80, 76, 20), {.fill = Paint::radial({{0, mix(tile, washi, .45)}, {1, tile}}), .ink = 0});
    {
        auto inside = c.clip(circle(80, 80, 75, 20));
        drawFigure(c, f, 80, 112, 1.3, Mood::resolute);
    }
    c.ring(80, 80, 75, 3.4, gold);
    c.ring(80, 80, 77, .9, sumi);
    c.ring(80, 80, 73.2, .7, sumi);
}

void roundPortrait(Canvas& c, const Figure& f, Colour tile) {
    c.shape(circle(30, 30, 29, 16), {.fill = Paint::radial({{0, mix(tile, washi, .35)}, {1, tile}}), .ink = 1});
    {
        auto inside = c.clip(circle(30, 30, 28, 16));
        drawFigure(c, f, 30, 64, .8, Mood::calm);
    }
    c.ring(30, 30, 28.5, 1.4, gold);
}

// The choice at the start: a standing card with a sky behind the figure and a gold frame.
void card(Canvas& c, const Figure& f, Colour tile) {
    const Outline shape = chamfered(2, 2, 172, 229, 10);
    c.shape(shape,
            {.fill = Paint::down({{0, mix(tile, night, .3)}, {.6, mix(tile, peach, .45)}, {1, mix(peach, washi, .4)}}),
             .ink = 0});
    {
        auto inside = c.clip(shape);
        glow(c, 88, 90, 90, washi, .5);
        mist(c, -10, 150, 120, 12, washi, .5);
        mist(c, 90, 170, 110, 10, washi, .45);
        drawFigure(c, f, 88, 150, 1.55, Mood::resolute);
    }
    goldFillet(c, 2, 2, 172, 229, 10, 4);
}

// The hero's outline on the inventory page: the helm's slot on the head, the armour's on the chest, the
// boots' at the feet, the amulet and the ring by the left hand and the sword in the right.
void bodyOutline(Canvas& c, const Figure& f) {
    const Colour line = mix(sumi, bark, .3);
    auto faint = c.layer(.5);
    c.shape(mirrored(Outline({{0, 76},
                              {8, 77},
                              {22, 82, true},
                              {30, 90},
                              {26, 96},
                              {20, 94},
                              {19, 124},
                              {22, 130, true},
                              {16, 168, true},
                              {4, 168, true},
                              {2, 132},
                              {0, 132}})),
            {.fill = mix(washi, ochre, .3), .ink = 1.2, .shadow = 3, .line = line});
    {
        auto left = c.at(0, 0);
        c.shape(Outline({{-28, 88}, {-34, 104}, {-40, 120}, {-36, 124}, {-28, 108}, {-22, 96}}),
                {.fill = mix(washi, ochre, .3), .ink = 1.1, .line = line});
        c.shape(Outline({{28, 88}, {34, 104}, {40, 120}, {36, 124}, {28, 108}, {22, 96}}),
                {.fill = mix(washi, ochre, .3), .ink = 1.1, .line = line});
    }
    c.brush("0,80 -3,100 0,124|-12,92 12,92|-18,130 18,130", 1, line, .6);
    // The hero's own head, so that the outline is theirs.
    auto head = c.place(0, 60, .5);
    if (f.behind) {
        auto up = c.place(0, peopleHeadRise);
        f.behind(c);
    }
    f.head(c);
    f.front(c);
}

} // namespace

void addHeroPictures(Registry::Family& f, const std::string& n, const Figure& figure, Colour tile) {
    f.add("profileIcon" + n + ".png", {45, 47}, [=](Canvas& c) { icon(c, figure, tile); })
        .add("mainChar" + n + "Big.png", {160, 160}, [=](Canvas& c) { big(c, figure, tile); })
        .add("mainCharProfile" + n + ".png", {60, 60}, [=](Canvas& c) { roundPortrait(c, figure, tile); })
        .add("choosePlayer" + n + ".png", {176, 233}, [=](Canvas& c) { card(c, figure, tile); })
        .add("bodyIcon" + n + ".png", {480, 320}, [=](Canvas& c) {
            auto at = c.place(375, 0);
            bodyOutline(c, figure);
        });
}

} // namespace isles::art
