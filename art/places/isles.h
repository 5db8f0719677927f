#pragma once

#include "kit/outline.h"

namespace isles::art {

// The height of an isle of the world map at a point of the 480 x 320 map: above 0 is land. The land rises
// under each of its ten dungeons' buildings and sinks where its ships sail, with a wandering coast.
double isleHeight(int isle, Vec p);

} // namespace isles::art
