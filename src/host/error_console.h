#pragma once

#include "engine/console.h"

#include <cstdio>

namespace isles {

/// The console of a desktop program: standard error, one line at a time.
class ErrorConsole final : public Console {
public:
    void print(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(stderr);
    }
};

} // namespace isles
