#pragma once

#include "world/completion_scroll.h"
#include "world/run.h"

namespace isles {

/// The world as the fight sees it: the run that is on, if any, and the road back to town. It lives as long as the
/// game and opens each run in turn.
class Travel final : public World {
public:
    Travel(Scope& game, TravelServices services);

    /// `startTravel`: the world map has chosen a tier, set `currentPage` to "free" and thrown the town away.
    void startTravel(DungeonCode dungeon);
    /// A chest bought at the blacksmith's: its item goes into the bag at once, saved with `payment` as one change,
    /// and its card lives in `shop`.
    void openBoughtChest(Scope& shop, int itemLevel, LootMode mode, SaveBatch payment);

    /// "0" when no run is on.
    DungeonCode currentDungeon() const override;
    bool isBossBattle() const override;
    Node sceneGroup() const override;
    Node backgroundGroup() const override;
    Node travelUI() const override;
    void generateRandomItem(DungeonCode where, LootMode mode) override;
    void leaveRunForTown() override;
    /// The town's counters follow every change of the purse by themselves.
    void updateCounters() override {}

    Open<Run> run;
    Open<CompletionScroll> completionScroll;
    Open<LootCard> boughtCard;

private:
    /// The run that is on, or none.
    Run* current() const { return run ? run.operator->() : nullptr; }
    void returnToTown(const TownReturn& town);
    std::optional<int> payFirstClear(DungeonCode cleared);

    Scope& game;
    TravelServices services;
};

} // namespace isles
