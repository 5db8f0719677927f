#pragma once

#include "battle/level_steps.h"
#include "catalogue/codes.h"
#include "engine/node.h"
#include "engine/scheduler.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace isles {

// What the fight asks of the rest of the game. The world, the allies and the town fill these; a fight knows
// nothing else of them.

/// The kind of chest that `generateRandomItem` opens.
enum class LootMode { normal, boss, ultra, draw };

/// The dungeon run that a fight is a step of, and the town it returns to.
class World {
public:
    virtual ~World() = default;

    /// `currentDungeon`; a fight happens only within a run.
    virtual DungeonCode currentDungeon() const = 0;
    virtual bool isBossBattle() const = 0;
    /// `sceneGroup`: the run's scene, which holds the encounter's enemies and Fight button.
    virtual Node sceneGroup() const = 0;
    /// `backgroundGroup`: the dungeon's background within the scene.
    virtual Node backgroundGroup() const = 0;
    /// `travelUI`: the travel screen's controls, hidden during a fight.
    virtual Node travelUI() const = 0;
    /// Opens a chest of the dungeon; every loot ends by showing the forward arrow again.
    virtual void generateRandomItem(DungeonCode where, LootMode mode) = 0;
    /// Ends the run without banking its gold: `currentDungeon` "0", the run's scene and HUD gone, the town built
    /// anew with its counters (`setupTown`, `setupHUD`).
    virtual void leaveRunForTown() = 0;
    /// Rewrites the town's gold and crystal counters where they exist.
    virtual void updateCounters() = 0;
};

/// One ally of the party, as the result screen shows it.
struct PartyMember {
    /// `petsMap`: its place in the collection, 4 to 53.
    int petIndex = 4;
    std::int64_t petsExp = 0;
};

/// The party that fights beside the hero.
class Allies {
public:
    virtual ~Allies() = default;

    /// `petsGroup` to the front, above the encounter.
    virtual void bringIconsToFront() = 0;
    /// The last step of every frame of a fight: the skills' cool-downs run.
    virtual void updatePetsCooldown() = 0;
    /// Party slot 1 to 3; nothing for an empty slot.
    virtual std::optional<PartyMember> partyMember(int slot) const = 0;
    /// Gives the party slot's ally the fight's experience, step by step and saved at each step, on timers of its own.
    /// `shown` hears each step as it starts, for the result screen to draw; the steps go on without it.
    virtual void addPetExp(int slot, std::int64_t gain, std::function<void(const ExpStep&)> shown) = 0;
};

/// The town's services that a fight may call on.
class Town {
public:
    virtual ~Town() = default;

    /// "Not enough diamonds. Buy Now?"; `closed` runs once the offer has gone, whichever way.
    virtual void askForIAP(Callback closed) = 0;
};

} // namespace isles
