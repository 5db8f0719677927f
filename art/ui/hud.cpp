/*
 * Draws the heads-up display's pictures and registers each under a file name with its size. The
 * bar frames share a clip that keeps them off the window. The potions and the bomb are drawn
 * around (0, 0), and itemButton and shopGood place the same art at their own scales. Later shapes
 * cover earlier ones, so the order of calls is the order of layers. Shifts, tilts and clips last
 * as long as the scope objects holding them, which is why those have names and some sit in blocks
 * of their own.
 */
#include "interface.h"
#include "layout.h"
#include "style.h"

#include "kit/ornament.h"
#include "kit/random.h"

#include <cmath>

namespace isles::art {
namespace {

using namespace ink;

// A rectangle in picture points, given by its top left corner and its size, unlike layout::Box,
// which holds four edges.
struct Window {
    double x, y, w, h;
};

// Everything drawn inside is kept off the window, where the game draws its bar.
Canvas::Scope outsideOf(Canvas& c, Window win) {
    cairo_t* cr = c.cairo();
    cairo_save(cr);
    // Under the even-odd rule a point inside both rectangles counts twice and falls outside the
    // clip, so only the surroundings of the window can be painted.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The outer rectangle overshoots the picture by 50 on every side, so it never trims a frame's
    // edge: for 149 x 21 it is 249 x 121, starting at (-50, -50).
    cairo_rectangle(cr, -50, -50, c.width() + 100, c.height() + 100);
    cairo_rectangle(cr, win.x, win.y, win.w, win.h);
    cairo_clip(cr);
    // Shapes filled under this clip expect the winding rule. The clip itself has already been
    // taken from the path and is not changed by this.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The matching restore waits for the returned scope to end, so the caller must hold it in a
    // variable for as long as it draws the frame.
    return Canvas::Scope([cr] { cairo_restore(cr); });
}

// A six-cornered bar whose ends narrow to a tip at mid height; `point` is how far in from each tip
// the straight edges begin. It must stay under half of w or the top edge would run backwards. For
// (.5, .5, 148, 20, 9.45) the tip is at (.5, 10.5) and the top edge runs from x = 9.95 to 139.05.
Outline capsule(double x, double y, double w, double h, double point) {
    return polygon({{x, y + h / 2},
                    {x + point, y},
                    {x + w - point, y},
                    {x + w, y + h / 2},
                    {x + w - point, y + h},
                    {x + point, y + h}});
}

// A long lacquer bar with pointed ends, a plaque at its left for the number, and a window for the bar.
void barFrame(Canvas& c, Window win, Colour accent, Colour body) {
    const double w = c.width(), h = c.height();
    auto keep = outsideOf(c, win);
    c.shape(capsule(.5, .5, w - 1, h - 1, h * .45), {.fill = Paint::down({{0, gold}, {1, mix(gold, bark, .4)}}),
                                                     .ink = 1,
                                                     .shadow = 1.2,
                                                     .rim = .8,
                                                     .light = washi});
    // Inset 2 points from the gold shape beneath, which stays visible as a border around the
    // lacquer.
    c.shape(capsule(2.5, 2.5, w - 5, h - 5, h * .36),
            {.fill = Paint::down({{0, mix(body, washi, .1)}, {1, mix(body, sumi, .4)}}),
             .ink = .7,
             .pattern = Paint::textile(Textile::waves, mix(body, accent, .3), .5, body)});
    // A veil of the body colour over the waves, a tenth opaque at the top and six tenths at the
    // foot, so the pattern sinks away downwards.
    c.flat(capsule(2.5, 2.5, w - 5, h - 5, h * .36), Paint::down({{0, body.withAlpha(.1)}, {1, body.withAlpha(.6)}}));
    // The clip removes the middle of this box, leaving a dark rim 1.2 wide around the window.
    c.shape(box(win.x - 1.2, win.y - 1.2, win.w + 2.4, win.h + 2.4), {.fill = sumi, .ink = 0});
    c.brush(Strokes(Outline({{win.x, win.y - 1.8}, {win.x + win.w, win.y - 1.8}})), .7, accent, .9, .5);
    // In a frame 21 high the plaque's centre falls at (11.55, 10.5), clear of the window that
    // starts at x = 45.
    auto at = c.at(h * .55, h / 2);
    c.shape(polygon({{0, -3.2}, {3.2, 0}, {0, 3.2}, {-3.2, 0}}),
            {.fill = accent, .ink = .6, .rim = .5, .light = washi});
}

// A thin gold frame for a bar that fills its window almost entirely.
void thinFrame(Canvas& c, Window win) {
    const double w = c.width(), h = c.height();
    auto keep = outsideOf(c, win);
    // The ends come to a point only where there is room for one beside the window.
    const double point = std::min({h * .5, 6.0, std::max(1.0, win.x)});
    // The smallest limit wins: the 164 x 12 frame with its window at x = 7 gets min(6, 6, 7) = 6,
    // the 104 x 18 one with its window at x = 2 gets min(9, 6, 2) = 2.
    c.shape(capsule(.4, .4, w - .8, h - .8, point), {.fill = gold, .ink = .8, .shadow = .8, .rim = .5, .light = washi});
    c.flat(box(win.x - .8, win.y - .8, win.w + 1.6, win.h + 1.6), sumi);
}

// Takes the same size and window as the ordinary stamina frame, so the two line up exactly. The
// outlines have a transparent fill to let the red body beneath show through.
void glowingFrame(Canvas& c, Window win) {
    const double w = c.width(), h = c.height();
    auto keep = outsideOf(c, win);
    c.flat(capsule(0, 0, w, h, h * .45), Paint::down({{0, vermilion.withAlpha(.7)}, {1, crimson.withAlpha(.9)}}));
    c.shape(capsule(1.5, 1.5, w - 3, h - 3, h * .4),
            {.fill = transparent, .ink = 1.4, .line = mix(vermilion, gold, .5)});
    c.shape(box(win.x - 1.4, win.y - 1.4, win.w + 2.8, win.h + 2.8),
            {.fill = transparent, .ink = 1.6, .line = mix(vermilion, washi, .5)});
}

// Only the right half of the body is listed. It begins and ends on x = 0, where its mirror image
// joins it. The tilt holds for the whole function, so neck, body and cord lean together.
void gourd(Canvas& c, Colour colour) {
    auto tilt = c.at(0, 0, 1, 16);
    c.shape("-1.8,-13! 1.8,-13! 1.4,-9! -1.4,-9!", {.fill = bark, .ink = .6});
    c.shape(mirrored(Outline("0,-10 3,-9 4.5,-5.5 2.8,-2 6.5,1 8,6 5,10.5 0,11.3")),
            {.fill = colour, .ink = .9, .shadow = 2.6});
    c.brush("-3.5,1 -5.5,4 -5,7.5|-1.5,-8 -2.7,-5.5", 1.5, washi);
    // The cord crosses at the waist, where the outline narrows to 2.8 at y = -2, and must follow
    // the body to lie over it.
    c.brush("-4,-2.5 0,-1.3 4,-2.5 8,-1 9,4", 1.5, gold);
}

// Leans the other way from the gourd and carries a pale label, so the two potions differ in shape
// as well as in colour.
void flask(Canvas& c, Colour colour) {
    auto tilt = c.at(0, 0, 1, -10);
    c.shape("-2,-13! 2,-13! 1.6,-9! -1.6,-9!", {.fill = bark, .ink = .6});
    c.shape(mirrored(Outline("0,-10! 4,-10! 2.2,-7 3,-3.5 7.5,1 7.5,7 4.5,11! 0,11")),
            {.fill = colour, .ink = .9, .shadow = 2.6});
    c.shape("-3,1! 3,1! 3,9! -3,9!", {.fill = washi, .ink = .4});
    c.flat("-1.5,7.5! -1.5,4 1.8,2.3! 1.6,6", pine);
    c.brush("-3.5,-1.5 -5.8,2 -5.5,6", 1.3, washi);
}

void bombShape(Canvas& c) {
    // The fuse goes down first, so the body and the gold cap hide its lower end at (3, -5).
    c.brush("3,-5 5,-10 9,-9", 1.8, bark);
    c.shape(circle(-1, 2.5, 8.6), {.fill = night,
                                   .ink = .9,
                                   .shadow = 3,
                                   .rim = 1.2,
                                   .inner = [&] { c.brush("-10,-1 -2,5 8,7|3,-7 -2,3 -4,12", 1.7, ochre, 1, .5); },
                                   .light = asagi});
    c.shape("0,-7.5! 5,-5.5! 4,-3! -1,-5!", {.fill = gold, .ink = .6});
    Outline spark;
    // Ten knots a tenth of a turn apart (.628 radians) alternate between radius 5 and 2 around the
    // fuse's end, which makes a five-pointed star: the first is at (14, -9), the second near
    // (10.6, -7.8).
    for (int k = 0; k < 10; ++k) {
        double r = k % 2 ? 2 : 5;
        spark.knots.push_back({9 + r * std::cos(k * .628), -9 + r * std::sin(k * .628), true});
    }
    c.shape(spark, {.fill = gold, .ink = .5, .line = vermilion});
    c.dot(9, -9, 1.3, washi);
}

// The numbers are fixed for a 50 x 50 picture. `art` has to draw around (0, 0): at 1.25 the gourd,
// about 24 high, becomes 30 and stays within the medallion, 42 across.
void itemButton(Canvas& c, void (*art)(Canvas&)) {
    medallion(c, 25, 25, 21);
    auto at = c.place(25, 25.5, 1.25);
    art(c);
}

// Made for 60 x 60. Scaled by 1.9, the gourd's foot at 11.3 lands near y = 50, the middle of the
// shadow laid down before it.
void shopGood(Canvas& c, void (*art)(Canvas&)) {
    c.flat(oval(30, 50, 19, 4.5), sumi, .35);
    glow(c, 30, 30, 27, washi, .35);
    auto at = c.place(30, 29, 1.9);
    art(c);
}

// Fixes the colour, since itemButton and shopGood take a function of the canvas alone.
void healthPotion(Canvas& c) {
    gourd(c, vermilion);
}
void staminaPotion(Canvas& c) {
    flask(c, mix(moss, pine, .15));
}

void marker(Canvas& c) {
    const double r = c.width() / 2;
    // Pale so it reads over red armour; its disc beneath is the game's.
    c.ring(r, r, r - 2.2, 3.2, crimson, .85);
    // Half as wide as the crimson ring of the same radius, so a dark edge of .8 remains on both
    // sides of it.
    c.ring(r, r, r - 2.2, 1.6, washi);
    c.ring(r, r, r - 8, .9, crimson, .8);
    // Four wedges on the diagonals point inwards. With r = 48 they run from 47 to 41 from the
    // centre, stopping just short of the thin ring at 40.
    for (int k = 0; k < 4; ++k) {
        auto at = c.at(r, r, 1, k * 90 + 45);
        c.shape(polygon({{-2.2, -(r - 1)}, {2.2, -(r - 1)}, {0, -(r - 7)}}),
                {.fill = washi, .ink = .6, .line = crimson});
    }
}

// Both states share one geometry, so changing from one to the other alters the colours and the
// glow but moves nothing.
void lowStamina(Canvas& c, bool lit) {
    const double w = c.width(), h = c.height();
    // The plate starts where the bars' frames start above it.
    const double left = 28;
    // The glow comes before the plate, which covers its middle and leaves light around the edges.
    if (lit)
        glow(c, w / 2, h / 2, w * .55, vermilion, .55);
    lacquerPlate(c, left, 12, w - left - 8, h - 24, lit ? vermilion : mix(crimson, night, .3), 6);
    {
        // The shift and scale end with this block, so the title below is measured in the picture's
        // own points again.
        auto at = c.at(left + 20, h / 2 + 1, 1.1);
        c.shape("-2,-11! 6,-11! 2,-2! 7,-2! -4,12! -1,2! -6,2!",
                {.fill = lit ? washi : gold, .ink = 1, .shadow = 1.5, .rim = .8, .light = washi});
    }
    // In a picture 186 wide this centres the words at x = 117, right of the plate's middle at 103,
    // to leave room for the bolt at 48.
    title(c, "LOW STAMINA", (left + w) / 2 + 10, h / 2 + 6, 16, lit ? washi : mix(washi, gold, .3));
}

// A tongue of flame rising from (0, 0), about 20 high.
void flame(Canvas& c, Colour colour) {
    c.shape("-6,0 -7,-6 -3,-12 -2,-17 2,-22! 1,-15 5,-10 6,-6! 8,-9! 8,-3 6,0",
            {.fill = colour, .ink = .8, .line = mix(crimson, sumi, .5)});
    // The paler core stands on the same line y = 0 as the flame, so both stay rooted at the edge
    // when callers squash or turn them.
    c.flat("-3,0 -4,-4 -1,-9 1,-12! .5,-7 3,-3 3,0", mix(colour, gold, .6));
}

// Wipes the travel bar's buttons and texts clear of what is drawn so far, fading it out over `feather` around them.
void clearTravelBar(Canvas& c, double feather) {
    cairo_t* cr = c.cairo();
    cairo_save(cr);
    // This operator takes away what is already there in proportion to the source's opacity; the
    // black set in `wipe` leaves no colour behind.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    const auto wipe = [cr](const layout::Box& b, double grow, double opacity) {
        cairo_set_source_rgba(cr, 0, 0, 0, opacity);
        cairo_rectangle(cr, b.left - grow, b.top - grow, b.right - b.left + 2 * grow, b.bottom - b.top + 2 * grow);
        cairo_fill(cr);
    };
    for (const layout::Box& b :
         {layout::travelBarPlayerStat, layout::travelBarRetreat, layout::travelBarGold, layout::travelBarProgress}) {
        // Passes shrink from the widest inwards, each removing a fifth of what is left. A feather
        // of 20 gives ten passes, so the outermost strip keeps .8 and the strip beside the box
        // about .11. The last pass, at full opacity, empties the box itself. With a feather of 0
        // only that one runs, leaving a hard edge.
        for (double grow = feather; grow > 0; grow -= 2)
            wipe(b, grow, .2);
        wipe(b, 0, 1);
    }
    // Also brings back the normal operator; without it the plate drawn next would erase instead of
    // paint.
    cairo_restore(cr);
}

void danger(Canvas& c) {
    const double w = c.width(), h = c.height();
    // Red creeping in from every edge under a fringe of flames, with the middle left clear; the plate stands below
    // it, where the walk has nothing while the sign shows. The HUD lies in front of the sign.
    c.fillAll(Paint::radial({{0, crimson.withAlpha(0)},
                             {.72, crimson.withAlpha(0)},
                             {.9, vermilion.withAlpha(.3)},
                             {1, crimson.withAlpha(.6)}}));
    // One sequence of draws decides spacing, size and colour, so adding or reordering a draw
    // changes the flames after it.
    Dice dice(7);
    for (double x = -6; x < w + 12; x += dice.uniform(13, 19)) {
        const double s = dice.uniform(.8, 1.3);
        {
            // Rooted 2 points below the edge to hide the flat base, and half as tall as its width
            // would suggest: at s = 1.3 the tip, 22 up, rises 11.4. The block ends this placement
            // before the upper flame sets its own.
            auto bottom = c.placeScaled(x, h + 2, s * .8, s * .4);
            flame(c, dice.chance(.5) ? vermilion : mix(vermilion, crimson, .4));
        }
        // The negative height turns the flame over so that it hangs from the top edge, and the
        // shift of 7 keeps it from standing exactly opposite the lower one.
        auto top = c.placeScaled(x + 7, -2, s * .6, -s * .4);
        flame(c, mix(vermilion, crimson, .3));
    }
    // Has to come after the flames and before the plate: the progress box starts at y = 277 and
    // its feather reaches up to 257, which would fade the foot of a plate spanning 236 to 270.
    clearTravelBar(c, 20);
    const double plateTop = 236;
    lacquerPlate(c, w / 2 - 78, plateTop, 156, 34, crimson, 7);
    title(c, "DANGER", w / 2, plateTop + 25, 22);
    for (double side : {-1.0, 1.0}) {
        auto at = c.at(w / 2 + side * 62, plateTop + 17);
        c.shape("-1.8,-8! 1.8,-8! 1.2,3! -1.2,3!", {.fill = gold, .ink = .7});
        c.dot(0, 6.5, 1.7, gold);
    }
}

void button(Canvas& c, Colour colour, double cut) {
    lacquerPlate(c, 0, 0, c.width(), c.height(), colour, cut);
}

void fightButton(Canvas& c) {
    const double w = c.width(), h = c.height();
    // The plate is 2 points smaller than the picture each way, so this offset shadow shows along
    // its right and lower edges.
    c.flat(chamfered(2, 3, w - 2, h - 2, 8), sumi, .4);
    lacquerPlate(c, 0, 0, w - 2, h - 2, vermilion, 8);
    c.flat(chamfered(6, 6, w - 14, h - 14, 5),
           Paint::textile(Textile::waves, mix(vermilion, gold, .35).withAlpha(.45), .8));
    // The plate's middle lies at (w - 2) / 2, hence the 1 taken off here and for the diamonds.
    title(c, "FIGHT!", w / 2 - 1, h / 2 + 7, 21);
    for (double s : {-1.0, 1.0}) {
        auto side = c.at(w / 2 - 1 + s * 58, h / 2 - 1);
        // Flipping after the shift mirrors the diamond about its own centre; the other way round,
        // the shift would be mirrored too.
        auto mirror = c.flip(s);
        c.shape("-6,0! 0,-6! 6,0! 0,6!", {.fill = gold, .ink = .8, .shadow = 1, .rim = .6, .light = washi});
    }
}

void rateButton(Canvas& c) {
    const double w = c.width(), h = c.height();
    lacquerPlate(c, 0, 0, w, h, mix(indigo, night, .2), 8);
    title(c, "Rate us", w / 2 + 10, h / 2 + 6, 16);
    auto at = c.at(20, h / 2);
    Outline s;
    // Starts at -90 degrees, which is straight up as y grows downwards, and alternates radius 9
    // and 4: first (0, -9), then about (2.4, -3.2).
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5, q = k % 2 ? 4 : 9;
        s.knots.push_back({q * std::cos(a), q * std::sin(a), true});
    }
    c.shape(s, {.fill = gold, .ink = .8, .shadow = 1.4, .rim = .8, .light = washi});
}

} // namespace

// The windows are given in points of their picture, so a picture's size and its window must change
// together: in the progress bar 7 + 150 + 7 makes 164 across and 2 + 8 + 2 makes 12 down.
void addHud(Registry::Family& f) {
    f.add("HPFrame.png", {149, 21},
          [](Canvas& c) {
              barFrame(c, {45, 6.5, 100, 8}, vermilion, mix(night, crimson, .2));
          })
        .add("staminaFrame.png", {149, 21},
             [](Canvas& c) {
                 barFrame(c, {45, 6.5, 100, 8}, asagi, night);
             })
        .add("staminaFrameRed.png", {149, 21},
             [](Canvas& c) {
                 glowingFrame(c, {45, 6.5, 100, 8});
             })
        .add("progressBarFrame.png", {164, 12},
             [](Canvas& c) {
                 thinFrame(c, {7, 2, 150, 8});
             })
        .add("battleUIBG.png", {104, 18},
             [](Canvas& c) {
                 thinFrame(c, {2, 2, 100, 14});
             })
        .add("expBar.png", {160, 14},
             [](Canvas& c) {
                 thinFrame(c, {5, 3, 150, 8});
             })
        .add("petExpBar.png", {80, 8},
             [](Canvas& c) {
                 thinFrame(c, {3, 2, 74, 4});
             })
        .add("lowStamina1.png", {186, 59}, [](Canvas& c) { lowStamina(c, false); })
        .add("lowStamina2.png", {186, 59}, [](Canvas& c) { lowStamina(c, true); })
        .add("dangerSign.png", {480, 320}, danger)
        .add("hitCircle.png", {96, 96}, marker)
        .add("potion.png", {50, 50}, [](Canvas& c) { itemButton(c, healthPotion); })
        .add("staminaPotion.png", {50, 50}, [](Canvas& c) { itemButton(c, staminaPotion); })
        .add("bomb.png", {50, 50}, [](Canvas& c) { itemButton(c, bombShape); })
        .add("venderPotion.png", {60, 60}, [](Canvas& c) { shopGood(c, healthPotion); })
        .add("venderStaminaPotion.png", {60, 60}, [](Canvas& c) { shopGood(c, staminaPotion); })
        .add("venderBomb.png", {60, 60}, [](Canvas& c) { shopGood(c, bombShape); })
        .add("fightButton.png", {162, 39}, fightButton)
        .add("redButton.png", {60, 20}, [](Canvas& c) { button(c, crimson, 4); })
        .add("buyButton.png", {90, 20}, [](Canvas& c) { button(c, mix(pine, night, .3), 4); })
        .add("rateBtn.png", {111, 40}, rateButton);
}

} // namespace isles::art
