#pragma once

#include "catalogue/codes.h"
#include "engine/scope.h"
#include "profile/dungeon_flags.h"

#include <functional>

namespace isles {

/// A dungeon's three tiers over the map, grown from a point; its backdrop keeps every touch from the map. It takes
/// one answer: a tier, or the return icon that shrinks it away.
class TierPanel final : public Screen {
public:
    static constexpr Duration grows = 150ms;
    static constexpr Duration shrinks = 200ms;

    TierPanel(Scope& outer, Node mapPage, const DungeonFlags& dungeons, int dungeon,
              std::function<void(DungeonCode)> picked);

    Node group() const { return panel; }

private:
    Node panel;
    bool answered = false;
};

} // namespace isles
