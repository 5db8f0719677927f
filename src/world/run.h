#pragma once

#include "battle/battle.h"
#include "battle/fight_ending.h"
#include "catalogue/dungeon_table.h"
#include "profile/progress.h"
#include "world/loot_card.h"
#include "world/loot_rules.h"
#include "world/retreat_confirmation.h"
#include "world/run_neighbours.h"

#include <functional>
#include <vector>

namespace isles {

/// All that a dungeon run is given by the game.
struct TravelServices {
    Random& random;
    const SoundBank& sounds;
    Music& music;
    /// `currentPage`.
    Page& currentPage;
    Progress& progress;
    Battle& battle;
    FightEnding& fightEnding;
    LootModifiers& modifiers;
    RunNeighbours& neighbours;
};

/// How a run ended, for the town that follows.
struct TownReturn {
    /// The run's gold, added to `money` on Retreat and on completion.
    std::int64_t battleMoney = 0;
    bool banked = false;
    /// The tier that the run completed.
    std::optional<DungeonCode> cleared;
};

/// One dungeon run, from the world map's choice to the town again: the travel screen, its steps and fights, the
/// loot, and the three ends of a run (Retreat, completion, leaving a lost fight). It is a Screen within the game, so
/// that its end leaves nothing of it behind: the scene, the HUD, the encounter, the arrow, the loot card, the pages.
class Run final : public Screen {
public:
    static constexpr const char* townMusic = "sounds/itemmenu1.ogg";
    static constexpr Duration townReturnAfter = 2000ms;

    /// `startTravel`: the travel screen of the dungeon, its music, the HUD, the party and the first arrow.
    /// `ended` builds the town once the run has closed.
    Run(Scope& game, TravelServices services, DungeonCode dungeon, std::function<void(const TownReturn&)> ended);

    /// `addArrows`: the forward arrow of the next step, which answers touches once it has faded in.
    void addArrows();
    /// The loot of the run's chest: gold, health or an item on a loot card.
    void generateRandomItem(DungeonCode where, LootMode mode);
    /// After a lost fight: to town without the run's gold.
    void leaveForTown();

    // `runState`.
    const DungeonCode currentDungeon;
    const DungeonFacts dungeon;
    bool isBossBattle = false;
    double travelProgress = 0.01;
    std::int64_t battleMoney = 0;

    Node sceneGroup;
    Node backgroundGroup;
    Node travelUI;
    Node petsGroup;
    Node retreatIcon;
    Node travelProgressBar;
    Node travelProgressText;
    Node battleMoneyText;
    /// The latest forward arrow's group; it tests false once it has gone.
    Node arrowGroup;
    Open<RetreatConfirmation> confirmation;
    Open<LootCard> lootCard;
    /// The inventory page that Player Stat opened, while it is open.
    Node inventoryPage;

private:
    void buildTravelBar();
    void buildRetreatButton();
    void buildProgress();
    void buildPlayerStatButton();
    void buildRunGold();
    void showTitle();

    bool mayRetreat() const;
    void askRetreat();
    void retreat();
    /// Covers the run with the town's picture, which takes every touch, and returns to town 2000 ms later.
    void coverWithTown(double startAlpha, TownReturn town);
    void returnToTown(const TownReturn& town);

    bool arrowOnTouch(const Touch& touch, Node group, Node arrow, Task& listening);
    void step();
    void walk();
    void completeDungeon();
    void saveCompletionFlags();

    void pickUpLife(int amount);
    void updateBattleMoney(std::int64_t amount);
    void pickLootFamily(DungeonCode where, LootMode mode);

    TravelServices services;
    std::function<void(const TownReturn&)> ended;
    /// The encounter that a step has asked for and that has not come yet.
    Task pendingEncounter;
    /// The latest arrow's moves of the first dungeon's hint, which its step stops.
    std::vector<Task> arrowBob;
};

LootCardServices lootCardServices(const TravelServices& services);

/// The share of the run walked, as the travel bar shows it: "0%" to "100%".
std::string progressText(double travelProgress, int length);

/// What a step adds to the run's progress for its draw 1 to 10, never going past the dungeon's end.
double stepProgress(double travelProgress, int draw, int length);

/// The tiers that clearing `code` opens: the next tier of the same dungeon, if any, and the next dungeon's first.
std::vector<DungeonCode> tiersOpenedBy(DungeonCode code);

} // namespace isles
