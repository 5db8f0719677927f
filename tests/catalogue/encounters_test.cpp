/*
 * Checks which enemies a dungeon may bring, on its steps and as its boss, and how one of them is
 * drawn. The candidate lists are fixed per dungeon code, and getMonsters and getBoss pick from
 * them with a random source passed in. ScriptedRandom hands out prepared draws and records the
 * range of each request, so both the pick and the number of draws are tested. The later tests walk
 * all 60 dungeons in three tiers and compare the types and levels they reach.
 */
#include "catalogue/encounters.h"

#include "catalogue/enemies.h"
#include "scripted_random.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>

namespace isles {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

// Throws on a text that does not parse, so a mistyped code in a test fails at once instead of
// testing some other dungeon.
DungeonCode code(std::string_view text) {
    return DungeonCode::parse(text).value();
}

std::vector<std::string> texts(const std::vector<EnemyKey>& keys) {
    std::vector<std::string> result;
    for (const auto& key : keys)
        result.push_back(key.text());
    return result;
}

std::vector<DungeonCode> everyDungeonCode() {
    std::vector<DungeonCode> codes;
    for (int number = 1; number <= 60; ++number)
        for (const auto tier : {Tier::a, Tier::b, Tier::c})
            codes.push_back({number, tier});
    return codes;
}

// Keys are written as type and level, as in "023,06", and their order matters, because a draw
// picks by position.
struct CandidatesCase {
    std::string dungeon;
    std::vector<std::string> keys;
};

class StepCandidates : public testing::TestWithParam<CandidatesCase> {};

// Each draw k from 1 to n gives the k-th key: the order is the table's, not the level's.
TEST_P(StepCandidates, AreDrawnInTheirOrder) {
    const auto& [dungeon, keys] = GetParam();
    EXPECT_THAT(texts(stepCandidates(code(dungeon))), ElementsAreArray(keys));
    const int count = static_cast<int>(keys.size());
    for (int draw = 1; draw <= count; ++draw) {
        ScriptedRandom random({draw});
        EXPECT_EQ(getMonsters(code(dungeon), random)->text(), keys[static_cast<std::size_t>(draw - 1)]);
        // Exactly one draw is asked for, from 1 to the number of candidates. For 10b that is 1 to
        // 6, and a draw of 5 gives "023,06".
        EXPECT_THAT(random.asked, ElementsAre(Pair(1, count)));
    }
}

INSTANTIATE_TEST_SUITE_P(Dungeons, StepCandidates,
                         testing::Values(CandidatesCase{"1a", {"001,01", "003,01", "001,02", "003,02"}},
                                         CandidatesCase{"8a", {"002,05", "002,06", "006,05", "006,04"}},
                                         CandidatesCase{"10b",
                                                        {"002,11", "002,12", "006,10", "006,11", "023,06", "023,07"}},
                                         CandidatesCase{"11c", {"011,12", "017,16", "023,13"}},
                                         CandidatesCase{"43c", {"004,41", "004,42", "020,37", "020,38"}},
                                         CandidatesCase{"48c", {"021,38", "021,39", "018,44", "018,45"}},
                                         CandidatesCase{"58c", {"023,54", "023,55", "020,57", "020,58"}}),
                         [](const auto& test) { return test.param.dungeon; });

class BossCandidates : public testing::TestWithParam<CandidatesCase> {};

TEST_P(BossCandidates, AreAPairDrawnInTheirOrder) {
    const auto& [dungeon, keys] = GetParam();
    // Stops here if a case does not list two keys, since both the loop and the expected range
    // below count on a pair.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_THAT(texts(bossCandidates(code(dungeon))), ElementsAreArray(keys));
    for (int draw = 1; draw <= 2; ++draw) {
        ScriptedRandom random({draw});
        EXPECT_EQ(getBoss(code(dungeon), random)->text(), keys[static_cast<std::size_t>(draw - 1)]);
        EXPECT_THAT(random.asked, ElementsAre(Pair(1, 2)));
    }
}

// The order need not follow the level: 18b lists level 7 before level 6, so sorting the table
// would change which boss a given draw brings.
INSTANTIATE_TEST_SUITE_P(
    Dungeons, BossCandidates,
    testing::Values(CandidatesCase{"1a", {"002,03", "002,04"}}, CandidatesCase{"18b", {"012,07", "012,06"}},
                    CandidatesCase{"19c", {"009,13", "010,11"}}, CandidatesCase{"50b", {"030,14", "030,15"}},
                    CandidatesCase{"50c", {"030,19", "030,20"}}, CandidatesCase{"60c", {"029,54", "029,55"}}),
    [](const auto& test) { return test.param.dungeon; });

// The random source has no draws prepared and its record must stay empty. A needless draw for a
// lone boss would shift all later draws of a seeded run and so change the enemies that follow.
TEST(BossEncounters, ALoneBossComesWithoutADraw) {
    ScriptedRandom random;
    EXPECT_EQ(getBoss(code("2a"), random), (EnemyKey{6, 1}));
    EXPECT_EQ(getBoss(code("2c"), random), (EnemyKey{6, 11}));
    EXPECT_EQ(getBoss(code("7a"), random), (EnemyKey{1, 7}));
    EXPECT_TRUE(random.asked.empty());

    int alone = 0;
    for (const auto dungeon : everyDungeonCode())
        alone += bossCandidates(dungeon).size() == 1 ? 1 : 0;
    // Counted over codes, not dungeons. The tiers of a dungeon have lists of the same length, so
    // 51 codes are 17 dungeons with a lone boss in each of three tiers.
    EXPECT_EQ(alone, 51);
}

// These codes parse, but their lists are empty. The pick must then return nothing without asking
// for a draw, as there is no range from 1 to 0.
TEST(Encounters, DungeonsBeyondTheSixtyBringNobody) {
    ScriptedRandom random;
    for (const auto* text : {"61a", "70b", "80c"}) {
        EXPECT_TRUE(stepCandidates(code(text)).empty()) << text;
        EXPECT_TRUE(bossCandidates(code(text)).empty()) << text;
        EXPECT_FALSE(getMonsters(code(text), random)) << text;
        EXPECT_FALSE(getBoss(code(text), random)) << text;
    }
    EXPECT_TRUE(random.asked.empty());
}

// Tiers b and c bring tier a's enemies in the same order, 5 and 10 levels up.
TEST(Encounters, HigherTiersRaiseEveryLevel) {
    for (int number = 1; number <= 60; ++number)
        for (const auto list : {stepCandidates, bossCandidates}) {
            // Tier a is the base for the other two. The boss "002,03" of 1a, for instance, must
            // appear as "002,08" in 1b and "002,13" in 1c, at the same place in the list.
            const auto low = list({number, Tier::a});
            for (const auto& [tier, raise] : {std::pair{Tier::b, 5}, std::pair{Tier::c, 10}}) {
                std::vector<EnemyKey> expected;
                for (const auto key : low)
                    expected.push_back({key.type, key.level + raise});
                EXPECT_EQ(list({number, tier}), expected) << "dungeon " << number;
            }
        }
}

// What a kind of encounter covers over all dungeons: the enemy types met, and for each type its
// lowest and highest level.
struct Reach {
    std::set<int> types;
    std::map<int, std::pair<int, int>> levels;
};

// Takes the list as a function pointer, so that step and boss candidates are gathered by the same
// walk.
Reach reachOf(std::vector<EnemyKey> (*list)(DungeonCode)) {
    Reach reach;
    for (const auto dungeon : everyDungeonCode())
        for (const auto key : list(dungeon)) {
            reach.types.insert(key.type);
            // The first sight of a type sets its lowest and highest level to the same number, and
            // later ones only widen the pair. Type 1 at level 1 and then at level 2 gives {1, 1}
            // and then {1, 2}.
            auto [found, fresh] = reach.levels.try_emplace(key.type, key.level, key.level);
            found->second = {std::min(found->second.first, key.level), std::max(found->second.second, key.level)};
        }
    return reach;
}

TEST(StepEncounters, ReachTheirTypesAtTheirLevels) {
    const std::map<int, std::pair<int, int>> expected{
        {1, {1, 30}},   {2, {1, 20}},   {3, {1, 24}},   {4, {1, 57}},  {6, {1, 16}},  {7, {6, 45}},
        {8, {17, 43}},  {9, {1, 56}},   {10, {3, 27}},  {11, {1, 14}}, {12, {3, 32}}, {13, {17, 37}},
        {14, {9, 56}},  {15, {13, 47}}, {16, {41, 52}}, {17, {1, 16}}, {18, {1, 55}}, {19, {14, 47}},
        {20, {19, 58}}, {21, {24, 45}}, {22, {37, 48}}, {23, {1, 55}}, {24, {1, 40}}};
    // Comparing whole maps also fixes which types appear at all: type 5 and the types from 25 up
    // are missing from the steps, so adding one would fail here.
    EXPECT_EQ(reachOf(stepCandidates).levels, expected);
}

TEST(BossEncounters, BossTypesStandOnlyInTheirFifteenDungeons) {
    const auto reach = reachOf(bossCandidates);
    std::set<int> allButFive;
    for (int type = 1; type <= enemyTypeCount; ++type)
        if (type != 3 && type != 11 && type != 14 && type != 20 && type != 21)
            allButFive.insert(type);
    EXPECT_EQ(reach.types, allButFive);

    std::map<int, int> bossTypeOf;
    // Tier a is enough, because the higher tiers bring the same types and change only the level.
    for (int number = 1; number <= 60; ++number)
        for (const auto key : bossCandidates({number, Tier::a}))
            if (key.type >= 25)
                bossTypeOf[number] = key.type;
    EXPECT_EQ(bossTypeOf, (std::map<int, int>{{10, 25},
                                              {26, 25},
                                              {37, 25},
                                              {46, 25},
                                              {15, 26},
                                              {20, 26},
                                              {35, 26},
                                              {42, 26},
                                              {52, 26},
                                              {40, 27},
                                              {45, 27},
                                              {30, 28},
                                              {53, 28},
                                              {60, 29},
                                              {50, 30}}));
}

TEST(Encounters, EveryCandidateHasARowOfTheCatalogue) {
    for (const auto dungeon : everyDungeonCode())
        for (const auto list : {stepCandidates, bossCandidates})
            for (const auto key : list(dungeon)) {
                // The key must survive being written as text and read back, and it must have
                // stats. A level raised beyond what the catalogue holds would show up here and not
                // in the middle of a run.
                EXPECT_TRUE(EnemyKey::parse(key.text())) << key.text();
                EXPECT_NO_THROW(enemyStats(key)) << key.text();
            }
}

TEST(Encounters, TheSameSeedBringsTheSameEnemies) {
    const auto walk = [](std::uint64_t seed) {
        // Created inside the walk, so each call starts the sequence afresh from its seed. The step
        // and boss draws share this one source, which makes the order of the calls part of the
        // result.
        SeededRandom random(seed);
        std::vector<EnemyKey> keys;
        for (const auto* text : {"1a", "10b", "18c", "33a", "60c"}) {
            // Dereferenced without a check, which holds because all five codes lie within the
            // sixty dungeons that have candidates.
            keys.push_back(*getMonsters(code(text), random));
            keys.push_back(*getBoss(code(text), random));
        }
        return keys;
    };
    EXPECT_EQ(walk(42), walk(42));
}

} // namespace
} // namespace isles
