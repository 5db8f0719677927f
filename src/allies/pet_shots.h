#pragma once

#include "battle/battle.h"
#include "profile/ally_collection.h"

#include <array>
#include <optional>

namespace isles {

class Encounter;

/// The party's shots: one loop per slot, which shoots at the enemies while a fight is on and waits its ally's
/// interval between two shots. A loop starts with the first run in which its slot is occupied and then runs as long
/// as the game, so that there is never more than one per slot; it ends when it finds its slot empty.
class PetShots {
public:
    /// Shots come `burstInterval` apart in a burst, the first one `burstInterval` after the skill.
    static constexpr Duration burstInterval = 100ms;

    PetShots(Scope& game, Battle& battle, const AllyCollection& party);

    /// `pet1Attack` to `pet3Attack`: the slot shoots if a fight offers a target, and its next shot comes its interval
    /// from now, in place of any that was due.
    void petAttack(int slot);
    /// The slot's shot `count` times more, one every `burstInterval`; each of them puts its next regular shot back.
    /// Nothing cancels a burst: it ends after its count, shooting nothing once the fight is over.
    void burst(int slot, int count);

private:
    std::optional<int> pickTarget() const;
    void shoot(int slot, Encounter& encounter, int target);

    // The loops outlive every fight and run; they are the game's.
    Scope scope;
    Battle& battle;
    const AllyCollection& party;
    std::array<Task, partySize> petsAttackTimer;
};

/// The angle in degrees that turns a shot from `from` towards `to`: the slope's arctangent, so between about -90
/// and 90 whichever side the target lies on.
double shotTurn(Point from, Point to);

} // namespace isles
