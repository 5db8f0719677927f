/*
 * Checks AllyCollection over a save store in memory: which allies are owned, which stand in the
 * three party slots, and how experience grows. Indexes 1 to 3 are party slots and 4 to 53 are the
 * allies, whose petsID is the index less 3. Files are put in place before the SaveStore and the
 * collection are built. A gain climbs in timed steps on a scope, so tests advance the engine to
 * see the rest of it.
 */
#include "profile/ally_collection.h"
#include "support/memory_files.h"

#include "engine/engine_fixture.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// The order of the members matters: the engine is built on the measurer and the scope on the
// engine.
struct AllyCollectionTest : testing::Test {
    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope game{engine};
    MemoryFiles files;
    RecordingConsole console;
};

// Level n needs 100 times n squared, so 400 gives level 2 and 980100 gives 99. Experience beyond
// that stays at level 99, which has no next level to name.
TEST(AllyLevel, FollowsTheExperience) {
    const std::pair<std::int64_t, int> cases[] = {{0, 0},   {1, 0},       {99, 0},        {100, 1},
                                                  {400, 2}, {980100, 99}, {5'000'000, 99}};
    for (const auto& [experience, level] : cases)
        EXPECT_EQ(petLevel(experience), level) << experience;
    EXPECT_EQ(nextPetsRequiredExp(98), 980100);
    EXPECT_EQ(nextPetsRequiredExp(99), std::nullopt);
}

TEST_F(AllyCollectionTest, ANewGameOwnsTheGuideAloneWithAnEmptyParty) {
    SaveStore store(files, console);
    const AllyCollection allies(store);
    EXPECT_TRUE(allies.entry(4).owned());
    // Experience 1 marks the ally as owned though its level is still 0, so the level cannot tell
    // whether an ally is owned.
    EXPECT_EQ(allies.entry(4).petsExp, 1);
    EXPECT_EQ(allies.entry(4).petsLevel, 0);
    for (int index = 5; index <= 53; ++index) {
        EXPECT_FALSE(allies.entry(index).owned()) << index;
        EXPECT_EQ(allies.entry(index).petsID, index - 3);
        EXPECT_FALSE(allies.petsInUse(index)) << index;
    }
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_FALSE(allies.party(slot)) << slot;
        // The slots' own indexes count as in use even when the slots are empty.
        EXPECT_TRUE(allies.petsInUse(slot)) << slot;
    }
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(AllyCollectionTest, ASavedPartyIsFilledFromTheCatalogueAtItsLevel) {
    // 14400 is 100 times 12 squared, hence level 12. The map files hold indexes, not petsIDs: 4
    // stands for petsID 1 and 12 for petsID 9, while 0 is an empty slot.
    files.put("petsExp4.data", "14400");
    files.put("petsMap1.data", "4");
    files.put("petsMap2.data", "0");
    files.put("petsMap3.data", "12");
    SaveStore store(files, console);
    const AllyCollection allies(store);
    const auto& first = allies.party(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->petsID, 1);
    EXPECT_EQ(first->petsLevel, 12);
    EXPECT_EQ(first->petsExp, 14400);
    const AllyStats stats = allyStats(PetKey{1, 12});
    EXPECT_EQ(first->petsDmg, stats.petsDmg);
    EXPECT_EQ(first->petsSkill, stats.petsSkill);
    EXPECT_EQ(first->petsBullet, "bullet1");
    EXPECT_FALSE(first->petsSkillReady);
    EXPECT_FALSE(allies.party(2));
    ASSERT_TRUE(allies.party(3)) << "an ally not owned still fills its slot";
    EXPECT_EQ(allies.party(3)->petsID, 9);
    EXPECT_EQ(allies.party(3)->petsLevel, 0);
    for (int index = 4; index <= 53; ++index)
        EXPECT_EQ(allies.petsInUse(index), index == 4 || index == 12) << index;
}

TEST_F(AllyCollectionTest, APartyKeyThatNamesNoFreeAllyLeavesItsSlotEmpty) {
    // The numbers 3 and 54 lie just outside the allies' range. A bad value empties the slot in
    // memory and puts one line on the console, but the saved file keeps its text.
    for (const char* text : {"3", "54", "-4", "x"}) {
        MemoryFiles disk;
        RecordingConsole lines;
        disk.put("petsMap2.data", text);
        SaveStore store(disk, lines);
        EXPECT_FALSE(AllyCollection(store).party(2)) << text;
        EXPECT_THAT(lines.lines, ElementsAre(HasSubstr("petsMap2.data"))) << text;
        EXPECT_THAT(disk.text("petsMap2.data"), Optional(std::string(text)));
    }
    // Slots are filled in order, so the first one keeps the ally and the later one is left empty.
    files.put("petsMap1.data", "7");
    files.put("petsMap3.data", "7");
    SaveStore store(files, console);
    const AllyCollection allies(store);
    EXPECT_TRUE(allies.party(1));
    EXPECT_FALSE(allies.party(3)) << "no ally stands in two slots";
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("petsMap3.data")));
}

TEST_F(AllyCollectionTest, AssigningRefillsEverySlotAndRetiringLeavesTheOthers) {
    files.put("petsMap1.data", "4");
    files.put("petsMap3.data", "6");
    SaveStore store(files, console);
    AllyCollection allies(store);
    // The flag serves as a marker: it is lost when a slot is filled anew, which shows which slots
    // a call has rebuilt. Retiring slot 1 keeps it in slot 3, while assigning slot 2 clears it
    // there.
    allies.party(1)->petsSkillReady = true;
    allies.party(3)->petsSkillReady = true;
    EXPECT_TRUE(allies.retire(1));
    EXPECT_FALSE(allies.party(1));
    EXPECT_TRUE(allies.party(3)->petsSkillReady);
    EXPECT_TRUE(allies.assign(2, 5));
    EXPECT_EQ(allies.party(2)->petsID, 2);
    EXPECT_FALSE(allies.party(3)->petsSkillReady);
    EXPECT_TRUE(allies.petsInUse(5));
    EXPECT_FALSE(allies.petsInUse(4));

    // A second collection over the same store shows that both changes were saved, not just held in
    // memory.
    const AllyCollection restarted(store);
    EXPECT_FALSE(restarted.party(1));
    EXPECT_EQ(restarted.party(2)->petsID, 2);
    EXPECT_EQ(restarted.party(3)->petsID, 3);
}

TEST_F(AllyCollectionTest, AGainClimbsOneLevelEveryStepAndSavesEach) {
    // One point below level 2, so the gain of 1 crosses the border at once. A last step follows
    // 1100 ms later with the experience unchanged, and then the steps end.
    files.put("petsExp6.data", "399");
    files.put("petsMap1.data", "6");
    SaveStore store(files, console);
    AllyCollection allies(store);
    std::vector<std::int64_t> steps;
    const Task listening = allies.onExperienceChange([&](int index) { steps.push_back(allies.entry(index).petsExp); });
    allies.addPetExp(1, 1, game);
    EXPECT_THAT(steps, ElementsAre(400));
    EXPECT_THAT(files.text("petsExp6.data"), Optional(std::string("400")));
    EXPECT_EQ(allies.party(1)->petsLevel, 2);
    engine.advance(1099ms);
    EXPECT_THAT(steps, ElementsAre(400));
    engine.advance(1ms);
    EXPECT_THAT(steps, ElementsAre(400, 400));
    engine.advance(10s);
    EXPECT_THAT(steps, ElementsAre(400, 400));
    // The slot was filled at 399, which is level 1. Its level has gone up to 2, but its damage
    // stays as filled.
    const AllyStats level1 = allyStats(PetKey{3, 1});
    EXPECT_EQ(allies.party(1)->petsDmg, level1.petsDmg) << "the battle values lag the level";
}

TEST_F(AllyCollectionTest, AGainStopsAtTheTopLevel) {
    // Ally 6 starts at level 98 and ally 7 at the top. The first is held at 980100 however large
    // the gain, and the second has nothing left to climb.
    files.put("petsExp6.data", std::to_string(100 * 98 * 98));
    files.put("petsExp7.data", std::to_string(100 * 99 * 99));
    files.put("petsMap1.data", "6");
    files.put("petsMap2.data", "7");
    SaveStore store(files, console);
    AllyCollection allies(store);
    std::vector<int> changed;
    const Task listening = allies.onExperienceChange([&](int index) { changed.push_back(index); });
    allies.addPetExp(1, 5'000'000, game);
    allies.addPetExp(2, 5'000'000, game);
    engine.advance(10s);
    EXPECT_EQ(allies.entry(6).petsExp, 100 * 99 * 99);
    EXPECT_EQ(allies.entry(6).petsLevel, 99);
    EXPECT_EQ(allies.entry(7).petsExp, 100 * 99 * 99);
    EXPECT_THAT(changed, ElementsAre(6)) << "a gain at the top level writes nothing";
}

TEST_F(AllyCollectionTest, AGainStaysWithItsAllyWhenTheSlotChanges) {
    files.put("petsExp6.data", "100");
    files.put("petsExp7.data", "100");
    files.put("petsMap2.data", "6");
    SaveStore store(files, console);
    AllyCollection allies(store);
    allies.addPetExp(2, 1000, game);
    // The gain has begun but not ended when its slot is emptied and given to ally 7. What is left
    // must still go to ally 6, 100 + 1000 = 1100, and not to whoever stands in the slot.
    allies.retire(2);
    allies.assign(2, 7);
    engine.advance(10s);
    EXPECT_EQ(allies.entry(6).petsExp, 1100);
    EXPECT_EQ(allies.entry(7).petsExp, 100);
    EXPECT_EQ(allies.party(2)->petsExp, 100);
    EXPECT_THAT(files.text("petsExp6.data"), Optional(std::string("1100")));
}

TEST_F(AllyCollectionTest, TwoGainsOrAGainAndASummonBothCount) {
    files.put("petsExp6.data", "100");
    files.put("petsMap1.data", "6");
    SaveStore store(files, console);
    AllyCollection allies(store);
    allies.addPetExp(1, 1000, game);
    engine.advance(500ms);
    // The second gain starts while the first is still climbing. Both must count in full: 100 +
    // 1000 + 1000 = 2100.
    allies.addPetExp(1, 1000, game);
    engine.advance(20s);
    EXPECT_EQ(allies.entry(6).petsExp, 2100);
    EXPECT_EQ(allies.party(1)->petsExp, 2100);

    allies.addPetExp(1, 2000, game);
    // A duplicate summon at level 4 raises it to level 6 at once; the rest of the gain comes on top.
    allies.setExperience(6, petsRequiredExp(6));
    engine.advance(20s);
    // The first step ran inside addPetExp and took 400 points, from 2100 to level 5 at 2500. The
    // summon then sets 3600, and the 1600 points left over bring it to 5200. Writing back a total
    // fixed when the gain began would lose the summon.
    EXPECT_EQ(allies.entry(6).petsExp, 3600 + 2000 - (2500 - 2100));
    EXPECT_THAT(files.text("petsExp6.data"), Optional(std::to_string(allies.entry(6).petsExp)));
}

} // namespace
} // namespace isles
