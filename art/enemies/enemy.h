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

// A figure drawn in its rig's own units: the ankles on y = 0, the soles that far below, standing
// that tall at rest, centred on x = 0.
struct RigArt {
    double standing = 200;
    double sole = 0;
    std::function<void(Canvas&, Frame)> draw;
    double slim = 1; // narrows (below 1) or broadens the figure to suit a frame of another shape
};

// Adds the ten frames of one enemy type to the family. Every frame shares one scale, that of the
// enemy's figure height unless some frame would then reach past the frame's edge, and stands on
// the foot of its frame.
void addFrames(Registry::Family& family, const EnemyLook& look, RigArt art);

} // namespace isles::art
