#pragma once

#include "kit/registry.h"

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

// What is wrong between the game's wishes and the registry, for the given families (all when none are given):
// pictures not drawn, and pictures drawn under a name the game never asks for.
struct Mismatch {
    std::vector<std::string> missing, unasked;
};
Mismatch compare(const std::vector<Wanted>& wanted, const Registry& registry, const std::vector<std::string>& families);

} // namespace isles::art
