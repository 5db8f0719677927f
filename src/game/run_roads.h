#pragma once

#include "allies/allies_in_battle.h"
#include "battle/neighbours.h"
#include "world/run_neighbours.h"
#include "world/world_screens.h"

namespace isles {

/// What a dungeon run and its fights reach of the game around them: the town that a run returns to, the party's
/// icons and shots, and the shops' offers as far as they stand; the travel bar's inventory page and the toast come
/// with the town's services.
class RunRoads final : public RunNeighbours, public Town {
public:
    RunRoads(WorldScreens& screens, AlliesInBattle& party) : world(screens), allies(party) {}

    void buildTown() override {
        world.setupTown();
        world.setupHUD();
    }
    Node spawnPets(Scope& run, Node sceneGroup) override { return allies.spawnPets(run, sceneGroup); }
    Node setupInventoryPage(Scope& /*run*/, Node /*sceneGroup*/) override { return {}; }
    void itemMenuMessage(const std::string& /*text*/) override {}

    void askForIAP(Callback closed) override {
        if (world.links.pages.askForIAP)
            world.links.pages.askForIAP();
        closed();
    }

private:
    WorldScreens& world;
    AlliesInBattle& allies;
};

} // namespace isles
