#pragma once

#include "allies/party_icons.h"
#include "allies/pet_shots.h"
#include "battle/battle.h"
#include "battle/neighbours.h"
#include "profile/ally_collection.h"

#include <functional>
#include <map>

namespace isles {

/// The party in the fight: each run's icons, the shot loops, the cool-downs and the skills, and the experience that
/// the party gains from a won fight, as the battle asks for them.
class AlliesInBattle final : public Allies {
public:
    /// The battle may be made after this, as long as nothing is asked of it before it stands.
    AlliesInBattle(Scope& game, AllyCollection& party, Battle& battle);

    /// `spawnPets`: the party's icons in the run's scene, every skill cooling from full, and the shot loops timed
    /// afresh; gives `petsGroup`.
    Node spawnPets(Scope& run, Node sceneGroup);

    void bringIconsToFront() override;
    void updatePetsCooldown() override;
    std::optional<PartyMember> partyMember(int slot) const override;
    void addPetExp(int slot, std::int64_t gain, std::function<void(const ExpStep&)> shown) override;

    /// The run's icons, while a run is on.
    Open<PartyIcons> icons;

private:
    /// A gain of experience whose steps are still told to a result screen.
    struct ShownGain {
        int level = 0;
        std::int64_t petsExp = 0;
        std::int64_t total = 0;
        std::function<void(const ExpStep&)> shown;
    };

    void petReady(int slot);
    /// `onPetSkillTouch`.
    bool onPetSkillTouch(int slot, const Touch& touch);
    void tellStep(int index);

    // What outlives a fight on purpose is the game's: the skills' undo and bars, and the experience steps.
    Scope scope;
    AllyCollection& party;
    Battle& battle;
    PetShots shots;
    std::map<int, ShownGain> shownGains;
    Task experienceHeard;
};

} // namespace isles
