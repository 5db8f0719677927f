#include "catalogue/enemy_lookup.h"

#include "catalogue/enemies.h"

namespace isles {

LookupFields lookupEnemy(EnemyKey key) {
    const auto& type = enemyType(key.type);
    const auto stats = enemyStats(key);
    const auto text = [](std::string_view value) { return std::string(value); };
    const auto number = [](auto value) { return static_cast<double>(value); };
    return {
        {"enemyName", text(type.enemyName)},
        {"enemyDisplayName", text(type.enemyDisplayName)},
        {"enemyPhyW", number(type.enemyPhyW)},
        {"enemyPhyH", number(type.enemyPhyH)},
        {"enemyImgW", number(type.enemyImgW)},
        {"enemyImgH", number(type.enemyImgH)},
        {"enemyScaleCorrect", type.enemyScaleCorrect},
        {"enemyAttackType", text(attackTypeText(type.enemyAttackType))},
        {"enemyBulletFileName", text(type.enemyBulletFileName.value_or("none"))},
        {"enemyDef", number(stats.enemyDef)},
        {"enemyMaxHP", number(stats.enemyMaxHP)},
        {"enemyDmg", stats.enemyDmg},
        {"enemyMovingSpeed", inMilliseconds(stats.enemyMovingSpeed)},
        {"enemyAttackSpeed", inMilliseconds(stats.enemyAttackSpeed)},
        {"enemyJumpingSpeed", inMilliseconds(stats.enemyJumpingSpeed)},
        {"enemyEscapeOdd", number(stats.enemyEscapeOdd)},
        {"enemyCounteringOdd", number(stats.enemyCounteringOdd)},
        {"enemyExp", number(stats.enemyExp)},
    };
}

} // namespace isles
