/*
 * Holds the town together: background, icon bar, counters and the world map opened over them. A
 * quest touch shows the loading overlay and opens the map of island 1 after a delay; the map then
 * reports back through the MapExits methods. The mapShown flag, which the icon bar can query,
 * links the two sides.
 */
#include "world/town_scene.h"

#include "battle/hit_effects.h"
#include "catalogue/map_layout.h"

namespace isles {

TownScene::TownScene(Scope& outer, WorldServices given, TownLinks& linked, TutorialPointer& finger)
    : Screen(outer), services(given), links(linked), tutorialFinger(finger) {
    scene = scope.addGroup();
    setUpTownBackground(scene);
    scope.open<IconBar>(
        services, links.pages, scene, [this] { return mapShown; }, [this] { onQuestTouch(); });
}

void TownScene::setupHUD() {
    hud = isles::setupHUD(scope, scene, services.progress.profile);
}

void TownScene::setupBigMap(int island) {
    map =
        scope.open<BigMap>(MapServices{services.currentPage, services.music, services.sounds,
                                       services.progress.dungeons, services.console, tutorialFinger, *services.layers},
                           static_cast<MapExits&>(*this), scene, island);
}

void TownScene::onQuestTouch() {
    // Set before the delay, so the icon bar already sees the map as shown while the overlay is up.
    // It stays set from one island to the next until mapClosed().
    mapShown = true;
    services.layers->showLoadingOverlay();
    scope.after(mapAfterQuest, [this] { setupBigMap(1); });
    if (services.currentPage == Page::tutorial1)
        tutorialFinger.place(tutorialPointerOnMap, 0);
}

void TownScene::mapClosed() {
    mapShown = false;
}

void TownScene::islandLeft(int nextIsland) {
    // The 1 ms delay lets the caller's own call finish before the overlay and the next map are
    // started.
    scope.after(1ms, [this, nextIsland] {
        services.layers->showLoadingOverlay();
        scope.after(mapAfterQuest, [this, nextIsland] { setupBigMap(nextIsland); });
    });
}

void TownScene::tierPicked(DungeonCode currentDungeon) {
    close();
    if (links.startTravel)
        links.startTravel(currentDungeon);
}

} // namespace isles
