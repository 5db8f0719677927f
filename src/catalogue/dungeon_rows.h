#pragma once

#include "engine/geometry.h"

#include <array>
#include <string_view>

namespace isles {

/// One dungeon, shared by its three tiers.
struct DungeonRow {
    std::string_view name;
    /// Steps of a run in tiers a, b and c; the step that reaches it brings the boss.
    std::array<int, 3> lengths;
    /// The background of its runs, "images/bg" + number + ".png".
    int landscape;
    /// The centre of its building on its island's map.
    Point building;
};

inline constexpr int dungeonCount = 60;
inline constexpr int dungeonsPerIsland = 10;

// The backgrounds, 568 x 384 each, seen from the road the hero walks:
//  1 shore: sand, surf and wind-bent pines under a pale sky; also the storm coasts and the ash plains.
//  2 pine wood: a misty forest road between dark trunks; it also backs the summoning.
//  3 temple town: plastered walls, tiled roofs and lanterns by night; it also backs the sorceress.
// Each isle's dungeons take the one that suits their place.
inline constexpr int landscapeCount = 3;

// Lengths grow from three steps on the first isle to eleven at the last dungeon's third tier, one step a tier;
// the last isle keeps the fifth's, since its enemies strike hardest.
inline constexpr std::array<DungeonRow, dungeonCount> dungeonRows{{
    // Isle 1, the harbour coast: fishing villages and a fortress that bandits and deserters have taken.
    {"The Lighthouse", {3, 4, 5}, 1, {112, 82}},
    {"Fishers' Wharf", {3, 4, 5}, 2, {240, 90}},
    {"Salt Marsh", {3, 4, 5}, 3, {368, 80}},
    {"Driftwood Cove", {3, 4, 5}, 1, {380, 152}},
    {"Tide Caves", {3, 4, 5}, 2, {255, 160}},
    {"Coast Road", {3, 4, 5}, 3, {125, 150}},
    {"Bandit Camp", {3, 4, 5}, 1, {95, 222}},
    {"Old Watchtower", {3, 4, 5}, 2, {225, 224}},
    {"Burnt Village", {3, 4, 5}, 3, {360, 220}},
    {"Captured Fortress", {4, 5, 6}, 1, {250, 284}},

    // Isle 2, the lantern town: streets, gardens and theatres by night, where geishas and daruma stalk.
    {"Lantern Street", {4, 5, 6}, 2, {140, 284}},
    {"Willow Bridge", {4, 5, 6}, 3, {270, 284}},
    {"Daruma Temple", {4, 5, 6}, 1, {385, 225}},
    {"Tea House", {4, 5, 6}, 2, {255, 220}},
    {"Kabuki Theatre", {4, 5, 6}, 3, {125, 222}},
    {"Moon Gate", {4, 5, 6}, 1, {95, 150}},
    {"Koi Garden", {4, 5, 6}, 2, {225, 158}},
    {"Festival Square", {5, 6, 7}, 3, {355, 150}},
    {"Canal Quarter", {5, 6, 7}, 1, {170, 85}},
    {"Shogun's Keep", {5, 6, 7}, 2, {330, 80}},

    // Isle 3, the misty forest: bamboo and cedar woods, shrines of the spirits and the spider queen's nest.
    {"Bamboo Thicket", {5, 6, 7}, 3, {115, 82}},
    {"Web Hollow", {5, 6, 7}, 1, {245, 80}},
    {"Cedar Forest", {5, 6, 7}, 2, {375, 84}},
    {"Fox Shrine", {5, 6, 7}, 2, {330, 150}},
    {"Silk Caverns", {5, 6, 7}, 2, {205, 152}},
    {"Misty Gorge", {5, 6, 7}, 2, {80, 148}},
    {"Hermit's Path", {6, 7, 8}, 2, {120, 220}},
    {"Spirits' Sanctuary", {6, 7, 8}, 2, {250, 222}},
    {"Moss Temple", {6, 7, 8}, 2, {380, 218}},
    {"Queen's Nest", {6, 7, 8}, 2, {300, 284}},

    // Isle 4, the storm waters: rain, rivers and waterfalls, ridges where cursed armour walks in the lightning.
    {"Rainy Ferry", {6, 7, 8}, 1, {120, 82}},
    {"Reed Marsh", {6, 7, 8}, 1, {250, 88}},
    {"Waterfall Shrine", {6, 7, 8}, 1, {380, 80}},
    {"River Rapids", {6, 7, 8}, 1, {350, 155}},
    {"Flooded Mine", {7, 8, 9}, 1, {220, 150}},
    {"Cloud Bridge", {7, 8, 9}, 1, {95, 155}},
    {"Thunder Ridge", {7, 8, 9}, 1, {100, 218}},
    {"Storm Pagoda", {7, 8, 9}, 1, {320, 215}},
    {"Whirlpool Bay", {7, 8, 9}, 1, {420, 228}},
    {"Storm Citadel", {7, 8, 9}, 1, {330, 284}},

    // Isle 5, the temple mountain: a pilgrims' road of monks up through the snow to the summit.
    {"Pilgrim Steps", {7, 8, 9}, 3, {250, 284}},
    {"Stone Lanterns", {7, 8, 9}, 3, {380, 284}},
    {"Bell Tower", {7, 8, 9}, 3, {400, 218}},
    {"Thousand Gates", {8, 9, 10}, 3, {270, 222}},
    {"Prayer Halls", {8, 9, 10}, 3, {370, 150}},
    {"Zen Garden", {8, 9, 10}, 3, {240, 155}},
    {"Snowy Pass", {8, 9, 10}, 2, {110, 150}},
    {"Frozen Falls", {8, 9, 10}, 2, {105, 85}},
    {"Sutra Library", {8, 9, 10}, 3, {230, 80}},
    {"Summit Arena", {8, 9, 10}, 2, {360, 82}},

    // Isle 6, the ash isle: a volcano's burnt country and the black castle at its end.
    {"Ash Fields", {8, 9, 10}, 1, {110, 85}},
    {"Charred Forest", {8, 9, 10}, 1, {240, 80}},
    {"Sulphur Springs", {8, 9, 10}, 1, {370, 88}},
    {"Lava Tubes", {8, 9, 10}, 1, {270, 150}},
    {"Obsidian Gate", {8, 9, 10}, 3, {145, 155}},
    {"Ember Shrine", {8, 9, 10}, 1, {130, 222}},
    {"Smoke Valley", {8, 9, 10}, 1, {260, 222}},
    {"Demon Gate", {8, 9, 10}, 3, {175, 284}},
    {"Black Castle", {8, 9, 10}, 3, {300, 284}},
    {"Thorum Point", {9, 10, 11}, 1, {420, 278}},
}};

} // namespace isles
