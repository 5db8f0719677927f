#include "playtest/lookup.h"

#include <functional>
#include <string>
#include <utility>

namespace isles {
namespace {

using Entry = std::pair<std::string_view, std::function<Json(std::string_view key)>>;

/// Each catalogue that can be asked, by its subject's name.
const std::vector<Entry>& subjects() {
    static const std::vector<Entry> table{};
    return table;
}

} // namespace

Json lookUp(std::string_view subject, std::string_view key) {
    for (const auto& [name, find] : subjects())
        if (name == subject)
            return find(key);
    return {{"error", "nothing to look up under \"" + std::string(subject) + "\""}};
}

} // namespace isles
