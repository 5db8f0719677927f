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
    {"Battered Cloth Cap", 48, 0},
    {"Mended Cloth Cap", 56, 0},
    {"Cloth Cap", 64, 1},
    {"Lined Cloth Cap", 72, 1},
    {"Sturdy Cloth Cap", 80, 2},
    {"Worn Cloth Hood", 87, 3},
    {"Cloth Hood", 95, 4},
    {"Painted Cloth Hood", 103, 4},
    {"Crested Cloth Hood", 111, 5},
    {"Gilded Cloth Hood", 119, 5},
    {"Famed Cloth Hood", 127, 6},

    {"Battered Leather Cap", 135, 7},
    {"Mended Leather Cap", 143, 7},
    {"Leather Cap", 151, 8},
    {"Lined Leather Cap", 158, 8},
    {"Sturdy Leather Cap", 166, 9},
    {"Worn Leather Coif", 174, 9},
    {"Leather Coif", 182, 10},
    {"Painted Leather Coif", 190, 10},
    {"Crested Leather Coif", 198, 11},
    {"Gilded Leather Coif", 206, 12},
    {"Famed Leather Coif", 214, 12},

    {"Battered Straw Hat", 222, 13},
    {"Mended Straw Hat", 230, 14},
    {"Straw Hat", 238, 14},
    {"Lined Straw Hat", 245, 15},
    {"Sturdy Straw Hat", 253, 16},
    {"Worn Straw Jingasa", 261, 17},
    {"Straw Jingasa", 269, 17},
    {"Painted Straw Jingasa", 277, 18},
    {"Crested Straw Jingasa", 285, 19},
    {"Gilded Straw Jingasa", 293, 20},
    {"Famed Straw Jingasa", 301, 20},

    {"Battered Bronze Skullcap", 309, 21},
    {"Mended Bronze Skullcap", 316, 22},
    {"Bronze Skullcap", 324, 23},
    {"Lined Bronze Skullcap", 332, 24},
    {"Sturdy Bronze Skullcap", 340, 24},
    {"Worn Bronze Helm", 348, 25},
    {"Bronze Helm", 356, 26},
    {"Painted Bronze Helm", 364, 27},
    {"Crested Bronze Helm", 372, 28},
    {"Gilded Bronze Helm", 380, 28},
    {"Famed Bronze Helm", 388, 29},

    {"Battered Iron Jingasa", 396, 30},
    {"Mended Iron Jingasa", 403, 31},
    {"Iron Jingasa", 411, 32},
    {"Lined Iron Jingasa", 419, 32},
    {"Sturdy Iron Jingasa", 427, 33},
    {"Worn Iron Kabuto", 435, 34},
    {"Iron Kabuto", 443, 35},
    {"Painted Iron Kabuto", 451, 36},
    {"Crested Iron Kabuto", 459, 36},
    {"Gilded Iron Kabuto", 467, 37},
    {"Famed Iron Kabuto", 474, 38},

    {"Battered Steel Visor", 482, 39},
    {"Mended Steel Visor", 490, 40},
    {"Steel Visor", 498, 40},
    {"Lined Steel Visor", 506, 41},
    {"Sturdy Steel Visor", 514, 42},
    {"Worn Steel Warhelm", 522, 43},
    {"Steel Warhelm", 530, 44},
    {"Painted Steel Warhelm", 538, 44},
    {"Crested Steel Warhelm", 546, 45},
    {"Gilded Steel Warhelm", 554, 46},
    {"Famed Steel Warhelm", 561, 47},

    {"Battered Silver Helm", 569, 48},
    {"Mended Silver Helm", 577, 49},
    {"Silver Helm", 585, 50},
    {"Lined Silver Helm", 593, 50},
    {"Sturdy Silver Helm", 601, 51},
    {"Worn Silver Kabuto", 609, 52},
    {"Silver Kabuto", 617, 53},
    {"Painted Silver Kabuto", 625, 54},
    {"Crested Silver Kabuto", 632, 55},
    {"Gilded Silver Kabuto", 640, 56},
    {"Famed Silver Kabuto", 648, 57},

    {"Battered Jade Mask", 656, 58},
    {"Mended Jade Mask", 664, 59},
    {"Jade Mask", 672, 60},
    {"Lined Jade Mask", 680, 61},
    {"Sturdy Jade Mask", 688, 62},
    {"Worn Jade Kabuto", 696, 63},
    {"Jade Kabuto", 704, 64},
    {"Painted Jade Kabuto", 712, 64},
    {"Crested Jade Kabuto", 719, 65},
    {"Gilded Jade Kabuto", 727, 66},
    {"Famed Jade Kabuto", 735, 67},

    {"Battered Demon Mask", 743, 68},
    {"Mended Demon Mask", 751, 69},
    {"Demon Mask", 759, 70},
    {"Lined Demon Mask", 767, 71},
    {"Sturdy Demon Mask", 775, 72},
    {"Worn Demon Hornhelm", 783, 73},
    {"Demon Hornhelm", 790, 74},
    {"Painted Demon Hornhelm", 798, 75},
    {"Crested Demon Hornhelm", 806, 76},
    {"Gilded Demon Hornhelm", 814, 77},
    {"Famed Demon Hornhelm", 822, 78},

    {"Battered Dragon Kabuto", 830, 79},
    {"Mended Dragon Kabuto", 838, 80},
    {"Dragon Kabuto", 846, 81},
    {"Lined Dragon Kabuto", 854, 82},
    {"Sturdy Dragon Kabuto", 862, 83},
    {"Worn Dragon Crown", 870, 84},
    {"Dragon Crown", 877, 85},
    {"Painted Dragon Crown", 885, 86},
    {"Crested Dragon Crown", 893, 87},
    {"Gilded Dragon Crown", 901, 87},
    {"Famed Dragon Crown", 909, 88},

    {"Battered Divine Helm", 917, 89},
    {"Mended Divine Helm", 925, 90},
    {"Divine Helm", 933, 91},
    {"Lined Divine Helm", 941, 92},
    {"Sturdy Divine Helm", 948, 93},
    {"Worn Divine Crown", 956, 94},
    {"Divine Crown", 964, 95},
    {"Painted Divine Crown", 972, 96},
    {"Crested Divine Crown", 980, 97},
    {"Gilded Divine Crown", 988, 98},
    {"Famed Divine Crown", 996, 99},
}};
// clang-format on

} // namespace isles
