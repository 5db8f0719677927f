#pragma once

#include "engine/console.h"

namespace isles {

/// Drops every line the game prints, for tests that look only at the screen and the saves.
struct QuietConsole final : Console {
    void print(std::string_view /*line*/) override {}
};

} // namespace isles
