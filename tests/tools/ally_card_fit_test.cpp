/*
 * Holds the allies' names, skill names, skill texts and stat lines, measured in the game's font,
 * to the room the card leaves them. The first test takes one ally's texts of known length, the
 * second goes through every ally and level. Skill texts are wrapped before they are measured, so
 * their height counts the broken lines.
 */
#include "allies/ally_card.h"
#include "catalogue/allies.h"
#include "game_fonts.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

/// The card's texts, measured in the game's own fonts against the plates that the card's picture gives them.
struct AllyCardFits : testing::Test, GameFonts {
    Size size(std::string_view text, double fontSize) { return measurer.textSize(text, Font::corbenRegular, fontSize); }
};

// AllyCard gives nameRoom and skillTextRoom; these four are the test's own, so a change to those
// plates must be repeated here.
constexpr double levelPlateRoom = 32;
constexpr double statsRoom = 192;
constexpr double skillNameRoom = 192;
constexpr double skillTextHeight = 42;

TEST_F(AllyCardFits, TheLongestNameAndSkillTextFitTheirPlates) {
    // The lengths pin the sample: if the catalogue's wording changes, the test stops here before
    // it measures.
    ASSERT_EQ(ally(45).petsName.size(), 27U);
    ASSERT_EQ(petsSkillDes({29, 90}).size(), 78U);
    EXPECT_LE(size(ally(45).petsName, 12).width, AllyCard::nameRoom);
    const std::string wrapped = measurer.wrap(petsSkillDes({29, 90}), Font::corbenRegular, 7, AllyCard::skillTextRoom);
    EXPECT_LE(size(wrapped, 7).width, AllyCard::skillTextRoom);
    EXPECT_LE(size(wrapped, 7).height, skillTextHeight);
}

TEST_F(AllyCardFits, EveryAllysTextsFitAtEveryLevel) {
    for (int id = 1; id <= allyCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_LE(size(ally(id).petsName, 12).width, AllyCard::nameRoom);
        EXPECT_LE(size(ally(id).petsSkillName, 10).width, skillNameRoom);
        for (int level = 0; level <= allyMaxLevel; ++level) {
            const std::string text =
                measurer.wrap(petsSkillDes({id, level}), Font::corbenRegular, 7, AllyCard::skillTextRoom);
            EXPECT_LE(size(text, 7).width, AllyCard::skillTextRoom) << level;
            EXPECT_LE(size(text, 7).height, skillTextHeight) << level;
            // The 8 is counted between the two texts: widths of 100 and 80 take 188 of the 192.
            const double statsRow =
                size(attackLine(id, level), 10).width + 8 + size(attackSpeedLine(id, level), 10).width;
            EXPECT_LE(statsRow, statsRoom) << level;
        }
    }
    EXPECT_LE(size("Lv.99", 11).width, levelPlateRoom);
    EXPECT_LE(size("EXP: 960400/980100", 8).width, statsRoom);
}

} // namespace
} // namespace isles
