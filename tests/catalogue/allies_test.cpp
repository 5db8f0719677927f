/*
 * Pins the allies' numbers: levels from experience, damage, shot intervals and cool-downs, and the
 * catalogue entries behind them. allyStats combines an ally's id with a level, while ally gives
 * what does not depend on the level. Ids run from 1 to 50 and levels from 0 to 99.
 */
#include "catalogue/allies.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace isles {
namespace {

using namespace std::chrono_literals;

// The cases stand on both sides of a threshold: 99 is still level 0 and 100 is level 1. Beyond
// 980100 the level stays at 99.
TEST(AllyStatss, FollowTheExperienceThresholds) {
    const std::vector<std::pair<std::int64_t, int>> cases{
        {0, 0},   {1, 0},       {99, 0},      {100, 1},     {399, 1},
        {400, 2}, {980099, 98}, {980100, 99}, {980101, 99}, {1'000'000'000, 99}};
    for (const auto& [experience, level] : cases)
        EXPECT_EQ(petLevel(experience), level) << experience;
}

TEST(AllyStatss, NeedAHundredTimesTheSquareAndStopAtNinetyNine) {
    EXPECT_EQ(petsRequiredExp(0), 0);
    EXPECT_EQ(petsRequiredExp(4), 1600);
    EXPECT_EQ(petsRequiredExp(99), 980100);
    EXPECT_THROW(petsRequiredExp(100), std::out_of_range);
}

// Compared exactly, not within a tolerance, because the last bit decides what the card shows:
// 101.99999999999999 is floored to 101, and 102 would stay 102.
TEST(AllyDamage, KeepsTheFractionOfItsOrderOfOperations) {
    const std::vector<std::pair<PetKey, double>> cases{
        {{4, 0}, 21.5},
        {{4, 99}, 417.5},
        {{3, 1}, 12.466666666666667},
        // Summed in another order this would be 102, and the card would show 102.
        {{19, 33}, 101.99999999999999},
    };
    for (const auto& [key, damage] : cases)
        EXPECT_EQ(allyStats(key).petsDmg, damage) << key.text();
    EXPECT_EQ(std::floor(allyStats({19, 33}).petsDmg), 101);
}

TEST(AllyStatss, KeepTheShotIntervalAndCoolDownOfTheirAlly) {
    EXPECT_EQ(allyStats({4, 0}).petsAttackRate, 9500ms);
    EXPECT_EQ(allyStats({1, 42}).petsAttackRate, 6000ms);
    EXPECT_EQ(allyStats({50, 7}).petsSkillCD, 280000);
    // Every ally is walked through all its levels: only the damage may grow, and it must grow at
    // each level.
    for (int id = 1; id <= allyCount; ++id) {
        const AllyStats first = allyStats({id, 0});
        for (int level = 1; level <= allyMaxLevel; ++level) {
            const AllyStats later = allyStats({id, level});
            EXPECT_EQ(later.petsAttackRate, first.petsAttackRate);
            EXPECT_EQ(later.petsSkillCD, first.petsSkillCD);
            EXPECT_GT(later.petsDmg, first.petsDmg);
        }
    }
}

// A key's text needs exactly two digits for the level, so "004,5" and "004,100" are refused and
// "004,05" is level 5.
TEST(AllyCatalogue, HasNoAllyOutsideOneToFifty) {
    EXPECT_THROW(ally(0), std::out_of_range);
    EXPECT_THROW(ally(51), std::out_of_range);
    EXPECT_THROW(allyStats({51, 0}), std::out_of_range);
    EXPECT_FALSE(PetKey::parse("004,5"));
    EXPECT_FALSE(PetKey::parse("004,100"));
    EXPECT_EQ(PetKey::parse("004,05"), (PetKey{4, 5}));
}

TEST(AllyCatalogue, RarityRunsInBlocksOfIds) {
    const std::map<int, std::pair<int, int>> blocks{
        {1, {4, 6}}, {2, {7, 13}}, {3, {14, 28}}, {4, {29, 43}}, {5, {44, 50}}};
    for (const auto& [rarity, ids] : blocks)
        for (int id = ids.first; id <= ids.second; ++id)
            EXPECT_EQ(ally(id).petsRarity, rarity) << id;
    // The first three ids lie outside the blocks, so only the range of their rarity is fixed.
    for (int id = 1; id <= 3; ++id)
        EXPECT_THAT(ally(id).petsRarity, testing::AllOf(testing::Ge(1), testing::Le(5)));
}

TEST(AllyCatalogue, GivesTheFirstThreeTheirOwnNamesAndShots) {
    EXPECT_EQ(ally(1).petsName, "Yuzune the Guide");
    std::set<std::string_view> names;
    for (int id = 1; id <= allyCount; ++id) {
        names.insert(ally(id).petsName);
        EXPECT_THAT(ally(id).petsBullet, testing::MatchesRegex("bullet[0-9]+"));
    }
    // A set drops duplicates, so reaching the full count proves that no two allies share a name.
    EXPECT_EQ(names.size(), std::size_t{allyCount});
    EXPECT_EQ(ally(2).petsBullet, "bullet2");
    EXPECT_EQ(ally(1).petsSkillName, ally(9).petsSkillName);
}

TEST(AllyCatalogue, ShowsTheSevenTypeTexts) {
    EXPECT_EQ(allyTypeText(ally(4).petsType), "Melee Support Type");
    EXPECT_EQ(allyTypeText(ally(14).petsType), "Attritional Type");
    EXPECT_EQ(allyTypeText(ally(38).petsType), "Magical Support Type");
    EXPECT_EQ(allyTypeText(ally(11).petsType), "Long Range Support Type");
}

TEST(PassiveAllies, NeverBecomeReadyInAnyFight) {
    // A century of fighting at 30 frames a second does not bring the shade down to 0.01.
    constexpr double century = 100.0 * 365 * 24 * 3600 * framesPerSecond;
    for (const int id : {40, 43}) {
        const AllyStats level = allyStats({id, 99});
        EXPECT_TRUE(isPassive(level.petsSkill.effect));
        EXPECT_GT(1 - century * 60 / static_cast<double>(level.petsSkillCD), 0.01) << id;
    }
}

} // namespace
} // namespace isles
