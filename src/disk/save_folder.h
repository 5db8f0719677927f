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

/// Keeps a second copy of the game off the same saves while this one runs. The operating system lets go of the
/// lock when the process ends in any way, so a crash never leaves the folder locked.
class SaveFolderLock {
public:
    /// Throws std::runtime_error, with a message for the player, if another copy holds the folder.
    explicit SaveFolderLock(const std::filesystem::path& folder);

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
