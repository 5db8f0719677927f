#pragma once

#include "catalogue/item_row.h"

// Swords, and what the pictures show. Each run of eleven rows is one material; within it the first five rows
// are the lighter blade and the last six the heavier one, and the word before the material tells its make:
// chipped and notched edges, then a clean blade, then a honed and a tempered one with a brighter edge line; on the
// heavier blade worn, plain, polished, engraved (lines along the blade), inlaid (gold in the guard) and famed (a
// tasselled hilt). The first rows keep their own old words, cracked to reinforced, for the same ladder.
//   1-11 basic: grey iron, straight sword and curved sabre, plain cross guard.
//  12-22 bronze: warm brown blade and leaf-shaped falchion.
//  23-33 iron: dark cutlass with a knuckle guard, then a broad curved scimitar.
//  34-44 steel: pale kodachi and katana, round tsuba, wrapped grip.
//  45-55 silver: tachi hung from cords, then the long nodachi across the whole square.
//  56-66 jade: green translucent straight edge, then a longblade with a jade pommel.
//  67-77 lunar: blue-white wakizashi, then a crescent blade curved like a new moon.
//  78-88 demon: crimson razor with a jagged back, then a heavy cleaver with an oni face on the guard.
//  89-99 dragon: a curved fang with scale pattern, then the odachi with a dragon coiled on the scabbard mouth.
// 100-110 storm: indigo brand with lightning veins, then the huge zanbato.
// 111-121 divine: gold-white sword and katana with a halo ring behind the guard.

namespace isles {

// One row a line, however short the rows.
// clang-format off
inline constexpr ItemRows swordRows{{
    {"Cracked Basic Sword", 3, 0},
    {"Simple Basic Sword", 4, 0},
    {"Basic Sword", 5, 1},
    {"Iron Basic Sword", 6, 1},
    {"Crippled Basic Sabre", 7, 2},
    {"Tattered Basic Sabre", 8, 3},
    {"Thick Basic Sword", 9, 4},
    {"Hardened Basic Sword", 10, 4},
    {"Basic Sabre", 13, 5},
    {"Hardened Basic Sabre", 16, 5},
    {"Reinforced Basic Sabre", 19, 6},

    {"Chipped Bronze Blade", 22, 7},
    {"Notched Bronze Blade", 25, 7},
    {"Bronze Blade", 28, 8},
    {"Honed Bronze Blade", 31, 8},
    {"Tempered Bronze Blade", 34, 9},
    {"Worn Bronze Falchion", 37, 9},
    {"Bronze Falchion", 40, 10},
    {"Polished Bronze Falchion", 43, 10},
    {"Engraved Bronze Falchion", 46, 11},
    {"Inlaid Bronze Falchion", 49, 12},
    {"Famed Bronze Falchion", 52, 12},

    {"Chipped Iron Cutlass", 55, 13},
    {"Notched Iron Cutlass", 58, 14},
    {"Iron Cutlass", 61, 14},
    {"Honed Iron Cutlass", 64, 15},
    {"Tempered Iron Cutlass", 67, 16},
    {"Worn Iron Scimitar", 70, 17},
    {"Iron Scimitar", 73, 17},
    {"Polished Iron Scimitar", 76, 18},
    {"Engraved Iron Scimitar", 79, 19},
    {"Inlaid Iron Scimitar", 82, 20},
    {"Famed Iron Scimitar", 85, 20},

    {"Chipped Steel Kodachi", 88, 21},
    {"Notched Steel Kodachi", 91, 22},
    {"Steel Kodachi", 94, 23},
    {"Honed Steel Kodachi", 97, 24},
    {"Tempered Steel Kodachi", 100, 24},
    {"Worn Steel Katana", 103, 25},
    {"Steel Katana", 106, 26},
    {"Polished Steel Katana", 110, 27},
    {"Engraved Steel Katana", 114, 28},
    {"Inlaid Steel Katana", 118, 28},
    {"Famed Steel Katana", 122, 29},

    {"Chipped Silver Tachi", 126, 30},
    {"Notched Silver Tachi", 130, 31},
    {"Silver Tachi", 134, 32},
    {"Honed Silver Tachi", 138, 32},
    {"Tempered Silver Tachi", 142, 33},
    {"Worn Silver Nodachi", 146, 34},
    {"Silver Nodachi", 150, 35},
    {"Polished Silver Nodachi", 154, 36},
    {"Engraved Silver Nodachi", 158, 36},
    {"Inlaid Silver Nodachi", 162, 37},
    {"Famed Silver Nodachi", 166, 38},

    {"Chipped Jade Edge", 170, 39},
    {"Notched Jade Edge", 174, 40},
    {"Jade Edge", 178, 40},
    {"Honed Jade Edge", 182, 41},
    {"Tempered Jade Edge", 186, 42},
    {"Worn Jade Longblade", 190, 43},
    {"Jade Longblade", 194, 44},
    {"Polished Jade Longblade", 198, 44},
    {"Engraved Jade Longblade", 202, 45},
    {"Inlaid Jade Longblade", 206, 46},
    {"Famed Jade Longblade", 210, 47},

    {"Chipped Lunar Wakizashi", 214, 48},
    {"Notched Lunar Wakizashi", 218, 49},
    {"Lunar Wakizashi", 222, 50},
    {"Honed Lunar Wakizashi", 226, 50},
    {"Tempered Lunar Wakizashi", 230, 51},
    {"Worn Lunar Crescent", 234, 52},
    {"Lunar Crescent", 239, 53},
    {"Polished Lunar Crescent", 244, 54},
    {"Engraved Lunar Crescent", 249, 55},
    {"Inlaid Lunar Crescent", 254, 56},
    {"Famed Lunar Crescent", 259, 57},

    {"Chipped Demon Razor", 264, 58},
    {"Notched Demon Razor", 269, 59},
    {"Demon Razor", 274, 60},
    {"Honed Demon Razor", 279, 61},
    {"Tempered Demon Razor", 284, 62},
    {"Worn Demon Cleaver", 289, 63},
    {"Demon Cleaver", 294, 64},
    {"Polished Demon Cleaver", 299, 64},
    {"Engraved Demon Cleaver", 304, 65},
    {"Inlaid Demon Cleaver", 309, 66},
    {"Famed Demon Cleaver", 314, 67},

    {"Chipped Dragon Fang", 319, 68},
    {"Notched Dragon Fang", 324, 69},
    {"Dragon Fang", 329, 70},
    {"Honed Dragon Fang", 334, 71},
    {"Tempered Dragon Fang", 339, 72},
    {"Worn Dragon Odachi", 344, 73},
    {"Dragon Odachi", 349, 74},
    {"Polished Dragon Odachi", 354, 75},
    {"Engraved Dragon Odachi", 359, 76},
    {"Inlaid Dragon Odachi", 364, 77},
    {"Famed Dragon Odachi", 369, 78},

    {"Chipped Storm Brand", 374, 79},
    {"Notched Storm Brand", 379, 80},
    {"Storm Brand", 384, 81},
    {"Honed Storm Brand", 389, 82},
    {"Tempered Storm Brand", 394, 83},
    {"Worn Storm Zanbato", 399, 84},
    {"Storm Zanbato", 404, 85},
    {"Polished Storm Zanbato", 409, 86},
    {"Engraved Storm Zanbato", 414, 87},
    {"Inlaid Storm Zanbato", 419, 87},
    {"Famed Storm Zanbato", 424, 88},

    {"Chipped Divine Sword", 429, 89},
    {"Notched Divine Sword", 434, 90},
    {"Divine Sword", 439, 91},
    {"Honed Divine Sword", 444, 92},
    {"Tempered Divine Sword", 449, 93},
    {"Worn Divine Katana", 454, 94},
    {"Divine Katana", 459, 95},
    {"Polished Divine Katana", 464, 96},
    {"Engraved Divine Katana", 469, 97},
    {"Inlaid Divine Katana", 474, 98},
    {"Famed Divine Katana", 479, 99},
}};
// clang-format on

} // namespace isles
