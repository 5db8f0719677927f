#pragma once

#include "engine/scope.h"
#include "world/map_services.h"
#include "world/tier_panel.h"

#include <array>
#include <vector>

namespace isles {

/// `setupBigMap`: one island's page of the world map, in the town's scene group. Its controls wake 1501 ms after it
/// opens; a building opens the tier panel of its dungeon, a tab sails to another island, the return icon goes back
/// to the town. The caller has shown the loading overlay, which the map hides once it has faded in.
class BigMap final : public Screen {
public:
    static constexpr Duration fadeIn = 500ms;
    static constexpr Duration wakes = 1501ms;
    static constexpr Duration shipSails = 1000ms;

    BigMap(Scope& outer, MapServices services, MapExits& exits, Node sceneGroup, int island);

    int island() const { return shown; }
    /// Tests false unless a tier panel is open.
    const Open<TierPanel>& tierPanel() const { return panel; }

private:
    struct Building {
        int dungeon;
        Node picture;
    };

    void placeBuilding(int dungeon);
    void placeTabs();
    void animateSea();
    void wake();
    void openTierPanel(int dungeon);
    void leaveFor(int nextIsland);

    MapServices services;
    MapExits& exits;
    int shown;
    Node page;
    std::array<Node, 2> seas;
    std::array<Node, 2> shores;
    std::vector<Building> buildings;
    Node returnIcon;
    std::array<Node, 6> tabs;
    std::array<Node, 6> locks;
    Node ring;
    Open<TierPanel> panel;
};

/// The building's title: the name of its first tier without the numeral, "The Lighthouse I" giving "The Lighthouse".
std::string buildingTitle(int dungeon);

} // namespace isles
