#pragma once

#include "kit/registry.h"

namespace isles::art {

// The allies' shots, "bullet1" to "bullet23", each pointing along +x as it flies.
void addAllyShots(Registry::Family& family);

} // namespace isles::art
