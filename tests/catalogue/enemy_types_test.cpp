/*
 * Checks the fixed record of each enemy type, and the name and value pairs that enemyLookup builds
 * for one key from that record and the stats of its level. A loop covers what every type needs,
 * and a few types are pinned by value. The lookup tests fix the order of the pairs as well as
 * their contents, because the last test picks them by index.
 */
#include "catalogue/enemies.h"
#include "catalogue/enemy_lookup.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace isles {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(EnemyTypes, EveryTypeCanBeDrawnAndShown) {
    // Holds views, not copies, so the names in the records must outlive the loop.
    std::set<std::string_view> sprites;
    for (int type = 1; type <= enemyTypeCount; ++type) {
        const auto& enemy = enemyType(type);
        sprites.insert(enemy.enemyName);
        EXPECT_FALSE(enemy.enemyDisplayName.empty()) << type;
        EXPECT_GT(enemy.enemyPhyW, 0) << type;
        EXPECT_GT(enemy.enemyPhyH, 0) << type;
        EXPECT_GT(enemy.enemyImgW, 0) << type;
        EXPECT_GT(enemy.enemyImgH, 0) << type;
        // Both bounds are inclusive; type 1 sits exactly on the lower one, with 0.7.
        EXPECT_GE(enemy.enemyScaleCorrect, 0.7) << type;
        EXPECT_LE(enemy.enemyScaleCorrect, 1.3) << type;
    }
    // A set drops duplicates, so two types sharing one name would leave it one short.
    EXPECT_EQ(sprites.size(), static_cast<std::size_t>(enemyTypeCount)) << "each type has frames of its own";
}

TEST(EnemyTypes, TheBombLayerChargesLikeAnOrdinaryChampion) {
    const auto& emma = enemyType(27);
    EXPECT_EQ(emma.enemyName, "darumaBoss");
    EXPECT_EQ(emma.enemyAttackType, AttackType::championCharger);
    EXPECT_EQ(emma.enemyBulletFileName, "darumaBullet");
}

// The texts follow no single pattern of spaces and capitals, so each is compared in full.
TEST(EnemyTypes, AttackTypesReadAsTheirKeywords) {
    EXPECT_EQ(attackTypeText(enemyType(12).enemyAttackType), "both 2");
    EXPECT_EQ(attackTypeText(enemyType(16).enemyAttackType), "champion spider");
    EXPECT_EQ(attackTypeText(enemyType(30).enemyAttackType), "sumoBoss");
}

TEST(EnemyTypes, OtherTypesHaveNoRecord) {
    EXPECT_THROW(enemyType(0), std::out_of_range);
    EXPECT_THROW(enemyType(31), std::out_of_range);
}

using Value = std::variant<std::string, std::int64_t, double>;

// ElementsAre checks order and count too, so a field that is added, dropped or moved fails here.
TEST(EnemyLookup, GivesEveryValueOfAKeyByTheSlotsNames) {
    std::vector<std::pair<std::string, Value>> fields;
    for (const auto& [name, value] : enemyLookup({1, 20}))
        fields.emplace_back(name, value);
    // Variants are equal only if they hold the same alternative, so whole(180) would not match the
    // damage, which stays a double even when it has no fraction.
    const auto whole = [](std::int64_t value) { return Value(value); };
    EXPECT_THAT(fields,
                ElementsAre(Pair("enemyName", Value("ninjaGirl")), Pair("enemyDisplayName", Value("Ninja Girl")),
                            Pair("enemyPhyW", whole(100)), Pair("enemyPhyH", whole(190)), Pair("enemyImgW", whole(256)),
                            Pair("enemyImgH", whole(256)), Pair("enemyScaleCorrect", Value(0.7)),
                            Pair("enemyAttackType", Value("both")), Pair("enemyBulletFileName", Value("ninjaBullet")),
                            Pair("enemyDef", whole(18)), Pair("enemyMaxHP", whole(1430)),
                            Pair("enemyDmg", Value(180.0)), Pair("enemyMovingSpeed", whole(2110)),
                            Pair("enemyAttackSpeed", whole(565)), Pair("enemyJumpingSpeed", whole(500)),
                            Pair("enemyEscapeOdd", whole(4)), Pair("enemyCounteringOdd", whole(49)),
                            Pair("enemyExp", whole(135))));
}

// The fields stand in the order above.
TEST(EnemyLookup, NamesAMissingBulletNoneAndKeepsAFractionalDamage) {
    // Indexes count from 0, so 8 is the ninth pair.
    EXPECT_EQ(enemyLookup({2, 1})[8], (EnemyField{"enemyBulletFileName", std::string("none")}));
    // Compares with enemyStats itself; the number, 498.8, is pinned by the stats tests.
    EXPECT_EQ(enemyLookup({30, 14})[11], (EnemyField{"enemyDmg", enemyStats({30, 14}).enemyDmg}));
}

} // namespace
} // namespace isles
