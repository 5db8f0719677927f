#pragma once

#include "allies/allies_in_battle.h"
#include "world/run_neighbours.h"
#include "world/world_screens.h"

namespace isles {

/// What a dungeon run reaches of the game around it: the town that a run returns to and the party's icons and shots;
/// the travel bar's inventory page and the toast come with the town's services.
class RunRoads final : public RunNeighbours {
public:
    RunRoads(WorldScreens& screens, AlliesInBattle& party) : world(screens), allies(party) {}

    void buildTown() override {
        world.setupTown();
        world.setupHUD();
    }
    Node spawnPets(Scope& run, Node sceneGroup) override { return allies.spawnPets(run, sceneGroup); }
    Node setupInventoryPage(Scope& /*run*/, Node /*sceneGroup*/) override { return {}; }
    void itemMenuMessage(const std::string& /*text*/) override {}

private:
    WorldScreens& world;
    AlliesInBattle& allies;
};

} // namespace isles
