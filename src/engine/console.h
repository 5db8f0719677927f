#pragma once

#include <string_view>

namespace isles {

/// Where the game says what a player need not see: one line at a time, on standard error on the desktop.
class Console {
public:
    virtual ~Console() = default;

    virtual void print(std::string_view line) = 0;
};

} // namespace isles
