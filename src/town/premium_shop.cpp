/*
 * Shows the packs on a page that unfolds and folds, and keeps a single such page open for all its
 * callers. A tap on a pack only starts the purchase; the listener set in `setupIapPage` closes the
 * page once a transaction has been handled. When the fold ends, the page reports back, and each
 * caller that was waiting is called.
 */
#include "town/premium_shop.h"

#include "ui/pressable_button.h"

namespace isles {
namespace {

// The shops' dark green, through which the page beneath still shows a little.
constexpr Colour panelColour{0, 100, 50};
constexpr double panelAlpha = 0.78;
constexpr Size panelSize{370, 230};
constexpr Size packSize{60, 60};
constexpr Size priceSize{60, 20};
constexpr double priceBelow = 45;
constexpr Size returnSize{45, 47};
constexpr Size rateSize{111, 40};

/// Acts when a touch ends on it, with no pressed look, and lets nothing beneath hear any touch.
void onRelease(Scope& scope, Node button, Callback action) {
    scope.onTouch(button, [action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            action();
        return true;
    });
}

} // namespace

IapPage::IapPage(Scope& outer, PremiumShopServices given, Callback onClosed)
    : Screen(outer), services(given), closed(std::move(onClosed)) {
    iapPageGroup = scope.addGroup();
    services.sounds.play(SoundBank::scrollSound);
    const Node background = iapPageGroup.addImage("images/menuBig.png", {480, 320}, stageCentre);
    scope.swallowTouches(background);
    const std::string hero = heroKindText(services.profile.oldPlayer());
    iapPageGroup.addImage("images/mainChar" + hero + "Big.png", {160, 160}, {240, 110});
    iapPageGroup.addImage("images/bodyIcon" + hero + ".png", {480, 320}, stageCentre);
    iapPageGroup.addRect(panelSize, stageCentre, panelColour).setAlpha(panelAlpha);
    const Node returnIcon = iapPageGroup.addImage("images/returnIcon.png", returnSize, returnAt);
    makePressable(scope, returnIcon, [this] { closeIapPage(); }, {.swallows = true});

    // The fifth pack of the gold row lands at x = 100 + 70 * 4 = 380, y = 100, with its price at y
    // = 145.
    for (std::size_t index = 0; index < goldPacks.size(); ++index)
        buildPack(goldPacks.at(index), packAt(index, goldRowY));
    for (std::size_t index = 0; index < diamondPacks.size(); ++index)
        buildPack(diamondPacks.at(index), packAt(index, diamondRowY));

    // Only the width is animated, from a tenth to full about the stage's centre; `closeIapPage`
    // runs the same fold backwards while fading.
    iapPageGroup.pivotOn(stageCentre).setXScale(foldedScale);
    scope.tween(iapPageGroup, grows).xScale(1);
    if (services.rateUs.offered())
        buildRateButton();
}

void IapPage::buildPack(const IapPack& pack, Point at) {
    const Node button = iapPageGroup.addGroup();
    button.addImage("images/" + std::string(pack.image), packSize, at);
    const Point priceAt{at.x, at.y + priceBelow};
    button.addImage("images/redButton.png", priceSize, priceAt);
    button.addText("$" + std::string(pack.price), priceAt, {.size = 12});
    // `pack` is copied into the handler, so a later tap does not depend on the reference passed
    // in.
    onRelease(scope, button, [this, pack] { services.purchases.buy(pack); });
}

void IapPage::buildRateButton() {
    rateButton = iapPageGroup.addImage("images/rateBtn.png", rateSize, rateAt);
    // The button's node is copied into the callback rather than reached through `this`, because
    // the question can outlast the page.
    onRelease(scope, rateButton, [this] { services.rateUs.ask([button = rateButton] { button.remove(); }); });
}

void IapPage::closeIapPage() {
    if (closing)
        return;
    // Set before the fold begins, so that a second request during its 200 ms cannot start another
    // one and call `closed` twice.
    closing = true;
    scope.tween(iapPageGroup, grows).xScale(foldedScale).alpha(0).then([this] {
        // Copied to a local first, because `close()` ends the page that owns `closed`.
        const Callback next = closed;
        close();
        if (next)
            next();
    });
}

void PremiumShopPages::setupIapPage(Callback closed) {
    // Queued before the check for an open page, so a caller that finds one open is still told when
    // it closes.
    if (closed)
        waiting.push_back(std::move(closed));
    if (iapPage)
        return;
    iapPage = scope.open<IapPage>(services, [this] { pageClosed(); });
    // The listener stays with the store after the page has closed, so it must test for a page at
    // each transaction.
    services.purchases.listen([this] {
        if (iapPage)
            iapPage->closeIapPage();
    });
}

void PremiumShopPages::pageClosed() {
    // `waiting` is emptied before the callbacks run, so one that calls `setupIapPage` again adds
    // to a new list and not to the one being walked.
    for (const Callback& closed : std::exchange(waiting, {}))
        closed();
}

} // namespace isles
