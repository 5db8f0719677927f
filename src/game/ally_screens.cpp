#include "game/ally_screens.h"

#include "ui/yes_no_panel.h"

namespace isles {
namespace {

/// On the ally page the finger lies right of the assign icon and points left at it.
constexpr Point besideAssignIcon{262, 280};
constexpr double pointingLeft = 270;

} // namespace

AllyScreens::AllyScreens(Scope& game, Page& pageValue, const SoundBank& bank, Random& random, Progress& saved,
                         WorldScreens& screens, LootModifiers& modifiers)
    : scope(&game), currentPage(pageValue), sounds(bank), progress(saved), world(screens), loot(modifiers),
      premiumOffer(game, bank, *this), summoning(game, SummonServices{pageValue, bank, random, saved, premiumOffer}) {
    applyPassives(progress.allies, *this);
}

void AllyScreens::linkTown(TownPages& pages) {
    pages.setupDrawCardPage = [this](int price) { summoning.setupDrawCardPage(price); };
    pages.setupPetPage = [this] {
        if (world.town())
            page = scope.open<AllyPage>(AllyPageServices{currentPage, sounds, progress, *this, *this},
                                        world.town()->sceneGroup());
    };
    pages.askForIAP = [this] { premiumOffer.askForIAP(); };
    pages.yesNoPanel = [this](std::string message, std::function<void(bool ok)> answered) {
        scope.open<YesNoPanel>(sounds, std::move(message), YesNoPanel::Answers{.gone = std::move(answered)});
    };
}

void AllyScreens::setupIapPage(Callback closed) {
    // The town's road to the premium shop does not tell when it closes; the shop lies above the caller's screen and
    // keeps its touches, so the caller may take answers again at once.
    if (world.links.pages.setupIapPage)
        world.links.pages.setupIapPage();
    if (closed)
        closed();
}

void AllyScreens::pointAtAssignIcon() {
    if (world.tutorialFinger.finger())
        world.tutorialFinger.place(besideAssignIcon, pointingLeft);
}

void AllyScreens::hidePointer() {
    if (world.tutorialFinger.finger())
        world.tutorialFinger.hide();
}

void AllyScreens::startSkillsTutorial() {
    world.startTutorial(Tutorial::skills);
}

} // namespace isles
