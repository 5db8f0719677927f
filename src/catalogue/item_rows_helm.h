#pragma once

#include "catalogue/item_row.h"

// Helms, and what the pictures show. Each run of eleven rows is one material; within it the first five rows
// are the lighter piece and the last six the fuller one, and the word before the material tells its make:
// battered and mended, plain, lined (a quilted lining shows at the rim), sturdy (thicker, with a brow band); then
// worn, plain, painted (a glossy red or black coat), crested (a front crest), gilded (gold edges) and famed (crest
// and cords in the family colours).
//   1-11 cloth: indigo cap, then a hood that covers the neck.
//  12-22 leather: brown cap, then a leather coif with ear flaps.
//  23-33 straw: a woven hat, then the wide conical jingasa.
//  34-44 bronze: a skullcap, then an open-faced helm with cheek guards.
//  45-55 iron: an iron jingasa, then the first kabuto with a neck guard of plates.
//  56-66 steel: a visor that shades the eyes, then a tall warhelm.
//  67-77 silver: a silver helm, then a silver kabuto with a flared neck guard.
//  78-88 jade: a green face mask, then a jade kabuto.
//  89-99 demon: a snarling oni mask, then a horned helm.
// 100-110 dragon: a kabuto with a dragon crest, then a crown of dragon horns.
// 111-121 divine: a gold-white helm, then a crown with a sun disc.

namespace isles {

// One row a line, however short the rows.
// clang-format off
inline constexpr ItemRows helmRows{{
    {"Battered Cloth Cap", 10, 0},
    {"Mended Cloth Cap", 14, 0},
    {"Cloth Cap", 18, 1},
    {"Lined Cloth Cap", 22, 1},
    {"Sturdy Cloth Cap", 26, 2},
    {"Worn Cloth Hood", 29, 3},
    {"Cloth Hood", 33, 4},
    {"Painted Cloth Hood", 37, 4},
    {"Crested Cloth Hood", 41, 5},
    {"Gilded Cloth Hood", 45, 5},
    {"Famed Cloth Hood", 50, 6},

    {"Battered Leather Cap", 54, 7},
    {"Mended Leather Cap", 58, 7},
    {"Leather Cap", 63, 8},
    {"Lined Leather Cap", 68, 8},
    {"Sturdy Leather Cap", 72, 9},
    {"Worn Leather Coif", 76, 9},
    {"Leather Coif", 81, 10},
    {"Painted Leather Coif", 86, 10},
    {"Crested Leather Coif", 90, 11},
    {"Gilded Leather Coif", 95, 12},
    {"Famed Leather Coif", 100, 12},

    {"Battered Straw Hat", 105, 13},
    {"Mended Straw Hat", 110, 14},
    {"Straw Hat", 115, 14},
    {"Lined Straw Hat", 120, 15},
    {"Sturdy Straw Hat", 125, 16},
    {"Worn Straw Jingasa", 130, 17},
    {"Straw Jingasa", 135, 17},
    {"Painted Straw Jingasa", 140, 18},
    {"Crested Straw Jingasa", 145, 19},
    {"Gilded Straw Jingasa", 150, 20},
    {"Famed Straw Jingasa", 155, 20},

    {"Battered Bronze Skullcap", 160, 21},
    {"Mended Bronze Skullcap", 165, 22},
    {"Bronze Skullcap", 170, 23},
    {"Lined Bronze Skullcap", 175, 24},
    {"Sturdy Bronze Skullcap", 180, 24},
    {"Worn Bronze Helm", 185, 25},
    {"Bronze Helm", 190, 26},
    {"Painted Bronze Helm", 196, 27},
    {"Crested Bronze Helm", 202, 28},
    {"Gilded Bronze Helm", 208, 28},
    {"Famed Bronze Helm", 214, 29},

    {"Battered Iron Jingasa", 220, 30},
    {"Mended Iron Jingasa", 226, 31},
    {"Iron Jingasa", 232, 32},
    {"Lined Iron Jingasa", 238, 32},
    {"Sturdy Iron Jingasa", 243, 33},
    {"Worn Iron Kabuto", 249, 34},
    {"Iron Kabuto", 255, 35},
    {"Painted Iron Kabuto", 261, 36},
    {"Crested Iron Kabuto", 267, 36},
    {"Gilded Iron Kabuto", 273, 37},
    {"Famed Iron Kabuto", 279, 38},

    {"Battered Steel Visor", 285, 39},
    {"Mended Steel Visor", 291, 40},
    {"Steel Visor", 297, 40},
    {"Lined Steel Visor", 303, 41},
    {"Sturdy Steel Visor", 309, 42},
    {"Worn Steel Warhelm", 315, 43},
    {"Steel Warhelm", 321, 44},
    {"Painted Steel Warhelm", 327, 44},
    {"Crested Steel Warhelm", 332, 45},
    {"Gilded Steel Warhelm", 338, 46},
    {"Famed Steel Warhelm", 344, 47},

    {"Battered Silver Helm", 350, 48},
    {"Mended Silver Helm", 356, 49},
    {"Silver Helm", 362, 50},
    {"Lined Silver Helm", 368, 50},
    {"Sturdy Silver Helm", 374, 51},
    {"Worn Silver Kabuto", 380, 52},
    {"Silver Kabuto", 387, 53},
    {"Painted Silver Kabuto", 393, 54},
    {"Crested Silver Kabuto", 400, 55},
    {"Gilded Silver Kabuto", 406, 56},
    {"Famed Silver Kabuto", 413, 57},

    {"Battered Jade Mask", 419, 58},
    {"Mended Jade Mask", 426, 59},
    {"Jade Mask", 432, 60},
    {"Lined Jade Mask", 439, 61},
    {"Sturdy Jade Mask", 445, 62},
    {"Worn Jade Kabuto", 452, 63},
    {"Jade Kabuto", 458, 64},
    {"Painted Jade Kabuto", 465, 64},
    {"Crested Jade Kabuto", 471, 65},
    {"Gilded Jade Kabuto", 478, 66},
    {"Famed Jade Kabuto", 484, 67},

    {"Battered Demon Mask", 491, 68},
    {"Mended Demon Mask", 498, 69},
    {"Demon Mask", 504, 70},
    {"Lined Demon Mask", 511, 71},
    {"Sturdy Demon Mask", 517, 72},
    {"Worn Demon Hornhelm", 524, 73},
    {"Demon Hornhelm", 530, 74},
    {"Painted Demon Hornhelm", 537, 75},
    {"Crested Demon Hornhelm", 543, 76},
    {"Gilded Demon Hornhelm", 550, 77},
    {"Famed Demon Hornhelm", 556, 78},

    {"Battered Dragon Kabuto", 563, 79},
    {"Mended Dragon Kabuto", 569, 80},
    {"Dragon Kabuto", 576, 81},
    {"Lined Dragon Kabuto", 582, 82},
    {"Sturdy Dragon Kabuto", 589, 83},
    {"Worn Dragon Crown", 596, 84},
    {"Dragon Crown", 602, 85},
    {"Painted Dragon Crown", 609, 86},
    {"Crested Dragon Crown", 615, 87},
    {"Gilded Dragon Crown", 622, 87},
    {"Famed Dragon Crown", 628, 88},

    {"Battered Divine Helm", 635, 89},
    {"Mended Divine Helm", 641, 90},
    {"Divine Helm", 648, 91},
    {"Lined Divine Helm", 654, 92},
    {"Sturdy Divine Helm", 661, 93},
    {"Worn Divine Crown", 667, 94},
    {"Divine Crown", 674, 95},
    {"Painted Divine Crown", 680, 96},
    {"Crested Divine Crown", 687, 97},
    {"Gilded Divine Crown", 693, 98},
    {"Famed Divine Crown", 700, 99},
}};
// clang-format on

} // namespace isles
