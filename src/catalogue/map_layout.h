#pragma once

#include "engine/geometry.h"

#include <array>

namespace isles {

// The pieces of the world map, in stage points. The map draws them by these sizes, and the dungeon table places
// its buildings so that none of them covers another.

inline constexpr Size mapBuildingSize{60, 60};
/// The dungeon's title, under the building.
inline constexpr Size mapNamePlateSize{120, 10};
inline constexpr double mapNamePlateDrop = 25;
/// "1-1" and the like, above the building.
inline constexpr Size mapTagPlateSize{40, 10};
inline constexpr double mapTagPlateRise = 25;
/// The three tier stars lie on the building itself.
inline constexpr Size mapStarSize{16, 15};
inline constexpr double mapStarDrop = 15;
inline constexpr std::array<double, 3> mapStarOffsets{-12, 0, 12};

inline constexpr int islandCount = 6;
inline constexpr Size mapTabSize{50, 38};
/// The ring that marks the island shown; it stands out a point beyond its tab.
inline constexpr Size mapTabRingSize{40, 40};
inline constexpr Size mapTabLockSize{37, 38};

constexpr Point mapTabCentre(int island) {
    return {25.0 + 60 * island, 20};
}

inline constexpr Size mapReturnIconSize{45, 47};
inline constexpr Point mapReturnIconCentre{30, 290};

inline constexpr Size mapShipSize{39, 45};

struct ShipRoutes {
    Point arrivingFrom;
    Point arrivingTo;
    /// The route of the ship that leaves the island shown for another.
    Point departingFrom;
    Point departingTo;
};

/// Island 1 first.
inline constexpr std::array<ShipRoutes, islandCount> mapShipRoutes{{
    {{-40, 40}, {60, 70}, {380, 280}, {460, 300}},
    {{-40, 40}, {20, 40}, {440, 300}, {460, 300}},
    {{-40, 40}, {50, 55}, {440, 160}, {460, 170}},
    {{-40, 40}, {32, 115}, {192, 260}, {212, 280}},
    {{-40, 40}, {22, 102}, {117, 245}, {137, 265}},
    {{-40, 199}, {49, 195}, {359, 190}, {379, 210}},
}};

/// Where the first tutorial's pointer stands once the map has opened; it rests on the first dungeon.
inline constexpr Size tutorialPointerSize{50, 64};
inline constexpr Point tutorialPointerOnMap{90, 80};

constexpr Box mapBuildingBox(Point building) {
    return Box::around(building, mapBuildingSize);
}

constexpr Box mapNamePlateBox(Point building) {
    return Box::around({building.x, building.y + mapNamePlateDrop}, mapNamePlateSize);
}

constexpr Box mapTagPlateBox(Point building) {
    return Box::around({building.x, building.y - mapTagPlateRise}, mapTagPlateSize);
}

} // namespace isles
