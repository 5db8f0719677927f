#include "picture.h"

#include "catalogue/dungeon_rows.h"
#include "catalogue/map_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace isles::art {
namespace {

Surface drawn(const std::string& file) {
    const Subject* s = everything().find(file);
    EXPECT_NE(s, nullptr) << file;
    return render(*s, 1);
}

TEST(WorldMap, EveryBuildingStandsOnItsIsleAndEveryShipOnWater) {
    for (int isle = 1; isle <= islandCount; ++isle) {
        const Surface map = drawn("bigmap" + std::to_string(isle) + ".png");
        for (int k = 0; k < dungeonsPerIsland; ++k) {
            const Point b = dungeonRows[static_cast<std::size_t>((isle - 1) * dungeonsPerIsland + k)].building;
            for (auto [dx, dy] : {std::pair{0, 0}, {-22, -22}, {22, -22}, {-22, 22}, {22, 22}}) {
                const int x = static_cast<int>(b.x) + dx, y = std::min(319, static_cast<int>(b.y) + dy);
                EXPECT_EQ(alphaAt(map, x, y), 255)
                    << "isle " << isle << ", dungeon " << k + 1 << " at " << x << "," << y;
            }
        }
        const ShipRoutes& route = mapShipRoutes[static_cast<std::size_t>(isle - 1)];
        for (Point p : {route.arrivingTo, route.departingFrom, route.departingTo})
            EXPECT_EQ(alphaAt(map, static_cast<int>(p.x), static_cast<int>(p.y)), 0)
                << "isle " << isle << ", ship at " << p.x << "," << p.y;
    }
}

// The three stars stand on the building's stone base, 15 points below its centre and 12 apart. An uncleared tier's
// star stays dark, but dark alone it sinks into the slate: a rim paler than the stone must show it. Both are read
// as a double-size screen shows them.
TEST(WorldMap, AnUnclearedTiersStarIsDarkInARimPalerThanTheStoneUnderIt) {
    const Picture building("bigMapBuilding2.png", 2);
    double stone = 0;
    int stonePixels = 0;
    for (int y = 80; y <= 100; ++y)
        for (int x = 32; x <= 88; ++x) {
            stone += building.brightness(x, y);
            ++stonePixels;
        }
    stone /= stonePixels;
    const Picture star("smallStarBlack.png", 2);
    int opaque = 0, pale = 0, dark = 0;
    for (int y = 0; y < star.height; ++y)
        for (int x = 0; x < star.width; ++x) {
            if (star.alpha(x, y) < 200)
                continue;
            ++opaque;
            pale += star.brightness(x, y) > stone + 50 ? 1 : 0;
            dark += star.brightness(x, y) < stone - 50 ? 1 : 0;
        }
    EXPECT_GT(pale * 6, opaque) << "a sixth of the star is paler than the stone at " << stone;
    EXPECT_GT(dark * 3, opaque) << "a third of the star is darker than the stone at " << stone;
}

// The tier tag's plate lies over the top of the building's picture: nothing of the keep, its flag least of all, may
// show through the plate and run across "1-1".
TEST(WorldMap, NothingOfTheBuildingLiesUnderItsTierTag) {
    const Picture building("bigMapBuilding2.png", 2);
    const Point centre{mapBuildingSize.width / 2, mapBuildingSize.height / 2};
    const Box tag = mapTagPlateBox(centre);
    int inked = 0;
    for (int y = std::max(0, static_cast<int>(tag.top * 2)); y < static_cast<int>(tag.bottom * 2); ++y)
        for (int x = static_cast<int>(tag.left * 2); x < static_cast<int>(tag.right * 2); ++x)
            inked += building.alpha(x, y) > 24 ? 1 : 0;
    EXPECT_EQ(inked, 0);
}

// The block box is 290 x 16, centred 60 points left of the hand, which is the picture's centre.
TEST(SwordHand, TheBlockingBladeLiesOnTheBlockBox) {
    const Surface block = drawn("katana1Block.png");
    const int middle = 188 / 2, boxLeft = 563 / 2 - 60 - 145, boxRight = 563 / 2 - 60 + 145;
    for (int x = boxLeft + 14; x < boxRight; x += 4) {
        EXPECT_EQ(alphaAt(block, x, middle), 255) << "blade missing at " << x;
        EXPECT_EQ(alphaAt(block, x, middle - 12), 0) << "blade above the box at " << x;
        EXPECT_EQ(alphaAt(block, x, middle + 12), 0) << "blade below the box at " << x;
    }
}

// A shopkeeper's face is laid over the figure; none of it may stray off the head into the scene.
TEST(Shopkeepers, EveryFaceLiesOnItsFigure) {
    for (const std::string id : {"blacksmith1", "sorceress1"}) {
        const Surface body = drawn(id + "npc.png");
        for (const char* mood : {"Normal", "Angry", "Happy"}) {
            const Surface face = drawn(id + "npcFace" + mood + ".png");
            int strays = 0, shown = 0;
            for (int y = 0; y < 384; ++y)
                for (int x = 0; x < 568; ++x)
                    if (alphaAt(face, x, y) > 0) {
                        ++shown;
                        strays += alphaAt(body, x, y) < 255;
                    }
            EXPECT_GT(shown, 200) << id << " " << mood;
            EXPECT_EQ(strays, 0) << id << " " << mood;
        }
    }
}

} // namespace
} // namespace isles::art
