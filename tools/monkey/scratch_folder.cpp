/*
 * Creates a uniquely named folder and deletes it when its owner goes.
 */
#include "monkey/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace isles {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "six-isles-monkey-XXXXXX").string();
    // `mkdtemp` overwrites the X's in place, so `pattern` holds the real path only after this
    // call.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("Cannot make a folder for the saves in " + pattern);
    folder = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace isles
