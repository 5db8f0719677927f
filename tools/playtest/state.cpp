#include "playtest/state.h"

#include <functional>
#include <utility>

namespace isles {
namespace {

Json playerStat(const Game& game) {
    Json stats = Json::object();
    for (const StatCode code : allStatCodes)
        stats[std::string(statCodeText(code))] = jsonNumber(game.progress().hero.playerStat[code]);
    return stats;
}

using Entry = std::pair<const char*, std::function<Json(const Game&)>>;

/// Each value of the game's state, by the name under which it is reported.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> table{
        {"playerLevel", [](const Game& game) { return Json(game.progress().profile.playerLevel()); }},
        {"playerExp", [](const Game& game) { return Json(game.progress().profile.playerExp()); }},
        {"money", [](const Game& game) { return Json(game.progress().profile.money()); }},
        {"diamondCount", [](const Game& game) { return Json(game.progress().profile.diamondCount()); }},
        {"currentHP", [](const Game& game) { return jsonNumber(game.progress().hero.currentHP); }},
        {"currentStamina", [](const Game& game) { return jsonNumber(game.progress().hero.currentStamina); }},
        {"playerStat", playerStat},
        {"currentDungeon", [](const Game& game) { return Json(game.currentDungeon()); }},
    };
    return table;
}

} // namespace

Json stateOf(const Game& game) {
    Json state = Json::object();
    for (const auto& [name, read] : entries())
        state[name] = read(game);
    return state;
}

Json pageOf(const Game& game) {
    return std::string(pageText(game.page()));
}

} // namespace isles
