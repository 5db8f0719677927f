/*
 * Offers a reward for a rating and marks it as taken with a saved flag, which is read before the
 * offer is shown and again when it is answered.
 */
#include "town/rate_us.h"

namespace isles {

bool RateUs::offered() {
    return services.saves.loadValue(flagKey) != "1";
}

void RateUs::ask(Callback rewarded) {
    if (question)
        return;
    question = scope.showAlert(
        {.title = "Rate us now!", .message = "Rate 5 Stars to Get 5 potions!", .buttons = {"Yes", "Later"}},
        [this, rewarded = std::move(rewarded)](int button) {
            // Buttons count from 1, so 1 is "Yes".
            if (button != 1 || !offered())
                return;
            reward();
            if (rewarded)
                rewarded();
        });
}

void RateUs::reward() {
    if (!services.storeListingAddress.empty())
        services.browser.open(services.storeListingAddress);
    SaveBatch change;
    services.profile.add(Supply::potion, rewardPotions, change);
    change.set(flagKey, "1");
    services.saves.save(change);
}

} // namespace isles
