/*
 * Splits the answer over two callbacks so that `closed` has one path for each: the shop receives
 * it on OK, the panel's departure runs it on No.
 */
#include "ui/premium_offer.h"

#include "ui/yes_no_panel.h"

namespace isles {

void PremiumOffer::askForIAP(Callback closed) {
    scope.open<YesNoPanel>(sounds, message,
                           YesNoPanel::Answers{.chosen =
                                                   [this, closed](bool ok) {
                                                       if (ok)
                                                           shop.setupIapPage(closed);
                                                   },
                                               .gone =
                                                   [closed](bool ok) {
                                                       // After OK the shop already holds `closed`, so
                                                       // running it here would call it early.
                                                       if (!ok && closed)
                                                           closed();
                                                   }});
}

} // namespace isles
