/*
 * Follows the save folder from the choice of its path, through its making, to the lock that keeps
 * a second copy of the game out. The environment and the system's open are passed in as functions,
 * so tests can vary them without changing the process's variables or needing a read-only disk. The
 * lock lasts as long as its object, so scopes, and once a forked process, decide when it is let
 * go.
 */
#include "disk/save_folder.h"

#include "disk/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace isles {
namespace {

EnvironmentLookup environmentOf(std::map<std::string, std::string> variables) {
    // The map is moved into the lambda, so the lookup outlives this call. An unset variable gives
    // nullopt, while one set to nothing gives an empty string.
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found != variables.end() ? std::optional(found->second) : std::nullopt;
    };
}

TEST(SaveFolder, IsTheGivenOneElseTheUsersDataFolder) {
    struct Case {
        std::optional<std::filesystem::path> given;
        std::map<std::string, std::string> environment;
        std::filesystem::path expected;
    };
    const std::map<std::string, std::string> both{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}};
    // A given folder is taken as it is, even if relative. Otherwise XDG_DATA_HOME counts only when
    // it is an absolute path; empty or relative, it gives way to HOME.
    const Case cases[] = {
        {"saves", both, "saves"},
        {std::nullopt, both, "/data/six-isles"},
        {std::nullopt, {{"HOME", "/home/ann"}}, "/home/ann/.local/share/six-isles"},
        {std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/six-isles"},
        {std::nullopt, {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/six-isles"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expected);
        EXPECT_EQ(chooseSaveFolder(test.given, environmentOf(test.environment)), test.expected);
    }
}

TEST(SaveFolder, IsMadeWithTheFoldersAboveIt) {
    const TemporaryFolder root;
    const auto folder = root.path() / "share" / "six-isles";
    makeSaveFolder(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Making a folder that is already there must not throw.
    makeSaveFolder(folder);

    const auto file = root.path() / "file";
    std::ofstream(file) << "x";
    EXPECT_THROW(makeSaveFolder(file), std::runtime_error);
}

TEST(SaveFolderLock, KeepsASecondCopyOut) {
    const TemporaryFolder folder;
    {
        const SaveFolderLock first(folder.path());
        EXPECT_THAT([&] { SaveFolderLock second(folder.path()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
    // The block above has ended and released the lock, so the folder can be taken again.
    EXPECT_NO_THROW(SaveFolderLock again(folder.path()));
}

/// The system's open, refusing every open for writing with `error`, as a read-only disk or folder does whoever asks.
OpenFile refusingWrites(int error) {
    return [error](const char* path, int flags) {
        // The access mode is a field of several bits, so it is masked before comparing. O_CREAT is
        // refused even with O_RDONLY, because making a file writes to the folder.
        if ((flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0) {
            // Set as the real call would, so that the lock can tell the errors apart.
            errno = error;
            return -1;
        }
        return openFile(path, flags);
    };
}

TEST(SaveFolderLock, HoldsAFolderThatCannotBeWrittenThroughTheLockFileInIt) {
    for (const int error : {EROFS, EACCES}) {
        SCOPED_TRACE(error);
        const TemporaryFolder folder;
        { const SaveFolderLock made(folder.path()); }
        // The lock file left by the first holder can still be opened for reading, and locking
        // through it must keep others out just the same.
        const SaveFolderLock readOnly(folder.path(), refusingWrites(error));
        EXPECT_THAT([&] { SaveFolderLock second(folder.path()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
}

TEST(SaveFolderLock, LetsTheGamePlayInAFolderThatCannotBeWrittenNorHoldsALockFile) {
    for (const int error : {EROFS, EACCES}) {
        SCOPED_TRACE(error);
        const TemporaryFolder folder;
        EXPECT_NO_THROW(SaveFolderLock(folder.path(), refusingWrites(error)));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / ".lock"));
    }
    // A full disk is not taken for a read-only one: here the lock must fail aloud.
    const TemporaryFolder full;
    EXPECT_THAT([&] { SaveFolderLock(full.path(), refusingWrites(ENOSPC)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot lock the save folder")));
}

TEST(SaveFolderLock, DiesWithAKilledProcess) {
    const TemporaryFolder folder;
    // The child sends a byte through this pipe once it holds the lock, so the parent does not try
    // too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const SaveFolderLock held(folder.path());
        const char mark = 'x';
        (void)::write(ready[1], &mark, 1);
        // The child must never return into the test runner, so it waits here to be killed.
        for (;;)
            ::pause();
    }
    char mark = 0;
    ASSERT_EQ(::read(ready[0], &mark, 1), 1);
    EXPECT_THROW(SaveFolderLock(folder.path()), std::runtime_error);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL runs no destructors, so the system itself must drop the lock. Waiting for the child
    // first makes sure that it has ended.
    EXPECT_NO_THROW(SaveFolderLock(folder.path()));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(SaveFolder, IsMadeLockedAndOpened) {
    const TemporaryFolder root;
    SaveFolder saves(root.path() / "six-isles");
    EXPECT_TRUE(saves.files().write("money.data", "200"));
    EXPECT_THAT(saves.files().list(), testing::ElementsAre("money.data"));
    // The first object is still alive and holds the lock.
    EXPECT_THROW(SaveFolder(root.path() / "six-isles"), std::runtime_error);
}

} // namespace
} // namespace isles
