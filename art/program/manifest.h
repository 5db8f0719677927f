#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace isles::art {

// A picture the game can ask for, and the family that draws it.
struct Wanted {
    std::string family;
    std::string file; // under images/
};

// Reads lines of "family images/file.png"; blank lines and those starting with '#' are skipped.
std::vector<Wanted> readManifest(const std::filesystem::path& file);

} // namespace isles::art
