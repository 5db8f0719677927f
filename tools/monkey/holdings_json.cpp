/*
 * Turns holdings into JSON and back, field by field, so that a value read back compares equal to
 * the one written. Writer and reader share their key names and the order of each quality's parts,
 * so a change to one needs the same change in the other.
 */
#include "monkey/holdings_json.h"

namespace isles {
namespace {

Json itemJson(const Item& item) {
    Json qualities = Json::array();
    // Each quality is an array read back by position: code, value, text.
    for (const StatField& field : item.qualities)
        qualities.push_back({static_cast<int>(field.code), field.value, field.valueText});
    return {{"imageKey", item.imageKey},
            {"name", item.name},
            {"qualities", qualities},
            {"attributes", item.attributes},
            {"rank", static_cast<int>(item.rank)},
            {"type", static_cast<int>(item.type)},
            {"level", item.level}};
}

Item itemFromJson(const Json& json) {
    Item item;
    item.imageKey = json["imageKey"].get<std::string>();
    item.name = json["name"].get<std::string>();
    for (const Json& field : json["qualities"])
        item.qualities.push_back(
            {static_cast<StatCode>(field[0].get<int>()), field[1].get<double>(), field[2].get<std::string>()});
    item.attributes = json["attributes"].get<int>();
    item.rank = static_cast<ItemRank>(json["rank"].get<int>());
    item.type = static_cast<EquipmentKind>(json["type"].get<int>());
    item.level = json["level"].get<int>();
    return item;
}

} // namespace

Json holdingsJson(const Holdings& holdings) {
    Json slots = Json::array();
    // An empty slot is written as null rather than skipped, since a slot's place in the list is
    // its identity: item, empty, item gives three entries, and the second item stays at index 2.
    for (const auto& slot : holdings.slots)
        slots.push_back(slot ? itemJson(*slot) : Json());
    return {{"supplies", holdings.supplies},
            {"slots", slots},
            {"playerLevel", holdings.playerLevel},
            {"playerExp", holdings.playerExp}};
}

Holdings holdingsFromJson(const Json& json) {
    Holdings holdings;
    // Exactly five numbers, in the order they were written.
    holdings.supplies = json["supplies"].get<std::array<std::int64_t, 5>>();
    for (const Json& slot : json["slots"])
        holdings.slots.push_back(slot.is_null() ? std::nullopt : std::optional<Item>(itemFromJson(slot)));
    holdings.playerLevel = json["playerLevel"].get<int>();
    holdings.playerExp = json["playerExp"].get<std::int64_t>();
    return holdings;
}

} // namespace isles
