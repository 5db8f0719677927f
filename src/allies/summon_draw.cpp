/*
 * Rolls for an ally, works out the experience it is to have, and puts payment and experience into
 * one SaveBatch that is saved once. summonAlly runs the whole sequence through the other
 * functions.
 */
#include "allies/summon_draw.h"

#include <algorithm>
#include <stdexcept>

namespace isles {
namespace {

constexpr int levelsPerDuplicate = 2;

} // namespace

const SummonBand& summonBand(int roll) {
    const auto band = std::ranges::find_if(summonBands, [roll](const SummonBand& b) { return roll <= b.lastRoll; });
    // The lower bound needs its own test, since a roll of 0 would match the first band.
    if (roll < 1 || band == summonBands.end())
        throw std::out_of_range("summon roll");
    return *band;
}

int drawSummonedAlly(Random& random) {
    const SummonBand& band = summonBand(random.between(1, 100));
    return random.between(band.firstAlly, band.lastAlly);
}

std::int64_t summonedExperience(const CollectionEntry& before) {
    if (!before.owned())
        return 1;
    // Level 5 gets the threshold of level 7; level 98 is held at 99.
    return petsRequiredExp(std::min(before.petsLevel + levelsPerDuplicate, allyMaxLevel));
}

Summoned summonAlly(Random& random, int price, AllyCollection& allies, Profile& profile, SaveStore& store) {
    const int id = drawSummonedAlly(random);
    // Copied before setExperience, so that the result can still tell a duplicate from a new ally.
    const CollectionEntry before = allies.entry(petIndex(id));
    SaveBatch change;
    if (price > 0)
        profile.add(Supply::diamondCount, -price, change);
    allies.setExperience(petIndex(id), summonedExperience(before), change);
    store.save(change);
    return {id, before.owned(), before.petsLevel, before.petsExp, allies.entry(petIndex(id)).petsLevel};
}

} // namespace isles
