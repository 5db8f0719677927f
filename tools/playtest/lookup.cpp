/*
 * Answers questions about the game's catalogues as JSON. A subject's name picks a function from a
 * table, and that function parses the key, asks its catalogue and turns the facts into an object.
 * A subject or key that is not known gives an object with a single "error" entry instead of an
 * exception, so callers can pass the answer on as it is.
 */
#include "playtest/lookup.h"

#include "catalogue/allies_lookup.h"
#include "catalogue/dungeon_table.h"
#include "catalogue/encounters.h"
#include "catalogue/enemy_lookup.h"
#include "catalogue/item_catalogue.h"

#include <charconv>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace isles {
namespace {

Json error(std::string message) {
    return {{"error", std::move(message)}};
}

// The fields keep their order, since Json is an ordered object. Doubles go through jsonNumber, so
// 20.0 is written as 20, and other types are stored as they are.
Json fieldsOf(const std::vector<LookupField>& fields) {
    Json answer = Json::object();
    for (const auto& [name, value] : fields)
        std::visit(
            [&, key = std::string(name)](const auto& each) {
                if constexpr (std::is_same_v<std::decay_t<decltype(each)>, double>)
                    answer[key] = jsonNumber(each);
                else
                    answer[key] = each;
            },
            value);
    return answer;
}

Json enemy(std::string_view key) {
    const auto parsed = EnemyKey::parse(key);
    return parsed ? fieldsOf(enemyLookup(*parsed)) : error("no enemy key \"" + std::string(key) + "\"");
}

Json ally(std::string_view key) {
    const auto parsed = PetKey::parse(key);
    return parsed ? fieldsOf(allyLookup(*parsed)) : error("no ally key \"" + std::string(key) + "\"");
}

/// "sword 9": a family and a row.
Json item(std::string_view key) {
    // For "sword 9" the blank is at 5, which leaves "sword" as the family and "9" as the row.
    // Without a blank the whole key is the family and the row text is empty, which from_chars
    // refuses.
    const std::size_t blank = key.find(' ');
    const auto kind = parseEquipmentKind(key.substr(0, blank));
    int row = 0;
    const std::string_view rowText = blank == std::string_view::npos ? "" : key.substr(blank + 1);
    const auto [end, fault] = std::from_chars(rowText.data(), rowText.data() + rowText.size(), row);
    // The number must reach the end of the text, so "9x" is refused. The catalogue is asked only
    // once both family and row are good.
    const auto found = kind && fault == std::errc{} && end == rowText.data() + rowText.size()
                           ? catalogueItem(*kind, row)
                           : std::nullopt;
    if (!found)
        return error("no item \"" + std::string(key) + "\"");
    return {{"imageKey", found->imageKey}, {"name", found->name}, {"quality", found->quality}, {"level", found->level}};
}

Json keysOf(const std::vector<EnemyKey>& keys) {
    Json list = Json::array();
    for (const EnemyKey each : keys)
        list.push_back(each.text());
    return list;
}

Json dungeon(std::string_view key) {
    const auto code = DungeonCode::parse(key);
    const auto facts = code ? dungeonFacts(*code) : std::nullopt;
    if (!facts)
        return error("no dungeon \"" + std::string(key) + "\"");
    // Facts exist only if the key was parsed, so the code can be read below without another check.
    return {{"name", facts->name},
            {"length", facts->length},
            {"landscape", facts->landscape},
            {"x", jsonNumber(facts->building.x)},
            {"y", jsonNumber(facts->building.y)},
            {"goldBase", facts->goldBase},
            {"lifeBase", facts->lifeBase},
            {"monsters", keysOf(stepCandidates(*code))},
            {"bosses", keysOf(bossCandidates(*code))}};
}

using Entry = std::pair<std::string_view, std::function<Json(std::string_view key)>>;

/// Each catalogue that can be asked, by its subject's name.
const std::vector<Entry>& subjects() {
    static const std::vector<Entry> table{{"enemy", enemy}, {"ally", ally}, {"item", item}, {"dungeon", dungeon}};
    return table;
}

} // namespace

Json lookUp(std::string_view subject, std::string_view key) {
    // Names must match exactly, and the key reaches the function untouched.
    for (const auto& [name, find] : subjects())
        if (name == subject)
            return find(key);
    return error("nothing to look up under \"" + std::string(subject) + "\"");
}

} // namespace isles
