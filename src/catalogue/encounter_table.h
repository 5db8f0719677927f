#pragma once

#include "catalogue/codes.h"
#include "catalogue/enemies.h"
#include "engine/random.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace isles {

/// "001,05" as it is written in the tables; a mistyped key stops the build.
consteval EnemyKey enemy(std::string_view text) {
    const auto digit = [&](std::size_t at) {
        if (text[at] < '0' || text[at] > '9')
            throw "an enemy key is three digits, a comma and two digits";
        return text[at] - '0';
    };
    if (text.size() != 6 || text[3] != ',')
        throw "an enemy key is three digits, a comma and two digits";
    const EnemyKey key{digit(0) * 100 + digit(1) * 10 + digit(2), digit(4) * 10 + digit(5)};
    if (key.type < 1 || key.type > enemyTypeCount || key.level < 1)
        throw "no such enemy";
    return key;
}

/// A dungeon's enemies of tier a, in draw order.
struct CandidateRow {
    int dungeon;
    std::array<EnemyKey, 6> keys;
    std::size_t count;
};

consteval CandidateRow candidates(int dungeon, std::initializer_list<std::string_view> keys) {
    if (keys.size() < 1 || keys.size() > 6)
        throw "a dungeon has one to six candidates";
    CandidateRow row{dungeon, {}, keys.size()};
    std::size_t at = 0;
    for (const auto text : keys)
        row.keys[at++] = enemy(text);
    return row;
}

inline constexpr int dungeonsWithEnemies = 60;

/// True when the rows stand for dungeons 1 to 60 in order.
constexpr bool coversEveryDungeon(std::span<const CandidateRow> rows) {
    for (std::size_t at = 0; at < rows.size(); ++at)
        if (rows[at].dungeon != static_cast<int>(at) + 1)
            return false;
    return rows.size() == dungeonsWithEnemies;
}

/// The row's keys raised to the dungeon's tier; nothing for a dungeon without a row.
std::vector<EnemyKey> candidatesOf(std::span<const CandidateRow> rows, DungeonCode dungeon);

/// One of `keys`, each as likely; a single key needs no draw.
std::optional<EnemyKey> drawOne(const std::vector<EnemyKey>& keys, Random& random);

} // namespace isles
