#pragma once

#include "engine/scope.h"

#include <string_view>

namespace isles {

// What the player sees of a fired skill, on the stage.

/// The ally's banner slides in from the left at the height of its party slot, and out again.
void showSkillBanner(Scope& scope, int petsID, int slot);
/// The skill's name in the middle of the stage, shrinking and then rising away.
void showSkillCaption(Scope& scope, std::string_view caption);
/// A thin light-blue bar right of the firing icon that shrinks to nothing over the skill's time.
void showTimedBar(Scope& scope, Point icon, Duration length);

} // namespace isles
