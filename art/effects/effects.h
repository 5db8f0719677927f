#pragma once

#include "kit/registry.h"

namespace isles::art {

// The fight's effects, by kind.
void addSplashes(Registry::Family& family);
void addLightning(Registry::Family& family);
void addFlare(Registry::Family& family);

} // namespace isles::art
