#include "world/town_counters.h"

#include <string>

namespace isles {
namespace {

constexpr Colour panelColour = black;
constexpr double panelAlpha = 100.0 / 255;
constexpr TextStyle counterStyle{.size = 10};

Node addCounter(Node group, Box panel, const char* picture, Size pictureSize, Point pictureCentre, Point rightEdge,
                std::int64_t value) {
    group.addRect(panel.size(), panel.centre(), panelColour).setAlpha(panelAlpha);
    group.addImage(picture, pictureSize, pictureCentre);
    return group.addText(std::to_string(value), rightEdge, counterStyle).setAnchor(anchor::topRight);
}

} // namespace

TownCounters setupHUD(Scope& town, Node sceneGroup, Profile& profile) {
    TownCounters counters;
    counters.townHUD = sceneGroup.addGroup();
    counters.moneyText = addCounter(counters.townHUD, {25, 2, 125, 17}, "images/goldCoin.png", {21, 15}, {110, 8},
                                    {97, 2}, profile.money());
    counters.diamondText = addCounter(counters.townHUD, {127, 2, 177, 17}, "images/diamond.png", {18, 21}, {165, 8},
                                      {159, 2}, profile.diamondCount());

    const Task listening = profile.onPurseChange([counters, &profile] {
        counters.moneyText.setText(std::to_string(profile.money()));
        counters.diamondText.setText(std::to_string(profile.diamondCount()));
    });
    town.onEnd([listening] { listening.cancel(); });
    return counters;
}

} // namespace isles
