#pragma once

#include "engine/scope.h"

#include <string>

namespace isles {

/// What a dungeon run asks of the screens that other parts of the game build around it.
class RunNeighbours {
public:
    virtual ~RunNeighbours() = default;

    /// `setupTown`, then `setupHUD`: the town anew in a scene group of its own, with its counters.
    virtual void buildTown() = 0;
    /// `spawnPets`: the party's icons in the run's scene and their shots; gives `petsGroup`.
    virtual Node spawnPets(Scope& run, Node sceneGroup) = 0;
    /// `setupInventoryPage`, with `currentPage` "inventory", which the page sets back to "free" when it closes. It is
    /// made in the run's Scope, so that the run's end closes it. Gives the page's group in the scene, or nothing while
    /// the game has no such page. `closed` is told once the page has gone.
    virtual Node setupInventoryPage(Scope& run, Node sceneGroup, Callback closed) = 0;
    /// `itemMenuMessage`: a one-line message near the top of the stage.
    virtual void itemMenuMessage(const std::string& text) = 0;
};

} // namespace isles
