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
    {"Fine Bronze Lamellar", 196, 27},
    {"Laced Bronze Lamellar", 202, 28},
    {"Gilded Bronze Lamellar", 208, 28},
    {"Famed Bronze Lamellar", 214, 29},

    {"Battered Iron Mail", 220, 30},
    {"Mended Iron Mail", 226, 31},
    {"Iron Mail", 232, 32},
    {"Padded Iron Mail", 238, 32},
    {"Sturdy Iron Mail", 244, 33},
    {"Worn Iron Brigandine", 250, 34},
    {"Iron Brigandine", 256, 35},
    {"Fine Iron Brigandine", 262, 36},
    {"Laced Iron Brigandine", 268, 36},
    {"Gilded Iron Brigandine", 274, 37},
    {"Famed Iron Brigandine", 280, 38},

    {"Battered Lacquer Cuirass", 286, 39},
    {"Mended Lacquer Cuirass", 292, 40},
    {"Lacquer Cuirass", 298, 40},
    {"Padded Lacquer Cuirass", 304, 41},
    {"Sturdy Lacquer Cuirass", 310, 42},
    {"Worn Lacquer Yoroi", 316, 43},
    {"Lacquer Yoroi", 322, 44},
    {"Fine Lacquer Yoroi", 328, 44},
    {"Laced Lacquer Yoroi", 334, 45},
    {"Gilded Lacquer Yoroi", 340, 46},
    {"Famed Lacquer Yoroi", 346, 47},

    {"Battered Steel Mail", 352, 48},
    {"Mended Steel Mail", 358, 49},
    {"Steel Mail", 364, 50},
    {"Padded Steel Mail", 370, 50},
    {"Sturdy Steel Mail", 376, 51},
    {"Worn Steel Plate", 382, 52},
    {"Steel Plate", 388, 53},
    {"Fine Steel Plate", 394, 54},
    {"Laced Steel Plate", 400, 55},
    {"Gilded Steel Plate", 406, 56},
    {"Famed Steel Plate", 412, 57},

    {"Battered Silver Mail", 418, 58},
    {"Mended Silver Mail", 424, 59},
    {"Silver Mail", 430, 60},
    {"Padded Silver Mail", 436, 61},
    {"Sturdy Silver Mail", 442, 62},
    {"Worn Silver Cuirass", 448, 63},
    {"Silver Cuirass", 454, 64},
    {"Fine Silver Cuirass", 460, 64},
    {"Laced Silver Cuirass", 466, 65},
    {"Gilded Silver Cuirass", 472, 66},
    {"Famed Silver Cuirass", 478, 67},

    {"Battered Jade Robe", 484, 68},
    {"Mended Jade Robe", 490, 69},
    {"Jade Robe", 496, 70},
    {"Padded Jade Robe", 502, 71},
    {"Sturdy Jade Robe", 508, 72},
    {"Worn Jade Lamellar", 514, 73},
    {"Jade Lamellar", 520, 74},
    {"Fine Jade Lamellar", 526, 75},
    {"Laced Jade Lamellar", 532, 76},
    {"Gilded Jade Lamellar", 538, 77},
    {"Famed Jade Lamellar", 544, 78},

    {"Battered Dragon Scale", 550, 79},
    {"Mended Dragon Scale", 556, 80},
    {"Dragon Scale", 562, 81},
    {"Padded Dragon Scale", 568, 82},
    {"Sturdy Dragon Scale", 574, 83},
    {"Worn Dragon Plate", 580, 84},
    {"Dragon Plate", 586, 85},
    {"Fine Dragon Plate", 592, 86},
    {"Laced Dragon Plate", 598, 87},
    {"Gilded Dragon Plate", 604, 87},
    {"Famed Dragon Plate", 610, 88},

    {"Battered Divine Robe", 616, 89},
    {"Mended Divine Robe", 622, 90},
    {"Divine Robe", 628, 91},
    {"Padded Divine Robe", 634, 92},
    {"Sturdy Divine Robe", 640, 93},
    {"Worn Divine Yoroi", 646, 94},
    {"Divine Yoroi", 652, 95},
    {"Fine Divine Yoroi", 658, 96},
    {"Laced Divine Yoroi", 664, 97},
    {"Gilded Divine Yoroi", 670, 98},
    {"Famed Divine Yoroi", 676, 99},
}};
// clang-format on

} // namespace isles
