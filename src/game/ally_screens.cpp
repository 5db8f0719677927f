#include "game/ally_screens.h"

namespace isles {
namespace {

/// On the ally page the finger lies right of the assign icon and points left at it.
constexpr Point besideAssignIcon{262, 280};
constexpr double pointingLeft = 270;

} // namespace

AllyScreens::AllyScreens(Scope& game, Page& pageValue, const SoundBank& bank, Random& random, Progress& saved,
                         WorldScreens& screens, LootModifiers& modifiers, PremiumOffer& offer)
    : scope(&game), currentPage(pageValue), sounds(bank), progress(saved), world(screens), loot(modifiers),
      premiumOffer(offer), summoning(game, SummonServices{pageValue, bank, random, saved, premiumOffer}) {
    applyPassives(progress.allies, *this);
}

void AllyScreens::linkTown(TownPages& pages) {
    pages.setupDrawCardPage = [this](int price) { summoning.setupDrawCardPage(price); };
    pages.setupPetPage = [this] {
        if (world.town())
            page = scope.open<AllyPage>(AllyPageServices{currentPage, sounds, progress, *this, *this},
                                        world.town()->sceneGroup());
    };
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
