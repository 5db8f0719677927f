#pragma once

#include "kit/registry.h"

namespace isles::art {

// The interface's pictures, by kind.
void addFrame(Registry::Family& family);
void addPanels(Registry::Family& family);
void addIcons(Registry::Family& family);

} // namespace isles::art
