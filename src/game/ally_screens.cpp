/*
 * Bridges the town and the party code: linkTown hands the town two callbacks, and AllyPage gets
 * this object twice, as its Town and as its tutorial. The tutorial overrides work on the one
 * finger that world owns, so they check that it is there first.
 */
#include "game/ally_screens.h"

namespace isles {
namespace {

/// On the ally page the finger turns from the Allies Stat icon to the first ally of the grid.
constexpr double pointerTurn = 270;
constexpr double pointerShift = -10;

} // namespace

AllyScreens::AllyScreens(Scope& game, Page& pageValue, const SoundBank& bank, Random& random, Progress& saved,
                         WorldScreens& screens, LootModifiers& modifiers, PremiumOffer& offer)
    : scope(&game), currentPage(pageValue), sounds(bank), progress(saved), world(screens), loot(modifiers),
      premiumOffer(offer), summoning(game, SummonServices{pageValue, bank, random, saved, premiumOffer}) {
    // Stays last: the scan calls back into setMoneyMultiplier and setMagicModifier, which need the
    // loot reference already bound.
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

// Moves the finger relative to where it stands, so a second call would shift it another 10 points
// left.
void AllyScreens::pointAtFirstAlly() {
    TutorialPointer& finger = world.tutorialFinger;
    if (finger.finger())
        finger.place({finger.position().x + pointerShift, finger.position().y}, pointerTurn);
}

void AllyScreens::hidePointer() {
    if (world.tutorialFinger.finger())
        world.tutorialFinger.hide();
}

void AllyScreens::startSkillsTutorial() {
    world.startTutorial(Tutorial::skills);
}

} // namespace isles
