#pragma once

#include "catalogue/allies.h"
#include "engine/scope.h"
#include "profile/listeners.h"
#include "profile/save_store.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace isles {

inline constexpr int partySize = 3;
inline constexpr int firstCollectionIndex = petIndex(1);
inline constexpr int lastCollectionIndex = petIndex(allyCount);

/// The next level's threshold; none at level 99, where the cards show "EXP: MAX".
constexpr std::optional<std::int64_t> nextPetsRequiredExp(int level) {
    if (level >= allyMaxLevel)
        return std::nullopt;
    return petsRequiredExp(level + 1);
}

/// An ally the player may own, at its collection index.
struct CollectionEntry {
    /// The ally's number, 1 to 50; its id is that number in three digits.
    int petsID = 1;
    /// 0 while the ally is not owned.
    std::int64_t petsExp = 0;
    int petsLevel = 0;

    bool owned() const { return petsExp != 0; }
};

/// The ally in a party slot: a copy of its collection entry, and the battle values of the level it had when it
/// joined. Those lag a later level until the ally joins again or the game starts again.
struct PartyAlly {
    /// Where the ally stands in the collection, 4 to 53.
    int petsMap = firstCollectionIndex;
    int petsID = 1;
    int petsLevel = 0;
    std::int64_t petsExp = 0;
    double petsDmg = 0;
    Duration petsAttackRate{};
    std::string_view petsBullet;
    std::int64_t petsSkillCD = 0;
    SkillCode petsSkill;
    bool petsSkillReady = false;
};

/// The fifty allies the player may own and the three party slots. Every change of an ally's experience reaches its
/// entry, the party slot that holds it and its key at once, so the three always agree.
class AllyCollection {
public:
    /// Loads the collection and the party; a party key that names no ally, or one already in the party, counts as
    /// an empty slot.
    explicit AllyCollection(SaveStore& store);

    /// `index` from 4 to 53.
    const CollectionEntry& entry(int index) const;
    /// `slot` from 1 to 3; nothing for an empty slot.
    const std::optional<PartyAlly>& party(int slot) const;
    std::optional<PartyAlly>& party(int slot);
    std::optional<int> petsMap(int slot) const;
    /// True for the party slots 1 to 3 themselves, and for each collection index that stands in one.
    bool petsInUse(int index) const;

    /// Fills every occupied party slot afresh from its ally's entry and the catalogue, its skill not ready.
    void setPetsInUse();
    void clearPetsInUse(int slot);
    /// The ally page's choices, each saving the slot's key.
    bool assign(int slot, int index);
    bool retire(int slot);

    /// The ally's experience, its level following.
    void setExperience(int index, std::int64_t petsExp, SaveBatch& change);
    bool setExperience(int index, std::int64_t petsExp);
    /// Told of every change of an ally's experience, with its collection index.
    Task onExperienceChange(std::function<void(int index)> listener) {
        return experienceListeners.listen(std::move(listener));
    }

    /// Gives the ally in the slot the experience of a won fight, one level at a time, 1100 ms apart. The steps run
    /// on `lasting`, so that they go on after the result screen has closed, and the gain stays with that ally
    /// whatever becomes of the slot. A second gain of an ally whose steps still run joins them, so both count.
    void addPetExp(int slot, std::int64_t gain, Scope& lasting);

private:
    struct Gain {
        std::int64_t remaining = 0;
        Task nextStep;
    };

    void stepGain(int index, Scope& lasting);
    void assignExperience(int index, std::int64_t petsExp);

    SaveStore& store;
    std::array<CollectionEntry, allyCount> collection;
    std::array<std::optional<int>, partySize> map;
    std::array<std::optional<PartyAlly>, partySize> slots;
    std::map<int, Gain> gains;
    Listeners<int> experienceListeners;
};

} // namespace isles
