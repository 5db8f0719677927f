/*
 * Checks the world map's layout by arithmetic on boxes alone, with nothing drawn. Boxes travel
 * with a label, so that a failed check can name both pieces that collide. For each island the
 * controls and ship waters are gathered first, then its dungeons' pieces are held against the
 * stage, those controls and the dungeons already placed. The other tests tie the stars and the
 * tutorial's pointer to their buildings.
 */
#include "catalogue/dungeon_table.h"
#include "catalogue/map_layout.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace isles {
namespace {

struct Piece {
    std::string what;
    Box box;
};

// Edges that only touch do not overlap.
bool overlap(const Box& a, const Box& b) {
    // Strict comparisons let neighbours share an edge: with one box from 0 to 40 and the next from
    // 40 to 80, 40 < 40 is false.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool onStage(const Box& box) {
    return box.left >= 0 && box.top >= 0 && box.right <= stageSize.width && box.bottom <= stageSize.height;
}

std::vector<Piece> dungeonPieces(int dungeon) {
    // Dungeons count from 1 and rows from 0; at() throws on a number outside the table.
    const Point building = dungeonRows.at(static_cast<std::size_t>(dungeon - 1)).building;
    const std::string name = "dungeon " + std::to_string(dungeon);
    return {{name + " building", mapBuildingBox(building)},
            {name + " name plate", mapNamePlateBox(building)},
            {name + " tag", mapTagPlateBox(building)}};
}

// The box around the ship at both ends of its course. On a diagonal it also takes in corners the
// ship never crosses, so the check is stricter than the sailing.
Box shipCourse(Point from, Point to) {
    const Box start = Box::around(from, mapShipSize);
    const Box end = Box::around(to, mapShipSize);
    return {std::min(start.left, end.left), std::min(start.top, end.top), std::max(start.right, end.right),
            std::max(start.bottom, end.bottom)};
}

// The controls every island shows, and the water where its ships lie still or sail out.
std::vector<Piece> fixedPieces(int island) {
    std::vector<Piece> pieces;
    for (int tab = 1; tab <= islandCount; ++tab) {
        pieces.push_back({"tab " + std::to_string(tab), Box::around(mapTabCentre(tab), mapTabSize)});
        // Tab and ring share a centre and so overlap; that passes because controls are not
        // compared with one another.
        pieces.push_back({"ring " + std::to_string(tab), Box::around(mapTabCentre(tab), mapTabRingSize)});
    }
    pieces.push_back({"return icon", Box::around(mapReturnIconCentre, mapReturnIconSize)});
    const ShipRoutes& ships = mapShipRoutes.at(static_cast<std::size_t>(island - 1));
    pieces.push_back({"arrived ship", Box::around(ships.arrivingTo, mapShipSize)});
    pieces.push_back({"departing ship", shipCourse(ships.departingFrom, ships.departingTo)});
    return pieces;
}

TEST(WorldMapLayout, NoBuildingPlateOrTagCoversAnotherOrTheControls) {
    for (int island = 1; island <= islandCount; ++island) {
        const std::vector<Piece> controls = fixedPieces(island);
        std::vector<Piece> placed;
        // With 5 dungeons to an island, island 2 would run from (2 - 1) * 5 + 1 = 6 to 2 * 5 = 10.
        for (int dungeon = (island - 1) * dungeonsPerIsland + 1; dungeon <= island * dungeonsPerIsland; ++dungeon) {
            ASSERT_EQ(islandOf(dungeon), island);
            const std::vector<Piece> pieces = dungeonPieces(dungeon);
            for (const Piece& piece : pieces) {
                EXPECT_TRUE(onStage(piece.box)) << piece.what;
                for (const Piece& other : controls)
                    EXPECT_FALSE(overlap(piece.box, other.box)) << piece.what << " covers " << other.what;
                for (const Piece& other : placed)
                    EXPECT_FALSE(overlap(piece.box, other.box)) << piece.what << " covers " << other.what;
            }
            // Added only after all three were compared, so a dungeon's own building, plate and tag
            // may overlap.
            placed.insert(placed.end(), pieces.begin(), pieces.end());
        }
    }
}

TEST(WorldMapLayout, StarsLieOnTheirBuilding) {
    for (const auto& row : dungeonRows)
        for (const double offset : mapStarOffsets) {
            const Box star = Box::around({row.building.x + offset, row.building.y + mapStarDrop}, mapStarSize);
            const Box building = mapBuildingBox(row.building);
            // Two opposite corners are enough, as the boxes are upright.
            EXPECT_TRUE(building.contains({star.left, star.top}) && building.contains({star.right, star.bottom}))
                << row.name;
        }
}

TEST(WorldMapLayout, TheTutorialPointerRestsOnTheFirstDungeon) {
    EXPECT_TRUE(mapBuildingBox(dungeonRows[0].building).contains(tutorialPointerOnMap));
}

} // namespace
} // namespace isles
