#include "emblems.h"
#include "interface.h"
#include "layout.h"
#include "style.h"

#include "kit/ornament.h"

namespace isles::art {
namespace {

using namespace ink;
using namespace layout;

constexpr double cardWidth = cardRight - cardLeft, cardHeight = cardBottom - cardTop;

// Beneath the ally's picture: the card's lacquered body, with a dawn glow where the picture stands.
void cardBack(Canvas& c) {
    c.flat(chamfered(cardLeft + 3, cardTop + 4, cardWidth, cardHeight, 10), sumi, .45);
    c.shape(chamfered(cardLeft, cardTop, cardWidth, cardHeight, 10),
            {.fill = Paint::down({{0, mix(night, indigo, .35)}, {1, mix(night, sumi, .4)}}),
             .ink = 1.4,
             .pattern = Paint::textile(Textile::hexagons, mix(night, indigo, .6).withAlpha(.7), 1.1)});
    c.flat(box(cardPictureLeft, cardPictureTop, cardPictureRight - cardPictureLeft, cardPictureBottom - cardPictureTop),
           Paint::down({{0, mix(peach, wisteria, .45)}, {.7, peach}, {1, mix(peach, washi, .4)}}));
    glow(c, (cardPictureLeft + cardPictureRight) / 2, cardPictureBottom - 40, 80, washi, .6);
}

// Above the ally's picture: the gold border, the frame of the picture, and dark plates for the white texts.
void cardFront(Canvas& c) {
    goldFillet(c, cardLeft, cardTop, cardWidth, cardHeight, 10, 4);
    goldFillet(c, cardPictureLeft - 3, cardPictureTop - 3, cardPictureRight - cardPictureLeft + 6,
               cardPictureBottom - cardPictureTop + 6, 0, 3);
    // The name plate across the top, and the level badge at its left.
    lacquerPlate(c, cardLeft + 40, cardTop + 6, cardWidth - 80, 24, crimson, 5);
    lacquerPlate(c, cardLeft + 8, cardTop + 6, 34, 24, mix(night, indigo, .2), 5);
    // The stars sit on the foot of the picture; the stats and the skill lie below it.
    c.flat(box(cardPictureLeft, cardPictureBottom - 26, cardPictureRight - cardPictureLeft, 26),
           Paint::down({{0, sumi.withAlpha(0)}, {1, sumi.withAlpha(.6)}}));
    const double statsTop = cardPictureBottom + 6;
    c.shape(chamfered(cardPictureLeft, statsTop, cardPictureRight - cardPictureLeft, 42, 4),
            {.fill = mix(night, sumi, .3).withAlpha(.85), .ink = .8});
    lacquerPlate(c, cardPictureLeft, statsTop + 48, cardPictureRight - cardPictureLeft, 20, mix(pine, night, .3), 4);
    c.shape(
        chamfered(cardPictureLeft, statsTop + 72, cardPictureRight - cardPictureLeft, cardBottom - statsTop - 84, 4),
        {.fill = mix(night, sumi, .3).withAlpha(.85), .ink = .8});
    for (double x : {cardLeft + 14, cardRight - 14}) {
        auto at = c.at(x, cardBottom - 12);
        c.shape(polygon({{0, -5}, {5, 0}, {0, 5}, {-5, 0}}), {.fill = gold, .ink = .7, .rim = .6, .light = washi});
    }
}

void reflection(Canvas& c) {
    auto keep = c.clip(chamfered(cardLeft, cardTop, cardWidth, cardHeight, 10));
    c.flat(polygon({{cardLeft - 40, cardTop + 60},
                    {cardRight + 40, cardTop - 20},
                    {cardRight + 40, cardTop + 30},
                    {cardLeft - 40, cardTop + 110}}),
           Paint::linear({0, cardTop + 30}, {0, cardTop + 95},
                         {{0, washi.withAlpha(0)}, {.5, washi.withAlpha(.55)}, {1, washi.withAlpha(0)}}));
    c.flat(polygon({{cardLeft - 40, cardTop + 128},
                    {cardRight + 40, cardTop + 48},
                    {cardRight + 40, cardTop + 58},
                    {cardLeft - 40, cardTop + 138}}),
           washi.withAlpha(.35));
}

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
