/*
 * Reads the running game's values into one JSON object and changes nothing in it. A table pairs
 * each reported name with a function that takes the game, and stateOf calls them in turn. Adding a
 * value means adding a row; the helpers above the table build the entries that are lists or
 * objects.
 */
#include "playtest/state.h"

#include "battle/encounter.h"

#include <array>
#include <functional>
#include <utility>

namespace isles {
namespace {

Json playerStat(const Game& game) {
    Json stats = Json::object();
    // The codes' texts become the keys, and whole values lose their decimal point through
    // jsonNumber.
    for (const StatCode code : allStatCodes)
        stats[std::string(statCodeText(code))] = jsonNumber(game.progress().hero.playerStat[code]);
    return stats;
}

// These two arrays are indexed by the values of the enums, so their order must follow the enums'
// own.
constexpr std::array playerStateNames{"normal", "powering", "webbed"};
constexpr std::array enemyStateNames{"back", "front", "countering", "dead"};

// Works for any enum whose values count up from 0 in the order of the names. A value past the end
// throws std::out_of_range and is not reported under a wrong name.
template <typename Names, typename Value>
Json nameOf(const Names& names, Value value) {
    return names.at(static_cast<std::size_t>(value));
}

/// The enemies of the encounter that is on, with the place of their feet.
Json enemiesOf(const Game& game) {
    Json enemies = Json::array();
    const Battle& battle = game.fight();
    // Outside a fight the answer is an empty list, so a script can loop over it without a special
    // case.
    if (!battle.encounter)
        return enemies;
    const Encounter& encounter = *battle.encounter;
    // Slots are numbered from 1, so with 3 enemies the numbers are 1, 2 and 3. No state is
    // filtered out: an enemy in a slot is listed even when its state is "dead".
    for (int number = 1; number <= encounter.enemyCount; ++number) {
        const EnemySlot& enemy = encounter.slot(number);
        const Point feet = enemy.feet();
        enemies.push_back({{"key", enemy.key.text()},
                           {"enemyState", nameOf(enemyStateNames, enemy.enemyState)},
                           {"enemyHP", jsonNumber(enemy.enemyHP)},
                           {"x", jsonNumber(feet.x)},
                           {"y", jsonNumber(feet.y)}});
    }
    return enemies;
}

/// What each slot holds, as the inventory page's pictures and tooltips show it: the bag's items and the worn ones.
Json itemsOf(const Game& game) {
    const ItemStore& items = game.progress().items;
    Json held = Json::array();
    // Empty slots are left out, so an item's place in the list says nothing about its slot. The
    // "slot" text does.
    for (const ItemSlotKey slot : allItemSlots()) {
        const std::optional<Item>& item = items.item(slot);
        if (!item)
            continue;
        // The values are asked of the store by slot, while the other facts come from the item
        // itself.
        held.push_back({{"slot", slot.text()},
                        {"imageKey", item->imageKey},
                        {"kind", std::string(equipmentKindText(item->type))},
                        {"level", item->level},
                        {"value", items.itemValues(slot)}});
    }
    return held;
}

/// The allies owned, by collection index, as the ally page's grid shows them.
Json alliesOf(const Game& game) {
    const AllyCollection& allies = game.progress().allies;
    Json owned = Json::array();
    // Both ends of the range count. Entries not owned are skipped, so each ally carries its index:
    // with only 2 and 5 owned, the list has two entries that say 2 and 5.
    for (int index = firstCollectionIndex; index <= lastCollectionIndex; ++index) {
        const CollectionEntry& entry = allies.entry(index);
        if (entry.owned())
            owned.push_back({{"index", index},
                             {"id", entry.petsID},
                             {"level", entry.petsLevel},
                             {"inUse", allies.petsInUse(index)}});
    }
    return owned;
}

using Entry = std::pair<const char*, std::function<Json(const Game&)>>;

/// Each value of the game's state, by the name under which it is reported.
const std::vector<Entry>& entries() {
    // Built once, on the first call. The rows' order is also the order of the answer, since Json
    // keeps its keys as they were added.
    static const std::vector<Entry> table{
        {"playerLevel", [](const Game& game) { return Json(game.progress().profile.playerLevel()); }},
        {"playerExp", [](const Game& game) { return Json(game.progress().profile.playerExp()); }},
        {"money", [](const Game& game) { return Json(game.progress().profile.money()); }},
        {"diamondCount", [](const Game& game) { return Json(game.progress().profile.diamondCount()); }},
        {"currentHP", [](const Game& game) { return jsonNumber(game.progress().hero.currentHP); }},
        {"currentStamina", [](const Game& game) { return jsonNumber(game.progress().hero.currentStamina); }},
        {"playerStat", playerStat},
        {"currentDungeon", [](const Game& game) { return Json(game.currentDungeon()); }},
        {"playerState", [](const Game& game) { return nameOf(playerStateNames, game.fight().state.playerState); }},
        {"enemies", enemiesOf},
        {"potion", [](const Game& game) { return Json(game.progress().profile.potion()); }},
        {"staminaPotion", [](const Game& game) { return Json(game.progress().profile.staminaPotion()); }},
        {"items", itemsOf},
        {"allies", alliesOf},
    };
    return table;
}

} // namespace

Json stateOf(const Game& game) {
    Json state = Json::object();
    // Each call reads the game afresh, so the answer is a snapshot that later commands do not
    // alter.
    for (const auto& [name, read] : entries())
        state[name] = read(game);
    return state;
}

Json pageOf(const Game& game) {
    // The text is copied into a string, so the answer does not depend on the game's lifetime.
    return std::string(pageText(game.page()));
}

} // namespace isles
