/*
 * Keeps named files in one folder, reached through a descriptor opened once, so the calls still
 * find the same folder if its path is moved. Names are checked before use, and failed reads and
 * writes come back as a status or false, while a folder that cannot be opened makes the
 * constructor throw.
 */
#include "disk/disk_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace isles {

DiskFiles::DiskFiles(const std::filesystem::path& path)
    : folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder)
        throw std::runtime_error("Cannot open the save folder " + path.string() + ": " + std::strerror(errno));
}

// A slash could lead out of the folder, a leading dot would let in ".." and the lock file, and a
// nul would cut the name short at c_str, so that "a", nul, "b" would open "a".
bool DiskFiles::isPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

FileRead DiskFiles::read(const std::string& name) {
    if (!isPlainName(name))
        return {FileStatus::unreadable, {}};
    const FileDescriptor file(::openat(folder.get(), name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file)
        return {errno == ENOENT ? FileStatus::missing : FileStatus::unreadable, {}};

    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0)
            return {FileStatus::ok, std::move(text)};
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return {FileStatus::unreadable, {}};
    }
}

bool DiskFiles::write(const std::string& name, std::string_view text) {
    if (!isPlainName(name))
        return false;
    // O_TRUNC empties an old file of this name at once, so a write that fails midway leaves
    // neither the old text nor the whole new one.
    FileDescriptor file(::openat(folder.get(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file)
        return false;
    while (!text.empty()) {
        const ssize_t count = ::write(file.get(), text.data(), text.size());
        if (count > 0)
            text.remove_prefix(static_cast<std::size_t>(count));
        else if (count < 0 && errno != EINTR)
            return false;
    }
    // A failed close can be the first word of a failed write.
    return file.close();
}

bool DiskFiles::sync(const std::string& name) {
    if (!isPlainName(name))
        return false;
    // fsync works on the file, not on one descriptor, so this read-only one flushes what write put
    // there earlier.
    const FileDescriptor file(::openat(folder.get(), name.c_str(), O_RDONLY | O_CLOEXEC));
    return file && ::fsync(file.get()) == 0;
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    return isPlainName(from) && isPlainName(to) &&
           ::renameat(folder.get(), from.c_str(), folder.get(), to.c_str()) == 0;
}

// For a replacement to last through a power cut, the order is write, sync, rename, syncFolder: the
// new name is an entry in the folder, which needs an fsync of its own.
bool DiskFiles::syncFolder() {
    return ::fsync(folder.get()) == 0;
}

// A file that is already gone counts as removed.
bool DiskFiles::remove(const std::string& name) {
    return isPlainName(name) && (::unlinkat(folder.get(), name.c_str(), 0) == 0 || errno == ENOENT);
}

std::vector<std::string> DiskFiles::list() {
    std::vector<std::string> names;
    // The listing needs a descriptor of its own: closedir closes it.
    DIR* listing = ::fdopendir(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing == nullptr)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        struct stat status {};
        // Links are not followed, so a link to a file is left out, as folders are.
        if (isPlainName(entry->d_name) && ::fstatat(folder.get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            names.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    std::ranges::sort(names);
    return names;
}

} // namespace isles
