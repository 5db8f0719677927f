#include "world/town_counters.h"

#include <algorithm>
#include <memory>
#include <string>

namespace isles {
namespace {

constexpr Colour panelColour = black;
constexpr double panelAlpha = 100.0 / 255;
constexpr TextStyle counterStyle{.size = 10};
/// The least room left between a number and the end of its panel.
constexpr double panelMargin = 2;

/// Where a counter stands while its number fits its panel.
struct CounterPlace {
    Box panel;
    const char* picture;
    Size pictureSize;
    Point pictureCentre;
    Point numberTopRight;
    /// A number too long for the panel widens it: the gold's to the left, past the screen's edge if it must; the
    /// crystals' to the right, taking the number and the crystal along, so that it never reaches the coin.
    bool growsRight;
};

constexpr CounterPlace goldPlace{{25, 2, 125, 17}, "images/goldCoin.png", {21, 15}, {110, 8}, {97, 2}, false};
constexpr CounterPlace crystalPlace{{127, 2, 177, 17}, "images/diamond.png", {18, 21}, {165, 8}, {159, 2}, true};

class Counter {
public:
    Counter(Node group, const CounterPlace& resting) : place(resting) {
        panel = group.addRect({1, place.panel.size().height}, {}, panelColour)
                    .setAnchor(anchor::topLeft)
                    .setAlpha(panelAlpha);
        picture = group.addImage(place.picture, place.pictureSize);
        number = group.addText({}, {}, counterStyle).setAnchor(anchor::topRight);
    }

    Node show(std::int64_t value) const {
        number.setText(std::to_string(value));
        const double room = place.numberTopRight.x - place.panel.left - panelMargin;
        const double overflow = std::max(0.0, number.size().width - room);
        const double shift = place.growsRight ? overflow : 0;
        const double left = place.panel.left - (place.growsRight ? 0 : overflow);
        panel.setPosition({left, place.panel.top}).setXScale(place.panel.right + shift - left);
        picture.setPosition({place.pictureCentre.x + shift, place.pictureCentre.y});
        number.setPosition({place.numberTopRight.x + shift, place.numberTopRight.y});
        return number;
    }

private:
    CounterPlace place;
    Node panel;
    Node picture;
    Node number;
};

} // namespace

TownCounters setupHUD(Scope& town, Node sceneGroup, Profile& profile) {
    TownCounters counters;
    counters.townHUD = sceneGroup.addGroup();
    const auto gold = std::make_shared<Counter>(counters.townHUD, goldPlace);
    const auto crystals = std::make_shared<Counter>(counters.townHUD, crystalPlace);
    counters.moneyText = gold->show(profile.money());
    counters.diamondText = crystals->show(profile.diamondCount());

    const Task listening = profile.onPurseChange([gold, crystals, &profile] {
        gold->show(profile.money());
        crystals->show(profile.diamondCount());
    });
    town.onEnd([listening] { listening.cancel(); });
    return counters;
}

} // namespace isles
