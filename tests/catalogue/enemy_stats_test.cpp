/*
 * Checks the numbers enemyStats gives for a type and a level, from three sides. Whole rows are
 * compared field by field at chosen keys, and single fields are followed over spans of levels
 * through small reader functions that two tables of cases share. Loops over every type and level
 * then check rules such as direction, range and whole damage. The tables pin exact values, while
 * the loops catch a slip at a level that no table names. Keys outside the catalogue must throw.
 */
#include "catalogue/enemies.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace isles {
namespace {

// Type comes first, then level. Both are plain ints, so a swapped pair still compiles and simply
// asks for another row.
EnemyKey key(int type, int level) {
    return {type, level};
}

// The stats are filled by position: defence, max HP, damage, then moving, attack and jumping
// times, then escape odd, countering odd and experience. For key(1, 20) that reads 18, 1430, 180,
// 2110ms, 565ms, 500ms, 4, 49, 135. Two neighbours of the same type can be swapped without a
// compile error.
struct RowCase {
    EnemyKey key;
    EnemyStats stats;
};

class RowsTheDesignersFixed : public testing::TestWithParam<RowCase> {};

// Each field has an EXPECT of its own rather than one comparison of the whole struct, so a failing
// row names every field that differs in a single run.
TEST_P(RowsTheDesignersFixed, HoldEveryField) {
    const auto& [enemy, expected] = GetParam();
    const auto actual = enemyStats(enemy);
    EXPECT_EQ(actual.enemyDef, expected.enemyDef);
    EXPECT_EQ(actual.enemyMaxHP, expected.enemyMaxHP);
    // Damage is a double and can carry a fraction, such as 321.6 for key(30, 1), so it is compared
    // with a tolerance of a few units in the last place instead of exactly.
    EXPECT_DOUBLE_EQ(actual.enemyDmg, expected.enemyDmg);
    EXPECT_EQ(actual.enemyMovingSpeed, expected.enemyMovingSpeed);
    EXPECT_EQ(actual.enemyAttackSpeed, expected.enemyAttackSpeed);
    EXPECT_EQ(actual.enemyJumpingSpeed, expected.enemyJumpingSpeed);
    EXPECT_EQ(actual.enemyEscapeOdd, expected.enemyEscapeOdd);
    EXPECT_EQ(actual.enemyCounteringOdd, expected.enemyCounteringOdd);
    EXPECT_EQ(actual.enemyExp, expected.enemyExp);
}

// Given rows, the first formula rows, and rows far up where every limit has taken hold.
INSTANTIATE_TEST_SUITE_P(Catalogue, RowsTheDesignersFixed,
                         testing::Values(RowCase{key(1, 1), {0, 350, 30, 2200ms, 600ms, 500ms, 4, 20, 20}},
                                         RowCase{key(1, 20), {18, 1430, 180, 2110ms, 565ms, 500ms, 4, 49, 135}},
                                         RowCase{key(1, 99), {97, 12490, 1760, 2000ms, 500ms, 493ms, 4, 63, 1083}},
                                         RowCase{key(3, 5), {9, 810, 80, 4000ms, 400ms, 800ms, 9, 48, 60}},
                                         RowCase{key(6, 31), {36, 3630, 323, 2200ms, 650ms, 680ms, 7, 60, 661}},
                                         RowCase{key(11, 4), {10, 1000, 108, 2100ms, 575ms, 495ms, 4, 28, 105}},
                                         RowCase{key(11, 5), {10, 1140, 119, 2100ms, 550ms, 495ms, 4, 28, 116}},
                                         RowCase{key(13, 28), {37, 3620, 442, 2000ms, 510ms, 470ms, 4, 57, 362}},
                                         RowCase{key(13, 29), {38, 3770, 457, 2000ms, 510ms, 470ms, 4, 57, 380}},
                                         RowCase{key(17, 3), {4, 1200, 115, 2750ms, 790ms, 600ms, 5, 39, 50}},
                                         RowCase{key(17, 7), {10, 1630, 143, 2690ms, 790ms, 600ms, 5, 42, 113}},
                                         RowCase{key(24, 99), {112, 15220, 1770, 2000ms, 465ms, 380ms, 4, 74, 1447}},
                                         RowCase{key(25, 26), {53, 4560, 260, 2120ms, 650ms, 645ms, 11, 73, 271}},
                                         RowCase{key(27, 99), {126, 17030, 1677, 2000ms, 410ms, 410ms, 5, 76, 2090}},
                                         RowCase{key(29, 99), {97, 28200, 1293, 2010ms, 450ms, 460ms, 4, 85, 1767}},
                                         RowCase{key(30, 1), {32, 10500, 321.6, 2700ms, 750ms, 730ms, 7, 65, 300}},
                                         RowCase{key(30, 14), {44, 17300, 498.8, 2580ms, 720ms, 710ms, 7, 67, 470}},
                                         RowCase{key(30, 20), {50, 19400, 618.8, 2570ms, 710ms, 700ms, 7, 69, 614}}),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique. The words keep the two numbers apart:
                             // bare digits would turn both key(1, 11) and key(11, 1) into "111",
                             // where this gives "type1level11" and "type11level1".
                             return "type" + std::to_string(test.param.key.type) + "level" +
                                    std::to_string(test.param.key.level);
                         });

// The hand-written rows between the given ones run to the formula's value where the formula takes over.
TEST(EnemyStats, RowsBelowTheFormulasRunIntoIt) {
    // Here the whole struct is compared at once, damage included, which works because these
    // damages are whole numbers.
    EXPECT_EQ(enemyStats(key(3, 27)), (EnemyStats{18, 1200, 138, 3900ms, 400ms, 800ms, 9, 48, 95}));
    EXPECT_EQ(enemyStats(key(14, 46)), (EnemyStats{36, 5350, 522, 2220ms, 585ms, 560ms, 4, 67, 459}));
    // Type 6's experience counts from level 0, so its hand-written rows climb to 258 + 13 x 30.
    EXPECT_EQ(enemyStats(key(6, 30)).enemyExp, 648);
    // The same line carried to the top level: 258 + 13 x 99 = 1545. Level 31, among the rows
    // above, lies on it too, with 258 + 13 x 31 = 661.
    EXPECT_EQ(enemyStats(key(6, 99)).enemyExp, 1545);
}

// Type 13 keeps a real step between levels 27 and 28, so the comparisons are strict. Level 28 is
// pinned above at 3620 HP and 2000ms; level 27 must therefore have less HP and a longer moving
// time. Smoothing the rows into the formula's values would break this test.
TEST(EnemyStats, TypeThirteenEndsItsOwnRowsShortOfItsFormula) {
    const auto last = enemyStats(key(13, 27));
    const auto first = enemyStats(key(13, 28));
    EXPECT_GT(last.enemyMaxHP, enemyStats(key(13, 5)).enemyMaxHP);
    EXPECT_LT(last.enemyMaxHP, first.enemyMaxHP);
    EXPECT_GT(last.enemyMovingSpeed, first.enemyMovingSpeed);
}

using Field = std::function<double(const EnemyStats&)>;

// This and the readers below turn one field into a plain double, so that times, odds and defence
// fit the same Field type and can be compared with one expected number. Times are read in
// milliseconds: 2000ms becomes 2000.
double moving(const EnemyStats& stats) {
    return inMilliseconds(stats.enemyMovingSpeed);
}
double attack(const EnemyStats& stats) {
    return inMilliseconds(stats.enemyAttackSpeed);
}
double jumping(const EnemyStats& stats) {
    return inMilliseconds(stats.enemyJumpingSpeed);
}
// A whole number this small converts to double exactly, so the exact comparison in FieldsThatHold
// is sound for it.
double counter(const EnemyStats& stats) {
    return stats.enemyCounteringOdd;
}
double defence(const EnemyStats& stats) {
    return stats.enemyDef;
}
double escape(const EnemyStats& stats) {
    return stats.enemyEscapeOdd;
}

// One field of one type that must keep a single value over a span of levels. The two tables below
// use it both for limits and for the levels around a step.
struct LevelsCase {
    // Becomes the test's name, so it must be made of letters, digits or underscores and be unique
    // within its table.
    std::string what;
    int type;
    Field field;
    // Both ends are included, so equal ends check one level, as in type18jumping46. A first level
    // above the last would run no check at all and still pass.
    int firstLevel;
    int lastLevel;
    // In milliseconds for the three times, and the bare number for defence and the odds.
    double value;
};

class FieldsThatHold : public testing::TestWithParam<LevelsCase> {};

// A case alone shows that the value holds within its span, not that it starts there. The start is
// pinned by a second case just below: type 1's moving time is 2010 for levels 35 to 37 and 2000
// from 38, so a limit that took hold at 37 would fail the first of these.
TEST_P(FieldsThatHold, OverTheirLevels) {
    const auto& sample = GetParam();
    // Runs on after a mismatch, so the printed levels show how far a wrong span reaches.
    for (int level = sample.firstLevel; level <= sample.lastLevel; ++level)
        EXPECT_EQ(sample.field(enemyStats(key(sample.type, level))), sample.value) << "level " << level;
}

// Where a limit holds a field from some level on, the formula alone would pass it there.
INSTANTIATE_TEST_SUITE_P(
    Limits, FieldsThatHold,
    testing::Values(
        LevelsCase{"type1moving", 1, moving, 38, 99, 2000}, LevelsCase{"type1attack", 1, attack, 85, 99, 500},
        LevelsCase{"type2jumping", 2, jumping, 62, 99, 500}, LevelsCase{"type2attack", 2, attack, 64, 99, 500},
        LevelsCase{"type2counter", 2, counter, 85, 99, 80}, LevelsCase{"type4counter", 4, counter, 67, 99, 80},
        LevelsCase{"type4attack", 4, attack, 77, 99, 280}, LevelsCase{"type4jumping", 4, jumping, 87, 99, 530},
        LevelsCase{"type5counter", 5, counter, 70, 99, 85}, LevelsCase{"type5jumping", 5, jumping, 80, 99, 500},
        LevelsCase{"type5attack", 5, attack, 90, 99, 260}, LevelsCase{"type6moving", 6, moving, 63, 99, 2100},
        LevelsCase{"type6attack", 6, attack, 85, 99, 550}, LevelsCase{"type6counter", 6, counter, 90, 99, 70},
        LevelsCase{"type7attack", 7, attack, 75, 99, 500}, LevelsCase{"type8moving", 8, moving, 50, 99, 2000},
        LevelsCase{"type9jumping", 9, jumping, 81, 99, 350}, LevelsCase{"type9counter", 9, counter, 81, 99, 80},
        LevelsCase{"type9attack", 9, attack, 86, 99, 360}, LevelsCase{"type10jumping", 10, jumping, 87, 99, 330},
        LevelsCase{"type10attack", 10, attack, 92, 99, 340}, LevelsCase{"type13attack", 13, attack, 68, 99, 470},
        LevelsCase{"type15moving", 15, moving, 49, 99, 2020}, LevelsCase{"type15counter", 15, counter, 97, 99, 80},
        LevelsCase{"type17attack", 17, attack, 76, 99, 650}, LevelsCase{"type18attack", 18, attack, 75, 99, 600},
        LevelsCase{"type19attack", 19, attack, 52, 99, 500}, LevelsCase{"type20counter", 20, counter, 78, 99, 80},
        LevelsCase{"type20attack", 20, attack, 93, 99, 500}, LevelsCase{"type21moving", 21, moving, 49, 99, 2000},
        LevelsCase{"type21attack", 21, attack, 85, 99, 500}, LevelsCase{"type21counter", 21, counter, 95, 99, 80},
        LevelsCase{"type23counter", 23, counter, 75, 99, 65}, LevelsCase{"type23attack", 23, attack, 80, 99, 500},
        LevelsCase{"type23jumping", 23, jumping, 85, 99, 450}, LevelsCase{"type24moving", 24, moving, 55, 99, 2000},
        LevelsCase{"type25moving", 25, moving, 45, 99, 2100}, LevelsCase{"type26moving", 26, moving, 60, 99, 2000},
        LevelsCase{"type26attack", 26, attack, 90, 99, 350}, LevelsCase{"type27moving", 27, moving, 60, 99, 2000},
        LevelsCase{"type27jumping", 27, jumping, 60, 99, 410}, LevelsCase{"type28jumping", 28, jumping, 95, 99, 480},
        LevelsCase{"type29attack", 29, attack, 80, 99, 450}, LevelsCase{"type29moving", 29, moving, 95, 99, 2010},
        LevelsCase{"type29jumping", 29, jumping, 95, 99, 460}),
    [](const auto& test) { return test.param.what; });

// Steps and thresholds: where a field changes, and where it keeps still.
INSTANTIATE_TEST_SUITE_P(
    Steps, FieldsThatHold,
    testing::Values(
        LevelsCase{"type1movingBeforeItsLimit", 1, moving, 35, 37, 2010},
        LevelsCase{"type2counterBeforeItsLimit", 2, counter, 80, 84, 78},
        LevelsCase{"type11movingLow", 11, moving, 5, 20, 2100},
        LevelsCase{"type11movingHigh", 11, moving, 21, 99, 2050}, LevelsCase{"type11attack", 11, attack, 5, 99, 550},
        LevelsCase{"type11jumpingLow", 11, jumping, 5, 20, 495},
        LevelsCase{"type11jumpingMiddle", 11, jumping, 21, 40, 490},
        LevelsCase{"type11jumpingHigh", 11, jumping, 41, 99, 485},
        LevelsCase{"type12attackLow", 12, attack, 29, 30, 560},
        LevelsCase{"type12attackMiddle", 12, attack, 31, 40, 550},
        LevelsCase{"type12attackHigh", 12, attack, 41, 99, 540},
        LevelsCase{"type12movingLow", 12, moving, 29, 35, 2010},
        LevelsCase{"type12movingHigh", 12, moving, 36, 99, 2000},
        LevelsCase{"type18jumping46", 18, jumping, 46, 46, 560},
        LevelsCase{"type18jumpingHigh", 18, jumping, 47, 99, 550},
        LevelsCase{"type14defence47", 14, defence, 47, 47, 36}, LevelsCase{"type14defence48", 14, defence, 48, 48, 38},
        LevelsCase{"type15defence38", 15, defence, 38, 38, 43}, LevelsCase{"type15defence39", 15, defence, 39, 39, 44},
        LevelsCase{"type14escapeGiven", 14, escape, 1, 5, 5}, LevelsCase{"type14escapeFormula", 14, escape, 47, 99, 4},
        LevelsCase{"type17escape1", 17, escape, 1, 1, 7}, LevelsCase{"type17escape2", 17, escape, 2, 2, 6},
        LevelsCase{"type17escapeLater", 17, escape, 3, 99, 5}, LevelsCase{"type21moving48", 21, moving, 48, 48, 2020},
        LevelsCase{"type23counter74", 23, counter, 74, 74, 64},
        LevelsCase{"type25movingMiddle", 25, moving, 35, 44, 2110},
        LevelsCase{"type26jumping", 26, jumping, 31, 99, 400}, LevelsCase{"type28moving", 28, moving, 36, 99, 2000},
        LevelsCase{"type28attack", 28, attack, 95, 99, 480}, LevelsCase{"type3counter99", 3, counter, 99, 99, 76},
        LevelsCase{"type7counter99", 7, counter, 99, 99, 77}),
    [](const auto& test) { return test.param.what; });

// Which way each field may move as the level rises: +1 grows or stays, -1 shrinks or stays.
struct Direction {
    // Used only in the failure message, so unlike LevelsCase::what it may hold spaces, as "max HP"
    // does.
    std::string what;
    Field field;
    int sign;
};

// Compares each level with the one just below it. If no single step goes the wrong way, the field
// cannot turn anywhere between level 1 and the top, including where hand-written rows give way to
// a formula.
TEST(EnemyStats, EveryFieldMovesOneWayOverAllLevels) {
    const std::vector<Direction> directions{
        {"defence", defence, 1},
        {"max HP", [](const EnemyStats& stats) { return stats.enemyMaxHP; }, 1},
        {"damage", [](const EnemyStats& stats) { return stats.enemyDmg; }, 1},
        {"moving", moving, -1},
        {"attack", attack, -1},
        {"jumping", jumping, -1},
        {"escape", escape, -1},
        {"counter", counter, 1},
        {"experience", [](const EnemyStats& stats) { return stats.enemyExp; }, 1},
    };
    // Levels start at 2 because level 1 has no row below it, and asking for level 0 would throw.
    for (int type = 1; type <= enemyTypeCount; ++type)
        for (int level = 2; level <= enemyMaxLevel; ++level) {
            const auto below = enemyStats(key(type, level - 1));
            const auto here = enemyStats(key(type, level));
            // Multiplying by the sign lets one comparison serve both directions. Type 1's moving
            // time falls from 2010 at level 37 to 2000 at level 38, giving -1 x -10 = 10, which
            // passes; a rise of 10 would give -10 and fail. An unchanged field gives zero and
            // passes either way.
            for (const auto& [what, field, sign] : directions)
                EXPECT_GE(sign * (field(here) - field(below)), 0)
                    << what << " of type " << type << " turns at level " << level;
        }
}

// Wide bounds that catch a missing digit, a lost value or a wrong unit in rows that no table pins.
TEST(EnemyStats, EveryKeyOfTheCatalogueIsSound) {
    for (int type = 1; type <= enemyTypeCount; ++type)
        for (int level = 1; level <= enemyMaxLevel; ++level) {
            const auto stats = enemyStats(key(type, level));
            const auto where = "type " + std::to_string(type) + " level " + std::to_string(level);
            EXPECT_GE(stats.enemyDef, 0) << where;
            EXPECT_GT(stats.enemyMaxHP, 0) << where;
            EXPECT_LT(stats.enemyMaxHP, 100000) << where;
            // Infinity is greater than 0, so the sign check alone would let it through; NaN fails
            // both halves.
            EXPECT_TRUE(std::isfinite(stats.enemyDmg) && stats.enemyDmg > 0) << where;
            // The braced list compiles only while the three times share one type.
            for (const auto time : {stats.enemyMovingSpeed, stats.enemyAttackSpeed, stats.enemyJumpingSpeed}) {
                EXPECT_GE(time, 100ms) << where;
                EXPECT_LE(time, 5000ms) << where;
            }
            EXPECT_GT(stats.enemyEscapeOdd, 0) << where;
            // Zero is allowed for the countering odd, up to 100 inclusive, while the escape odd
            // above must be at least something.
            EXPECT_GE(stats.enemyCounteringOdd, 0) << where;
            EXPECT_LE(stats.enemyCounteringOdd, 100) << where;
            EXPECT_GT(stats.enemyExp, 0) << where;
        }
}

TEST(EnemyStats, DamageIsWholeButTheSumosIsInTenths) {
    for (int type = 1; type <= enemyTypeCount; ++type)
        for (int level = 1; level <= enemyMaxLevel; ++level) {
            const double damage = enemyStats(key(type, level)).enemyDmg;
            // Type 30's damage is counted in tenths: 321.6 / 0.1 is 3216 steps. For other types
            // the unit is 1, so a damage of 10.5 would lie half a step from the nearest whole
            // number and fail.
            const double unit = type == 30 ? 0.1 : 1;
            // 0.1 has no exact binary form, so the quotient may miss the whole number by a hair;
            // the tolerance absorbs that without hiding a real fraction.
            EXPECT_NEAR(damage / unit, std::round(damage / unit), 1e-9) << type << "," << level;
        }
}

TEST(EnemyStats, KeysOutsideTheCatalogueHaveNoRow) {
    // The four keys stand one step outside each edge, with the other half of the key valid, so
    // each throw can come only from the half that is out of range.
    EXPECT_THROW(enemyStats(key(0, 1)), std::out_of_range);
    EXPECT_THROW(enemyStats(key(31, 1)), std::out_of_range);
    EXPECT_THROW(enemyStats(key(1, 0)), std::out_of_range);
    EXPECT_THROW(enemyStats(key(1, 100)), std::out_of_range);
    // A level below 10 is always written with its leading zero.
    EXPECT_FALSE(EnemyKey::parse("011,5"));
    // Unlike enemyStats, parse reports a bad key through an empty result instead of an exception,
    // and an empty result would not equal this key.
    EXPECT_EQ(EnemyKey::parse("011,05"), key(11, 5));
}

} // namespace
} // namespace isles
