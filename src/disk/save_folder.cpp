#include "disk/save_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace isles {
namespace {

constexpr const char* lockName = ".lock";

std::optional<std::filesystem::path> absolute(const std::optional<std::string>& value) {
    // Relative values are invalid and must be ignored.
    if (!value || value->empty() || value->front() != '/')
        return std::nullopt;
    return std::filesystem::path(*value);
}

std::optional<std::filesystem::path> homeFolder(const EnvironmentLookup& environment) {
    if (auto home = absolute(environment("HOME")))
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        return absolute(std::string(user->pw_dir));
    return std::nullopt;
}

/// The folder, or the disk it lies on, takes no writing.
bool isNotWritable(int error) {
    return error == EROFS || error == EACCES || error == EPERM;
}

} // namespace

int openFile(const char* path, int flags) {
    return ::open(path, flags, 0600);
}

std::optional<std::string> readEnvironment(const char* name) {
    const char* value = std::getenv(name); // NOLINT(concurrency-mt-unsafe): read once at start-up
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::filesystem::path chooseSaveFolder(const std::optional<std::filesystem::path>& given,
                                       const EnvironmentLookup& environment) {
    if (given)
        return *given;
    if (const auto data = absolute(environment("XDG_DATA_HOME")))
        return *data / "six-isles";
    if (const auto home = homeFolder(environment))
        return *home / ".local" / "share" / "six-isles";
    throw std::runtime_error("There is no home folder to keep the saves in; give one with --saves DIR.");
}

void makeSaveFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw std::runtime_error("Cannot make the save folder " + folder.string() + ": " +
                                 (error ? error.message() : "it is not a folder"));
}

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder, const OpenFile& open)
    : lockFile(open((folder / lockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC)) {
    if (!lockFile && isNotWritable(errno)) {
        // A lock needs no writing: a lock file that is already there holds the folder just as well.
        lockFile = FileDescriptor(open((folder / lockName).c_str(), O_RDONLY | O_CLOEXEC));
        // Without one, none can be made: the folder takes no new file, and every save is first made as a new file,
        // so a second copy could change nothing either.
        if (!lockFile && errno == ENOENT)
            return;
    }
    if (!lockFile)
        throw std::runtime_error("Cannot lock the save folder " + folder.string() + ": " + std::strerror(errno));
    if (::flock(lockFile.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw std::runtime_error("Six Isles is already running with the saves in " + folder.string() +
                                     ". Close it first, or give this copy another folder with --saves DIR.");
        throw std::runtime_error("Cannot lock the save folder " + folder.string() + ": " + std::strerror(errno));
    }
}

namespace {

const std::filesystem::path& made(const std::filesystem::path& folder) {
    makeSaveFolder(folder);
    return folder;
}

} // namespace

SaveFolder::SaveFolder(const std::filesystem::path& folder) : lock(made(folder)), disk(folder) {}

} // namespace isles
