#include "picture.h"

#include "catalogue/dungeon_rows.h"
#include "catalogue/map_layout.h"

#include <gtest/gtest.h>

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
