#include "catalogue/enemies.h"
#include "catalogue/enemy_lookup.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace isles {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(EnemyTypes, EveryTypeCanBeDrawnAndShown) {
    std::set<std::string_view> sprites;
    for (int type = 1; type <= enemyTypeCount; ++type) {
        const auto& enemy = enemyType(type);
        sprites.insert(enemy.enemyName);
        EXPECT_FALSE(enemy.enemyDisplayName.empty()) << type;
        EXPECT_GT(enemy.enemyPhyW, 0) << type;
        EXPECT_GT(enemy.enemyPhyH, 0) << type;
        EXPECT_GT(enemy.enemyImgW, 0) << type;
        EXPECT_GT(enemy.enemyImgH, 0) << type;
        EXPECT_GE(enemy.enemyScaleCorrect, 0.7) << type;
        EXPECT_LE(enemy.enemyScaleCorrect, 1.3) << type;
    }
    EXPECT_EQ(sprites.size(), static_cast<std::size_t>(enemyTypeCount)) << "each type has frames of its own";
}

TEST(EnemyTypes, TheBombLayerChargesLikeAnOrdinaryChampion) {
    const auto& emma = enemyType(27);
    EXPECT_EQ(emma.enemyName, "darumaBoss");
    EXPECT_EQ(emma.enemyAttackType, AttackType::championCharger);
    EXPECT_EQ(emma.enemyBulletFileName, "darumaBullet");
}

TEST(EnemyTypes, AttackTypesReadAsTheirKeywords) {
    EXPECT_EQ(attackTypeText(enemyType(12).enemyAttackType), "both 2");
    EXPECT_EQ(attackTypeText(enemyType(16).enemyAttackType), "champion spider");
    EXPECT_EQ(attackTypeText(enemyType(30).enemyAttackType), "sumoBoss");
}

TEST(EnemyTypes, OtherTypesHaveNoRecord) {
    EXPECT_THROW(enemyType(0), std::out_of_range);
    EXPECT_THROW(enemyType(31), std::out_of_range);
}

TEST(LookupEnemy, GivesEveryValueOfAKeyByTheSlotsNames) {
    std::vector<std::pair<std::string, std::variant<double, std::string>>> fields;
    for (const auto& [name, value] : lookupEnemy({1, 20}))
        fields.emplace_back(name, value);
    using Value = std::variant<double, std::string>;
    EXPECT_THAT(fields,
                ElementsAre(Pair("enemyName", Value("ninjaGirl")), Pair("enemyDisplayName", Value("Ninja Girl")),
                            Pair("enemyPhyW", Value(100.0)), Pair("enemyPhyH", Value(190.0)),
                            Pair("enemyImgW", Value(256.0)), Pair("enemyImgH", Value(256.0)),
                            Pair("enemyScaleCorrect", Value(0.7)), Pair("enemyAttackType", Value("both")),
                            Pair("enemyBulletFileName", Value("ninjaBullet")), Pair("enemyDef", Value(18.0)),
                            Pair("enemyMaxHP", Value(1430.0)), Pair("enemyDmg", Value(180.0)),
                            Pair("enemyMovingSpeed", Value(2110.0)), Pair("enemyAttackSpeed", Value(565.0)),
                            Pair("enemyJumpingSpeed", Value(500.0)), Pair("enemyEscapeOdd", Value(4.0)),
                            Pair("enemyCounteringOdd", Value(49.0)), Pair("enemyExp", Value(135.0))));
}

TEST(LookupEnemy, NamesAMissingBulletNone) {
    const auto fields = lookupEnemy({2, 1});
    const auto bullet = std::ranges::find(fields, std::string_view("enemyBulletFileName"), &LookupField::name);
    ASSERT_NE(bullet, fields.end());
    EXPECT_EQ(bullet->value, (std::variant<double, std::string>("none")));
}

} // namespace
} // namespace isles
