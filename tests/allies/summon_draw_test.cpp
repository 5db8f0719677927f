/*
 * Checks which ally a summon draws, what experience it ends up with, and that price and ally are
 * saved as one. A scripted random source supplies the band roll and then the ally, and `restart`
 * reloads the progress from the in-memory files. The last tests make writes fail or crash to
 * compare what the game holds with what the files keep.
 */
#include "allies/summon_draw.h"

#include "allies_fixture.h"

namespace isles {
namespace {

TEST(SummonBands, EachRollDrawsFromItsBand) {
    const struct {
        int roll, first, last;
    } cases[] = {{1, 2, 10},   {30, 2, 10},  {31, 11, 17}, {60, 11, 17}, {61, 13, 30},
                 {80, 13, 30}, {81, 31, 40}, {95, 31, 40}, {96, 41, 50}, {100, 41, 50}};
    // The draw asks twice: 1 to 100 for the band, then for an ally within it. The bands are 30,
    // 30, 20, 15 and 5 rolls wide, and allies 13 to 17 belong to two of them.
    for (const auto& expected : cases) {
        ScriptedRandom random({expected.roll, expected.first});
        EXPECT_EQ(drawSummonedAlly(random), expected.first) << expected.roll;
        EXPECT_THAT(random.asked, testing::ElementsAre(std::pair{1, 100}, std::pair{expected.first, expected.last}))
            << expected.roll;
    }
}

TEST(SummonedExperience, ANewAllyStartsAtOneAndADuplicateLandsTwoLevelsUp) {
    const struct {
        std::int64_t before, after;
    } cases[] = {{0, 1},
                 {1, 400},
                 {1000, 2500},
                 {1599, 2500},
                 {100 * 97 * 97, 980100},
                 {100 * 98 * 98, 980100},
                 {980100, 980100},
                 {5'000'000, 980100}};
    // Level n starts at 100 * n * n experience, up to level 99 at 980100. So 1599 is level 3 and
    // lands on level 5 at 2500, while level 98 gains one level and anything above the top comes
    // back to 980100. Zero means not owned.
    for (const auto& expected : cases)
        EXPECT_EQ(summonedExperience({2, expected.before, petLevel(expected.before)}), expected.after)
            << expected.before;
}

struct Summon : AlliesFixture {
    Summoned summon(int price, int id) {
        random = ScriptedRandom({summonBandRoll(id), id});
        return summonAlly(random, price, progress->allies, progress->profile, progress->store);
    }
    // Gives the lowest roll of the first band that holds the ally: 9 needs roll 1 and 20 needs
    // roll 61. For 13 to 17, which two bands share, it picks 31.
    static int summonBandRoll(int id) { return id <= 10 ? 1 : id <= 17 ? 31 : id <= 30 ? 61 : id <= 40 ? 81 : 96; }
};

TEST_F(Summon, ANewAllyAndThePriceAreSavedTogether) {
    const Summoned drawn = summon(30, 9);
    EXPECT_FALSE(drawn.duplicate);
    // Ally 9 is kept under entry 12, three higher, and the file name uses the entry's number. The
    // price of 30 leaves 25 of 55 crystals.
    EXPECT_EQ(progress->allies.entry(12).petsExp, 1);
    EXPECT_EQ(files.text("petsExp12.data"), "1");
    EXPECT_EQ(files.text("diamond.data"), "25");
    restart();
    EXPECT_EQ(progress->allies.entry(12).petsExp, 1);
    EXPECT_EQ(progress->profile.diamondCount(), 25);
}

TEST_F(Summon, ADuplicateClimbsTwoLevelsAndDropsItsPartialExperience) {
    own(9, 1000);
    const Summoned drawn = summon(0, 9);
    EXPECT_TRUE(drawn.duplicate);
    EXPECT_EQ(drawn.levelBefore, 3);
    EXPECT_EQ(drawn.expBefore, 1000);
    EXPECT_EQ(drawn.levelAfter, 5);
    // Level 3 starts at 900, so 100 of the 1000 were progress towards level 4; they are not
    // carried over to level 5.
    EXPECT_EQ(files.text("petsExp12.data"), "2500");
    EXPECT_EQ(files.text("diamond.data"), "55");
}

TEST_F(Summon, ADuplicateInThePartyShowsItsNewLevelInItsSlot) {
    own(9, 1000);
    // The party takes the entry's number, 12, not the drawn id of 9.
    progress->allies.assign(2, 12);
    summon(0, 9);
    EXPECT_EQ(progress->allies.party(2)->petsLevel, 5);
    EXPECT_EQ(progress->allies.party(2)->petsExp, 2500);
}

TEST_F(Summon, OwnershipComesFromTheGameWhenAnEarlierWriteFailed) {
    files.failFrom(1);
    summon(30, 9);
    // The file still says 0, but the running game already owns the ally and has paid, so the
    // second summon counts as a duplicate: level 0 to level 2, at 400.
    EXPECT_EQ(files.text("petsExp12.data"), "0");
    files = files.healed();
    summon(25, 9);
    EXPECT_EQ(progress->allies.entry(12).petsExp, 400);
    EXPECT_EQ(files.text("petsExp12.data"), "400");
    EXPECT_EQ(files.text("diamond.data"), "0");
}

TEST_F(Summon, ACrashAnywhereInTheSaveKeepsBothOrNeither) {
    // Crashes at the first file operation, then the second and so on, with a new disk each time,
    // until a summon finishes without reaching the chosen one.
    for (int operation = 1;; ++operation) {
        MemoryFiles disk;
        files = disk;
        restart();
        files.crashAt(operation);
        bool crashed = false;
        try {
            summon(30, 9);
        } catch (const MemoryFiles::Crash&) {
            crashed = true;
        }
        if (!crashed)
            break;
        for (const CrashOutcome outcome : everyCrashOutcome()) {
            files = files.restarted(outcome);
            restart();
            const bool paid = progress->profile.diamondCount() == 25;
            const bool drawn = progress->allies.entry(12).owned();
            // Either the crystals are down to 25 and the ally is owned, or neither has changed.
            EXPECT_EQ(paid, drawn) << "crash at operation " << operation;
            EXPECT_TRUE(paid || progress->profile.diamondCount() == 55) << "crash at operation " << operation;
        }
    }
}

} // namespace
} // namespace isles
