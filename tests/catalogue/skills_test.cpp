/*
 * Checks the skill codes of the ally cards, the parameter each ally's skill has at a given level,
 * and the sentence shown for it. A code is a three-character effect followed by six digits, and
 * parsing it and writing it back must agree. Chosen levels pin exact codes and texts, while loops
 * over every ally and level check that the effect stays the same, the text is present and the
 * longest texts keep their known length.
 */
#include "catalogue/allies.h"
#include "catalogue/skills.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <vector>

namespace isles {
namespace {

// The cases include both ends of the parameter, 0 and 999999, and small numbers whose leading
// zeros must come back: 10 is written as 000010.
TEST(SkillCodes, ReadBackExactlyAsWritten) {
    const std::vector<std::pair<std::string, SkillCode>> cases{
        {"smg000010", {SkillEffect::multipleShots, 10}},   {"+c%013000", {SkillEffect::criticalChanceBoost, 13000}},
        {"+%d005000", {SkillEffect::criticalBurst, 5000}}, {"aHP000030", {SkillEffect::absorbHP, 30}},
        {"+$$100030", {SkillEffect::goldPlunder, 100030}}, {"aoe999999", {SkillEffect::superNova, 999999}},
        {"ssg000000", {SkillEffect::superAttackBurst, 0}},
    };
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(SkillCode::parse(text), code) << text;
        EXPECT_EQ(code.text(), text);
    }
}

TEST(SkillCodes, ReadTheirParameterAsATimeInMilliseconds) {
    EXPECT_EQ(SkillCode::parse("slo015000")->duration(), std::chrono::seconds(15));
}

// Covers wrong lengths, an unknown effect, wrong case and a letter among the digits. The entries
// with a sign or a space have the right length of nine, and many number parsers would accept them,
// so the parameter must be checked digit by digit. In "hp+000100" the digits are fine but the
// effect's characters are out of order.
TEST(SkillCodes, RefuseAnythingButAnEffectAndSixDigits) {
    for (const char* text : {"", "smg", "smg00001", "smg0000100", "xyz000010", "SMG000010", "smg00001a", "smg-00001",
                             "smg+00001", "smg 00001", "hp+000100"})
        EXPECT_FALSE(SkillCode::parse(text)) << text;
}

TEST(SkillCodes, OnlyMagicFindAndGoldPlunderArePassive) {
    // Looking at level 0 is enough, because GiveEachAllyOneEffectAtEveryLevel shows that the
    // effect does not change with the level.
    std::set<SkillEffect> passive;
    for (int id = 1; id <= allyCount; ++id)
        if (const SkillEffect effect = allyStats({id, 0}).petsSkill.effect; isPassive(effect))
            passive.insert(effect);
    // The set is sorted by enumerator value, so this order also relies on magicFind being declared
    // before goldPlunder.
    EXPECT_THAT(passive, testing::ElementsAre(SkillEffect::magicFind, SkillEffect::goldPlunder));
    EXPECT_EQ(allyStats({40, 0}).petsSkill.text(), "mgf100030");
    EXPECT_EQ(allyStats({43, 0}).petsSkill.text(), "+$$100030");
}

struct LevelCase {
    // Ally id first, then level, which starts at 0 here, unlike the enemies' levels.
    PetKey key;
    std::string code;
    std::string text; // empty where the case is about the code alone
};

// Many cases come in pairs on either side of a change: ally 4 gives 5 at level 30 and 10 at level
// 31, and ally 39 jumps from 70 to 120 between levels 9 and 10. The parameter need not grow: ally
// 27's is the HP its skill costs, and it falls from 21 to 19 at level 40. Where the parameter is a
// time, the sentence shows seconds, so 15000 reads as 15.
TEST(SkillLevels, GrowInTheirBands) {
    const std::vector<LevelCase> cases{
        {{9, 9}, "smg000006", "Perform rapid attacks of 6 times."},
        {{9, 10}, "smg000007", ""},
        {{4, 30}, "+ak000005", "Increase player's damage by 5% for 10 seconds."},
        {{4, 31}, "+ak000010", "Increase player's damage by 10% for 10 seconds."},
        {{1, 0}, "smg000010", "Perform rapid attacks of 10 times."},
        {{1, 20}, "smg000011", ""},
        {{1, 21}, "smg000012", ""},
        {{1, 50}, "smg000015", ""},
        {{1, 59}, "smg000015", ""},
        {{1, 99}, "smg000019", "Perform rapid attacks of 19 times."},
        {{2, 99}, "+hp000595", "Heal the player by 595 HP."},
        {{3, 99}, "+st000199", "Recover the player's stamina by 199"},
        {{16, 0}, "+st000130", "Recover the player's stamina by 130."},
        {{39, 9}, "+hp000070", ""},
        {{39, 10}, "+hp000120", ""},
        {{39, 99}, "+hp000520", ""},
        {{27, 39}, "aHP000021", ""},
        {{27, 40}, "aHP000019", "Recover the player's stamina by 75% with the cost of 19% HP."},
        {{12, 99}, "aHP000022", ""},
        {{32, 0}, "slo015000", "Slow down enemies by half for 15 seconds."},
        {{11, 39}, "slo012000", ""},
        {{41, 0}, "aoe000010", "All enemies suffer damages equal to 10 times of this card's attack."},
        {{22, 0}, "+df000025", "Increase player's defence by 25% for 10 seconds."},
        {{5, 99}, "+c%013000", "Double the player's critical chance for 13 seconds."},
        {{6, 0}, "siv003000", "Unlimited Stamina for 3 seconds."},
        {{19, 0}, "siv008000", "Unlimited stamina for 8 seconds."},
        {{18, 0}, "+%d005000", "Double critical damage and chance for 5 seconds."},
        {{36, 0}, "+%d008000", "Double the player's critical damage and chance for 8 seconds."},
        {{23, 10}, "+cd032000", "Double player's critical damage for 32 seconds."},
        {{29, 99}, "rak033000", "The lower the player HP is, the higher damage the player deals for 33 seconds."},
        {{44, 99}, "+ak000285", "Increase player's attack by 285% for 10 seconds."},
        {{45, 0}, "ivc015000", "Prevent all damages to player for 15 seconds."},
        {{14, 60}, "lam000010", "Player loses all but 1 HP and deals HP lost x10 damage to all enemies."},
        {{35, 0}, "lam000030", "Player loses all but 1 HP and deals HP lost x30 damage to all enemies."},
        {{15, 99}, "ssg100030", "Perform an ultimate rapid shots burst."},
        {{30, 0}, "ssg000030", "Perform an ultimate rapid shots burst."},
        {{47, 5}, "ssg100030", "Perform an ultimate rapid shots bursts."},
        {{38, 0}, "aSt000100", "Sacrifice all the stamina for 75% health."},
        {{49, 0}, "+hp999999", "Recover full health."},
        {{50, 99}, "aoe999999", "Destroy all enemies."},
        {{40, 0}, "mgf100030", "Double the chance of getting magical items."},
        {{43, 0}, "+$$100030", "Double the amount of gold plunder."},
    };
    // Texts are compared per ally, not per effect: allies 15 and 47 share the code ssg100030 at
    // the levels listed, yet their sentences differ.
    for (const auto& [key, code, text] : cases) {
        EXPECT_EQ(allyStats(key).petsSkill.text(), code) << key.text();
        if (!text.empty()) {
            EXPECT_EQ(petsSkillDes(key), text) << key.text();
        }
    }
}

TEST(SkillLevels, GiveEachAllyOneEffectAtEveryLevel) {
    // Ids must be listed in rising order, because the loop below appends them in that order and
    // vectors compare element by element.
    const std::map<std::string, std::vector<int>> allies{
        {"smg", {1, 9, 25}},  {"slo", {11, 26, 32}},     {"+hp", {2, 13, 28, 34, 39, 49}},
        {"+st", {3, 16, 20}}, {"ivc", {17, 42, 45}},     {"siv", {6, 10, 19, 46}},
        {"+ak", {4, 33, 44}}, {"+df", {7, 22, 31}},      {"+cd", {23}},
        {"+c%", {5, 8, 21}},  {"+%d", {18, 36, 48}},     {"aHP", {12, 27}},
        {"aSt", {38}},        {"ssg", {15, 30, 37, 47}}, {"aoe", {24, 41, 50}},
        {"rak", {29}},        {"lam", {14, 35}},         {"mgf", {40}},
        {"+$$", {43}}};
    std::map<std::string, std::vector<int>> found;
    for (int id = 1; id <= allyCount; ++id) {
        const std::string code = allyStats({id, 0}).petsSkill.text();
        // The first id of an effect creates its list, so an effect missing from the table above
        // shows up as an extra entry in the final comparison.
        found[code.substr(0, 3)].push_back(id);
        for (int level = 0; level <= allyMaxLevel; ++level) {
            const std::string text = allyStats({id, level}).petsSkill.text();
            EXPECT_EQ(text.substr(0, 3), code.substr(0, 3)) << id << "," << level;
            // Sends the code of every ally and level through text and back, beyond the few written
            // out in SkillCodes.
            EXPECT_EQ(SkillCode::parse(text), allyStats({id, level}).petsSkill);
            EXPECT_FALSE(petsSkillDes({id, level}).empty());
        }
    }
    // Comparing the whole maps catches an ally that is missing, doubled or listed under another
    // effect.
    EXPECT_EQ(found, allies);
}

TEST(CardTexts, FitTheCardAtEveryLevel) {
    // The card is laid out for the longest name and skill text of the fifty.
    std::size_t longestName = 0;
    // Every level is measured, since a sentence can grow when its number gains a digit.
    std::size_t longestText = 0;
    for (int id = 1; id <= allyCount; ++id) {
        longestName = std::max(longestName, ally(id).petsName.size());
        for (int level = 0; level <= allyMaxLevel; ++level)
            longestText = std::max(longestText, petsSkillDes({id, level}).size());
    }
    // Compares lengths only, so another name of equal length would pass as well.
    EXPECT_EQ(longestName, ally(45).petsName.size());
    EXPECT_EQ(longestText, petsSkillDes({29, 99}).size());
    EXPECT_EQ(longestName, 27u);
    // The sentence of ally 29 at level 99 has exactly 78 characters. A longer text anywhere fails
    // here, which is the sign to look at the card's layout before raising the number.
    EXPECT_EQ(longestText, 78u);
}

} // namespace
} // namespace isles
