/*
 * Checks that saved values survive missing, empty, unreadable and unwritable files, and crashes in
 * the middle of a write. SaveStore reads a key as text and makes absent ones from defaults. A
 * group of keys is first written to a redo log, then key by key, and the log is removed when all
 * are done. Constructing a SaveStore finishes what a log still holds, so building a second one
 * over the same files plays the part of a restart. A key that can't be written stays in the log
 * and is read from there.
 */
#include "profile/redo_log.h"
#include "profile/save_store.h"
#include "support/memory_files.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

struct SaveStoreTest : testing::Test {
    /// Saves money 150 and potions 7 as one group, failing once the log and the first key are written.
    bool saveGroupThatFailsPartWay(SaveStore& store) {
        SaveBatch change;
        change.set("money.data", 150);
        change.set("potion.data", 7);
        // Four operations write the log and three the first key, so the eighth is the first to
        // fail. The sum depends on how the store writes and has to follow a change there.
        files.failFrom(4 + 3 + 1);
        return store.save(change);
    }

    MemoryFiles files;
    RecordingConsole console;
};

TEST_F(SaveStoreTest, AMissingKeyReadsAsItsDefaultAndIsMade) {
    // The default depends on the key: supplies have their own amounts, itemSlots keys are "empty",
    // petsExp4 starts at 1, and the item and dungeon flags fall back to 0.
    const std::pair<std::string, std::string> cases[] = {
        {"money.data", "200"},       {"diamond.data", "55"},           {"bomb.data", "5"},
        {"potion.data", "6"},        {"staminaPotion.data", "6"},      {"petsExp4.data", "1"},
        {"petsExp5.data", "0"},      {"itemSlotsring.data", "empty"},  {"itemSlots12.data", "empty"},
        {"itemNamesring.data", "0"}, {"dungeonAvailable7b.data", "0"},
    };
    SaveStore store(files, console);
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(store.loadValue(key), expected) << key;
        EXPECT_THAT(files.text(key), Optional(expected)) << key;
    }
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(SaveStoreTest, ASavedValueReplacesTheWholeTextAndReadsBack) {
    files.put("money.data", "120");
    SaveStore store(files, console);
    // The new text is shorter than the old one; overwriting in place without cutting the file
    // would leave 520.
    EXPECT_TRUE(store.saveValue("money.data", 5));
    EXPECT_EQ(store.loadValue("money.data"), "5");
    EXPECT_TRUE(store.saveValue("exp.data", 15));
    EXPECT_EQ(store.loadValue("exp.data"), "15");
}

TEST_F(SaveStoreTest, AnEmptyFileIsADefaultACrashCutShortUnlessItIsTheName) {
    // An empty name is a valid value and stays empty, while an empty file under another of these
    // keys is refilled with its default. Neither case is reported.
    const std::pair<std::string, std::string> cases[] = {
        {"playerName.data", ""},          {"money.data", "200"},  {"itemSlots3.data", "empty"},
        {"dungeonAvailable2c.data", "0"}, {"tutorial.data", "0"},
    };
    for (const auto& [key, expected] : cases)
        files.put(key, "");
    SaveStore store(files, console);
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(store.loadValue(key), expected) << key;
        EXPECT_THAT(files.text(key), Optional(expected)) << key;
    }
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(SaveStoreTest, AnUnreadableFileGivesTheDefaultAndKeepsItsText) {
    files.put("money.data", "9000");
    files.makeUnreadable("money.data");
    SaveStore store(files, console);
    EXPECT_EQ(store.loadValue("money.data"), "200");
    // The default is returned but not written, as a missing key's would be; otherwise 200 would
    // replace the 9000 that is still there.
    EXPECT_THAT(files.text("money.data"), Optional(std::string("9000")));
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("money.data")));
}

TEST_F(SaveStoreTest, AFailedWriteIsToldOnceAndLeavesTheOldText) {
    files.put("money.data", "120");
    SaveStore store(files, console);
    files.failFrom(1);
    EXPECT_FALSE(store.saveValue("money.data", 500));
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("money.data")));
    // Read from a healed copy, because every operation on `files` now fails.
    EXPECT_THAT(files.healed().text("money.data"), Optional(std::string("120")));
}

TEST_F(SaveStoreTest, AFolderThatCannotBeWrittenStillGivesEveryDefault) {
    files.makeReadOnly();
    SaveStore store(files, console);
    EXPECT_EQ(store.loadValue("money.data"), "200");
    EXPECT_EQ(store.loadValue("itemSlots3.data"), "empty");
    EXPECT_EQ(store.loadValue("potion.data"), "6");
    EXPECT_FALSE(store.saveValue("money.data", 300));
    // A refused single save leaves nothing behind to read, so the old default comes back and not
    // 300.
    EXPECT_EQ(store.loadValue("money.data"), "200");
    // Three defaults could not be made, yet that is told once; the failed save gets a line of its
    // own.
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("cannot be made"), HasSubstr("Could not save money.data")));
}

TEST_F(SaveStoreTest, AWriteInterruptedAnywhereLeavesTheOldOrTheNewText) {
    files.put("money.data", "120");
    for (const CrashOutcome outcome : everyCrashOutcome())
        for (int n = 1;; ++n) {
            MemoryFiles disk = files;
            SaveStore store(disk, console);
            // Set after the store is built, so n counts the operations of the save. The loop ends
            // when the save finishes before the crash point.
            disk.crashAt(n);
            try {
                store.saveValue("money.data", "4500");
                break;
            } catch (const MemoryFiles::Crash&) {
            }
            MemoryFiles after = disk.restarted(outcome);
            SaveStore restarted(after, console);
            EXPECT_THAT(restarted.loadValue("money.data"), testing::AnyOf("120", "4500")) << n;
            // The count is taken after the restart has loaded its value: by then just money.data
            // may be left, without a log or a half-written helper file.
            EXPECT_EQ(after.fileCount(), 1U) << "a leftover of the write stays behind, at " << n;
        }
}

TEST_F(SaveStoreTest, AGroupIsReadBackWhole) {
    SaveStore store(files, console);
    SaveBatch change;
    change.set("money.data", 150);
    change.set("potion.data", 7);
    // Setting a key twice keeps the last value, so 100 is saved and not 150.
    change.set("money.data", 100);
    EXPECT_TRUE(store.save(change));
    EXPECT_EQ(store.loadValue("money.data"), "100");
    EXPECT_EQ(store.loadValue("potion.data"), "7");
    EXPECT_EQ(files.text(std::string(redoLogName)), std::nullopt);
}

TEST_F(SaveStoreTest, AGroupThatFailsPartWayIsFinishedAtTheNextStart) {
    files.put("money.data", "200");
    files.put("potion.data", "6");
    SaveStore store(files, console);
    EXPECT_FALSE(saveGroupThatFailsPartWay(store));
    // The message names the first key of the group and counts the rest.
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("money.data and 1 more")));
    // potion.data still holds 6 on the disk. The store answers from the logged change, so that
    // play agrees with what the next start will load.
    EXPECT_EQ(store.loadValue("potion.data"), "7") << "the store reads its unfinished change";

    MemoryFiles after = files.healed();
    SaveStore restarted(after, console);
    EXPECT_EQ(restarted.loadValue("money.data"), "150");
    EXPECT_EQ(restarted.loadValue("potion.data"), "7");
    EXPECT_EQ(after.text(std::string(redoLogName)), std::nullopt);
}

TEST_F(SaveStoreTest, ALaterChangeJoinsAnUnfinishedGroup) {
    files.put("money.data", "200");
    files.put("potion.data", "6");
    SaveStore store(files, console);
    saveGroupThatFailsPartWay(store);

    // Had the old log stayed, the next start would put 150 back.
    MemoryFiles later = files.healed();
    // The store works on `files` itself, so assigning the healed copy lets the same store write
    // again without a restart.
    files = later;
    // This save must also settle the unfinished group: potions end at 7 from the old change, and
    // money at 90 from the new one.
    EXPECT_TRUE(store.saveValue("money.data", 90));
    MemoryFiles after = files.healed();
    SaveStore restarted(after, console);
    EXPECT_EQ(restarted.loadValue("money.data"), "90");
    EXPECT_EQ(restarted.loadValue("potion.data"), "7");
}

/// The keys of a group that is left in the log, as a start would find them.
std::optional<SaveBatch> leftInTheLog(const MemoryFiles& files) {
    const auto log = files.text(std::string(redoLogName));
    return log ? readRedoLog(*log) : std::nullopt;
}

TEST_F(SaveStoreTest, AKeyOfTheLogThatCannotBeWrittenHoldsBackNoOtherAndIsKept) {
    SaveBatch logged;
    logged.set("dungeonAvailable2c.data", 1);
    logged.set("money.data", 300);
    files.put(std::string(redoLogName), writeRedoLog(logged));
    // A folder under the key's name makes just this one key impossible to write.
    files.putFolder("dungeonAvailable2c.data");
    files.put("potion.data", "6");
    SaveStore store(files, console);
    // The constructor has already worked through the log: the stuck key comes first in it and
    // still doesn't keep money from being written.
    EXPECT_THAT(files.text("money.data"), Optional(std::string("300")));
    EXPECT_EQ(store.loadValue("dungeonAvailable2c.data"), "1");

    EXPECT_TRUE(store.saveValue("potion.data", 7));
    // Replaces a value that came from the log, so the log may not bring back 300 at a later start.
    EXPECT_TRUE(store.saveValue("money.data", 250));
    SaveBatch group;
    group.set("bomb.data", 4);
    group.set("potion.data", 8);
    // True although a key is still stuck in the log: the result speaks for this group's own keys.
    EXPECT_TRUE(store.save(group));
    // The stuck key is told once, at the start, and not again with each of the three saves.
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("dungeonAvailable2c.data")));

    MemoryFiles after = files.healed();
    // Read before the next store is built, since its constructor works on the log too.
    const auto left = leftInTheLog(after);
    ASSERT_TRUE(left);
    EXPECT_THAT(left->changes(), ElementsAre(SaveBatch::Entry{"dungeonAvailable2c.data", "1"}));
    SaveStore restarted(after, console);
    const std::pair<std::string, std::string> kept[] = {
        {"money.data", "250"}, {"potion.data", "8"}, {"bomb.data", "4"}, {"dungeonAvailable2c.data", "1"}};
    for (const auto& [key, text] : kept)
        EXPECT_EQ(restarted.loadValue(key), text) << key;
}

TEST_F(SaveStoreTest, AStartCutShortWhileItKeepsOnlyTheKeyThatCannotBeWrittenLosesNothing) {
    SaveBatch logged;
    // Here the key that can be written comes first, so the start has to shrink the log to the
    // second one. A crash between the two logs must leave one of them whole.
    logged.set("money.data", 300);
    logged.set("dungeonAvailable2c.data", 1);
    files.put(std::string(redoLogName), writeRedoLog(logged));
    files.putFolder("dungeonAvailable2c.data");
    for (const CrashOutcome outcome : everyCrashOutcome())
        for (int n = 1;; ++n) {
            MemoryFiles disk = files;
            disk.crashAt(n);
            try {
                const SaveStore store(disk, console);
                break;
            } catch (const MemoryFiles::Crash&) {
            }
            MemoryFiles after = disk.restarted(outcome);
            SaveStore restarted(after, console);
            EXPECT_EQ(restarted.loadValue("money.data"), "300") << n;
            EXPECT_EQ(restarted.loadValue("dungeonAvailable2c.data"), "1") << n;
        }
}

TEST_F(SaveStoreTest, AGroupWithAKeyThatCannotBeWrittenSavesTheRestAndTellsOnlyThatKey) {
    files.putFolder("reward12.data");
    SaveStore store(files, console);
    SaveBatch change;
    change.set("reward12.data", 1);
    change.set("diamond.data", 67);
    // False because one key of the group failed, though the diamonds were written.
    EXPECT_FALSE(store.save(change));
    EXPECT_THAT(files.text("diamond.data"), Optional(std::string("67")));
    EXPECT_TRUE(store.saveValue("money.data", 90));
    EXPECT_THAT(files.text("money.data"), Optional(std::string("90")));
    // Comes from the log, as a folder stands where the file should be.
    EXPECT_EQ(store.loadValue("reward12.data"), "1");
    EXPECT_THAT(console.lines, ElementsAre("Could not save reward12.data; the game goes on with the new value"));
    const auto left = leftInTheLog(files.healed());
    ASSERT_TRUE(left);
    EXPECT_THAT(left->changes(), ElementsAre(SaveBatch::Entry{"reward12.data", "1"}));
}

TEST(RedoLog, KeepsAnyTextAndRefusesOneCutShort) {
    SaveBatch change;
    // The line break, spaces and digits are there to look like parts of the log itself; a reader
    // that split on them would cut the name apart.
    change.set("playerName.data", "Line\nbreak 12 3");
    change.set("money.data", "");
    const std::string log = writeRedoLog(change);
    const auto read = readRedoLog(log);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->changes(), change.changes());
    // Goes through every shorter length, from the empty text to one byte less than the whole. A
    // log cut by a crash must be refused entirely, since replaying part of it would save half a
    // group.
    for (std::size_t length = 0; length < log.size(); ++length)
        EXPECT_FALSE(readRedoLog(std::string_view(log).substr(0, length))) << length;
}

} // namespace
} // namespace isles
