#pragma once

#include "catalogue/codes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

/// One stat bonus of an item, as its quality string holds it: eight columns, the code, a blank, "+" and the value
/// left-aligned in three ("dmg +13 ", "HPR +.01").
struct StatField {
    StatCode code = StatCode::dmg;
    double value = 0;
    /// The value as it is saved, so that it is written back unchanged: "13", ".01", "0.1".
    std::string valueText;

    /// Nothing unless the text is one whole field of a known code.
    static std::optional<StatField> parse(std::string_view text);
    /// Nothing unless `valueText` is one to three digits and dots that make a finite number.
    static std::optional<StatField> make(StatCode code, std::string_view valueText);
    std::string text() const;

    friend bool operator==(const StatField&, const StatField&) = default;
};

/// One to three fields joined by one blank.
std::optional<std::vector<StatField>> parseQualityString(std::string_view text);
std::string qualityString(const std::vector<StatField>& fields);

/// "max HP", "critical chance" and the like; nothing for a text that is no stat code.
std::optional<std::string_view> translateCode(std::string_view code);
std::string_view translateCode(StatCode code);

} // namespace isles
