/*
 * Raises a dungeon's tier a row to the asked tier and draws one enemy from the result.
 */
#include "catalogue/encounter_table.h"

namespace isles {

std::vector<EnemyKey> candidatesOf(std::span<const CandidateRow> rows, DungeonCode dungeon) {
    if (dungeon.number < 1 || dungeon.number > static_cast<int>(rows.size()))
        return {};
    const auto& row = rows[static_cast<std::size_t>(dungeon.number - 1)];
    // Tiers count from 0, so level 5 becomes 10 at tier b and 15 at tier c.
    const int raise = 5 * static_cast<int>(dungeon.tier);
    std::vector<EnemyKey> keys;
    // Slots past count hold the default key, which is no candidate.
    for (std::size_t at = 0; at < row.count; ++at)
        keys.push_back({row.keys[at].type, row.keys[at].level + raise});
    return keys;
}

std::optional<EnemyKey> drawOne(const std::vector<EnemyKey>& keys, Random& random) {
    if (keys.empty())
        return std::nullopt;
    if (keys.size() == 1)
        return keys.front();
    return keys[static_cast<std::size_t>(random.between(1, static_cast<int>(keys.size())) - 1)];
}

} // namespace isles
