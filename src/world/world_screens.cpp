/*
 * Leads the player from the title into the town, by way of the intro when the profile holds no
 * hero kind yet. Each screen before the town gets a callback to the next step, so control comes
 * back here between them.
 */
#include "world/world_screens.h"

#include "profile/hero.h"

namespace isles {

WorldScreens::WorldScreens(Scope& game, WorldServices given, Callback battleGraphics)
    : tutorialFinger(game), scope(&game), services(given), initBattleGraphics(std::move(battleGraphics)) {}

void WorldScreens::setupMenu() {
    scope.open<TitleScreen>(services.music, [this] { startAfterMenu(); });
}

void WorldScreens::startAfterMenu() {
    if (services.progress.profile.oldPlayer() == HeroKind::none)
        scope.open<Intro>(services.progress.profile, [this] { enterTown(); });
    else
        enterTown();
}

void WorldScreens::enterTown() {
    initializePlayerStat(services.progress.hero, services.progress.items);
    setupTown();
    setupHUD();
    initBattleGraphics();
    // The quest talk belongs to this road; the allies talk is started in `setupTown`, so it can
    // also come when a later town is built.
    if (services.progress.profile.tutorialStage() == TutorialStage::firstTutorial)
        startTutorial(Tutorial::quest);
}

void WorldScreens::setupTown() {
    // The assignment alone would open the new town while the old one still stood.
    townScene.close();
    townScene = scope.open<TownScene>(services, links, tutorialFinger);
    if (services.progress.profile.tutorialStage() == TutorialStage::secondTutorial)
        startTutorial(Tutorial::allies);
}

void WorldScreens::setupHUD() {
    if (townScene)
        townScene->setupHUD();
}

void WorldScreens::startTutorial(Tutorial tutorial) {
    talk = scope.open<TutorialTalk>(TutorialServices{lines, services.currentPage, tutorialFinger, services.console},
                                    tutorial);
}

} // namespace isles
