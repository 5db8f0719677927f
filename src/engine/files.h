#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace isles {

enum class FileStatus { ok, missing, unreadable };

struct FileRead {
    FileStatus status = FileStatus::missing;
    std::string text;
};

/// The one thin layer through which the game touches files: flat names in one folder. Every call is one operation,
/// so that a test can fail or stop the game at the Nth of them.
class Files {
public:
    virtual ~Files() = default;

    virtual FileRead read(const std::string& name) = 0;
    /// Replaces the whole content of the file, making it if need be. False if that failed.
    virtual bool write(const std::string& name, std::string_view text) = 0;
    /// Waits until what was written to the file lies on the disk.
    virtual bool sync(const std::string& name) = 0;
    /// Puts `from` in the place of `to` in one step.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// Waits until the folder's names (made, renamed or removed) lie on the disk.
    virtual bool syncFolder() = 0;
    /// True also when there was no such file.
    virtual bool remove(const std::string& name) = 0;
    /// The names of the files, in order.
    virtual std::vector<std::string> list() = 0;
};

} // namespace isles
