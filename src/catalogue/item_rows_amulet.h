#pragma once

#include "catalogue/item_row.h"

// Amulets, and what the pictures show: a charm hanging from its cord. Each run of eleven rows is one
// material; within it the first five rows are the lighter piece and the last six the finer one, and the word before
// the material tells its make: faded and frayed, plain, knotted (a decorative knot in the cord), tasselled (a
// tassel below); then worn, plain, beaded (beads on the cord), carved, gilded and blessed (a faint glow).
//   1-11 paper: a folded paper charm, then a paper omamori pouch.
//  12-22 cloth: a brocade omamori, then a tassel.
//  23-33 wood: a wooden charm, then a talisman plaque with writing.
//  34-44 bone: a bone bead, then a comma-shaped magatama.
//  45-55 bronze: a bronze bell, then a round bronze mirror.
//  56-66 silver: a locket, then a pendant.
//  67-77 coral: a string of coral beads, then a coral magatama.
//  78-88 jade: a jade magatama, then a jade pendant.
//  89-99 pearl: a pearl pendant, then a rosary of pearls.
// 100-110 spirit: a bell of pale blue light, then a mirror that shows a spirit's face.
// 111-121 phoenix: a flame-coloured charm, then a phoenix feather.

namespace isles {

// One row a line, however short the rows.
// clang-format off
inline constexpr ItemRows amuletRows{{
    {"Faded Paper Charm", 0.02, 0},
    {"Frayed Paper Charm", 0.03, 0},
    {"Paper Charm", 0.04, 1},
    {"Knotted Paper Charm", 0.05, 1},
    {"Tasselled Paper Charm", 0.06, 2},
    {"Worn Paper Omamori", 0.07, 3},
    {"Paper Omamori", 0.08, 4},
    {"Beaded Paper Omamori", 0.09, 4},
    {"Carved Paper Omamori", 0.1, 5},
    {"Gilded Paper Omamori", 0.11, 5},
    {"Blessed Paper Omamori", 0.12, 6},

    {"Faded Cloth Omamori", 0.13, 7},
    {"Frayed Cloth Omamori", 0.14, 7},
    {"Cloth Omamori", 0.15, 8},
    {"Knotted Cloth Omamori", 0.16, 8},
    {"Tasselled Cloth Omamori", 0.17, 9},
    {"Worn Cloth Tassel", 0.18, 9},
    {"Cloth Tassel", 0.19, 10},
    {"Beaded Cloth Tassel", 0.2, 10},
    {"Carved Cloth Tassel", 0.21, 11},
    {"Gilded Cloth Tassel", 0.22, 12},
    {"Blessed Cloth Tassel", 0.23, 12},

    {"Faded Wood Charm", 0.24, 13},
    {"Frayed Wood Charm", 0.25, 14},
    {"Wood Charm", 0.26, 14},
    {"Knotted Wood Charm", 0.27, 15},
    {"Tasselled Wood Charm", 0.28, 16},
    {"Worn Wood Talisman", 0.29, 17},
    {"Wood Talisman", 0.3, 17},
    {"Beaded Wood Talisman", 0.31, 18},
    {"Carved Wood Talisman", 0.32, 19},
    {"Gilded Wood Talisman", 0.33, 20},
    {"Blessed Wood Talisman", 0.34, 20},

    {"Faded Bone Bead", 0.35, 21},
    {"Frayed Bone Bead", 0.36, 22},
    {"Bone Bead", 0.37, 23},
    {"Knotted Bone Bead", 0.38, 24},
    {"Tasselled Bone Bead", 0.4, 24},
    {"Worn Bone Magatama", 0.41, 25},
    {"Bone Magatama", 0.42, 26},
    {"Beaded Bone Magatama", 0.43, 27},
    {"Carved Bone Magatama", 0.45, 28},
    {"Gilded Bone Magatama", 0.46, 28},
    {"Blessed Bone Magatama", 0.48, 29},

    {"Faded Bronze Bell", 0.49, 30},
    {"Frayed Bronze Bell", 0.51, 31},
    {"Bronze Bell", 0.53, 32},
    {"Knotted Bronze Bell", 0.54, 32},
    {"Tasselled Bronze Bell", 0.55, 33},
    {"Worn Bronze Mirror", 0.57, 34},
    {"Bronze Mirror", 0.58, 35},
    {"Beaded Bronze Mirror", 0.6, 36},
    {"Carved Bronze Mirror", 0.61, 36},
    {"Gilded Bronze Mirror", 0.63, 37},
    {"Blessed Bronze Mirror", 0.65, 38},

    {"Faded Silver Locket", 0.66, 39},
    {"Frayed Silver Locket", 0.68, 40},
    {"Silver Locket", 0.69, 40},
    {"Knotted Silver Locket", 0.71, 41},
    {"Tasselled Silver Locket", 0.72, 42},
    {"Worn Silver Pendant", 0.73, 43},
    {"Silver Pendant", 0.75, 44},
    {"Beaded Silver Pendant", 0.77, 44},
    {"Carved Silver Pendant", 0.78, 45},
    {"Gilded Silver Pendant", 0.8, 46},
    {"Blessed Silver Pendant", 0.81, 47},

    {"Faded Coral Beads", 0.82, 48},
    {"Frayed Coral Beads", 0.84, 49},
    {"Coral Beads", 0.85, 50},
    {"Knotted Coral Beads", 0.87, 50},
    {"Tasselled Coral Beads", 0.89, 51},
    {"Worn Coral Magatama", 0.9, 52},
    {"Coral Magatama", 0.99, 53},
    {"Beaded Coral Magatama", 1.1, 54},
    {"Carved Coral Magatama", 1.2, 55},
    {"Gilded Coral Magatama", 1.3, 56},
    {"Blessed Coral Magatama", 1.4, 57},

    {"Faded Jade Magatama", 1.5, 58},
    {"Frayed Jade Magatama", 1.6, 59},
    {"Jade Magatama", 1.7, 60},
    {"Knotted Jade Magatama", 1.8, 61},
    {"Tasselled Jade Magatama", 1.9, 62},
    {"Worn Jade Pendant", 2, 63},
    {"Jade Pendant", 2.1, 64},
    {"Beaded Jade Pendant", 2.2, 64},
    {"Carved Jade Pendant", 2.3, 65},
    {"Gilded Jade Pendant", 2.4, 66},
    {"Blessed Jade Pendant", 2.5, 67},

    {"Faded Pearl Pendant", 2.6, 68},
    {"Frayed Pearl Pendant", 2.7, 69},
    {"Pearl Pendant", 2.8, 70},
    {"Knotted Pearl Pendant", 2.9, 71},
    {"Tasselled Pearl Pendant", 3, 72},
    {"Worn Pearl Rosary", 3.1, 73},
    {"Pearl Rosary", 3.2, 74},
    {"Beaded Pearl Rosary", 3.3, 75},
    {"Carved Pearl Rosary", 3.4, 76},
    {"Gilded Pearl Rosary", 3.5, 77},
    {"Blessed Pearl Rosary", 3.6, 78},

    {"Faded Spirit Bell", 3.7, 79},
    {"Frayed Spirit Bell", 3.8, 80},
    {"Spirit Bell", 3.9, 81},
    {"Knotted Spirit Bell", 4, 82},
    {"Tasselled Spirit Bell", 4.1, 83},
    {"Worn Spirit Mirror", 4.2, 84},
    {"Spirit Mirror", 4.3, 85},
    {"Beaded Spirit Mirror", 4.4, 86},
    {"Carved Spirit Mirror", 4.5, 87},
    {"Gilded Spirit Mirror", 4.6, 87},
    {"Blessed Spirit Mirror", 4.7, 88},

    {"Faded Phoenix Charm", 4.8, 89},
    {"Frayed Phoenix Charm", 4.9, 90},
    {"Phoenix Charm", 5, 91},
    {"Knotted Phoenix Charm", 5.1, 92},
    {"Tasselled Phoenix Charm", 5.2, 93},
    {"Worn Phoenix Feather", 5.3, 94},
    {"Phoenix Feather", 5.4, 95},
    {"Beaded Phoenix Feather", 5.5, 96},
    {"Carved Phoenix Feather", 5.6, 97},
    {"Gilded Phoenix Feather", 5.7, 98},
    {"Blessed Phoenix Feather", 5.8, 99},
}};
// clang-format on

} // namespace isles
