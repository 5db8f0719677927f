/*
 * Holds the growth of enemy types 13 to 24: a few fixed low-level rows each, and a formula for the
 * high levels. enemyStats picks a record by its type number and uses the formula above
 * lastExplicitLevel; lower levels are read or interpolated from the rows. Where the rows stop
 * short, the formula's value at formulaOrigin serves as the last row, so changing its constant
 * terms also shifts the levels interpolated beneath it.
 */
#include "catalogue/enemy_growth.h"

namespace isles {
namespace {

// Columns: defence, max HP, damage, moving, attack and jumping times, escape count, counter chance, experience.
constexpr std::array<EnemyGrowth, 12> growth{{
    // Its formula counts from its own first level, 28.
    {13, 27,
     given(GivenRow{1, {20, 1550, 170, 2080ms, 570ms, 480ms, 4, 45, 122}},
           GivenRow{5, {22, 1720, 196, 2075ms, 560ms, 480ms, 4, 47, 150}}),
     [](int L) -> EnemyStats {
         // The origin lies one past lastExplicitLevel, so levels 6 to 27 run towards level 28:
         // level 27 gets 1720 + 1900 * 22 / 23 = 3537 HP, rounded to 3540. Dividing before
         // multiplying makes times fall in steps: the attack time is 510ms up to level 37 and
         // stays at 470ms from 68.
         return {37 + (L - 28),
                 3620 + 150 * (L - 28),
                 442.0 + 15 * (L - 28),
                 2000ms,
                 atLeast(470ms, 510ms - 10ms * ((L - 28) / 10)),
                 470ms - 10ms * ((L - 28) / 10),
                 4,
                 57 + (L - 28) / 5,
                 362 + 18 * (L - 28)};
     },
     28},
    {14, 46,
     given(GivenRow{1, {14, 1700, 70, 2650ms, 675ms, 600ms, 5, 35, 80}},
           GivenRow{5, {16, 1820, 88, 2600ms, 670ms, 600ms, 5, 36, 96}},
           // The spiders come in pairs and web the hero: they grow slowly through the forest's nests.
           GivenRow{40, {33, 3900, 300, 2275ms, 595ms, 565ms, 4, 62, 406}}),
     [](int L) -> EnemyStats {
         // Defence rises by 2 every second level: 36 at 46 and 47, 38 at 48. Level 43 lies halfway
         // between the level 40 row and this formula at 46, so its 4625 HP rounds up to 4630.
         return {36 + 2 * ((L - 46) / 2),
                 5350 + 150 * (L - 46),
                 522.0 + 25 * (L - 46),
                 2220ms,
                 585ms - 10ms * ((L - 46) / 5),
                 560ms - 10ms * ((L - 46) / 10),
                 4,
                 67 + 2 * ((L - 46) / 10),
                 459 + 13 * (L - 46)};
     }},
    {15, 37,
     given(GivenRow{1, {20, 2200, 124, 2300ms, 635ms, 600ms, 4, 50, 150}},
           GivenRow{5, {22, 2450, 154, 2250ms, 630ms, 600ms, 4, 53, 180}}),
     [](int L) -> EnemyStats {
         // The moving time reaches its limit at level 49. The counter chance is 79 from 87, and
         // the cap turns 81 into 80 from 97.
         return {43 + (L - 37) / 2,
                 5690 + 110 * (L - 37),
                 586.0 + 12 * (L - 37),
                 atLeast(2020ms, 2080ms - 20ms * ((L - 37) / 4)),
                 540ms - 5ms * ((L - 37) / 5),
                 510ms - 10ms * ((L - 37) / 10),
                 4,
                 atMost(80, 69 + 2 * ((L - 37) / 10)),
                 474 + 15 * (L - 37)};
     }},
    {16, 42,
     given(GivenRow{1, {26, 2600, 200, 2250ms, 630ms, 600ms, 4, 55, 205}},
           GivenRow{5, {28, 2880, 236, 2230ms, 610ms, 580ms, 4, 56, 237}}),
     [](int L) -> EnemyStats {
         // Without limits, level 99 ends at a 455ms attack time and a counter chance of 84.
         return {46 + (L - 42) / 2,
                 6480 + 130 * (L - 42),
                 585.0 + 15 * (L - 42),
                 2000ms,
                 510ms - 5ms * ((L - 42) / 5),
                 490ms - 10ms * ((L - 42) / 10),
                 4,
                 74 + 2 * ((L - 42) / 10),
                 522 + 17 * (L - 42)};
     }},
    {17, 6,
     given(GivenRow{1, {3, 750, 80, 2800ms, 800ms, 600ms, 7, 37, 30}},
           GivenRow{2, {3, 850, 95, 2780ms, 795ms, 600ms, 6, 38, 35}},
           GivenRow{3, {4, 1200, 115, 2750ms, 790ms, 600ms, 5, 39, 50}},
           GivenRow{4, {4, 1280, 120, 2750ms, 790ms, 600ms, 5, 40, 65}},
           GivenRow{5, {8, 1450, 125, 2700ms, 790ms, 600ms, 5, 41, 95}},
           GivenRow{6, {9, 1470, 130, 2690ms, 790ms, 600ms, 5, 42, 100}}),
     [](int L) -> EnemyStats {
         // The given rows reach lastExplicitLevel, so no formula row is added and level 6 is read
         // as written. The constants repeat that row, which makes level 7 follow on smoothly: 1630
         // HP after 1470.
         return {9 + (L - 6),
                 1470 + 160 * (L - 6),
                 130.0 + 13 * (L - 6),
                 2690ms - 10ms * ((L - 6) / 10),
                 atLeast(650ms, 790ms - 10ms * ((L - 6) / 5)),
                 600ms,
                 5,
                 42 + 2 * ((L - 6) / 10),
                 100 + 13 * (L - 6)};
     }},
    {18, 45,
     given(GivenRow{1, {10, 1480, 127, 2680ms, 790ms, 600ms, 4, 42, 95}},
           GivenRow{5, {11, 1570, 143, 2670ms, 785ms, 600ms, 4, 46, 120}},
           // Her shots cross the whole stage: she stays mild until the last isles.
           GivenRow{40, {36, 3600, 330, 2330ms, 675ms, 565ms, 4, 63, 424}}),
     [](int L) -> EnemyStats {
         // The jumping time drops just once, between levels 46 and 47. The rows from 40 to 45
         // therefore run towards 560ms, not 550ms.
         return {40 + (L - 45),
                 5530 + 180 * (L - 45),
                 560.0 + 15 * (L - 45),
                 2280ms - 10ms * ((L - 45) / 10),
                 atLeast(600ms, 660ms - 10ms * ((L - 45) / 5)),
                 L > 46 ? 550ms : 560ms,
                 4,
                 66 + 2 * ((L - 45) / 10),
                 468 + 15 * (L - 45)};
     }},
    {19, 37,
     given(GivenRow{1, {16, 2100, 175, 2500ms, 650ms, 600ms, 4, 52, 165}},
           GivenRow{5, {18, 2230, 202, 2400ms, 630ms, 590ms, 4, 56, 196}}),
     [](int L) -> EnemyStats {
         // The attack time meets its 500ms limit at level 52, after three steps.
         return {35 + (L - 37),
                 5540 + 200 * (L - 37),
                 553.0 + 20 * (L - 37),
                 2120ms - 10ms * ((L - 37) / 10),
                 atLeast(500ms, 530ms - 10ms * ((L - 37) / 5)),
                 550ms,
                 4,
                 69 + 2 * ((L - 37) / 10),
                 477 + 18 * (L - 37)};
     }},
    {20, 48,
     given(GivenRow{1, {14, 1800, 167, 2350ms, 700ms, 500ms, 4, 50, 125}},
           GivenRow{5, {16, 2080, 184, 2310ms, 680ms, 500ms, 4, 50, 153}}),
     [](int L) -> EnemyStats {
         // The cap on the counter chance first bites at level 88, the attack limit at 98, where
         // 490ms becomes 500ms.
         return {38 + (L - 48),
                 5740 + 120 * (L - 48),
                 538.0 + 20 * (L - 48),
                 2000ms,
                 atLeast(500ms, 590ms - 10ms * ((L - 48) / 5)),
                 470ms - 10ms * ((L - 48) / 10),
                 4,
                 atMost(80, 74 + 2 * ((L - 48) / 10)),
                 431 + 13 * (L - 48)};
     }},
    {21, 35,
     given(GivenRow{1, {19, 2400, 200, 2300ms, 650ms, 500ms, 4, 50, 160}},
           GivenRow{5, {21, 2630, 248, 2280ms, 650ms, 500ms, 4, 52, 184}}),
     [](int L) -> EnemyStats {
         // The moving time loses 20ms every second level and stops at 49; without the limit it
         // would be 1500ms at level 99.
         return {36 + (L - 35),
                 5210 + 130 * (L - 35),
                 503.0 + 22 * (L - 35),
                 atLeast(2000ms, 2140ms - 20ms * ((L - 35) / 2)),
                 atLeast(500ms, 600ms - 10ms * ((L - 35) / 5)),
                 410ms - 10ms * ((L - 35) / 10),
                 4,
                 atMost(80, 69 + 2 * ((L - 35) / 10)),
                 390 + 15 * (L - 35)};
     }},
    {22, 40,
     given(GivenRow{1, {25, 3300, 250, 2280ms, 640ms, 470ms, 4, 63, 200}},
           GivenRow{5, {27, 3600, 282, 2270ms, 620ms, 450ms, 4, 64, 229}}),
     [](int L) -> EnemyStats {
         // At level 99 the attack time is down to 470ms and the jumping time to 350ms.
         return {44 + (L - 40),
                 6230 + 150 * (L - 40),
                 562.0 + 24 * (L - 40),
                 2120ms,
                 580ms - 10ms * ((L - 40) / 5),
                 400ms - 10ms * ((L - 40) / 10),
                 4,
                 74 + 2 * ((L - 40) / 10),
                 578 + 17 * (L - 40)};
     }},
    {23, 45,
     given(GivenRow{1, {8, 1100, 100, 2150ms, 590ms, 540ms, 4, 30, 70}},
           GivenRow{5, {12, 1420, 128, 2132ms, 575ms, 500ms, 4, 37, 100}}),
     [](int L) -> EnemyStats {
         // The counter chance is capped at 65 here: 64 from level 65, then 65 instead of 66 from
         // 75.
         return {47 + (L - 45),
                 4860 + 140 * (L - 45),
                 515.0 + 20 * (L - 45),
                 2000ms,
                 atLeast(500ms, 535ms - 5ms * ((L - 45) / 5)),
                 atLeast(450ms, 490ms - 10ms * ((L - 45) / 10)),
                 4,
                 atMost(65, 60 + 2 * ((L - 45) / 10)),
                 534 + 12 * (L - 45)};
     }},
    {24, 30,
     given(GivenRow{1, {12, 1400, 130, 2140ms, 580ms, 480ms, 4, 40, 100}},
           GivenRow{5, {20, 1850, 170, 2135ms, 575ms, 480ms, 4, 49, 135}}),
     [](int L) -> EnemyStats {
         // Defence again moves in twos: 44 at levels 30 and 31, 46 at 32.
         return {44 + 2 * ((L - 30) / 2),
                 4870 + 150 * (L - 30),
                 390.0 + 20 * (L - 30),
                 atLeast(2000ms, 2050ms - 10ms * ((L - 30) / 5)),
                 530ms - 5ms * ((L - 30) / 5),
                 440ms - 10ms * ((L - 30) / 10),
                 4,
                 62 + 2 * ((L - 30) / 10),
                 412 + 15 * (L - 30)};
     }},
}};
// Stops the build unless each type's rows start at level 1 and rise. explicitRow relies on that
// when it reads the row before the first one above the level.
static_assert(isWellFormed(growth));

} // namespace

// The table has static storage, so the span stays valid throughout the run. Lookup takes the first
// record with a matching type, so type numbers must not repeat.
std::span<const EnemyGrowth> growthOfTypes13To24() {
    return growth;
}

} // namespace isles
