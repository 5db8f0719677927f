#include "catalogue/dungeon_rows.h"
#include "catalogue/map_layout.h"
#include "game_fonts.h"
#include "world/dialogue_lines.h"
#include "world/intro_lines.h"
#include "world/world_map.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

/// Every line the world writes, measured in the game's own fonts against the room its box gives it.
struct WorldTextsFit : testing::Test, GameFonts {
    double width(std::string_view line, double size, Font font = Font::corbenRegular) {
        return measurer.lineSize(line, font, size).width;
    }
};

/// The shopkeeper's box starts 20 points in; the guide's line 15 points in, inside her frame.
constexpr double shopLineRoom = 440;
constexpr double guideLineRoom = 450;
constexpr double narrationRoom = 460;

TEST_F(WorldTextsFit, TheShopLinesAndTheGossipFitTheShopkeepersBox) {
    int apostrophes = 0;
    for (const DialogueLine& line : shopLines) {
        SCOPED_TRACE(line.key);
        EXPECT_LE(width(line.text, 12), shopLineRoom);
        if (line.key.starts_with("gossip")) {
            EXPECT_GE(line.text.size(), 25U);
            EXPECT_LE(line.text.size(), 73U);
        }
        apostrophes += line.text.find("\u2019") != std::string_view::npos ? 1 : 0;
    }
    EXPECT_EQ(apostrophes, 3);
}

TEST_F(WorldTextsFit, TheGuidesLinesFitHerBox) {
    for (const DialogueLine& line : tutorialLines) {
        SCOPED_TRACE(line.key);
        EXPECT_LE(width(line.text, 12), guideLineRoom);
        EXPECT_GE(line.text.size(), 20U);
        EXPECT_LE(line.text.size(), 50U);
    }
}

TEST_F(WorldTextsFit, TheNarrationFitsTheStageEvenWithTheWidestName) {
    for (const std::string_view line : narrationLines) {
        SCOPED_TRACE(line);
        EXPECT_LE(width(line, 14), narrationRoom);
    }
    EXPECT_LE(width(farewellLine(std::string(20, 'W')), 14), narrationRoom);
}

TEST_F(WorldTextsFit, EveryBuildingsTitleFitsItsPlateAndItsPanel) {
    for (int dungeon = 1; dungeon <= dungeonCount; ++dungeon) {
        const std::string title = buildingTitle(dungeon);
        SCOPED_TRACE(title);
        EXPECT_LE(width(title, 10), 120);
        EXPECT_LE(width(title, 30, Font::impact), narrationRoom);
    }
}

// The plates are lower than their letters: it is the title's own line that must stand whole on the stage.
TEST_F(WorldTextsFit, EveryBuildingsTitleStandsWholeOnTheStage) {
    for (int dungeon = 1; dungeon <= dungeonCount; ++dungeon) {
        const std::string title = buildingTitle(dungeon);
        SCOPED_TRACE(title);
        const Point plate = mapNamePlateBox(dungeonRows.at(static_cast<std::size_t>(dungeon) - 1).building).centre();
        const Box line = Box::around(plate, measurer.lineSize(title, Font::corbenRegular, 10));
        EXPECT_GE(line.left, 0);
        EXPECT_LE(line.right, stageSize.width);
        EXPECT_LE(line.bottom, stageSize.height);
    }
}

} // namespace
} // namespace isles
