#pragma once

#include "town/offers_panel.h"
#include "world/travel.h"

namespace isles {

/// The blacksmith's chests, rolled and shown as the dungeons' loot is.
class BoughtChests final : public ChestLoot {
public:
    explicit BoughtChests(Travel& loot) : travel(loot) {}

    void openBoughtChest(Scope& shop, int itemLevel, LootMode mode, SaveBatch payment) override {
        travel.openBoughtChest(shop, itemLevel, mode, std::move(payment));
    }
    bool boughtCardShowing() const override { return static_cast<bool>(travel.boughtCard); }

private:
    Travel& travel;
};

} // namespace isles
