#pragma once

#include "kit/registry.h"

namespace isles::art {

// The places of the game, by kind.
void addTown(Registry::Family& family);
void addShore(Registry::Family& family);
void addWood(Registry::Family& family);
void addTemple(Registry::Family& family);
void addMaps(Registry::Family& family);
void addSmithy(Registry::Family& family);

} // namespace isles::art
