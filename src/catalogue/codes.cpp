/*
 * Converts the catalogue's short text codes to typed keys and back. Parsing is strict: text of the
 * wrong length, with stray characters or out of range gives nullopt and not a corrected value.
 * Number codes go through parseDigits, and names are looked up in arrays whose positions are the
 * enum values. The text functions write the same forms that the parsers accept.
 */
#include "catalogue/codes.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace isles {
namespace {

/// A whole number of exactly `digits` digits, or of one to `digits` digits when `digits` is negative.
std::optional<int> parseDigits(std::string_view text, int digits) {
    // The sign of `digits` selects the mode: with 3 only "007" style text passes, with -2 both "7"
    // and "12" do.
    const auto width = static_cast<std::size_t>(digits < 0 ? -digits : digits);
    if (text.empty() || text.size() > width || (digits > 0 && text.size() != width))
        return std::nullopt;
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    // The result needs no check: the text is known to be one or more plain digits, and the widths
    // used here, at most three, cannot overflow an int.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// "TTT,LL" with both parts in range.
template <typename Key>
std::optional<Key> parsePair(std::string_view text, int lastFirst, int firstLevel) {
    // The fixed length and comma position make the substr calls below valid. "029,45" splits into
    // "029" and "45".
    if (text.size() != 6 || text[3] != ',')
        return std::nullopt;
    const auto first = parseDigits(text.substr(0, 3), 3);
    const auto level = parseDigits(text.substr(4), 2);
    if (!first || !level || *first < 1 || *first > lastFirst || *level < firstLevel)
        return std::nullopt;
    return Key{*first, *level};
}

// Positions must match StatCode, since parseName casts an index to the enum and statCodeText
// indexes with the enum. The two arrays below follow the same rule.
constexpr std::array statCodeTexts{"mHP", "mSt", "dmg", "def", "HPR", "StR", "cr%", "crd",
                                   "atr", "lre", "fre", "cre", "ere", "dre", "hre"};
constexpr std::array equipmentKindTexts{"helm", "sword", "armor", "boots", "amulet", "ring"};
constexpr std::array itemRankTexts{"Common", "Uncommon", "Rare"};

template <typename Enum, std::size_t count>
std::optional<Enum> parseName(std::string_view text, const std::array<const char*, count>& names) {
    // The search value is a string_view, so characters are compared and not pointers; case counts.
    const auto found = std::ranges::find(names, text);
    if (found == names.end())
        return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

} // namespace

std::optional<DungeonCode> DungeonCode::parse(std::string_view text) {
    if (text.size() < 2)
        return std::nullopt;
    const char letter = text.back();
    const auto number = parseDigits(text.substr(0, text.size() - 1), -2);
    // parseDigits would accept "07", so the leading zero is refused here to leave one spelling per
    // dungeon: "7a" passes, "07a" does not.
    if (!number || *number < 1 || *number > 80 || text.front() == '0' || letter < 'a' || letter > 'c')
        return std::nullopt;
    // The letters map onto consecutive tiers: "12b" gives number 12 and tier value 1.
    return DungeonCode{*number, static_cast<Tier>(letter - 'a')};
}

std::string DungeonCode::text() const {
    return fmt::format("{}{}", number, static_cast<char>('a' + static_cast<int>(tier)));
}

std::optional<EnemyKey> EnemyKey::parse(std::string_view text) {
    return parsePair<EnemyKey>(text, 30, 1);
}

std::string EnemyKey::text() const {
    return fmt::format("{:03},{:02}", type, level);
}

std::optional<PetKey> PetKey::parse(std::string_view text) {
    // Allies start at level 0, so "001,00" is valid here, while an enemy key needs level 1 or
    // more.
    return parsePair<PetKey>(text, allyCount, 0);
}

std::string PetKey::text() const {
    return fmt::format("{:03},{:02}", id, level);
}

std::optional<StatCode> parseStatCode(std::string_view text) {
    return parseName<StatCode>(text, statCodeTexts);
}

std::string_view statCodeText(StatCode code) {
    return statCodeTexts.at(static_cast<std::size_t>(code));
}

std::optional<EquipmentKind> parseEquipmentKind(std::string_view text) {
    return parseName<EquipmentKind>(text, equipmentKindTexts);
}

std::string_view equipmentKindText(EquipmentKind kind) {
    return equipmentKindTexts.at(static_cast<std::size_t>(kind));
}

std::optional<ItemSlotKey> ItemSlotKey::parse(std::string_view text) {
    // Equipment names are tried first; they contain no digits, so they cannot be mistaken for a
    // bag slot number.
    if (const auto kind = parseEquipmentKind(text))
        return worn(*kind);
    const auto slot = parseDigits(text, -2);
    if (!slot || *slot < 1 || *slot > bagSlotCount || text.front() == '0')
        return std::nullopt;
    return bag(*slot);
}

std::string ItemSlotKey::text() const {
    return isBag() ? std::to_string(bagSlot()) : std::string(equipmentKindText(kind()));
}

std::optional<ItemRank> parseItemRank(std::string_view text) {
    return parseName<ItemRank>(text, itemRankTexts);
}

std::string_view itemRankText(ItemRank rank) {
    return itemRankTexts.at(static_cast<std::size_t>(rank));
}

} // namespace isles
