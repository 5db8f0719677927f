/*
 * Loads parties from save files and checks which passive effect a scan finds and what
 * `applyPassives` hands to the loot. The scan goes through the slots in order and stops at the
 * first ally with a passive, so effects do not add up; {1, 0} stands for no effect.
 */
#include "allies/party_passives.h"

#include "allies_fixture.h"

#include <fmt/format.h>

namespace isles {
namespace {

constexpr int magicFinder = 40;
constexpr int goldPlunderer = 43;
constexpr int archer = 9;

struct PassiveScan : AlliesFixture {
    /// A party loaded from the disk as a start of the game finds it; 0 leaves a slot empty.
    void loadParty(std::array<int, 3> ids) {
        for (int slot = 1; slot <= 3; ++slot) {
            const int id = ids.at(static_cast<std::size_t>(slot - 1));
            if (id != 0)
                files.put(fmt::format("petsExp{}.data", petIndex(id)), "1");
            // An empty slot is written too, because the cases of a test share one folder and the
            // slot would otherwise keep the ally of the case before.
            files.put(fmt::format("petsMap{}.data", slot), std::to_string(id == 0 ? 0 : petIndex(id)));
        }
        restart();
    }

    struct Loot final : LootPassives {
        void setMoneyMultiplier(int multiplier) override { passives.moneyMultiplier = multiplier; }
        void setMagicModifier(int modifier) override { passives.magicModifier = modifier; }
        // No party here scans to 7, so a setter that was not called would show.
        PartyPassives passives{7, 7};
    } loot;
};

TEST_F(PassiveScan, TheFirstPassiveAllyInSlotOrderDecides) {
    const struct {
        std::array<int, 3> party;
        PartyPassives passives;
    } cases[] = {
        {{0, 0, 0}, {1, 0}},
        {{archer, 0, 0}, {1, 0}},
        {{magicFinder, 0, 0}, {1, 2}},
        {{0, 0, magicFinder}, {1, 2}},
        {{goldPlunderer, magicFinder, 0}, {2, 0}},
        {{magicFinder, goldPlunderer, 0}, {1, 2}},
        {{archer, goldPlunderer, magicFinder}, {2, 0}},
    };
    // With 040 before 043 the result is {1, 2}, and the other way round {2, 0}, never {2, 2}; the
    // archer has no passive and is passed over.
    for (const auto& expected : cases) {
        loadParty(expected.party);
        EXPECT_EQ(scanPassives(progress->allies), expected.passives)
            << expected.party[0] << " " << expected.party[1] << " " << expected.party[2];
    }
}

TEST_F(PassiveScan, EachScanStartsAfreshSoARetiredAllyTakesItsEffectAlong) {
    loadParty({magicFinder, 0, 0});
    applyPassives(progress->allies, loot);
    EXPECT_EQ(loot.passives, (PartyPassives{1, 2}));
    progress->allies.retire(1);
    applyPassives(progress->allies, loot);
    EXPECT_EQ(loot.passives, (PartyPassives{1, 0}));

    loadParty({goldPlunderer, 0, 0});
    // The state that a magic finder leaves; the modifier has to be set back to 0 even though the
    // new party affects money alone.
    loot.passives = {1, 2};
    applyPassives(progress->allies, loot);
    EXPECT_EQ(loot.passives, (PartyPassives{2, 0})) << "a gold plunderer in slot 1 leaves no rarity behind";
}

TEST_F(PassiveScan, ASavedPartysPassiveHoldsFromTheStart) {
    loadParty({archer, magicFinder, 0});
    applyPassives(progress->allies, loot);
    EXPECT_EQ(loot.passives, (PartyPassives{1, 2}));
}

} // namespace
} // namespace isles
