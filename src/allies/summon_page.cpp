/*
 * Runs a summon from payment to result on one page. The constructor draws and saves first, then
 * builds the pictures and sets timers for the moments of summonReveal that fit a new ally or a
 * duplicate. As they fall due, play turns them into tweens, sounds and visibility changes on the
 * nodes that build made. The draw decides whether a second card exists, so it must come before
 * building. Summoning holds the open page and replaces it when Again is pressed with enough
 * crystals.
 */
#include "allies/summon_page.h"

#include "ui/pressable_button.h"

#include <fmt/format.h>

namespace isles {
namespace {

constexpr Size backgroundSize{568, 384};
constexpr Size glowSize{80, 80};
constexpr std::array<Point, 3> circleCentres{{{240, 80}, {130, 220}, {350, 220}}};
constexpr Size lightningSize{960, 320};
constexpr Size smallCardSize{19, 14};
constexpr double offTheTop = -60;
constexpr double slideDistance = 480;
constexpr Size iconSize{45, 47};
constexpr Size plateSize{60, 15};
constexpr double plateDrop = 28;
constexpr Point okCentre{40, 270};
constexpr Point againCentre{190, 270};
constexpr Size diamondSize{18, 21};
constexpr double diamondBeside = 42;
constexpr Point levelUpCentre{240, 50};

} // namespace

SummonPage::SummonPage(Scope& outer, SummonServices given, int price, std::function<void()> summonAgain)
    : Screen(outer), services(given), again(std::move(summonAgain)) {
    // The draw and its save come before the reveal, so that the ally is kept even if the game ends meanwhile.
    Progress& progress = services.progress;
    drawn = summonAlly(services.random, price, progress.allies, progress.profile, progress.store);
    build();
    for (const RevealMoment& moment : summonReveal)
        schedule(moment);
}

void SummonPage::build() {
    page = scope.addGroup();
    background = page.addImage("images/bg2.png", backgroundSize, stageCentre).setAlpha(0);
    for (std::size_t circle = 0; circle < circleCentres.size(); ++circle) {
        innerGlows[circle] =
            page.addImage("images/innerMagicCircleGlow.png", glowSize, circleCentres[circle]).setVisible(false);
        outerGlows[circle] =
            page.addImage("images/outerMagicCircleGlow.png", glowSize, circleCentres[circle]).setVisible(false);
    }
    for (std::size_t n = 0; n < lightning.size(); ++n)
        lightning[n] =
            page.addImage(fmt::format("images/lightning{}.png", n + 1), lightningSize, stageCentre).setVisible(false);
    smallCard = page.addImage("images/card.png", smallCardSize, stageCentre).setVisible(false);

    Measurer& measurer = scope.engine.measurer;
    constexpr double summonLevelSize = 11;
    // Both kinds of summon drop this card at level 0; a duplicate's real level is on the second
    // card.
    firstCard.emplace(page, measurer, drawn.id, 0, experienceLine(0, 0), summonLevelSize);
    firstCard->group().setY(offTheTop).setScale(reveal::waitingCardScale);
    if (drawn.duplicate) {
        secondCard.emplace(page, measurer, drawn.id, drawn.levelBefore,
                           experienceLine(drawn.levelBefore, drawn.expBefore), summonLevelSize);
        // Waits to the right of the stage. The swap moves both cards left by the same 480, so they
        // travel as a pair.
        secondCard->group().setX(stageCentre.x + slideDistance);
    }

    // Added after the cards, so that it covers them, and kept at alpha 0 between flashes rather
    // than removed.
    white = page.addRect(stageSize, stageCentre).setAlpha(0);
    ok = addButton("images/returnIcon.png", okCentre, "OK", [this] {
        // Set before the fade starts, so that both buttons refuse touches during its 300 ms and
        // neither a second OK nor an Again can cut in.
        leaving = true;
        scope.tween(page, fadeOut).alpha(0).then([this] {
            services.currentPage = Page::free;
            close();
        });
    });
    againButtonGroup =
        addButton("images/enhanceIcon.png", againCentre, fmt::format("Again {}", againPrice), [this] { pressAgain(); });
    // Goes into the button's own group, so that it fades in together with the icon and the
    // caption.
    againButtonGroup.addImage("images/diamond.png", diamondSize,
                              {againCentre.x + diamondBeside, againCentre.y + plateDrop});
    // The white of a duplicate's second reveal lies over the buttons, which show as it fades.
    if (drawn.duplicate)
        white.toFront();
    levelUp = page.addText("LEVEL UP!!", levelUpCentre, {.size = 30, .font = Font::impact}).setVisible(false);
}

Node SummonPage::addButton(std::string picture, Point centre, std::string caption, Callback action) {
    const Node button = page.addGroup();
    button.addImage(std::move(picture), iconSize, centre);
    const Point plateCentre{centre.x, centre.y + plateDrop};
    button.addImage("images/bg-350.png", plateSize, plateCentre).setAlpha(0.5);
    button.addText(std::move(caption), plateCentre, {.size = 12});
    button.setAlpha(0);
    const ButtonGate shown = shownGate(button);
    makePressable(scope, button, std::move(action),
                  {[this, shown](TouchPhase phase) { return !leaving && shown(phase); }});
    return button;
}

void SummonPage::schedule(const RevealMoment& moment) {
    // On a newAlly moment the inner comparison is false, which equals `duplicate` only for a new
    // ally; on a duplicate moment it is true, which equals it only for a duplicate.
    const bool belongs =
        moment.summons == RevealFor::every || (moment.summons == RevealFor::duplicate) == drawn.duplicate;
    if (belongs)
        scope.after(moment.at, [this, moment] { play(moment); });
}

// Moments that reach for secondCard must be marked duplicate in summonReveal, because that
// optional is empty for a new ally. For the glow and turn cues the index picks a circle and must
// be 0 to 2, or at() throws.
void SummonPage::play(const RevealMoment& moment) {
    const auto circle = static_cast<std::size_t>(moment.index);
    switch (moment.cue) {
    case RevealCue::backgroundFadesIn:
        scope.tween(background, reveal::backgroundFade).alpha(1);
        break;
    case RevealCue::innerGlowBlinks:
        blink(innerGlows.at(circle), reveal::innerGlowStep);
        break;
    case RevealCue::outerGlowBlinks:
        blink(outerGlows.at(circle), reveal::outerGlowStep);
        break;
    case RevealCue::circleTurns:
        // The two rings turn against each other, and for 100 s, long past the last cue at 9.6 s.
        scope.tween(innerGlows.at(circle), reveal::circleTurnTime).rotation(reveal::circleTurnDegrees);
        scope.tween(outerGlows.at(circle), reveal::circleTurnTime).rotation(-reveal::circleTurnDegrees);
        break;
    case RevealCue::whiteFlash:
        flashWhite();
        break;
    case RevealCue::drawSound:
        services.sounds.play(SoundBank::drawSound);
        break;
    case RevealCue::lightningBurst:
        burstLightning();
        break;
    case RevealCue::smallCardFlies:
        smallCard.setVisible(true);
        scope.tween(smallCard, reveal::smallCardFlight).y(offTheTop).scale(reveal::smallCardGrowth).thenRemove();
        break;
    case RevealCue::whiteHold:
        holdWhite();
        break;
    case RevealCue::firstCardDrops:
        scope.tween(firstCard->group(), reveal::cardDrop).y(stageCentre.y).scale(1);
        break;
    case RevealCue::cardRevealSound:
        services.sounds.play(SoundBank::cardrevealSound);
        break;
    case RevealCue::reflectionSweeps:
        sweepReflection(moment.index == 0 ? firstCard->group() : secondCard->group());
        break;
    case RevealCue::buttonsAppear:
        buttonAppears();
        break;
    case RevealCue::cardsSwap:
        scope.tween(firstCard->group(), reveal::cardSlide).x(stageCentre.x - slideDistance);
        scope.tween(secondCard->group(), reveal::cardSlide).x(stageCentre.x);
        break;
    case RevealCue::firstCardShrinks:
        scope.tween(firstCard->group(), reveal::cardShrink).scale(reveal::waitingCardScale).alpha(0);
        break;
    case RevealCue::secondCardLevelsUp:
        // Shows the new level's threshold, the same experience that summonedExperience gave the
        // ally: a card at level 5 changes to level 7 with exactly what level 7 requires.
        secondCard->show(drawn.levelAfter, experienceLine(drawn.levelAfter, petsRequiredExp(drawn.levelAfter)));
        break;
    case RevealCue::levelUpText:
        showLevelUp();
        break;
    }
}

void SummonPage::blink(Node glow, Duration step) {
    // On, off, and on again, until it has shown four times and stays.
    for (int change = 0; change < 2 * reveal::glowShows - 1; ++change)
        scope.after(step * change, [glow, shown = change % 2 == 0] { glow.setVisible(shown); });
}

void SummonPage::flashWhite() {
    white.setAlpha(1);
    // A timer and not a tween, so that the white is cut off at full strength instead of fading.
    scope.after(reveal::flash, [this] { white.setAlpha(0); });
}

void SummonPage::holdWhite() {
    white.setAlpha(1);
    scope.tween(white, reveal::whiteFade).delay(reveal::whiteHoldBeforeFade).alpha(0);
}

void SummonPage::burstLightning() {
    for (std::size_t n = 0; n < lightning.size(); ++n) {
        const Node image = lightning[n];
        // One image at a time: the third, n = 2, shows from 100 to 150 ms after the burst begins.
        const Duration shows = reveal::lightningShow * static_cast<int>(n);
        // Between 0.3 and 0.6, drawn anew for each image, so that bursts differ in brightness.
        const double alpha = services.random.between(30, 60) / 100.0;
        scope.after(shows, [image, alpha] { image.setAlpha(alpha).setVisible(true); });
        scope.after(shows + reveal::lightningShow, [image] { image.setVisible(false); });
    }
}

void SummonPage::sweepReflection(Node card) {
    // The sweep is centred on the stage: it starts 120 above the centre and ends 120 below it.
    const double top = stageCentre.y - reveal::reflectionTravel / 2;
    // Within its card, so that it goes where the card goes and lies beneath the white and the buttons.
    const Node reflection = card.addImage("images/cardFrameReflection.png", stageSize, {stageCentre.x, top});
    reflection.setAlpha(0);
    scope.tween(reflection, reveal::reflectionFadeIn).alpha(0.7);
    scope.tween(reflection, reveal::reflectionSweep).y(top + reveal::reflectionTravel);
    // Fades in the last 700 - 600 = 100 ms, once the sweep has ended.
    scope.tween(reflection, reveal::reflectionGone - reveal::reflectionSweep)
        .delay(reveal::reflectionSweep)
        .alpha(0)
        .thenRemove();
}

void SummonPage::buttonAppears() {
    scope.tween(ok, reveal::buttonsFade).alpha(1);
    scope.tween(againButtonGroup, reveal::buttonsFade).alpha(1);
}

void SummonPage::showLevelUp() {
    levelUp.setScale(reveal::levelUpStartScale).setVisible(true);
    scope.tween(levelUp, reveal::levelUpFade)
        .delay(reveal::levelUpHold)
        .scale(reveal::levelUpEndScale)
        .alpha(0)
        .thenRemove();
}

void SummonPage::pressAgain() {
    // Exactly 25 crystals are enough. Nothing is paid here: the next page's constructor pays
    // together with its draw. With too few, the offer is made and this page stays open.
    if (services.progress.profile.diamondCount() >= againPrice)
        again();
    else
        services.offer.askForIAP();
}

void Summoning::setupDrawCardPage(int price) {
    current = scope.open<SummonPage>(services, price, [this] {
        current.close();
        services.currentPage = Page::summon;
        // The timer is on Summoning's own scope, not on that of the page being replaced. Again
        // costs 25 whatever the first summon cost.
        scope.after(againDelay, [this] { setupDrawCardPage(SummonPage::againPrice); });
    });
}

} // namespace isles
