#pragma once

#include "catalogue/item_row.h"

// Footwear, and what the pictures show: one foot's piece in three-quarter view. Each run of eleven rows is one
// material; within it the first five rows are the lighter piece and the last six the sturdier one, and the word
// before the material tells its make: battered and mended, plain, sturdy (a thicker sole), studded (nail heads
// on the sole); then worn, plain, fine (clean colour and edges), swift (wing-shaped ties), gilded (gold trim) and
// famed (tassels in the family colours).
//   1-11 straw: flat sandals, then waraji tied around the ankle.
//  12-22 cloth: split-toe tabi, then cloth shoes.
//  23-33 wooden: geta on two teeth, then closed clogs.
//  34-44 leather: shoes, then tall boots.
//  45-55 bronze: bronze-capped boots, then greaves over the shin.
//  56-66 iron: iron greaves, then sabatons of jointed plates.
//  67-77 steel: steel boots, then steel sabatons.
//  78-88 silver: silver tabi, then silver boots.
//  89-99 jade: jade geta, then jade greaves.
// 100-110 dragon: scaled boots, then greaves with a claw at the toe.
// 111-121 cloud: white tabi on a wisp of cloud, then striders whose soles are cloud.

namespace isles {

// One row a line, however short the rows.
// clang-format off
inline constexpr ItemRows bootsRows{{
    {"Battered Straw Sandals", 3, 0},
    {"Mended Straw Sandals", 4, 0},
    {"Straw Sandals", 5, 1},
    {"Sturdy Straw Sandals", 6, 1},
    {"Studded Straw Sandals", 7, 2},
    {"Worn Straw Waraji", 8, 3},
    {"Straw Waraji", 9, 4},
    {"Fine Straw Waraji", 10, 4},
    {"Swift Straw Waraji", 11, 5},
    {"Gilded Straw Waraji", 12, 5},
    {"Famed Straw Waraji", 13, 6},

    {"Battered Cloth Tabi", 14, 7},
    {"Mended Cloth Tabi", 15, 7},
    {"Cloth Tabi", 16, 8},
    {"Sturdy Cloth Tabi", 17, 8},
    {"Studded Cloth Tabi", 18, 9},
    {"Worn Cloth Shoes", 19, 9},
    {"Cloth Shoes", 20, 10},
    {"Fine Cloth Shoes", 21, 10},
    {"Swift Cloth Shoes", 22, 11},
    {"Gilded Cloth Shoes", 23, 12},
    {"Famed Cloth Shoes", 24, 12},

    {"Battered Wooden Geta", 25, 13},
    {"Mended Wooden Geta", 26, 14},
    {"Wooden Geta", 27, 14},
    {"Sturdy Wooden Geta", 28, 15},
    {"Studded Wooden Geta", 29, 16},
    {"Worn Wooden Clogs", 30, 17},
    {"Wooden Clogs", 31, 17},
    {"Fine Wooden Clogs", 32, 18},
    {"Swift Wooden Clogs", 33, 19},
    {"Gilded Wooden Clogs", 34, 20},
    {"Famed Wooden Clogs", 35, 20},

    {"Battered Leather Shoes", 36, 21},
    {"Mended Leather Shoes", 37, 22},
    {"Leather Shoes", 38, 23},
    {"Sturdy Leather Shoes", 39, 24},
    {"Studded Leather Shoes", 40, 24},
    {"Worn Leather Boots", 41, 25},
    {"Leather Boots", 42, 26},
    {"Fine Leather Boots", 43, 27},
    {"Swift Leather Boots", 44, 28},
    {"Gilded Leather Boots", 45, 28},
    {"Famed Leather Boots", 46, 29},

    {"Battered Bronze Boots", 47, 30},
    {"Mended Bronze Boots", 48, 31},
    {"Bronze Boots", 49, 32},
    {"Sturdy Bronze Boots", 50, 32},
    {"Studded Bronze Boots", 52, 33},
    {"Worn Bronze Greaves", 53, 34},
    {"Bronze Greaves", 54, 35},
    {"Fine Bronze Greaves", 55, 36},
    {"Swift Bronze Greaves", 56, 36},
    {"Gilded Bronze Greaves", 57, 37},
    {"Famed Bronze Greaves", 58, 38},

    {"Battered Iron Greaves", 59, 39},
    {"Mended Iron Greaves", 60, 40},
    {"Iron Greaves", 61, 40},
    {"Sturdy Iron Greaves", 62, 41},
    {"Studded Iron Greaves", 63, 42},
    {"Worn Iron Sabatons", 64, 43},
    {"Iron Sabatons", 65, 44},
    {"Fine Iron Sabatons", 66, 44},
    {"Swift Iron Sabatons", 68, 45},
    {"Gilded Iron Sabatons", 69, 46},
    {"Famed Iron Sabatons", 70, 47},

    {"Battered Steel Boots", 71, 48},
    {"Mended Steel Boots", 72, 49},
    {"Steel Boots", 73, 50},
    {"Sturdy Steel Boots", 74, 50},
    {"Studded Steel Boots", 75, 51},
    {"Worn Steel Sabatons", 76, 52},
    {"Steel Sabatons", 77, 53},
    {"Fine Steel Sabatons", 79, 54},
    {"Swift Steel Sabatons", 80, 55},
    {"Gilded Steel Sabatons", 81, 56},
    {"Famed Steel Sabatons", 83, 57},

    {"Battered Silver Tabi", 84, 58},
    {"Mended Silver Tabi", 85, 59},
    {"Silver Tabi", 86, 60},
    {"Sturdy Silver Tabi", 88, 61},
    {"Studded Silver Tabi", 89, 62},
    {"Worn Silver Boots", 90, 63},
    {"Silver Boots", 92, 64},
    {"Fine Silver Boots", 93, 64},
    {"Swift Silver Boots", 94, 65},
    {"Gilded Silver Boots", 96, 66},
    {"Famed Silver Boots", 97, 67},

    {"Battered Jade Geta", 98, 68},
    {"Mended Jade Geta", 100, 69},
    {"Jade Geta", 101, 70},
    {"Sturdy Jade Geta", 102, 71},
    {"Studded Jade Geta", 103, 72},
    {"Worn Jade Greaves", 105, 73},
    {"Jade Greaves", 106, 74},
    {"Fine Jade Greaves", 107, 75},
    {"Swift Jade Greaves", 109, 76},
    {"Gilded Jade Greaves", 110, 77},
    {"Famed Jade Greaves", 111, 78},

    {"Battered Dragon Boots", 113, 79},
    {"Mended Dragon Boots", 114, 80},
    {"Dragon Boots", 115, 81},
    {"Sturdy Dragon Boots", 116, 82},
    {"Studded Dragon Boots", 118, 83},
    {"Worn Dragon Greaves", 119, 84},
    {"Dragon Greaves", 120, 85},
    {"Fine Dragon Greaves", 122, 86},
    {"Swift Dragon Greaves", 123, 87},
    {"Gilded Dragon Greaves", 124, 87},
    {"Famed Dragon Greaves", 126, 88},

    {"Battered Cloud Tabi", 127, 89},
    {"Mended Cloud Tabi", 128, 90},
    {"Cloud Tabi", 130, 91},
    {"Sturdy Cloud Tabi", 131, 92},
    {"Studded Cloud Tabi", 132, 93},
    {"Worn Cloud Striders", 133, 94},
    {"Cloud Striders", 135, 95},
    {"Fine Cloud Striders", 136, 96},
    {"Swift Cloud Striders", 137, 97},
    {"Gilded Cloud Striders", 139, 98},
    {"Famed Cloud Striders", 140, 99},
}};
// clang-format on

} // namespace isles
