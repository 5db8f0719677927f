#pragma once

#include "engine/console.h"

#include <set>
#include <string>

namespace isles {

/// The assets that were asked for and not found. Each is told to the console once, by name.
class MissingAssets {
public:
    explicit MissingAssets(Console& reports) : console(reports) {}

    void note(const std::string& file, std::string_view reason = "not found");
    bool isMissing(const std::string& file) const { return names.contains(file); }
    const std::set<std::string>& all() const { return names; }

private:
    Console& console;
    std::set<std::string> names;
};

} // namespace isles
