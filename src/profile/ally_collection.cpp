/*
 * Keeps the collection, the party and their saved keys in step. `map` says which ally stands in
 * each slot, and `slots` holds the copies that setPetsInUse() builds from it. Each experience
 * change passes through assignExperience(), which updates the entry and its copies and then tells
 * the listeners. Experience from fights arrives through stepGain(), which books its own next step
 * and keeps the rest in `gains`, by collection index rather than by slot.
 */
#include "profile/ally_collection.h"

#include "profile/saved_values.h"

#include <algorithm>

#include <fmt/format.h>

namespace isles {
namespace {

constexpr Duration gainStepTime = 1100ms;

std::string experienceKey(int index) {
    return fmt::format("petsExp{}.data", index);
}

std::string mapKey(int slot) {
    return fmt::format("petsMap{}.data", slot);
}

// Index 4 is place 0 and index 53 is place 49. A smaller index wraps to a huge number, which at()
// answers with an exception.
std::size_t entryIndex(int index) {
    return static_cast<std::size_t>(index - firstCollectionIndex);
}

std::size_t slotIndex(int slot) {
    return static_cast<std::size_t>(slot - 1);
}

} // namespace

AllyCollection::AllyCollection(SaveStore& saves) : store(saves) {
    for (int index = firstCollectionIndex; index <= lastCollectionIndex; ++index) {
        const std::int64_t petsExp = loadWholeNumber(store, experienceKey(index));
        // Only the experience is saved; the level is worked out from it here and at each change.
        collection[entryIndex(index)] = {index - firstCollectionIndex + 1, petsExp, petLevel(petsExp)};
    }
    for (int slot = 1; slot <= partySize; ++slot) {
        const auto index = loadWholeNumber(store, mapKey(slot));
        // 0 is what retire() saves, so it means an empty slot and is not reported.
        if (index == 0)
            continue;
        // Only the slots read so far are in `map`, so if two keys name the same ally, the lower
        // slot keeps it and the later one stays empty.
        if (index < firstCollectionIndex || index > lastCollectionIndex || std::ranges::count(map, index) > 0)
            reportBadValue(store.console, mapKey(slot), std::to_string(index),
                           "an ally of the collection that is not in the party already");
        else
            map[slotIndex(slot)] = static_cast<int>(index);
    }
    // Needs both loops done, as it copies from the entries that `map` points to.
    setPetsInUse();
}

const CollectionEntry& AllyCollection::entry(int index) const {
    return collection.at(entryIndex(index));
}

const std::optional<PartyAlly>& AllyCollection::party(int slot) const {
    return slots.at(slotIndex(slot));
}

std::optional<PartyAlly>& AllyCollection::party(int slot) {
    return slots.at(slotIndex(slot));
}

std::optional<int> AllyCollection::petsMap(int slot) const {
    return map.at(slotIndex(slot));
}

bool AllyCollection::petsInUse(int index) const {
    // Numbers up to 3 stand for the slots themselves; they cannot be mistaken for allies, whose
    // indices start at 4.
    return index <= partySize || std::ranges::count(map, index) > 0;
}

void AllyCollection::setPetsInUse() {
    for (int slot = 1; slot <= partySize; ++slot) {
        const auto index = petsMap(slot);
        // An empty slot is passed over, not cleared, which is why retire() clears its copy itself.
        if (!index)
            continue;
        const CollectionEntry& member = entry(*index);
        const AllyStats stats = allyStats(PetKey{member.petsID, member.petsLevel});
        party(slot) = PartyAlly{*index,
                                member.petsID,
                                member.petsLevel,
                                member.petsExp,
                                stats.petsDmg,
                                stats.petsAttackRate,
                                ally(member.petsID).petsBullet,
                                stats.petsSkillCD,
                                stats.petsSkill,
                                false};
    }
}

void AllyCollection::clearPetsInUse(int slot) {
    party(slot).reset();
}

bool AllyCollection::assign(int slot, int index) {
    map.at(slotIndex(slot)) = index;
    // Rebuilds every occupied slot, not just this one: the other allies also take on the battle
    // values of their present level, and their skills are no longer ready.
    setPetsInUse();
    return store.saveValue(mapKey(slot), index);
}

bool AllyCollection::retire(int slot) {
    map.at(slotIndex(slot)).reset();
    clearPetsInUse(slot);
    return store.saveValue(mapKey(slot), 0);
}

void AllyCollection::setExperience(int index, std::int64_t petsExp, SaveBatch& change) {
    // The change shows in memory, and the listeners hear of it, before the key joins the batch.
    assignExperience(index, petsExp);
    change.set(experienceKey(index), petsExp);
}

bool AllyCollection::setExperience(int index, std::int64_t petsExp) {
    assignExperience(index, petsExp);
    return store.saveValue(experienceKey(index), petsExp);
}

void AllyCollection::assignExperience(int index, std::int64_t petsExp) {
    CollectionEntry& ally = collection.at(entryIndex(index));
    ally.petsExp = petsExp;
    ally.petsLevel = petLevel(petsExp);
    // Only experience and level are copied; the damage, attack rate and skill of the slot stay as
    // they were.
    for (auto& held : slots)
        if (held && held->petsMap == index) {
            held->petsExp = ally.petsExp;
            held->petsLevel = ally.petsLevel;
        }
    // Told last, so that a listener reads an entry and a slot that already agree.
    experienceListeners.notify(index);
}

void AllyCollection::addPetExp(int slot, std::int64_t gain, Scope& lasting) {
    const auto index = petsMap(slot);
    if (!index)
        return;
    // Creates an empty record if the ally has none; a booked next step is the sign that a gain is
    // running.
    Gain& running = gains[*index];
    if (running.nextStep) {
        running.remaining += gain;
        return;
    }
    running.remaining = gain;
    stepGain(*index, lasting);
}

void AllyCollection::stepGain(int index, Scope& lasting) {
    Gain& running = gains[index];
    const CollectionEntry& ally = entry(index);
    // At the top level there is no further threshold, so whatever remains of the gain is dropped.
    if (ally.petsLevel == allyMaxLevel) {
        gains.erase(index);
        return;
    }
    // With 90 experience, 50 to add and the next threshold at 100, the target is 140: this step
    // stops at 100 and leaves 40 for the next. Reaching a threshold exactly leaves 0, and one more
    // step then ends the gain.
    const std::int64_t target = ally.petsExp + running.remaining;
    const std::int64_t threshold = petsRequiredExp(ally.petsLevel + 1);
    if (target < threshold) {
        // Destroys the record behind `running`, which must not be used after this; `target` was
        // worked out before.
        gains.erase(index);
        setExperience(index, target);
        return;
    }
    running.remaining = target - threshold;
    // Booked before the experience changes, so that a gain added in answer to that change joins
    // this one instead of starting a second run.
    running.nextStep = lasting.after(gainStepTime, [this, index, &lasting] { stepGain(index, lasting); });
    setExperience(index, threshold);
}

} // namespace isles
