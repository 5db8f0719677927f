#pragma once

#include "engine/platform.h"
#include "engine/scope.h"
#include "profile/profile.h"
#include "profile/save_store.h"

#include <string>

namespace isles {

struct RateUsServices {
    Profile& profile;
    SaveStore& saves;
    Browser& browser;
    /// The game's page in the store; with none, no browser opens and the reward is still given.
    std::string storeListingAddress;
};

/// The one-time reward of five potions for rating the game.
class RateUs {
public:
    static constexpr const char* flagKey = "RateUS.data";
    static constexpr std::int64_t rewardPotions = 5;

    /// The question lives on `game`, so that it outlasts the page that asked it.
    RateUs(Scope& game, RateUsServices given) : scope(&game), services(std::move(given)) {}

    /// Read afresh at every opening: any text but "1" leaves the reward on offer.
    bool offered();
    /// "Rate us now!", once at a time; on "Yes" the listing opens, the potions and the flag are saved as one change,
    /// and `rewarded` runs. "Later" changes nothing.
    void ask(Callback rewarded);

private:
    void reward();

    Scope scope;
    RateUsServices services;
    Task question;
};

} // namespace isles
