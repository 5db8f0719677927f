#pragma once

#include "engine/random.h"
#include "profile/ally_collection.h"
#include "profile/profile.h"

#include <array>
#include <cstdint>

namespace isles {

/// One band of the summon's draw: a roll of 1 to 100 up to `lastRoll` draws an ally number from `firstAlly` to
/// `lastAlly`, evenly. The third band reaches back into the second's, so allies 13 to 17 can come from either.
struct SummonBand {
    int lastRoll;
    int firstAlly;
    int lastAlly;
};

inline constexpr std::array<SummonBand, 5> summonBands{{
    {30, 2, 10},
    {60, 11, 17},
    {80, 13, 30},
    {95, 31, 40},
    {100, 41, 50},
}};

/// The ally number that a roll of 1 to 100 draws from; ally 001 is never drawn.
const SummonBand& summonBand(int roll);
int drawSummonedAlly(Random& random);

/// What a summon did to the drawn ally.
struct Summoned {
    int id = 2;
    bool duplicate = false;
    /// Before and after; a new ally is at level 0 on both.
    int levelBefore = 0;
    std::int64_t expBefore = 0;
    int levelAfter = 0;

    int petIndex() const { return isles::petIndex(id); }
};

/// A new ally starts at experience 1; one already owned climbs two levels, at most to 99, and lands on the level's
/// threshold, losing any experience it had beyond its old level's.
std::int64_t summonedExperience(const CollectionEntry& before);

/// Draws an ally, pays `price` crystals and gives the ally its summoned experience, saved as one change: after a
/// restart either both have happened or neither. Ownership is asked of the collection the game holds, which is
/// right even when an earlier write failed.
Summoned summonAlly(Random& random, int price, AllyCollection& allies, Profile& profile, SaveStore& store);

} // namespace isles
