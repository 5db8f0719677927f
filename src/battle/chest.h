#pragma once

#include "engine/scope.h"

namespace isles {

/// `generateChest`: the chest that a won fight leaves in the scene, golden after a boss. Any release on it opens it,
/// once: `opened` hands out the loot, and the chest fades away.
class Chest final : public Screen {
public:
    Chest(Scope& outer, Node scene, bool golden, Callback opened);

    Node image;

private:
    bool open(const Touch& touch);

    Callback opened;
    Task listening;
};

} // namespace isles
