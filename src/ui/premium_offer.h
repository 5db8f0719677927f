#pragma once

#include "engine/scope.h"
#include "ui/sound_bank.h"

namespace isles {

/// The premium shop of gold and crystal packs, which the town builds.
class PremiumShop {
public:
    virtual ~PremiumShop() = default;

    /// `setupIapPage`: opens above everything and leaves `currentPage` as it is; `closed` runs once it has gone.
    virtual void setupIapPage(Callback closed) = 0;
};

/// `askForIAP`: whenever crystals run short, a Yes/No panel offers the premium shop. It spends nothing and changes
/// no page, so the screen beneath is as it was once the offer has gone.
class PremiumOffer {
public:
    static constexpr const char* message = "Not enough diamonds. Buy Now?";

    /// The panels live on `game`, so that an offer outlasts the screen that made it.
    PremiumOffer(Scope& game, const SoundBank& bank, PremiumShop& premiumShop)
        : scope(&game), sounds(bank), shop(premiumShop) {}

    /// Returns at once; `closed` runs after "No" once the panel has faded, or after "OK" once the shop has closed.
    void askForIAP(Callback closed = {});

private:
    Scope scope;
    const SoundBank& sounds;
    PremiumShop& shop;
};

} // namespace isles
