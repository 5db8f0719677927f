/*
 * Checks the table of dungeons and the lookup that turns a code such as "10b" into the facts of
 * one tier. Some tests go through the lookup, others walk dungeonRows directly to compare
 * neighbouring rows. Rows count from 0 and dungeons from 1, so dungeon 10 is row 9; tiers a, b and
 * c are entries 0 to 2 of a row's lengths.
 */
#include "catalogue/dungeon_table.h"

#include <gmock/gmock.h>

#include <set>

namespace isles {
namespace {

// A bad code or a missing row is reported with the code and then replaced by default facts, so the
// calling test goes on instead of reading an empty optional.
DungeonFacts factsOf(std::string_view code) {
    const auto parsed = DungeonCode::parse(code);
    EXPECT_TRUE(parsed) << code;
    const auto facts = dungeonFacts(parsed.value_or(DungeonCode{}));
    EXPECT_TRUE(facts) << code;
    return facts.value_or(DungeonFacts{});
}

TEST(DungeonTable, NamesCarryTheTierNumeral) {
    const std::array<std::pair<std::string_view, std::string_view>, 4> cases{{
        {"1a", "The Lighthouse I"},
        {"10a", "Captured Fortress I"},
        {"28b", "Spirits' Sanctuary II"},
        {"60c", "Thorum Point III"},
    }};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(factsOf(code).name, name);
}

// The map strips the last two characters of a first tier's name for the plate; the plate and the travel bar need
// short names.
TEST(DungeonTable, EveryDungeonHasItsOwnShortName) {
    std::set<std::string_view> names;
    for (const auto& row : dungeonRows) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // The 4 stands for " III", the longest numeral a tier adds, so a bare name may have at
        // most 19 characters.
        EXPECT_LE(row.name.size() + 4, 23u) << row.name;
    }
}

TEST(DungeonTable, GoldAndLifeBasesFollowTheirRows) {
    struct Bases {
        std::string_view code;
        int gold;
        int life;
    };
    constexpr std::array cases{
        Bases{"1a", 10, 100},  Bases{"1b", 20, 120},  Bases{"1c", 30, 150},   Bases{"4a", 13, 115},
        Bases{"5a", 15, 120},  Bases{"6a", 20, 125},  Bases{"18a", 80, 185},  Bases{"19a", 80, 185},
        Bases{"19b", 90, 205}, Bases{"20a", 85, 190}, Bases{"60a", 285, 390}, Bases{"60c", 305, 440},
    };
    for (const auto& expected : cases) {
        const DungeonFacts facts = factsOf(expected.code);
        EXPECT_EQ(facts.goldBase, expected.gold) << expected.code;
        EXPECT_EQ(facts.lifeBase, expected.life) << expected.code;
    }
}

TEST(DungeonTable, RunsGrowFromThreeStepsToEleven) {
    EXPECT_EQ(factsOf("1a").length, 3);
    EXPECT_EQ(factsOf("60c").length, 11);
    for (std::size_t index = 0; index < dungeonRows.size(); ++index) {
        const auto& lengths = dungeonRows[index].lengths;
        EXPECT_LE(lengths[0], lengths[1]) << dungeonRows[index].name;
        EXPECT_LE(lengths[1], lengths[2]) << dungeonRows[index].name;
        // The first row has no row before it to compare with. From the second on, no tier may be
        // shorter than the same tier of the previous dungeon.
        if (index > 0) {
            for (std::size_t tier = 0; tier < 3; ++tier)
                EXPECT_GE(lengths[tier], dungeonRows[index - 1].lengths[tier]) << dungeonRows[index].name;
        }
    }
}

TEST(DungeonTable, EarlyDungeonsCycleThroughTheFirstThreeBackgrounds) {
    for (int dungeon = 1; dungeon <= dungeonCount; ++dungeon) {
        for (const char tier : {'a', 'b', 'c'}) {
            const std::string code = std::to_string(dungeon) + tier;
            const int landscape = factsOf(code).landscape;
            EXPECT_GE(landscape, 1) << code;
            EXPECT_LE(landscape, landscapeCount) << code;
            // Dungeons 1, 2, 3 and 4 get backgrounds 1, 2, 3 and 1 again. The cycle holds up to
            // 23b; from 23c on only the range is checked.
            if (dungeon <= 22 || (dungeon == 23 && tier != 'c')) {
                EXPECT_EQ(landscape, (dungeon - 1) % 3 + 1) << code;
            }
        }
    }
}

// Numbers such as 61 and 80 can be put into a code, so the lookup has to answer with nothing and
// not read past the table.
TEST(DungeonTable, DungeonsBeyondTheSixIslesHaveNoFacts) {
    EXPECT_FALSE(dungeonFacts(DungeonCode{61, Tier::a}));
    EXPECT_FALSE(dungeonFacts(DungeonCode{80, Tier::c}));
}

TEST(DungeonTable, LookupOfOneTierGathersItsFacts) {
    const DungeonFacts facts = factsOf("10b");
    EXPECT_EQ(facts.name, "Captured Fortress II");
    // Length and building are compared with the row itself, so retuning them leaves this test
    // alone; the gold and life bases are fixed numbers and would have to be changed here.
    EXPECT_EQ(facts.length, dungeonRows[9].lengths[1]);
    EXPECT_EQ(facts.landscape, 1);
    EXPECT_EQ(facts.building, dungeonRows[9].building);
    EXPECT_EQ(facts.goldBase, 50);
    EXPECT_EQ(facts.lifeBase, 165);
}

} // namespace
} // namespace isles
