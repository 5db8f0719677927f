/*
 * Exercises the file store on a real temporary folder, new for each test. Most checks write
 * through the store and read back through it; where the store would refuse to make something, such
 * as a hidden file or a directory, the test makes it directly on the disk. Failures come back as a
 * status or false, except that a folder that cannot be opened throws.
 */
#include "disk/disk_files.h"

#include "disk/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace isles {
namespace {

using testing::ElementsAre;

struct Disk : testing::Test {
    TemporaryFolder folder;
    DiskFiles files{folder.path()};
};

TEST_F(Disk, WritesReadsAndReplacesWholeFiles) {
    EXPECT_EQ(files.read("money.data").status, FileStatus::missing);
    ASSERT_TRUE(files.write("money.data", "1200"));
    ASSERT_TRUE(files.sync("money.data"));
    EXPECT_EQ(files.read("money.data").text, "1200");
    // Shorter than before on purpose: if old bytes were left behind, the text would read "7200".
    ASSERT_TRUE(files.write("money.data", "7"));
    const FileRead shorter = files.read("money.data");
    EXPECT_EQ(shorter.status, FileStatus::ok);
    EXPECT_EQ(shorter.text, "7");
    // An empty file must be told apart from a missing one.
    ASSERT_TRUE(files.write("empty.data", ""));
    EXPECT_EQ(files.read("empty.data").status, FileStatus::ok);
}

TEST_F(Disk, KeepsEveryByte) {
    // The length is given because the text holds a null byte, at which a plain literal would end.
    const std::string bytes("a\0b\r\n\xff", 6);
    ASSERT_TRUE(files.write("name.data", bytes));
    EXPECT_EQ(files.read("name.data").text, bytes);
    const std::string large(100'000, 'x');
    ASSERT_TRUE(files.write("large.data", large));
    EXPECT_EQ(files.read("large.data").text, large);
}

TEST_F(Disk, RenamesOverAnOldFileAndRemoves) {
    files.write("money.data", "old");
    files.write("money.data.new", "new");
    ASSERT_TRUE(files.rename("money.data.new", "money.data"));
    ASSERT_TRUE(files.syncFolder());
    EXPECT_EQ(files.read("money.data").text, "new");
    EXPECT_THAT(files.list(), ElementsAre("money.data"));
    // A rename without a source must fail and leave the target as it was.
    EXPECT_FALSE(files.rename("gone.data", "money.data"));
    EXPECT_EQ(files.read("money.data").text, "new");

    ASSERT_TRUE(files.remove("money.data"));
    EXPECT_EQ(files.read("money.data").status, FileStatus::missing);
    EXPECT_TRUE(files.remove("money.data")) << "removing what is not there leaves what was asked for";
}

TEST_F(Disk, ListsOnlyTheGamesOwnFilesInOrder) {
    // Written out of order, so that the order asserted below comes from the listing.
    files.write("b.data", "");
    files.write("a.data", "");
    std::ofstream(folder.path() / ".lock");
    std::filesystem::create_directory(folder.path() / "folder");
    EXPECT_THAT(files.list(), ElementsAre("a.data", "b.data"));
}

TEST_F(Disk, RefusesNamesThatLeaveTheFolder) {
    std::ofstream(folder.path() / ".lock") << "held";
    files.write("a.data", "kept");
    // The lock file exists, so its refusal comes from the name, not from absence. The last name
    // needs its length of 3 to keep the null byte.
    for (const std::string& name :
         std::vector<std::string>{"", "../outside.data", "inner/x.data", ".lock", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.read(name).status, FileStatus::unreadable);
        EXPECT_FALSE(files.write(name, "x"));
        EXPECT_FALSE(files.sync(name));
        EXPECT_FALSE(files.rename(name, "a.data"));
        EXPECT_FALSE(files.rename("a.data", name));
        EXPECT_FALSE(files.remove(name));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "outside.data"));
    EXPECT_EQ(files.read("a.data").text, "kept");
    EXPECT_THAT(files.list(), ElementsAre("a.data"));
}

TEST_F(Disk, ReportsWhatCannotBeRead) {
    // The name is acceptable here; what stands in the way is a directory.
    std::filesystem::create_directory(folder.path() / "folder.data");
    EXPECT_EQ(files.read("folder.data").status, FileStatus::unreadable);
    EXPECT_FALSE(files.write("folder.data", "x"));
    EXPECT_FALSE(files.sync("missing.data"));
}

TEST(DiskFolder, ThatCannotBeOpenedIsAClearError) {
    TemporaryFolder folder;
    EXPECT_THROW(DiskFiles(folder.path() / "nowhere"), std::runtime_error);
}

} // namespace
} // namespace isles
