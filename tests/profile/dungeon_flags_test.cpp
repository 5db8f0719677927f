/*
 * Checks that dungeon flags load from save files with the right defaults and reach the disk
 * through batches. The tests put text into in-memory files, then build a SaveStore over them and a
 * DungeonFlags over the store. Changes are gathered in a SaveBatch and take effect with
 * store.save(); a second DungeonFlags on the same store shows what was kept.
 */
#include "profile/dungeon_flags.h"
#include "support/memory_files.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

struct DungeonFlagsTest : testing::Test {
    MemoryFiles files;
    RecordingConsole console;
};

TEST_F(DungeonFlagsTest, ANewGameOpensOnlyTheFirstTierOfTheFirstDungeon) {
    SaveStore store(files, console);
    const DungeonFlags flags(store);
    for (const DungeonCode code : allFlaggedDungeons()) {
        EXPECT_EQ(flags.dungeonAvailable(code), (code == DungeonCode{1, Tier::a})) << code.text();
        EXPECT_FALSE(flags.dungeonConquered(code)) << code.text();
    }
    EXPECT_EQ(files.fileCount(), 480U);
    // The file of tier 1a holds 0 like that of a closed tier, so its being open is a rule of the
    // code and not a saved value.
    EXPECT_THAT(files.text("dungeonAvailable1a.data"), Optional(std::string("0")));
}

TEST_F(DungeonFlagsTest, SavedFlagsLoadAndAnyNumberButZeroIsSet) {
    files.put("dungeonAvailable12b.data", "1");
    files.put("dungeonConquered12a.data", "2");
    files.put("dungeonAvailable61a.data", "1");
    files.put("dungeonConquered3c.data", "yes");
    SaveStore store(files, console);
    const DungeonFlags flags(store);
    EXPECT_TRUE(flags.dungeonAvailable({12, Tier::b}));
    EXPECT_TRUE(flags.dungeonConquered({12, Tier::a}));
    EXPECT_TRUE(flags.dungeonAvailable({61, Tier::a}));
    // Text that is no number counts as not set and is reported by file name, while the 2 above
    // counts as set.
    EXPECT_FALSE(flags.dungeonConquered({3, Tier::c}));
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("dungeonConquered3c.data")));
}

TEST_F(DungeonFlagsTest, AClearWithItsRewardIsOneChange) {
    SaveStore store(files, console);
    DungeonFlags flags(store);
    EXPECT_FALSE(flags.rewardGiven(12));
    SaveBatch change;
    flags.setConquered({12, Tier::c}, change);
    flags.setAvailable({13, Tier::a}, change);
    flags.setRewardGiven(12, change);
    change.set("diamond.data", 67);
    EXPECT_TRUE(store.save(change));

    DungeonFlags loaded(store);
    EXPECT_TRUE(loaded.dungeonConquered({12, Tier::c}));
    EXPECT_TRUE(loaded.dungeonAvailable({13, Tier::a}));
    EXPECT_TRUE(loaded.rewardGiven(12));
    EXPECT_FALSE(loaded.rewardGiven(13));
}

TEST_F(DungeonFlagsTest, ARewardWhoseFlagCouldNotBeSavedIsDueAgain) {
    SaveStore store(files, console);
    DungeonFlags flags(store);
    EXPECT_FALSE(flags.rewardGiven(5));
    files.makeReadOnly();
    SaveBatch change;
    flags.setRewardGiven(5, change);
    EXPECT_FALSE(store.save(change));
    // Filling the batch must not mark the reward as given: after the refused save the same object
    // still answers false.
    EXPECT_FALSE(flags.rewardGiven(5));
}

} // namespace
} // namespace isles
