#pragma once

#include "kit/registry.h"

namespace isles::art {

// Every family of pictures the build knows of, each adding its subjects.
void addAllFamilies(Registry& registry);

} // namespace isles::art
