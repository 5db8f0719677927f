/*
 * Holds the open and cleared flags in two flat arrays, filled from the saved keys at the start. A
 * setter changes its array at once and adds the key to the caller's batch, so memory is ahead of
 * the store until that batch is written. Reward flags have no array and are read from the store.
 */
#include "profile/dungeon_flags.h"

#include "profile/saved_values.h"

#include <fmt/format.h>

namespace isles {
namespace {

std::string availableKey(DungeonCode code) {
    return fmt::format("dungeonAvailable{}.data", code.text());
}

std::string conqueredKey(DungeonCode code) {
    return fmt::format("dungeonConquered{}.data", code.text());
}

std::string rewardKey(int dungeonNumber) {
    return fmt::format("reward{}.data", dungeonNumber);
}

} // namespace

std::array<DungeonCode, flaggedDungeonCount * 3> allFlaggedDungeons() {
    std::array<DungeonCode, flaggedDungeonCount * 3> codes;
    std::size_t next = 0;
    for (int number = 1; number <= flaggedDungeonCount; ++number)
        for (const Tier tier : {Tier::a, Tier::b, Tier::c})
            codes[next++] = DungeonCode{number, tier};
    return codes;
}

DungeonFlags::DungeonFlags(SaveStore& saves) : store(saves) {
    for (const DungeonCode code : allFlaggedDungeons())
        available[index(code)] = loadFlag(store, availableKey(code));
    // Must follow the loop above, which would overwrite it with what the key holds.
    available[index({1, Tier::a})] = true;
    for (const DungeonCode code : allFlaggedDungeons())
        conquered[index(code)] = loadFlag(store, conqueredKey(code));
}

std::size_t DungeonFlags::index(DungeonCode code) {
    // Each dungeon takes three places in a row, which needs tiers valued 0 to 2: "2b" is 1 * 3 + 1
    // = 4, and "80c" is 239, the last.
    return static_cast<std::size_t>(code.number - 1) * 3 + static_cast<std::size_t>(code.tier);
}

bool DungeonFlags::rewardGiven(int dungeonNumber) const {
    return loadFlag(store, rewardKey(dungeonNumber));
}

void DungeonFlags::setAvailable(DungeonCode code, SaveBatch& change) {
    // at() throws for a code past the arrays, such as "81a" at 240, before its key gets into the
    // batch.
    available.at(index(code)) = true;
    change.set(availableKey(code), 1);
}

void DungeonFlags::setConquered(DungeonCode code, SaveBatch& change) {
    conquered.at(index(code)) = true;
    change.set(conqueredKey(code), 1);
}

void DungeonFlags::setRewardGiven(int dungeonNumber, SaveBatch& change) {
    // Nothing changes in memory, so rewardGiven() goes by the store and not by this batch.
    change.set(rewardKey(dungeonNumber), 1);
}

} // namespace isles
