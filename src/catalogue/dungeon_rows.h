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
//  1 shore: sand, surf and wind-bent pines under a pale sky.
//  2 pine wood: a forest road between dark trunks.
//  3 town: plastered walls, tiled roofs and hanging lanterns.
//  4 bamboo: a dim grove hung with webs.
//  5 shrine: a mossy shrine and its gate in mist.
//  6 river: a gorge of falling water in the rain.
//  7 storm: a bare ridge under black clouds and lightning.
//  8 temple: stone steps and lanterns up a mountain temple.
//  9 snow: a high pass in snow, prayer flags in the wind.
// 10 ash: a grey plain of ash and cinder cones, lava glowing in cracks.
// 11 castle: the courtyard of a black castle lit by fires.
// The first isles share the first three; later ones bring their own.
inline constexpr int landscapeCount = 11;

// Lengths grow from three steps on the first isle to twelve at the last dungeon's third tier, one step a tier.
inline constexpr std::array<DungeonRow, dungeonCount> dungeonRows{{
    // Isle 1, the harbour coast: fishing villages and a fortress that bandits and deserters have taken.
    {"The Lighthouse", {3, 4, 5}, 1, {112, 82}},
    {"Fishers' Wharf", {3, 4, 5}, 2, {240, 90}},
    {"Salt Marsh", {3, 4, 5}, 3, {368, 80}},
    {"Driftwood Cove", {3, 4, 5}, 1, {380, 152}},
    {"Tide Caves", {3, 4, 5}, 2, {255, 160}},
    {"Coast Road", {3, 4, 5}, 3, {125, 150}},
    {"Bandit Camp", {3, 4, 5}, 1, {95, 222}},
    {"Old Watchtower", {3, 4, 5}, 2, {225, 228}},
    {"Burnt Village", {3, 4, 5}, 3, {360, 220}},
    {"Captured Fortress", {4, 5, 6}, 1, {250, 290}},

    // Isle 2, the lantern town: streets, gardens and theatres by night, where geishas and daruma stalk.
    {"Lantern Street", {4, 5, 6}, 2, {140, 290}},
    {"Willow Bridge", {4, 5, 6}, 3, {270, 290}},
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
    {"Fox Shrine", {5, 6, 7}, 5, {330, 150}},
    {"Silk Caverns", {5, 6, 7}, 4, {205, 152}},
    {"Misty Gorge", {5, 6, 7}, 5, {80, 148}},
    {"Hermit's Path", {6, 7, 8}, 4, {120, 220}},
    {"Spirits' Sanctuary", {6, 7, 8}, 5, {250, 222}},
    {"Moss Temple", {6, 7, 8}, 5, {380, 218}},
    {"Queen's Nest", {6, 7, 8}, 4, {300, 290}},

    // Isle 4, the storm waters: rain, rivers and waterfalls, ridges where cursed armour walks in the lightning.
    {"Rainy Ferry", {6, 7, 8}, 6, {120, 82}},
    {"Reed Marsh", {6, 7, 8}, 6, {250, 88}},
    {"Waterfall Shrine", {6, 7, 8}, 6, {380, 80}},
    {"River Rapids", {6, 7, 8}, 6, {350, 155}},
    {"Flooded Mine", {7, 8, 9}, 6, {220, 150}},
    {"Cloud Bridge", {7, 8, 9}, 7, {95, 155}},
    {"Thunder Ridge", {7, 8, 9}, 7, {100, 218}},
    {"Storm Pagoda", {7, 8, 9}, 7, {320, 215}},
    {"Whirlpool Bay", {7, 8, 9}, 1, {420, 228}},
    {"Storm Citadel", {7, 8, 9}, 7, {345, 290}},

    // Isle 5, the temple mountain: a pilgrims' road of monks up through the snow to the summit.
    {"Pilgrim Steps", {7, 8, 9}, 8, {250, 290}},
    {"Stone Lanterns", {7, 8, 9}, 8, {380, 288}},
    {"Bell Tower", {7, 8, 9}, 8, {400, 218}},
    {"Thousand Gates", {8, 9, 10}, 8, {270, 222}},
    {"Prayer Halls", {8, 9, 10}, 8, {370, 150}},
    {"Zen Garden", {8, 9, 10}, 8, {240, 155}},
    {"Snowy Pass", {8, 9, 10}, 9, {110, 150}},
    {"Frozen Falls", {8, 9, 10}, 9, {105, 85}},
    {"Sutra Library", {8, 9, 10}, 8, {230, 80}},
    {"Summit Arena", {8, 9, 10}, 9, {360, 82}},

    // Isle 6, the ash isle: a volcano's burnt country and the black castle at its end.
    {"Ash Fields", {8, 9, 10}, 10, {110, 85}},
    {"Charred Forest", {9, 10, 11}, 10, {240, 80}},
    {"Sulphur Springs", {9, 10, 11}, 10, {370, 88}},
    {"Lava Tubes", {9, 10, 11}, 10, {270, 150}},
    {"Obsidian Gate", {9, 10, 11}, 11, {145, 155}},
    {"Ember Shrine", {9, 10, 11}, 10, {130, 222}},
    {"Smoke Valley", {9, 10, 11}, 10, {260, 225}},
    {"Demon Gate", {9, 10, 11}, 11, {175, 290}},
    {"Black Castle", {9, 10, 11}, 11, {305, 290}},
    {"Thorum Point", {10, 11, 12}, 10, {420, 278}},
}};

} // namespace isles
