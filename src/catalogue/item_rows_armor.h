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
    {"Battered Cloth Tunic", 34, 0},
    {"Mended Cloth Tunic", 38, 0},
    {"Cloth Tunic", 42, 1},
    {"Padded Cloth Tunic", 46, 1},
    {"Sturdy Cloth Tunic", 50, 2},
    {"Worn Cloth Robe", 54, 3},
    {"Cloth Robe", 58, 4},
    {"Fine Cloth Robe", 62, 4},
    {"Laced Cloth Robe", 66, 5},
    {"Gilded Cloth Robe", 70, 5},
    {"Famed Cloth Robe", 74, 6},

    {"Battered Leather Vest", 78, 7},
    {"Mended Leather Vest", 82, 7},
    {"Leather Vest", 86, 8},
    {"Padded Leather Vest", 90, 8},
    {"Sturdy Leather Vest", 94, 9},
    {"Worn Leather Jerkin", 98, 9},
    {"Leather Jerkin", 102, 10},
    {"Fine Leather Jerkin", 106, 10},
    {"Laced Leather Jerkin", 110, 11},
    {"Gilded Leather Jerkin", 114, 12},
    {"Famed Leather Jerkin", 118, 12},

    {"Battered Hide Coat", 122, 13},
    {"Mended Hide Coat", 126, 14},
    {"Hide Coat", 130, 14},
    {"Padded Hide Coat", 134, 15},
    {"Sturdy Hide Coat", 138, 16},
    {"Worn Hide Cuirass", 142, 17},
    {"Hide Cuirass", 146, 17},
    {"Fine Hide Cuirass", 150, 18},
    {"Laced Hide Cuirass", 154, 19},
    {"Gilded Hide Cuirass", 158, 20},
    {"Famed Hide Cuirass", 162, 20},

    {"Battered Bronze Scale", 166, 21},
    {"Mended Bronze Scale", 170, 22},
    {"Bronze Scale", 174, 23},
    {"Padded Bronze Scale", 178, 24},
    {"Sturdy Bronze Scale", 182, 24},
    {"Worn Bronze Lamellar", 186, 25},
    {"Bronze Lamellar", 190, 26},
    {"Fine Bronze Lamellar", 194, 27},
    {"Laced Bronze Lamellar", 198, 28},
    {"Gilded Bronze Lamellar", 202, 28},
    {"Famed Bronze Lamellar", 206, 29},

    {"Battered Iron Mail", 210, 30},
    {"Mended Iron Mail", 214, 31},
    {"Iron Mail", 218, 32},
    {"Padded Iron Mail", 222, 32},
    {"Sturdy Iron Mail", 226, 33},
    {"Worn Iron Brigandine", 230, 34},
    {"Iron Brigandine", 234, 35},
    {"Fine Iron Brigandine", 238, 36},
    {"Laced Iron Brigandine", 242, 36},
    {"Gilded Iron Brigandine", 246, 37},
    {"Famed Iron Brigandine", 250, 38},

    {"Battered Lacquer Cuirass", 254, 39},
    {"Mended Lacquer Cuirass", 258, 40},
    {"Lacquer Cuirass", 262, 40},
    {"Padded Lacquer Cuirass", 266, 41},
    {"Sturdy Lacquer Cuirass", 270, 42},
    {"Worn Lacquer Yoroi", 274, 43},
    {"Lacquer Yoroi", 278, 44},
    {"Fine Lacquer Yoroi", 282, 44},
    {"Laced Lacquer Yoroi", 286, 45},
    {"Gilded Lacquer Yoroi", 290, 46},
    {"Famed Lacquer Yoroi", 294, 47},

    {"Battered Steel Mail", 298, 48},
    {"Mended Steel Mail", 302, 49},
    {"Steel Mail", 306, 50},
    {"Padded Steel Mail", 310, 50},
    {"Sturdy Steel Mail", 314, 51},
    {"Worn Steel Plate", 318, 52},
    {"Steel Plate", 322, 53},
    {"Fine Steel Plate", 326, 54},
    {"Laced Steel Plate", 330, 55},
    {"Gilded Steel Plate", 334, 56},
    {"Famed Steel Plate", 338, 57},

    {"Battered Silver Mail", 342, 58},
    {"Mended Silver Mail", 346, 59},
    {"Silver Mail", 350, 60},
    {"Padded Silver Mail", 354, 61},
    {"Sturdy Silver Mail", 358, 62},
    {"Worn Silver Cuirass", 362, 63},
    {"Silver Cuirass", 366, 64},
    {"Fine Silver Cuirass", 370, 64},
    {"Laced Silver Cuirass", 374, 65},
    {"Gilded Silver Cuirass", 378, 66},
    {"Famed Silver Cuirass", 382, 67},

    {"Battered Jade Robe", 386, 68},
    {"Mended Jade Robe", 390, 69},
    {"Jade Robe", 394, 70},
    {"Padded Jade Robe", 398, 71},
    {"Sturdy Jade Robe", 402, 72},
    {"Worn Jade Lamellar", 406, 73},
    {"Jade Lamellar", 410, 74},
    {"Fine Jade Lamellar", 414, 75},
    {"Laced Jade Lamellar", 418, 76},
    {"Gilded Jade Lamellar", 422, 77},
    {"Famed Jade Lamellar", 426, 78},

    {"Battered Dragon Scale", 430, 79},
    {"Mended Dragon Scale", 434, 80},
    {"Dragon Scale", 438, 81},
    {"Padded Dragon Scale", 442, 82},
    {"Sturdy Dragon Scale", 446, 83},
    {"Worn Dragon Plate", 450, 84},
    {"Dragon Plate", 454, 85},
    {"Fine Dragon Plate", 458, 86},
    {"Laced Dragon Plate", 462, 87},
    {"Gilded Dragon Plate", 466, 87},
    {"Famed Dragon Plate", 470, 88},

    {"Battered Divine Robe", 474, 89},
    {"Mended Divine Robe", 478, 90},
    {"Divine Robe", 482, 91},
    {"Padded Divine Robe", 486, 92},
    {"Sturdy Divine Robe", 490, 93},
    {"Worn Divine Yoroi", 494, 94},
    {"Divine Yoroi", 498, 95},
    {"Fine Divine Yoroi", 502, 96},
    {"Laced Divine Yoroi", 506, 97},
    {"Gilded Divine Yoroi", 510, 98},
    {"Famed Divine Yoroi", 514, 99},
}};
// clang-format on

} // namespace isles
