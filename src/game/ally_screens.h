#pragma once

#include "allies/ally_page.h"
#include "allies/party_passives.h"
#include "allies/summon_page.h"
#include "battle/neighbours.h"
#include "ui/premium_offer.h"
#include "world/loot_rules.h"
#include "world/world_screens.h"

namespace isles {

/// The summon and the ally page, as the game wires them into the town and its tutorial, and the offer of the premium
/// shop that a fight makes.
class AllyScreens final : public Town, private LootPassives, private AllyPageTutorial {
public:
    /// Runs the party's passive scan at once, so that a saved party's passive holds from the start.
    AllyScreens(Scope& game, Page& currentPage, const SoundBank& sounds, Random& random, Progress& progress,
                WorldScreens& world, LootModifiers& loot, PremiumOffer& offer);

    /// Fills the town's roads to the summon and the ally page.
    void linkTown(TownPages& pages);

    /// The offer of the premium shop, as the defeat dialog asks for it.
    void askForIAP(Callback closed) override { premiumOffer.askForIAP(std::move(closed)); }

private:
    void setMoneyMultiplier(int multiplier) override { loot.setMoneyMultiplier(multiplier); }
    void setMagicModifier(int modifier) override { loot.setMagicModifier(modifier); }
    void pointAtFirstAlly() override;
    void hidePointer() override;
    void startSkillsTutorial() override;

    Scope scope;
    Page& currentPage;
    const SoundBank& sounds;
    Progress& progress;
    WorldScreens& world;
    LootModifiers& loot;
    PremiumOffer& premiumOffer;
    Summoning summoning;
    Open<AllyPage> page;
};

} // namespace isles
