#pragma once

#include "engine/scope.h"
#include "world/icon_bar.h"
#include "world/map_services.h"
#include "world/town_counters.h"
#include "world/town_links.h"
#include "world/tutorial_pointer.h"
#include "world/world_map.h"
#include "world/world_services.h"

namespace isles {

/// `setupTown`: the hub, built afresh in a new scene group after the title and after every run. The counters, the
/// world map and the town's pages are built into the same group, and go with it when a run begins.
class TownScene final : public Screen, private MapExits {
public:
    static constexpr Duration mapAfterQuest = 100ms;

    TownScene(Scope& outer, WorldServices services, TownLinks& links, TutorialPointer& tutorialFinger);

    /// `setupHUD`.
    void setupHUD();
    /// `setupBigMap`: the map of `island` over the town, behind the loading overlay that the caller has shown.
    void setupBigMap(int island);

    Node sceneGroup() const { return scene; }
    const TownCounters& counters() const { return hud; }
    /// Tests false while no map is shown.
    const Open<BigMap>& bigMap() const { return map; }

private:
    void onQuestTouch();
    void mapClosed() override;
    void islandLeft(int nextIsland) override;
    void tierPicked(DungeonCode currentDungeon) override;

    WorldServices services;
    TownLinks& links;
    TutorialPointer& tutorialFinger;
    Node scene;
    TownCounters hud;
    Open<BigMap> map;
    /// From the Quest icon's release until the map's return icon, so that nothing of the town acts beneath the map,
    /// nor between two islands.
    bool mapShown = false;
};

} // namespace isles
