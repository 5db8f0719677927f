#pragma once

#include "kit/registry.h"

namespace isles::art {

// The interface's pictures, by kind.
void addFrame(Registry::Family& family);

} // namespace isles::art
