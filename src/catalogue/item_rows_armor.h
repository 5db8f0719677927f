#pragma once

#include "catalogue/item_row.h"

// Armour, and what the pictures show: the chest piece seen from the front. Each run of eleven rows is one
// material; within it the first five rows are the lighter piece and the last six the heavier one, and the word
// before the material tells its make: battered and mended, plain, padded (quilting shows at the edges), sturdy
// (doubled at the shoulders); then worn, plain, fine (clean colour and edges), laced (coloured cords binding it),
// gilded (gold rims) and famed (a crest on the breast).
//   1-11 cloth: a short tunic, then a long robe with a sash.
//  12-22 leather: a vest, then a jerkin with shoulder pieces.
//  23-33 hide: a fur-trimmed coat, then a hardened hide cuirass.
//  34-44 bronze: overlapping scales, then lamellar of small plates in rows.
//  45-55 iron: dark mail, then brigandine with rivet heads.
//  56-66 lacquer: a lacquered cuirass, then the full yoroi with shoulder boards.
//  67-77 steel: bright mail, then a plate breastplate.
//  78-88 silver: silver mail, then a silver cuirass.
//  89-99 jade: a green robe sewn with jade discs, then jade lamellar.
// 100-110 dragon: dragon scales, then dragon plate with a fin at the collar.
// 111-121 divine: a white robe that glows at the hem, then a gold-white yoroi.

namespace isles {

// One row a line, however short the rows.
// clang-format off
inline constexpr ItemRows armorRows{{
    {"Battered Cloth Tunic", 1, 0},
    {"Mended Cloth Tunic", 2, 0},
    {"Cloth Tunic", 3, 1},
    {"Padded Cloth Tunic", 4, 1},
    {"Sturdy Cloth Tunic", 5, 2},
    {"Worn Cloth Robe", 6, 3},
    {"Cloth Robe", 7, 4},
    {"Fine Cloth Robe", 8, 4},
    {"Laced Cloth Robe", 9, 5},
    {"Gilded Cloth Robe", 10, 5},
    {"Famed Cloth Robe", 11, 6},

    {"Battered Leather Vest", 12, 7},
    {"Mended Leather Vest", 13, 7},
    {"Leather Vest", 14, 8},
    {"Padded Leather Vest", 15, 8},
    {"Sturdy Leather Vest", 16, 9},
    {"Worn Leather Jerkin", 18, 9},
    {"Leather Jerkin", 19, 10},
    {"Fine Leather Jerkin", 21, 10},
    {"Laced Leather Jerkin", 22, 11},
    {"Gilded Leather Jerkin", 25, 12},
    {"Famed Leather Jerkin", 27, 12},

    {"Battered Hide Coat", 30, 13},
    {"Mended Hide Coat", 33, 14},
    {"Hide Coat", 35, 14},
    {"Padded Hide Coat", 38, 15},
    {"Sturdy Hide Coat", 41, 16},
    {"Worn Hide Cuirass", 43, 17},
    {"Hide Cuirass", 46, 17},
    {"Fine Hide Cuirass", 48, 18},
    {"Laced Hide Cuirass", 51, 19},
    {"Gilded Hide Cuirass", 54, 20},
    {"Famed Hide Cuirass", 56, 20},

    {"Battered Bronze Scale", 59, 21},
    {"Mended Bronze Scale", 62, 22},
    {"Bronze Scale", 64, 23},
    {"Padded Bronze Scale", 67, 24},
    {"Sturdy Bronze Scale", 70, 24},
    {"Worn Bronze Lamellar", 72, 25},
    {"Bronze Lamellar", 75, 26},
    {"Fine Bronze Lamellar", 79, 27},
    {"Laced Bronze Lamellar", 82, 28},
    {"Gilded Bronze Lamellar", 86, 28},
    {"Famed Bronze Lamellar", 89, 29},

    {"Battered Iron Mail", 93, 30},
    {"Mended Iron Mail", 97, 31},
    {"Iron Mail", 100, 32},
    {"Padded Iron Mail", 104, 32},
    {"Sturdy Iron Mail", 107, 33},
    {"Worn Iron Brigandine", 111, 34},
    {"Iron Brigandine", 115, 35},
    {"Fine Iron Brigandine", 118, 36},
    {"Laced Iron Brigandine", 122, 36},
    {"Gilded Iron Brigandine", 125, 37},
    {"Famed Iron Brigandine", 129, 38},

    {"Battered Lacquer Cuirass", 132, 39},
    {"Mended Lacquer Cuirass", 136, 40},
    {"Lacquer Cuirass", 140, 40},
    {"Padded Lacquer Cuirass", 143, 41},
    {"Sturdy Lacquer Cuirass", 147, 42},
    {"Worn Lacquer Yoroi", 150, 43},
    {"Lacquer Yoroi", 154, 44},
    {"Fine Lacquer Yoroi", 158, 44},
    {"Laced Lacquer Yoroi", 161, 45},
    {"Gilded Lacquer Yoroi", 165, 46},
    {"Famed Lacquer Yoroi", 168, 47},

    {"Battered Steel Mail", 172, 48},
    {"Mended Steel Mail", 176, 49},
    {"Steel Mail", 179, 50},
    {"Padded Steel Mail", 183, 50},
    {"Sturdy Steel Mail", 186, 51},
    {"Worn Steel Plate", 190, 52},
    {"Steel Plate", 194, 53},
    {"Fine Steel Plate", 198, 54},
    {"Laced Steel Plate", 202, 55},
    {"Gilded Steel Plate", 206, 56},
    {"Famed Steel Plate", 210, 57},

    {"Battered Silver Mail", 214, 58},
    {"Mended Silver Mail", 219, 59},
    {"Silver Mail", 223, 60},
    {"Padded Silver Mail", 227, 61},
    {"Sturdy Silver Mail", 231, 62},
    {"Worn Silver Cuirass", 235, 63},
    {"Silver Cuirass", 239, 64},
    {"Fine Silver Cuirass", 243, 64},
    {"Laced Silver Cuirass", 247, 65},
    {"Gilded Silver Cuirass", 251, 66},
    {"Famed Silver Cuirass", 255, 67},

    {"Battered Jade Robe", 259, 68},
    {"Mended Jade Robe", 263, 69},
    {"Jade Robe", 268, 70},
    {"Padded Jade Robe", 272, 71},
    {"Sturdy Jade Robe", 276, 72},
    {"Worn Jade Lamellar", 280, 73},
    {"Jade Lamellar", 284, 74},
    {"Fine Jade Lamellar", 288, 75},
    {"Laced Jade Lamellar", 292, 76},
    {"Gilded Jade Lamellar", 296, 77},
    {"Famed Jade Lamellar", 300, 78},

    {"Battered Dragon Scale", 304, 79},
    {"Mended Dragon Scale", 308, 80},
    {"Dragon Scale", 312, 81},
    {"Padded Dragon Scale", 317, 82},
    {"Sturdy Dragon Scale", 321, 83},
    {"Worn Dragon Plate", 325, 84},
    {"Dragon Plate", 329, 85},
    {"Fine Dragon Plate", 333, 86},
    {"Laced Dragon Plate", 337, 87},
    {"Gilded Dragon Plate", 341, 87},
    {"Famed Dragon Plate", 345, 88},

    {"Battered Divine Robe", 349, 89},
    {"Mended Divine Robe", 353, 90},
    {"Divine Robe", 357, 91},
    {"Padded Divine Robe", 361, 92},
    {"Sturdy Divine Robe", 366, 93},
    {"Worn Divine Yoroi", 370, 94},
    {"Divine Yoroi", 374, 95},
    {"Fine Divine Yoroi", 378, 96},
    {"Laced Divine Yoroi", 382, 97},
    {"Gilded Divine Yoroi", 386, 98},
    {"Famed Divine Yoroi", 390, 99},
}};
// clang-format on

} // namespace isles
