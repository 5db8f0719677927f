#pragma once

#include "figures/frames.h"
#include "kit/registry.h"

#include <functional>
#include <string_view>

namespace isles::art {

// How the battle shows one enemy type: its frames' size, the hit box that stands on its feet, and
// the scale it is shown at close up (points of the stage).
struct EnemyLook {
    std::string_view sprite;
    Size frame;
    double hitWidth = 0, hitHeight = 0;
    double scale = 1;

    // The figure's standing height in frame points: its hit box, less the room a raised weapon needs
    // where the box is as tall as the frame.
    double figureHeight() const;
};

using FrameArt = std::function<void(Canvas&, Frame)>;

// Adds the ten frames of one enemy type to the family.
void addFrames(Registry::Family& family, const EnemyLook& look, FrameArt art);

// Draws inside the frame with a rig of the given standing height in its own units: centred, sized
// to the enemy's figure height, and with the soles (that far below the rig's y = 0, where the
// ankles are) on the foot of the frame.
[[nodiscard]] Canvas::Scope standOnFrame(Canvas& c, const EnemyLook& look, double rigHeight, double sole = 0);

} // namespace isles::art
