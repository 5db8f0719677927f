#pragma once

#include <optional>
#include <vector>

namespace isles {

/// What a window shows: 8-bit red, green and blue, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

struct PixelSpot {
    int x = 0;
    int y = 0;
};

/// The centre of an enemy's attack marker in sight, picked out as a player's eye does, by its crimson ring; none
/// when no marker is up. `pixelsPerPoint` is the stage's scale in the window.
std::optional<PixelSpot> findAttackMarker(const Picture& picture, double pixelsPerPoint);

} // namespace isles
