#pragma once

#include "disk/disk_files.h"
#include "disk/file_descriptor.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace isles {

/// Reads one variable of the environment; nothing if it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> readEnvironment(const char* name);

/// Where the saves live: the folder given on the command line, else "six-isles" in the user's data folder.
/// Throws std::runtime_error if there is no home to put it in.
std::filesystem::path chooseSaveFolder(const std::optional<std::filesystem::path>& given,
                                       const EnvironmentLookup& environment = readEnvironment);

/// Makes the folder, with those above it, if it is not there yet. Throws std::runtime_error if that fails.
void makeSaveFolder(const std::filesystem::path& folder);

/// Opens a file as the system does, with the mode of a new one fixed; a test can stand in for the system.
using OpenFile = std::function<int(const char* path, int flags)>;

int openFile(const char* path, int flags);

/// Keeps a second copy of the game off the same saves while this one runs. The operating system lets go of the
/// lock when the process ends in any way, so a crash never leaves the folder locked. A folder that cannot be
/// written is still locked through a lock file already in it; without one it is not locked at all, since no save
/// can be made there anyway, and the game plays on.
class SaveFolderLock {
public:
    /// Throws std::runtime_error, with a message for the player, if another copy holds the folder.
    explicit SaveFolderLock(const std::filesystem::path& folder, const OpenFile& open = openFile);

private:
    FileDescriptor lockFile;
};

/// The saves of one player: the folder made if need be, locked, and opened for the game.
class SaveFolder {
public:
    /// Throws std::runtime_error, with a message for the player, if that cannot be done.
    explicit SaveFolder(const std::filesystem::path& folder);

    Files& files() { return disk; }

private:
    SaveFolderLock lock;
    DiskFiles disk;
};

} // namespace isles
