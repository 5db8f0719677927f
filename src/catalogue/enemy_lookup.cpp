/*
 * Flattens an enemy's type row and its level's values into one list of named fields, converting
 * each value to one of the three kinds a field can hold.
 */
#include "catalogue/enemy_lookup.h"

#include "catalogue/enemies.h"

namespace isles {

std::vector<EnemyField> enemyLookup(EnemyKey key) {
    // An unknown type throws std::out_of_range here, before any field is built.
    const auto& type = enemyType(key.type);
    const auto stats = enemyStats(key);
    const auto text = [](std::string_view value) { return std::string(value); };
    const auto whole = [](int value) { return std::int64_t{value}; };
    const auto milliseconds = [](Duration time) {
        // The cast drops any fraction of a millisecond.
        return std::int64_t{std::chrono::duration_cast<std::chrono::milliseconds>(time).count()};
    };
    // Field names are views of string literals and stay valid after the return; the texts are
    // copied into strings of their own.
    return {
        {"enemyName", text(type.enemyName)},
        {"enemyDisplayName", text(type.enemyDisplayName)},
        {"enemyPhyW", whole(type.enemyPhyW)},
        {"enemyPhyH", whole(type.enemyPhyH)},
        {"enemyImgW", whole(type.enemyImgW)},
        {"enemyImgH", whole(type.enemyImgH)},
        {"enemyScaleCorrect", type.enemyScaleCorrect},
        {"enemyAttackType", text(attackTypeText(type.enemyAttackType))},
        {"enemyBulletFileName", text(type.enemyBulletFileName.value_or("none"))},
        {"enemyDef", whole(stats.enemyDef)},
        {"enemyMaxHP", whole(stats.enemyMaxHP)},
        {"enemyDmg", stats.enemyDmg},
        {"enemyMovingSpeed", milliseconds(stats.enemyMovingSpeed)},
        {"enemyAttackSpeed", milliseconds(stats.enemyAttackSpeed)},
        {"enemyJumpingSpeed", milliseconds(stats.enemyJumpingSpeed)},
        {"enemyEscapeOdd", whole(stats.enemyEscapeOdd)},
        {"enemyCounteringOdd", whole(stats.enemyCounteringOdd)},
        {"enemyExp", whole(stats.enemyExp)},
    };
}

} // namespace isles
