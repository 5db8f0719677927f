#pragma once

#include "game/game.h"

#include "playtest/json.h"

namespace isles {

/// The numbers behind what a player sees: one entry per value the game holds.
Json stateOf(const Game& game);

/// The screen the game is on, or null before it has screens.
Json pageOf(const Game& game);

} // namespace isles
