/*
 * Paints an ally's card in separate layers, plus a tiny card symbol. The back, the front and the
 * sheen are all 480 by 320 and take their places from shared layout boxes, so they line up when
 * laid over one another with the ally's picture between back and front. Moving a box in the layout
 * moves whatever is drawn from it here.
 */
#include "emblems.h"
#include "interface.h"
#include "layout.h"
#include "style.h"

#include "kit/ornament.h"

namespace isles::art {
namespace {

using namespace ink;
using namespace layout;

double width(Box b) {
    return b.right - b.left;
}
double height(Box b) {
    return b.bottom - b.top;
}

// Beneath the ally's picture: the card's lacquered body, with a dawn glow where the picture stands.
void cardBack(Canvas& c) {
    // The shadow has the card's own size, moved 3 right and 4 down and painted first, so the body
    // leaves only its right and lower edges showing.
    c.flat(chamfered(card.left + 3, card.top + 4, width(card), height(card), 10), sumi, .45);
    c.shape(chamfered(card.left, card.top, width(card), height(card), 10),
            {.fill = Paint::down({{0, mix(night, indigo, .35)}, {1, mix(night, sumi, .4)}}),
             .ink = 1.4,
             .pattern = Paint::textile(Textile::hexagons, mix(night, indigo, .6).withAlpha(.7), 1.1)});
    c.flat(box(cardPicture.left, cardPicture.top, width(cardPicture), height(cardPicture)),
           Paint::down({{0, mix(peach, wisteria, .45)}, {.7, peach}, {1, mix(peach, washi, .4)}}));
    glow(c, (cardPicture.left + cardPicture.right) / 2, cardPicture.bottom - 40, 80, washi, .6);
}

void textBox(Canvas& c, Box b) {
    c.shape(chamfered(b.left, b.top, width(b), height(b), 4), {.fill = mix(night, sumi, .3).withAlpha(.85), .ink = .8});
}

// Above the ally's picture: the gold border, the frame of the picture, and dark plates for the white texts.
void cardFront(Canvas& c) {
    goldFillet(c, card.left, card.top, width(card), height(card), 10, 4);
    // Starting 3 points outside the picture and adding 6 to each dimension keeps the margin equal
    // on all four sides.
    goldFillet(c, cardPicture.left - 3, cardPicture.top - 3, width(cardPicture) + 6, height(cardPicture) + 6, 0, 3);
    lacquerPlate(c, cardName.left, cardName.top, width(cardName), height(cardName), crimson, 5);
    lacquerPlate(c, cardLevel.left, cardLevel.top, width(cardLevel), height(cardLevel), mix(night, indigo, .2), 5);
    c.flat(box(cardPicture.left, cardPicture.bottom - 26, width(cardPicture), 26),
           Paint::down({{0, sumi.withAlpha(0)}, {1, sumi.withAlpha(.6)}}));
    textBox(c, cardStats);
    lacquerPlate(c, cardSkillName.left, cardSkillName.top, width(cardSkillName), height(cardSkillName),
                 mix(pine, night, .3), 4);
    textBox(c, cardSkillText);
    for (double x : {card.left + 14, card.right - 14}) {
        auto at = c.at(x, card.bottom - 12);
        c.shape(polygon({{0, -5}, {5, 0}, {0, 5}, {-5, 0}}), {.fill = gold, .ink = .7, .rim = .6, .light = washi});
    }
}

void reflection(Canvas& c) {
    // The bands below start and end 40 points outside the card, so this clip is what gives them
    // the card's chamfered edge.
    auto keep = c.clip(chamfered(card.left, card.top, width(card), height(card), 10));
    // The band climbs 80 points from left to right, but its gradient runs straight down: clear at
    // 30 and at 95 points below the card's top, strongest halfway, at 62.5.
    c.flat(polygon({{card.left - 40, card.top + 60},
                    {card.right + 40, card.top - 20},
                    {card.right + 40, card.top + 30},
                    {card.left - 40, card.top + 110}}),
           Paint::linear({0, card.top + 30}, {0, card.top + 95},
                         {{0, washi.withAlpha(0)}, {.5, washi.withAlpha(.55)}, {1, washi.withAlpha(0)}}));
    c.flat(polygon({{card.left - 40, card.top + 128},
                    {card.right + 40, card.top + 48},
                    {card.right + 40, card.top + 58},
                    {card.left - 40, card.top + 138}}),
           washi.withAlpha(.35));
}

// The 17 by 12 plate runs from (1, 1) to (18, 13), which leaves one point free all round in the 19
// by 14 picture.
void smallCard(Canvas& c) {
    c.shape(chamfered(1, 1, 17, 12, 2), {.fill = mix(night, indigo, .3), .ink = .6});
    goldFillet(c, 1, 1, 17, 12, 2, 1.1);
    auto at = c.place(9.5, 7.2);
    star(c, 3.4, gold, .4);
}

} // namespace

void addCards(Registry::Family& f) {
    f.add("cardFrame.png", {480, 320}, cardBack)
        .add("cardFrame2.png", {480, 320}, cardFront)
        .add("cardFrameReflection.png", {480, 320}, reflection)
        .add("card.png", {19, 14}, smallCard);
}

} // namespace isles::art
