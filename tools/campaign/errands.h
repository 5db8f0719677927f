#pragma once

#include "campaign/screen.h"

namespace isles::campaign {

/// What the hero does in town between runs, and on the road between fights: wear the best of the bag, sell the
/// rest, buy potions and chests, summon allies and take the strongest into the party.
class Errands {
public:
    explicit Errands(Screen& hands) : screen(hands) {}

    /// In town, with nothing open.
    void run();
    /// On the travel screen, before a step.
    void equipOnTheRoad(const Look& look);
    /// With the ally page open; closes it.
    void assignParty();
    bool roomInTheBag(const Look& look) const;

private:
    /// With the inventory page open: drags each better item onto its frame.
    void wearTheBest();
    bool betterInTheBag(const Json& state) const;
    void sell();
    void shopAtTheBlacksmith();
    void shopAtTheSorceress();
    void summon();
    void waitForTheTown();
    /// With the ally page open: selects the ally at this collection index and assigns or retires it.
    void toggleAlly(int index);

    Screen& screen;
};

} // namespace isles::campaign
