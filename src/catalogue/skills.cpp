/*
 * Converts skill codes to and from their nine-character text, with one table serving both
 * directions.
 */
#include "catalogue/skills.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>

namespace isles {
namespace {

// Kept in SkillEffect's order, because an entry's index is the enum's value: "slo" at index 1 is
// slowDown.
constexpr std::array<std::string_view, 19> effectTexts{"smg", "slo", "+hp", "+st", "ivc", "siv", "+ak",
                                                       "+df", "+cd", "+c%", "+%d", "aHP", "aSt", "ssg",
                                                       "aoe", "rak", "lam", "mgf", "+$$"};

} // namespace

std::string_view skillEffectText(SkillEffect effect) {
    return effectTexts.at(static_cast<std::size_t>(effect));
}

std::optional<SkillCode> SkillCode::parse(std::string_view text) {
    if (text.size() != 9)
        return std::nullopt;
    const auto found = std::ranges::find(effectTexts, text.substr(0, 3));
    const auto digits = text.substr(3);
    if (found == effectTexts.end() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Six digits reach at most 999999, so the conversion cannot overflow an int.
    int parameter = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), parameter);
    return SkillCode{static_cast<SkillEffect>(found - effectTexts.begin()), parameter};
}

std::string SkillCode::text() const {
    // Zero padding gives the length parse demands; a parameter above 999999 would run past nine
    // characters.
    return fmt::format("{}{:06}", skillEffectText(effect), parameter);
}

} // namespace isles
