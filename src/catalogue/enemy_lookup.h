#pragma once

#include "catalogue/codes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace isles {

/// One named value of an enemy's look-up: a text, a whole number or a real one.
struct EnemyField {
    std::string_view name;
    std::variant<std::string, std::int64_t, double> value;

    friend bool operator==(const EnemyField&, const EnemyField&) = default;
};

/// Everything the catalogue holds for one enemy key, under the names of the fight's enemy slot: the type's look and
/// kind, then the level's values, times in whole milliseconds; "none" for a type without a bullet.
std::vector<EnemyField> enemyLookup(EnemyKey key);

} // namespace isles
