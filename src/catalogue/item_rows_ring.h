#pragma once

#include "catalogue/item_row.h"

// Rings, and what the pictures show: one ring seen a little from above. Each run of eleven rows is one
// material; within it the first five rows are the lighter piece and the last six the heavier one, and the word
// before the material tells its make: scratched and dull, plain, polished (a bright highlight), etched (a line
// pattern); then worn, plain, gemmed (a stone), carved (a relief), inscribed (characters around the band) and
// blessed (a faint glow).
//   1-11 copper: a thin band, then a ring with a raised bezel.
//  12-22 brass: a loop of twisted wire, then a brass ring.
//  23-33 bronze: a flat band, then a signet with a square face.
//  34-44 iron: a coil of three turns, then a heavy iron ring.
//  45-55 silver: a silver band, then a silver signet.
//  56-66 coral: a loop of red coral beads, then a coral ring.
//  67-77 gold: a gold band, then a gold signet.
//  78-88 jade: a ring cut from one piece of jade, then a jade seal with a carved face.
//  89-99 pearl: a band set with small pearls, then a ring with one large pearl.
// 100-110 moonstone: a ring with a pale blue stone, then a seal with a moon carved in it.
// 111-121 dragon: a dragon coiled into a ring, then a seal held in its claws.

namespace isles {

// One row a line, however short the rows.
// clang-format off
inline constexpr ItemRows ringRows{{
    {"Scratched Copper Band", 1, 0},
    {"Dull Copper Band", 1, 0},
    {"Copper Band", 1, 1},
    {"Polished Copper Band", 2, 1},
    {"Etched Copper Band", 2, 2},
    {"Worn Copper Ring", 2, 3},
    {"Copper Ring", 3, 4},
    {"Gemmed Copper Ring", 3, 4},
    {"Carved Copper Ring", 3, 5},
    {"Inscribed Copper Ring", 4, 5},
    {"Blessed Copper Ring", 4, 6},

    {"Scratched Brass Loop", 4, 7},
    {"Dull Brass Loop", 5, 7},
    {"Brass Loop", 5, 8},
    {"Polished Brass Loop", 5, 8},
    {"Etched Brass Loop", 6, 9},
    {"Worn Brass Ring", 6, 9},
    {"Brass Ring", 6, 10},
    {"Gemmed Brass Ring", 7, 10},
    {"Carved Brass Ring", 7, 11},
    {"Inscribed Brass Ring", 7, 12},
    {"Blessed Brass Ring", 8, 12},

    {"Scratched Bronze Band", 8, 13},
    {"Dull Bronze Band", 8, 14},
    {"Bronze Band", 9, 14},
    {"Polished Bronze Band", 9, 15},
    {"Etched Bronze Band", 9, 16},
    {"Worn Bronze Signet", 10, 17},
    {"Bronze Signet", 10, 17},
    {"Gemmed Bronze Signet", 10, 18},
    {"Carved Bronze Signet", 11, 19},
    {"Inscribed Bronze Signet", 11, 20},
    {"Blessed Bronze Signet", 11, 20},

    {"Scratched Iron Coil", 12, 21},
    {"Dull Iron Coil", 12, 22},
    {"Iron Coil", 12, 23},
    {"Polished Iron Coil", 13, 24},
    {"Etched Iron Coil", 13, 24},
    {"Worn Iron Ring", 13, 25},
    {"Iron Ring", 14, 26},
    {"Gemmed Iron Ring", 14, 27},
    {"Carved Iron Ring", 14, 28},
    {"Inscribed Iron Ring", 15, 28},
    {"Blessed Iron Ring", 15, 29},

    {"Scratched Silver Band", 15, 30},
    {"Dull Silver Band", 16, 31},
    {"Silver Band", 16, 32},
    {"Polished Silver Band", 16, 32},
    {"Etched Silver Band", 17, 33},
    {"Worn Silver Signet", 17, 34},
    {"Silver Signet", 17, 35},
    {"Gemmed Silver Signet", 18, 36},
    {"Carved Silver Signet", 18, 36},
    {"Inscribed Silver Signet", 18, 37},
    {"Blessed Silver Signet", 19, 38},

    {"Scratched Coral Loop", 19, 39},
    {"Dull Coral Loop", 19, 40},
    {"Coral Loop", 20, 40},
    {"Polished Coral Loop", 20, 41},
    {"Etched Coral Loop", 20, 42},
    {"Worn Coral Ring", 21, 43},
    {"Coral Ring", 21, 44},
    {"Gemmed Coral Ring", 21, 44},
    {"Carved Coral Ring", 22, 45},
    {"Inscribed Coral Ring", 22, 46},
    {"Blessed Coral Ring", 22, 47},

    {"Scratched Gold Band", 23, 48},
    {"Dull Gold Band", 23, 49},
    {"Gold Band", 23, 50},
    {"Polished Gold Band", 24, 50},
    {"Etched Gold Band", 24, 51},
    {"Worn Gold Signet", 24, 52},
    {"Gold Signet", 25, 53},
    {"Gemmed Gold Signet", 25, 54},
    {"Carved Gold Signet", 25, 55},
    {"Inscribed Gold Signet", 26, 56},
    {"Blessed Gold Signet", 26, 57},

    {"Scratched Jade Ring", 26, 58},
    {"Dull Jade Ring", 27, 59},
    {"Jade Ring", 27, 60},
    {"Polished Jade Ring", 27, 61},
    {"Etched Jade Ring", 28, 62},
    {"Worn Jade Seal", 28, 63},
    {"Jade Seal", 28, 64},
    {"Gemmed Jade Seal", 29, 64},
    {"Carved Jade Seal", 29, 65},
    {"Inscribed Jade Seal", 29, 66},
    {"Blessed Jade Seal", 30, 67},

    {"Scratched Pearl Band", 30, 68},
    {"Dull Pearl Band", 30, 69},
    {"Pearl Band", 31, 70},
    {"Polished Pearl Band", 31, 71},
    {"Etched Pearl Band", 31, 72},
    {"Worn Pearl Ring", 32, 73},
    {"Pearl Ring", 32, 74},
    {"Gemmed Pearl Ring", 32, 75},
    {"Carved Pearl Ring", 33, 76},
    {"Inscribed Pearl Ring", 33, 77},
    {"Blessed Pearl Ring", 33, 78},

    {"Scratched Moonstone Ring", 34, 79},
    {"Dull Moonstone Ring", 34, 80},
    {"Moonstone Ring", 34, 81},
    {"Polished Moonstone Ring", 35, 82},
    {"Etched Moonstone Ring", 35, 83},
    {"Worn Moonstone Seal", 35, 84},
    {"Moonstone Seal", 36, 85},
    {"Gemmed Moonstone Seal", 36, 86},
    {"Carved Moonstone Seal", 36, 87},
    {"Inscribed Moonstone Seal", 37, 87},
    {"Blessed Moonstone Seal", 37, 88},

    {"Scratched Dragon Coil", 37, 89},
    {"Dull Dragon Coil", 38, 90},
    {"Dragon Coil", 38, 91},
    {"Polished Dragon Coil", 38, 92},
    {"Etched Dragon Coil", 39, 93},
    {"Worn Dragon Seal", 39, 94},
    {"Dragon Seal", 39, 95},
    {"Gemmed Dragon Seal", 40, 96},
    {"Carved Dragon Seal", 40, 97},
    {"Inscribed Dragon Seal", 40, 98},
    {"Blessed Dragon Seal", 41, 99},
}};
// clang-format on

} // namespace isles
