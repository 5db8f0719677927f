#pragma once

#include "engine/console.h"

#include <string>
#include <vector>

namespace isles {

/// Keeps what the game would tell on standard error.
class QuietConsole final : public Console {
public:
    void print(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

} // namespace isles
