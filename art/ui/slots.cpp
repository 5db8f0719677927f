#include "emblems.h"
#include "interface.h"
#include "style.h"

#include "kit/ornament.h"

namespace isles::art {
namespace {

using namespace ink;

// A recess in dark lacquer: the lit rim is at the lower right, as light from the upper left falls into it.
void recess(Canvas& c, double inset) {
    const double w = c.width(), h = c.height();
    c.shape(chamfered(inset, inset, w - 2 * inset, h - 2 * inset, w * .12),
            {.fill = Paint::down({{0, mix(night, sumi, .55)}, {1, mix(night, indigo, .15)}}),
             .ink = 0,
             .shadow = -w * .08,
             .rim = -w * .04,
             .light = mix(indigo, asagi, .4),
             .dark = .7,
             .shade = sumi});
    goldFillet(c, inset, inset, w - 2 * inset, h - 2 * inset, w * .12, std::max(1.0, w * .045));
}

// The pale outline of what belongs in an equipment slot.
void ghostOf(Canvas& c, void (*thing)(Canvas&)) {
    auto at = c.place(c.width() / 2, c.height() / 2, c.width() / 30);
    auto faint = c.layer(.33);
    thing(c);
}

constexpr Colour pale = mix(washi, asagi, .3);
const Look ghostLook{.fill = pale, .ink = .8, .line = mix(pale, night, .4)};

void helm(Canvas& c) {
    c.shape(mirrored(Outline("0,-8 5,-7 8,-3 9,1! 12,3! 11,6! 0,5")), ghostLook);
    c.shape(mirrored(Outline("0,-7 3,-12 6,-14! 4,-9 2,-7")), ghostLook);
}

void sword(Canvas& c) {
    auto tilt = c.at(0, 0, 1, 45);
    c.shape("-1,-12! 0,-13 1,-12! 1.2,4! -1.2,4!", ghostLook);
    c.shape(oval(0, 5, 3.4, 1.2), ghostLook);
    c.shape("-1.2,6! 1.2,6! 1.1,12! -1.1,12!", ghostLook);
}

void armour(Canvas& c) {
    c.shape(mirrored(Outline("0,-9 4,-9! 6,-11! 10,-8! 8,-3 7,4 9,10! 0,11")), ghostLook);
    c.brush("-6,0 6,0|-6.5,4 6.5,4|-7,8 7,8", .7, mix(pale, night, .4));
}

void boots(Canvas& c) {
    for (double x : {-4.5, 4.5}) {
        auto at = c.at(x, 0);
        c.shape("-3,-10! 3,-10! 3,5 6,8 6,11! -3,11!", ghostLook);
    }
}

void amulet(Canvas& c) {
    c.line("-8,-12 -6,-3 0,1 6,-3 8,-12", .8, pale);
    c.shape("0,1 5,3 6,8 2,12 -3,11 -5,7 -2,5.5 0,3", ghostLook);
    c.dot(1.5, 5, 1.2, mix(pale, night, .4));
}

void ring(Canvas& c) {
    c.ring(0, 2, 7, 2.4, pale);
    c.shape(polygon({{0, -11}, {4, -6}, {0, -3}, {-4, -6}}), ghostLook);
}

void equipmentSlot(Canvas& c, void (*thing)(Canvas&)) {
    recess(c, .5);
    ghostOf(c, thing);
}

// The slot that takes dropped items carries black words, so it is pale paper with a dashed edge.
void dropSlot(Canvas& c, bool selling) {
    const double w = c.width(), h = c.height();
    c.shape(chamfered(1, 1, w - 2, h - 2, 5),
            {.fill = Paint::radial({{0, washi}, {1, mix(washi, ochre, .35)}}), .ink = 1, .shadow = 2, .dark = .2});
    cairo_t* cr = c.cairo();
    const double dashes[] = {3, 2};
    cairo_set_dash(cr, dashes, 2, 0);
    c.line("5,5! 40,5! 40,40! 5,40! 5,5!", .8, mix(bark, ochre, .3));
    cairo_set_dash(cr, nullptr, 0, 0);
    auto faint = c.layer(.22);
    if (selling) {
        koban(c, w / 2, h / 2, 1.4);
    } else {
        auto at = c.place(w / 2, h / 2, 1.3);
        c.shape("-8,-8! 8,-8! 6,12! -6,12!", {.fill = mix(bark, ochre, .3), .ink = 1});
        c.shape("-10,-12! 10,-12! 10,-8! -10,-8!", {.fill = mix(bark, ochre, .3), .ink = 1});
    }
}

// The glow lies behind a ready ally's icon, in the fight at 58 points behind 50 and on the ally page at 39 behind
// 30, so only a thin band round the icon shows. Its light hugs the icon's chamfered edge: brightest where that edge
// falls and fading out just inside the picture's border, made of strokes laid over each other, narrowest last.
void glowRing(Canvas& c) {
    const double m = c.width() / 2, middle = m * .86, reach = m * .11;
    cairo_t* cr = c.cairo();
    const auto edge = [&](double half) {
        cairo_new_path(cr);
        for (const Vec point : c.trace(chamfered(m - half, m - half, 2 * half, 2 * half, half * .3), true))
            cairo_line_to(cr, point.x, point.y);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    edge(middle);
    const Colour haze = mix(gold, vermilion, .15);
    constexpr int layers = 12;
    for (int layer = layers; layer >= 1; --layer) {
        cairo_set_line_width(cr, 2 * reach * layer / layers);
        cairo_set_source_rgba(cr, haze.r, haze.g, haze.b, .24);
        cairo_stroke_preserve(cr);
    }
    // A bright line just outside the icon's edge in the fight, so that the light has an edge of its own.
    edge(m * .92);
    const Colour line = mix(gold, washi, .6);
    cairo_set_line_width(cr, m * .035);
    cairo_set_source_rgba(cr, line.r, line.g, line.b, .9);
    cairo_stroke(cr);
}

} // namespace

void addSlots(Registry::Family& f) {
    f.add("emptySlot.png", {30, 30}, [](Canvas& c) { recess(c, .5); })
        .add("emptyHelm.png", {30, 30}, [](Canvas& c) { equipmentSlot(c, helm); })
        .add("emptySword.png", {30, 30}, [](Canvas& c) { equipmentSlot(c, sword); })
        .add("emptyArmor.png", {30, 30}, [](Canvas& c) { equipmentSlot(c, armour); })
        .add("emptyBoots.png", {30, 30}, [](Canvas& c) { equipmentSlot(c, boots); })
        .add("emptyAmulet.png", {30, 30}, [](Canvas& c) { equipmentSlot(c, amulet); })
        .add("emptyRing.png", {30, 30}, [](Canvas& c) { equipmentSlot(c, ring); })
        .add("trashSlot.png", {45, 45}, [](Canvas& c) { dropSlot(c, false); })
        .add("sellSlot.png", {45, 45}, [](Canvas& c) { dropSlot(c, true); })
        .add("emptyCardSlot.png", {50, 50}, [](Canvas& c) { recess(c, 1); })
        .add("petIconGlow.png", {65, 65}, glowRing);
}

} // namespace isles::art
