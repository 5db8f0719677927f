#pragma once

#include "game/game.h"

#include "playtest/json.h"

namespace isles {

/// The numbers behind what a player sees: one entry per value the game holds.
Json stateOf(const Game& game);

/// `currentPage`, as its text.
Json pageOf(const Game& game);

} // namespace isles
