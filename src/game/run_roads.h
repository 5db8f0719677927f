#pragma once

#include "allies/allies_in_battle.h"
#include "battle/neighbours.h"
#include "ui/toast.h"
#include "world/run_neighbours.h"
#include "world/world_screens.h"

namespace isles {

/// What a dungeon run and its fights reach of the game around them: the town that a run returns to, the party's
/// icons and shots, the travel bar's inventory page, the toast, and the shops' offers as far as they stand.
class RunRoads final : public RunNeighbours, public Town {
public:
    using InventoryPageOpener = std::function<Node(Scope& run, Node sceneGroup)>;

    RunRoads(WorldScreens& screens, AlliesInBattle& party, Toast& messages, InventoryPageOpener inventoryPage)
        : world(screens), allies(party), toast(messages), openInventoryPage(std::move(inventoryPage)) {}

    void buildTown() override {
        world.setupTown();
        world.setupHUD();
    }
    Node spawnPets(Scope& run, Node sceneGroup) override { return allies.spawnPets(run, sceneGroup); }
    Node setupInventoryPage(Scope& run, Node sceneGroup) override { return openInventoryPage(run, sceneGroup); }
    void itemMenuMessage(const std::string& text) override { toast.itemMenuMessage(text); }

    void askForIAP(Callback closed) override {
        if (world.links.pages.askForIAP)
            world.links.pages.askForIAP();
        closed();
    }

private:
    WorldScreens& world;
    AlliesInBattle& allies;
    Toast& toast;
    InventoryPageOpener openInventoryPage;
};

} // namespace isles
