#pragma once

#include "profile/ally_collection.h"

namespace isles {

/// What the party's passive skills give every chest: "+$$" doubles the gold, "mgf" raises the loot's rarity.
struct PartyPassives {
    int moneyMultiplier = 1;
    int magicModifier = 0;

    friend constexpr bool operator==(const PartyPassives&, const PartyPassives&) = default;
};

/// The passive scan. The first party ally in slot order whose skill is passive decides; a party without one gives
/// neither. Each scan starts afresh, so an ally that has left takes its effect with it.
PartyPassives scanPassives(const AllyCollection& allies);

/// The dungeon table's loot modifiers, which the world holds and every chest reads.
class LootPassives {
public:
    virtual ~LootPassives() = default;

    virtual void setMoneyMultiplier(int multiplier) = 0;
    virtual void setMagicModifier(int modifier) = 0;
};

/// Runs the scan and hands its outcome on. The game runs it at start-up, and the ally page on every touch of its
/// assign and retire icons.
void applyPassives(const AllyCollection& allies, LootPassives& loot);

} // namespace isles
