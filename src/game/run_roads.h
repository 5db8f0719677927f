#pragma once

#include "allies/allies_in_battle.h"
#include "ui/toast.h"
#include "world/run_neighbours.h"
#include "world/world_screens.h"

namespace isles {

/// What a dungeon run reaches of the game around it: the town that a run returns to, the party's icons and shots,
/// the travel bar's inventory page and the toast.
class RunRoads final : public RunNeighbours {
public:
    using InventoryPageOpener = std::function<Node(Scope& run, Node sceneGroup, Callback closed)>;

    RunRoads(WorldScreens& screens, AlliesInBattle& party, Toast& messages, InventoryPageOpener inventoryPage)
        : world(screens), allies(party), toast(messages), openInventoryPage(std::move(inventoryPage)) {}

    void buildTown() override {
        world.setupTown();
        world.setupHUD();
    }
    Node spawnPets(Scope& run, Node sceneGroup) override { return allies.spawnPets(run, sceneGroup); }
    Node setupInventoryPage(Scope& run, Node sceneGroup, Callback closed) override {
        return openInventoryPage(run, sceneGroup, std::move(closed));
    }
    void itemMenuMessage(const std::string& text) override { toast.itemMenuMessage(text, belowTheBattleHud); }

private:
    WorldScreens& world;
    AlliesInBattle& allies;
    Toast& toast;
    InventoryPageOpener openInventoryPage;
    /// A run's message comes just below the HUD's bars and battle items, on the top of the loot card's panel.
    static constexpr Point belowTheBattleHud{240, 70};
};

} // namespace isles
