/*
 * Turns quality strings into stat fields and back. parseQualityString walks the text in steps of
 * nine columns, a field and a blank, and StatField::parse splits each field for make, which checks
 * the value. One bad field refuses the whole string. Writing uses the kept valueText rather than
 * the number, so a loaded string comes out as it was.
 */
#include "profile/quality.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace isles {
namespace {

constexpr std::size_t fieldWidth = 8;
constexpr std::size_t valueWidth = 3;
constexpr std::size_t mostFields = 3;

// Indexed by the value of StatCode, so the names must follow the order of that enum.
constexpr std::array displayNames{
    "max HP",          "max stamina",     "damage",           "defence",         "HP recover",
    "stamina recover", "critical chance", "critical damage",  "attack rating",   "lightning resistance",
    "fire resistance", "cold resistance", "earth resistance", "dark resistance", "holy resistance",
};

} // namespace

std::optional<StatField> StatField::make(StatCode code, std::string_view valueText) {
    // Only digits and dots go on to from_chars, which would also take a minus sign, an exponent or
    // "inf".
    if (valueText.empty() || valueText.size() > valueWidth ||
        !std::ranges::all_of(valueText, [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
    // The number must use up the whole text: "1.." stops after the first dot and is refused.
    if (error != std::errc{} || end != valueText.data() + valueText.size() || !std::isfinite(value))
        return std::nullopt;
    return StatField{code, value, std::string(valueText)};
}

std::optional<StatField> StatField::parse(std::string_view text) {
    if (text.size() != fieldWidth || text.substr(3, 2) != " +")
        return std::nullopt;
    const auto code = parseStatCode(text.substr(0, 3));
    std::string_view value = text.substr(5);
    // For "dmg +13 " the last three columns are "13 " and the value is "13". The test below wants
    // nothing but blanks after it, so "1 3" is refused.
    value = value.substr(0, value.find(' '));
    if (!code || text.find_first_not_of(' ', 5 + value.size()) != std::string_view::npos)
        return std::nullopt;
    return make(*code, value);
}

std::string StatField::text() const {
    // Padding the value to three columns keeps the field at the eight that parse demands.
    return fmt::format("{} +{:<{}}", statCodeText(code), valueText, valueWidth);
}

std::optional<std::vector<StatField>> parseQualityString(std::string_view text) {
    std::vector<StatField> fields;
    while (fields.size() < mostFields) {
        const auto field = StatField::parse(text.substr(0, fieldWidth));
        if (!field)
            return std::nullopt;
        fields.push_back(*field);
        // The only way to succeed is to end exactly after a field, at 8, 17 or 26 columns. A
        // trailing blank fails, either at the next parse or, after a third field, by leaving the
        // loop.
        if (text.size() == fieldWidth)
            return fields;
        if (text.size() < fieldWidth + 1 || text[fieldWidth] != ' ')
            return std::nullopt;
        text.remove_prefix(fieldWidth + 1);
    }
    return std::nullopt;
}

// No fields give an empty text, which parseQualityString does not accept.
std::string qualityString(const std::vector<StatField>& fields) {
    std::string text;
    for (const StatField& field : fields)
        text += (text.empty() ? "" : " ") + field.text();
    return text;
}

std::optional<std::string_view> translateCode(std::string_view code) {
    const auto parsed = parseStatCode(code);
    if (!parsed)
        return std::nullopt;
    return translateCode(*parsed);
}

std::string_view translateCode(StatCode code) {
    return displayNames.at(static_cast<std::size_t>(code));
}

} // namespace isles
