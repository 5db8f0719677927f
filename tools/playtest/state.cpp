#include "playtest/state.h"

#include <functional>
#include <utility>

namespace isles {
namespace {

using Entry = std::pair<const char*, std::function<Json(const Game&)>>;

/// Each value of the game's state, by the name under which it is reported.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> table{};
    return table;
}

} // namespace

Json stateOf(const Game& game) {
    if (entries().empty())
        return {{"error", "the game holds no state to report yet"}};
    Json state = Json::object();
    for (const auto& [name, read] : entries())
        state[name] = read(game);
    return state;
}

Json pageOf(const Game& /*game*/) {
    return nullptr;
}

} // namespace isles
