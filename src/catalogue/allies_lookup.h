#pragma once

#include "catalogue/codes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace isles {

/// One named value of an ally's look-up: a text, a whole number or a real one.
struct AllyField {
    std::string_view name;
    std::variant<std::string, std::int64_t, double> value;

    friend bool operator==(const AllyField&, const AllyField&) = default;
};

/// Everything the catalogue knows of an ally at one level, in the order of its card: name, type, rarity, shot image,
/// skill name, then the level's damage, shot interval in milliseconds, cool-down, skill code and skill text.
std::vector<AllyField> allyLookup(PetKey key);

} // namespace isles
