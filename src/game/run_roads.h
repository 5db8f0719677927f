#pragma once

#include "battle/neighbours.h"
#include "ui/premium_offer.h"
#include "world/run_neighbours.h"
#include "world/world_screens.h"

namespace isles {

/// What a dungeon run and its fights reach of the game around them: the town that a run returns to, and the party
/// and the shops' offers as far as they stand. Until the allies join, the hero fights alone and the run shows no
/// party icons; the travel bar's inventory page and the toast come with the town's services.
class RunRoads final : public RunNeighbours, public Allies, public Town {
public:
    RunRoads(WorldScreens& screens, PremiumOffer& premiumOffer) : world(screens), offer(premiumOffer) {}

    void buildTown() override {
        world.setupTown();
        world.setupHUD();
    }
    Node spawnPets(Scope& run, Node sceneGroup) override { return run.addGroup(sceneGroup); }
    Node setupInventoryPage(Scope& /*run*/, Node /*sceneGroup*/) override { return {}; }
    void itemMenuMessage(const std::string& /*text*/) override {}

    void bringIconsToFront() override {}
    void updatePetsCooldown() override {}
    std::optional<PartyMember> partyMember(int /*slot*/) const override { return std::nullopt; }
    void addPetExp(int /*slot*/, std::int64_t /*gain*/, std::function<void(const ExpStep&)> /*shown*/) override {}

    void askForIAP(Callback closed) override { offer.askForIAP(std::move(closed)); }

private:
    WorldScreens& world;
    PremiumOffer& offer;
};

} // namespace isles
