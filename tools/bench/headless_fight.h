#pragma once

#include <filesystem>

namespace isles {

struct HeadlessFight {
    double gameSeconds = 0;
    double wallSeconds = 0;
};

/// Plays a fight of a returning player's first dungeon with no window, as the windowless driver does, and times it
/// for as long as it lasts, at most a minute of play.
HeadlessFight measureHeadlessFight(const std::filesystem::path& assetFolder);

} // namespace isles
