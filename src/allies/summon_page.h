#pragma once

#include "allies/ally_card.h"
#include "allies/summon_draw.h"
#include "allies/summon_reveal.h"
#include "engine/random.h"
#include "engine/scope.h"
#include "profile/progress.h"
#include "ui/page.h"
#include "ui/premium_offer.h"
#include "ui/sound_bank.h"

#include <array>
#include <functional>
#include <optional>

namespace isles {

/// What the summon is given by the game.
struct SummonServices {
    /// `currentPage`.
    Page& currentPage;
    const SoundBank& sounds;
    Random& random;
    Progress& progress;
    PremiumOffer& offer;
};

/// `setupDrawCardPage`: draws an ally as it opens and reveals it on a card, a new ally at level 0 or a duplicate
/// two levels up. Its buttons are usable once the reveal has shown them: "OK" back to the town, "Again 25" to
/// summon anew.
class SummonPage final : public Screen {
public:
    static constexpr int againPrice = 25;
    static constexpr Duration fadeOut = 300ms;

    /// `again` replaces this page by a new summon, which pays its own crystals.
    SummonPage(Scope& outer, SummonServices services, int price, std::function<void()> again);

    const Summoned& summoned() const { return drawn; }
    Node group() const { return page; }
    Node okButton() const { return ok; }
    Node againButton() const { return againButtonGroup; }

private:
    void build();
    Node addButton(std::string picture, Point centre, std::string caption, Callback action);
    void schedule(const RevealMoment& moment);
    void play(const RevealMoment& moment);
    void blink(Node glow, Duration step);
    void flashWhite();
    void holdWhite();
    void burstLightning();
    void sweepReflection(Node card);
    /// `buttonAppears`: this page's own, which its timers run whatever another dialog has set since.
    void buttonAppears();
    void showLevelUp();
    void pressAgain();

    SummonServices services;
    std::function<void()> again;
    Summoned drawn;
    bool leaving = false;

    Node page;
    Node background;
    std::array<Node, 3> innerGlows;
    std::array<Node, 3> outerGlows;
    std::array<Node, 4> lightning;
    Node smallCard;
    std::optional<AllyCard> firstCard;
    std::optional<AllyCard> secondCard;
    Node white;
    Node ok;
    Node againButtonGroup;
    Node levelUp;
};

/// The summon pages of the game, one at a time.
class Summoning {
public:
    static constexpr Duration againDelay = 10ms;

    Summoning(Scope& game, SummonServices given) : scope(&game), services(given) {}

    /// Opens a summon page that pays `price` crystals with its draw; the caller has made sure they are there and
    /// set `currentPage` to "summon".
    void setupDrawCardPage(int price);

    /// Tests false while no summon page is open.
    const Open<SummonPage>& page() const { return current; }

private:
    Scope scope;
    SummonServices services;
    Open<SummonPage> current;
};

} // namespace isles
