#pragma once

#include "engine/stage.h"
#include "host/letterbox.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace isles {

/// One thing of a frame as the window shows it, in the window's pixels, with no engine behind it.
struct DrawnThing {
    enum class Kind { picture, letters, fill };
    Kind kind = Kind::fill;
    /// The picture's file, or the font's.
    std::string file;
    std::string text;
    int pixels = 0;
    std::array<float, 8> corners{};
    std::array<std::uint8_t, 4> colour{255, 255, 255, 255};
};

/// Turns the game's draw list into what a bare program needs to draw the same frame: the very files the game
/// shows ("@2x" where the game takes it), at the same places.
std::vector<DrawnThing> recordFrame(const std::vector<DrawItem>& items, const Letterbox& box,
                                    const std::filesystem::path& assetFolder);

void saveFrame(const std::vector<DrawnThing>& frame, const std::filesystem::path& file);
/// Throws std::runtime_error if the file cannot be read.
std::vector<DrawnThing> loadFrame(const std::filesystem::path& file);

} // namespace isles
