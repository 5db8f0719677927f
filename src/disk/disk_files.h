#pragma once

#include "disk/file_descriptor.h"
#include "engine/files.h"

#include <filesystem>

namespace isles {

/// The game's files in one real folder. Names are plain: no folders, and none that begins with a dot, which are
/// the folder's own (such as its lock).
class DiskFiles final : public Files {
public:
    /// Throws std::runtime_error, with a message for the player, if the folder cannot be opened.
    explicit DiskFiles(const std::filesystem::path& folder);

    FileRead read(const std::string& name) override;
    bool write(const std::string& name, std::string_view text) override;
    bool sync(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool syncFolder() override;
    bool remove(const std::string& name) override;
    std::vector<std::string> list() override;

    static bool isPlainName(std::string_view name);

private:
    FileDescriptor folder;
};

} // namespace isles
