#pragma once

#include "engine/scope.h"
#include "profile/profile.h"
#include "town/purchases.h"
#include "town/rate_us.h"
#include "ui/premium_offer.h"
#include "ui/sound_bank.h"

#include <vector>

namespace isles {

struct PremiumShopServices {
    const SoundBank& sounds;
    const Profile& profile;
    Purchases& purchases;
    RateUs& rateUs;
};

/// `iapPageGroup`: the page of gold and crystal packs. It grows in from the middle, swallows every touch on it, and
/// closes once, through its return icon or after a transaction, whichever comes first.
class IapPage final : public Screen {
public:
    static constexpr Duration grows = 200ms;
    static constexpr double foldedScale = 0.1;
    static constexpr Point returnAt{30, 290};
    static constexpr Point rateAt{410, 50};
    static constexpr double goldRowY = 100;
    static constexpr double diamondRowY = 200;

    /// `pack` 0 to 4 along its row.
    static constexpr Point packAt(std::size_t pack, double rowY) {
        return {100.0 + 70.0 * static_cast<double>(pack), rowY};
    }

    IapPage(Scope& outer, PremiumShopServices services, Callback closed);

    /// `closeIapPage`: folds away and is gone; a second call does nothing.
    void closeIapPage();

    Node iapPageGroup;
    /// None once the reward has been taken.
    Node rateButton;

private:
    void buildPack(const IapPack& pack, Point at);
    void buildRateButton();

    PremiumShopServices services;
    Callback closed;
    bool closing = false;
};

/// `setupIapPage` for every screen that offers the packs. At most one page is open: a second call while it is
/// open only waits for it to close.
class PremiumShopPages final : public PremiumShop {
public:
    PremiumShopPages(Scope& game, PremiumShopServices given) : scope(&game), services(given) {}

    void setupIapPage(Callback closed) override;

    const Open<IapPage>& page() const { return iapPage; }

private:
    void pageClosed();

    Scope scope;
    PremiumShopServices services;
    Open<IapPage> iapPage;
    std::vector<Callback> waiting;
};

} // namespace isles
