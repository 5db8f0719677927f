/*
 * Draws one piece of footwear, chosen by the word in item.shape. drawBoots looks the word up in
 * fits, boils the item's material, make and rank down to a Finish, and passes that to the painter
 * for the form, or paints the form itself in its switch. Painting runs back to front, so the order
 * of calls decides what covers what. Damage, patches, wings, gilding and tassels come last and lie
 * over whichever form was drawn. The painters share one coordinate space, which drawBoots shifts
 * and scales before calling them.
 */
#include "item.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace isles::art::items {
namespace {

using namespace ink;

// cloudTabi has no word of its own in fits: drawBoots swaps it in for tabi when the material is
// Cloud. A new form needs a case in drawBoots, and an entry in fits if a word is to reach it.
enum class Form { sandal, waraji, tabi, shoe, geta, clog, boot, greave, sabaton, cloudTabi, strider };

// One foot's piece in three-quarter view, toe to the right, standing on y = 20.
struct Fit {
    std::string_view word;
    Form form;
};

constexpr Fit fits[] = {
    {"Sandals", Form::sandal},   {"Waraji", Form::waraji},    {"Tabi", Form::tabi},  {"Shoes", Form::shoe},
    {"Geta", Form::geta},        {"Clogs", Form::clog},       {"Boots", Form::boot}, {"Greaves", Form::greave},
    {"Sabatons", Form::sabaton}, {"Striders", Form::strider},
};

// Colours and ornaments worked out once per item, so the painters that take it need not see the
// item. The order of the fields matters: finishOf fills them by position, and greave gives just
// the five colours, which leaves every flag false.
struct Finish {
    Colour body, light, dark, edge, tie;
    bool battered, patched, thick, studs, wings, gilt, tassels;
};

Finish finishOf(const Item& item) {
    const Material& m = item.material;
    const Make mk = item.make;
    Finish f{m.body,
             m.light,
             m.dark,
             m.fitting,
             item.rankTrim(m.wrap),
             mk == Make::battered,
             mk == Make::mended,
             mk == Make::sturdy,
             mk == Make::studded,
             mk == Make::swift,
             false,
             false};
    // Each step darkens the body first and then pulls the light towards the new body, so contrast
    // falls as well as brightness. The worn make is tested separately, and where both hold the two
    // dullings add up.
    if (item.wear() == 2) {
        f.body = mix(f.body, f.dark, .3);
        f.light = mix(f.light, f.body, .5);
    }
    if (mk == Make::worn) {
        f.body = mix(f.body, f.dark, .15);
        f.light = mix(f.light, f.body, .5);
    }
    if (mk == Make::fine)
        f.body = mix(f.body, f.light, .15);
    // Gilt can come from the make or from rare rank. It replaces the material's fitting colour, so
    // trims drawn with f.edge turn gold as well.
    f.gilt = mk == Make::gilded || mk == Make::famed || item.rank == Rank::rare;
    f.tassels = mk == Make::famed || item.ranked();
    if (f.gilt)
        f.edge = gold;
    return f;
}

// The fill shades from light at the top through the plain body colour at .55 to dark at the
// bottom. Only body, light and dark are read, so a Finish holding little else will do, as in
// greave.
Look bodyLook(const Finish& f, std::optional<Paint> pattern = std::nullopt) {
    return {.fill = Paint::down({{0, mix(f.body, f.light, .4)}, {.55, f.body}, {1, mix(f.body, f.dark, .45)}}),
            .ink = 1.5,
            .shadow = 2.2,
            .rim = 1,
            .pattern = std::move(pattern),
            .light = mix(f.light, washi, .3)};
}

Look trimLook(Colour colour) {
    return {.fill = colour, .ink = 1.2, .shadow = 1, .rim = .6, .light = mix(colour, washi, .5)};
}

// y is the underside and the thickness grows upwards, so a thick sole climbs over the piece
// instead of sinking lower. With y = 22 and thick = 3 the top lies at 19, where legBoot's outline
// ends; a sturdy make lifts it to 17. For x0 = -12 and x1 = 21 the studs run from -9 to 19 in
// steps of 4.
void sole(Canvas& c, const Finish& f, double x0, double x1, double y, double thick, Colour colour) {
    const double t = thick + (f.thick ? 2 : 0);
    c.shape(Outline({{x0, y - t, true}, {x1 - 2, y - t}, {x1 + 1, y - t * .5}, {x1 - 1, y, true}, {x0 + 1, y, true}}),
            trimLook(colour));
    if (f.studs)
        for (double x = x0 + 3; x < x1 - 1; x += 4)
            c.dot(x, y - t * .45, .9, mix(washi, steel, .4));
}

// A boot with a shaped calf, a heel and a rounded toe; the dark of its opening shows at the top.
void legBoot(Canvas& c, const Finish& f, double top, double toe, bool plates,
             std::optional<Paint> pattern = std::nullopt) {
    // The front of the foot moves with toe and the upper leg with top, while the flat bottom stays
    // at y = 19. The caller adds the sole afterwards, so that it meets or covers that edge.
    c.shape(Outline({{-10, top, true},
                     {3, top, true},
                     {2.5, top + 10},
                     {3, 3},
                     {7, 8},
                     {toe - 3, 10.5},
                     {toe + 2, 14},
                     {toe + 1, 19, true},
                     {-11, 19, true},
                     {-12, 12},
                     {-10.5, 4},
                     {-11.5, top + 8}}),
            bodyLook(f, std::move(pattern)));
    if (plates) {
        for (double y = top + 6; y < 6; y += 5)
            c.line(Outline({{-11, y}, {2.5, y}}), 1.1, mix(f.dark, sumi, .3), .8);
        for (double x = 8; x < toe; x += 4)
            c.line(Outline({{x - 1, 9}, {x + 1, 18}}), 1, mix(f.dark, sumi, .3), .8);
    }
    c.shape(Outline({{-11, top - 1, true}, {4, top - 1, true}, {4, top + 3, true}, {-11.5, top + 3, true}}),
            trimLook(f.edge));
    c.flat(oval(-3.5, top - 1, 7, 1.6), mix(sumi, night, .3));
}

void greave(Canvas& c, const Finish& f, double toe, bool claw) {
    // A plate over the shin, on a boot of dark cloth.
    c.shape(
        Outline(
            {{-9, -2, true}, {2, -2, true}, {4, 8}, {toe, 12}, {toe + 1, 17}, {toe - 1, 19, true}, {-10, 19, true}}),
        bodyLook({mix(indigo, night, .3), mix(indigo, asagi, .35), sumi, f.edge, f.tie}));
    // The shin plate comes after the cloth boot and reaches down to y = 8, which hides the boot's
    // upper edge at y = -2.
    c.shape(Outline({{-11, -22, true}, {3, -22, true}, {5, -10}, {3, 4}, {-3, 8, true}, {-11, 4}}), bodyLook(f));
    for (double y : {-17.0, -11.0, -5.0})
        c.line(Outline({{-10, y}, {3.5, y}}), .8, mix(f.dark, sumi, .3), .7);
    c.line(Outline({{-4, -21}, {-4, 6}}), 1.2, mix(f.light, washi, .3), .6);
    for (double y : {-14.0, 0.0})
        c.line(Outline({{-12, y}, {-8, y + 1}, {4, y + 1}, {6, y}}), 1.3, f.tie);
    if (claw)
        for (double x : {toe - 5, toe - 1})
            c.shape(Outline({{x, 12}, {x + 5, 15}, {x + 7, 20, true}, {x + 2, 17}}), trimLook(mix(washi, ochre, .3)));
}

// Unlike legBoot and greave this draws its own sole, so the caller adds none. The clouds come
// after the sole and cover parts of it.
void tabi(Canvas& c, const Finish& f, double top, bool cloud) {
    c.shape(Outline({{-9, top, true},
                     {1, top, true},
                     {2, 5},
                     {8, 9},
                     {14, 10},
                     {18, 13},
                     {18, 18},
                     {15, 19, true},
                     {-10, 19, true},
                     {-10, 6}}),
            bodyLook(f));
    c.line("13,11 15,17", 1.2, mix(f.dark, sumi, .3), .8); // the split of the toe
    for (double y = top + 3; y < 4; y += 3.5)
        c.dot(1.5, y, .8, f.edge);
    sole(c, f, -10, 17, 20.5, 3, mix(f.dark, sumi, .3));
    if (cloud)
        for (auto [x, y, r] : {std::tuple{-10.0, 22.0, 5.0}, {-2.0, 24.0, 6.0}, {7.0, 23.0, 5.5}, {15.0, 22.0, 4.5}})
            c.shape(circle(x, y, r), {.fill = mix(washi, ghost, .25), .ink = 1.1, .shadow = 1.2, .light = washi});
}

// A sole seen from above and in front, lying toe to the upper right: its edge shows below its top face.
const Outline soleFace("-21,10 -19,4 -12,0 0,-4 12,-8 19,-9 22,-6 20,-1 10,4 -2,9 -13,13 -19,13");

// Draws the same face twice: a darker copy moved down by t makes the sole's edge, and the lit top
// face covers all of it but that strip.
void flatSole(Canvas& c, const Finish& f, bool tied) {
    const double t = f.thick ? 5 : 3.2;
    {
        // The braces end this shift before the top face is painted; if it lasted longer, both
        // copies would land on the same place and no edge would show.
        auto edge = c.at(0, t);
        c.shape(soleFace, {.fill = mix(f.body, f.dark, .45), .ink = 1.5, .shadow = 1});
    }
    c.shape(soleFace, {.fill = Paint::down({{0, mix(f.body, f.light, .5)}, {1, f.body}}),
                       .ink = 1.5,
                       .shadow = 1.6,
                       .pattern = Paint::textile(Textile::crosses, f.dark.withAlpha(.4), .55),
                       .inner = [&] { c.line("-17,8 -8,3 4,-2 17,-6", 1, f.dark, .5); },
                       .light = washi});
    // The heights include t, so the studs stay on the edge whatever the sole's thickness: the
    // first lies at 14.7 for t = 3.2 and at 16.5 for t = 5.
    if (f.studs)
        for (auto [x, y] :
             {std::pair{-15.0, 14.5 + t - 3}, {-5.0, 11.5 + t - 3}, {5.0, 7.5 + t - 3}, {15.0, 2.5 + t - 3}})
            c.dot(x, y, 1, mix(washi, steel, .4));
    // The thong rises from the toe and parts to either side of the foot.
    const Outline near({{13, -5}, {6, -1}, {-2, 5}, {-6, 9}});
    const Outline far({{13, -5}, {6, -8}, {-2, -4}, {-6, -1}});
    // The far strand goes first so that the near one crosses over it. Each is a wide dark line
    // under a narrower coloured one, leaving (3.4 - 2.2) / 2 = .6 of outline on either side.
    for (const Outline* o : {&far, &near}) {
        c.line(*o, 3.4, sumi);
        c.line(*o, 2.2, f.tie);
    }
    if (tied) {
        // Waraji cords climb to a loop round the ankle.
        const Outline loop({{-6, 9}, {-11, 0}, {-8, -12}, {-2, -15}, {2, -10}, {-2, -2}, {-6, -1}});
        c.line(loop, 3.4, sumi);
        c.line(loop, 2.2, f.tie);
        c.line("-8,-12 -14,-16 -17,-13", 2.2, sumi);
        c.line("-8,-12 -14,-16 -17,-13", 1.2, f.tie);
    }
    c.shape(circle(13, -5, 2.2), {.fill = f.tie, .ink = 1});
}

// A wooden board on two teeth, seen from above and in front, with its thong.
void geta(Canvas& c, const Finish& f) {
    const Look wood = bodyLook(f, Paint::textile(Textile::waves, f.dark.withAlpha(.2), .5));
    const Look side{.fill = mix(f.body, f.dark, .4), .ink = 1.4, .shadow = 1};
    // The teeth are painted before the board, which then hides their tops. The factor .42 sets
    // them along the board's slant: y is -4.2 at x = 10 and 3.36 at x = -8.
    for (double x : {10.0, -8.0}) {
        const double y = -x * .42;
        c.shape(Outline({{x - 4, y + 4, true}, {x + 4, y + .6, true}, {x + 4, y + 11, true}, {x - 4, y + 14.4, true}}),
                side);
        if (f.studs)
            c.dot(x, y + 12, 1, mix(washi, steel, .4));
    }
    const double t = f.thick ? 5.5 : 3.5;
    // This outline takes in the whole block, and the top face painted next leaves a strip t deep
    // in view along the near side.
    c.shape(Outline({{-21, 6, true},
                     {15, -10, true},
                     {22, -6, true},
                     {22, -6 + t, true},
                     {-14, 10 + t, true},
                     {-21, 6 + t, true}}),
            side);
    c.shape(Outline({{-21, 6, true}, {15, -10, true}, {22, -6, true}, {-14, 10, true}}), wood);
    const Outline near({{12, -6}, {5, -4}, {-4, 3}, {-8, 7}});
    const Outline far({{12, -6}, {4, -11}, {-4, -7}, {-10, -2}});
    for (const Outline* o : {&far, &near}) {
        c.line(*o, 3.6, sumi);
        c.line(*o, 2.4, f.tie);
    }
    c.shape(circle(12, -6, 2.2), {.fill = f.tie, .ink = 1});
}

} // namespace

// The word must match an entry in fits exactly; an unknown one throws before anything is painted.
void drawBoots(Canvas& c, const Item& item) {
    auto it = std::find_if(std::begin(fits), std::end(fits), [&](const Fit& fit) { return fit.word == item.shape; });
    if (it == std::end(fits))
        throw std::invalid_argument("no footwear called " + std::string(item.shape));
    Form form = it->form;
    const std::string_view m = item.material.word;
    if (m == "Cloud" && form == Form::tabi)
        form = Form::cloudTabi;
    const Finish f = finishOf(item);
    // Drawn as large as the square allows; cloud soles reach lower.
    const bool clouds = form == Form::cloudTabi || form == Form::strider;
    // Stays in force until the function returns, so the ornaments at the end move and grow with
    // the piece. The cloud tabi reach down to y = 30, which lands at 30 * 1.04 - 3 = 28.2; the
    // larger scale would put them at 33.
    auto lift = c.at(-1, clouds ? -3 : -1.2, clouds ? 1.04 : 1.14);
    switch (form) {
    case Form::sandal:
    case Form::waraji:
        flatSole(c, f, form == Form::waraji);
        break;
    case Form::tabi:
        tabi(c, f, -10, false);
        break;
    case Form::cloudTabi:
        tabi(c, f, -10, true);
        break;
    case Form::shoe:
        c.shape(
            Outline({{-16, 6}, {-12, -1, true}, {-2, 0}, {8, 4}, {17, 8}, {21, 13}, {19, 18, true}, {-15, 18, true}}),
            bodyLook(f));
        // The opening, with the heel's seam behind it.
        c.shape(Outline({{-12, 0}, {-6, -1.5}, {3, 2}, {4, 4.5}, {-4, 4.5}, {-11, 3}}),
                {.fill = mix(sumi, night, .3), .ink = 1});
        c.line(Outline({{-14, 6}, {-15, 16}}), .8, mix(f.dark, sumi, .3), .6);
        sole(c, f, -15, 20, 21, 3, mix(f.dark, sumi, .2));
        break;
    case Form::geta:
        geta(c, f);
        break;
    case Form::clog:
        c.shape(
            Outline({{-15, 4}, {-9, -2, true}, {0, -1}, {10, 3}, {19, 8}, {21, 13}, {19, 15, true}, {-15, 15, true}}),
            bodyLook(f));
        c.line("-9,0 0,3 9,6", 1.2, f.tie);
        for (double x : {-10.0, 9.0})
            c.shape(Outline({{x - 2.5, 15, true}, {x + 3.5, 15, true}, {x + 3, 21, true}, {x - 2, 21, true}}),
                    bodyLook(f));
        break;
    case Form::boot:
        legBoot(c, f, -22, 17, m == "Steel" || m == "Iron",
                m == "Dragon" ? std::optional<Paint>(Paint::textile(Textile::scales, f.dark.withAlpha(.55), 1.3))
                              : std::nullopt);
        sole(c, f, -12, 21, 22, 3, mix(f.dark, sumi, .3));
        // Bronze gets the cap, steel and iron keep just their plate lines, and any other material
        // gets the strap.
        if (m == "Bronze") // the bronze cap over the toe
            c.shape(Outline({{6, 8}, {17, 11}, {19, 16}, {17, 19, true}, {6, 19, true}}), trimLook(f.light));
        else if (m != "Steel" && m != "Iron") { // a strap and buckle at the ankle
            c.shape(Outline({{-11.5, 0, true}, {3.5, 1, true}, {4, 4, true}, {-11, 3.5, true}}), trimLook(f.edge));
            c.shape(box(-3, .2, 3.4, 4), {.fill = transparent, .ink = 1.1, .line = gold});
        }
        break;
    case Form::greave:
        greave(c, f, 17, m == "Dragon");
        sole(c, f, -11, 19, 22, 2.5, mix(f.dark, sumi, .3));
        break;
    case Form::sabaton:
        legBoot(c, f, -20, 19, true);
        sole(c, f, -12, 22, 22, 3, mix(f.dark, sumi, .3));
        for (double x : {5.0, 10.0, 15.0}) // the jointed plates over the foot, each over the next
            c.shape(Outline({{x - 2.5, 7.5 + (x - 5) * .35},
                             {x + 2.5, 8.5 + (x - 5) * .35},
                             {x + 3.5, 19.5, true},
                             {x - 1.5, 19.5, true}}),
                    {.fill = Paint::down({{0, mix(f.body, f.light, .45)}, {1, f.body}}),
                     .ink = 1.1,
                     .shadow = 1,
                     .light = washi});
        break;
    // No sole is added here, since the clouds cover the boot's lower edge at y = 19.
    case Form::strider: {
        // Fine striders are printed with waves; the clouds they walk on curl, in gold on gilded ones.
        legBoot(c, f, -20, 16, false,
                item.make == Make::fine ? std::optional<Paint>(Paint::textile(Textile::waves, f.dark.withAlpha(.5), .9))
                                        : std::nullopt);
        const Colour curl = f.gilt ? gold : mix(asagi, ghost, .3);
        for (auto [x, y, r] : {std::tuple{-12.0, 20.0, 6.0}, {-3.0, 23.0, 6.5}, {7.0, 22.0, 6.0}, {16.0, 19.0, 5.0}}) {
            c.shape(circle(x, y, r), {.fill = mix(washi, ghost, .25), .ink = 1.1, .shadow = 1.2, .light = washi});
            // The curl is laid out in fractions of r and so grows with its cloud: for r = 6 it
            // starts 3 left of the centre and .6 below it.
            c.line(Outline({{x - r * .5, y + r * .1},
                            {x - r * .1, y - r * .45},
                            {x + r * .35, y - r * .1},
                            {x + r * .05, y + r * .2}}),
                   1.1, curl);
        }
        break;
    }
    }
    if (f.battered) {
        c.brush("-6,-4 -3,0|6,12 9,15", 1.1, mix(f.dark, sumi, .5), .8);
    }
    if (f.patched) { // a square of other cloth sewn on, where this form has most surface
        // The last position serves both kinds of tabi, the boot, the sabaton and the strider; a
        // new form falls there too unless it is named above.
        const Vec at = form == Form::sandal || form == Form::waraji ? Vec{-12, 6}
                       : form == Form::geta                         ? Vec{-12, 2}
                       : form == Form::greave                       ? Vec{-7, -14}
                       : form == Form::shoe || form == Form::clog   ? Vec{-9, 7}
                                                                    : Vec{-7, -4};
        auto patch = c.at(at.x, at.y);
        c.shape("-4,-4! 4,-4.5! 4.5,4! -4,4.5!", {.fill = mix(f.body, ochre, .5), .ink = 1});
        c.line("-3,-3 3,-3.4|-3,3.4 3.4,3", .7, washi, .9);
    }
    if (f.wings)
        for (double dy : {0.0, 4.0})
            c.shape(Outline({{-11, -6 + dy},
                             {-20, -13 + dy},
                             {-25, -10 + dy, true},
                             {-19, -6 + dy},
                             {-24, -3 + dy, true},
                             {-16, -2 + dy},
                             {-11, -2 + dy}}),
                    {.fill = item.rankTrim(washi), .ink = 1, .shadow = .8, .light = washi});
    if (f.gilt)
        c.line("-11,18 15,18", 1.4, gold);
    if (f.tassels)
        tassel(c, 1, -6, 9, item.rankTrim(vermilion), -20);
}

} // namespace isles::art::items
