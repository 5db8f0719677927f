/*
 * Gives the fight values of enemy types 1 to 12 as functions of level. Each entry pairs
 * written-out rows for low levels with a lambda that works the values out from the level alone.
 * The entry's second number is the level the lambda counts from: there the offsets are zero and
 * the leading constants stand by themselves. Integer division turns smooth growth into steps, so
 * some values change only every few levels. The table is checked while compiling and handed out as
 * a read-only view.
 */
#include "catalogue/enemy_growth.h"

namespace isles {
namespace {

// Columns: defence, max HP, damage, moving, attack and jumping times, escape count, counter chance, experience.
constexpr std::array<EnemyGrowth, 12> growth{{
    {1, 20,
     given(GivenRow{1, {0, 350, 30, 2200ms, 600ms, 500ms, 4, 20, 20}},
           GivenRow{20, {18, 1430, 180, 2110ms, 565ms, 500ms, 4, 49, 135}}),
     [](int L) -> EnemyStats {
         // At level 20 this gives exactly the level-20 row above, so the two must change together.
         // The fields are filled by position, so swapping two times would still compile. Moving
         // time drops 20ms every third level: level 35 gives 2010ms, and at level 38 the sum would
         // be 1990ms, so the 2000ms bound takes over.
         return {18 + (L - 20),
                 1430 + 140 * (L - 20),
                 180.0 + 20 * (L - 20),
                 atLeast(2000ms, 2110ms - 20ms * ((L - 20) / 3)),
                 atLeast(500ms, 565ms - 1ms * (L - 20)),
                 500ms - 1ms * ((L - 20) / 10),
                 4,
                 49 + 2 * ((L - 20) / 10),
                 135 + 12 * (L - 20)};
     }},
    {2, 10,
     given(GivenRow{1, {10, 700, 52, 3000ms, 800ms, 750ms, 6, 35, 20}},
           GivenRow{10, {15, 1550, 110, 2650ms, 760ms, 745ms, 6, 50, 85}}),
     [](int L) -> EnemyStats {
         // Repeats the level-10 row at level 10. Both lower bounds come into play at level 62: 26
         // steps bring the attack time to exactly 500ms, and 13 steps would bring the jumping time
         // to 485ms.
         return {15 + (L - 10),
                 1550 + 90 * (L - 10),
                 110.0 + 12 * (L - 10),
                 2650ms - 10ms * ((L - 10) / 5),
                 atLeast(500ms, 760ms - 10ms * ((L - 10) / 2)),
                 atLeast(500ms, 745ms - 20ms * ((L - 10) / 4)),
                 6,
                 atMost(80, 50 + 2 * ((L - 10) / 5)),
                 85 + 10 * (L - 10)};
     }},
    {3, 27,
     given(GivenRow{1, {3, 700, 40, 4000ms, 400ms, 800ms, 9, 40, 20}},
           GivenRow{5, {9, 810, 80, 4000ms, 400ms, 800ms, 9, 48, 60}}),
     [](int L) -> EnemyStats {
         // Counts from level 27, although the last written row is for level 5. No field is bounded
         // here: level 99 is 14 five-level steps up, which gives a moving time of 3620ms and a
         // counter chance of 76.
         return {18 + (L - 27),
                 1200 + 110 * (L - 27),
                 138.0 + 14 * (L - 27),
                 3900ms - 20ms * ((L - 27) / 5),
                 400ms - 10ms * ((L - 27) / 10),
                 800ms - 20ms * ((L - 27) / 10),
                 9,
                 48 + 2 * ((L - 27) / 5),
                 95 + 7 * (L - 27)};
     }},
    {4, 47,
     given(GivenRow{1, {8, 1100, 100, 3500ms, 400ms, 700ms, 8, 40, 75}},
           GivenRow{5, {11, 1500, 127, 3350ms, 400ms, 700ms, 8, 48, 90}}),
     [](int L) -> EnemyStats {
         // The bounds are reached at different levels: counter chance 80 at level 62, attack time
         // 280ms at 67 and jumping time 530ms at 77.
         return {43 + (L - 47),
                 5520 + 110 * (L - 47),
                 546.0 + 16 * (L - 47),
                 2440ms - 20ms * ((L - 47) / 5),
                 atLeast(280ms, 300ms - 10ms * ((L - 47) / 10)),
                 atLeast(530ms, 590ms - 20ms * ((L - 47) / 10)),
                 8,
                 atMost(80, 74 + 2 * ((L - 47) / 5)),
                 456 + 10 * (L - 47)};
     }},
    {5, 40,
     given(GivenRow{1, {11, 1500, 140, 3200ms, 380ms, 680ms, 8, 50, 105}},
           GivenRow{5, {13, 2020, 176, 2900ms, 380ms, 680ms, 8, 52, 126}}),
     [](int L) -> EnemyStats {
         // Counter chance climbs by two from an even number to an odd limit, so its last step is
         // cut short: 84 at level 65, then 85 instead of 86 from level 70.
         return {45 + (L - 40),
                 6750 + 130 * (L - 40),
                 648.0 + 18 * (L - 40),
                 2230ms - 20ms * ((L - 40) / 5),
                 atLeast(260ms, 300ms - 10ms * ((L - 40) / 10)),
                 atLeast(500ms, 570ms - 20ms * ((L - 40) / 10)),
                 8,
                 atMost(85, 74 + 2 * ((L - 40) / 5)),
                 605 + 13 * (L - 40)};
     }},
    {6, 30,
     given(GivenRow{1, {8, 1500, 75, 3200ms, 800ms, 760ms, 7, 50, 60}},
           GivenRow{5, {12, 1600, 100, 3200ms, 800ms, 760ms, 7, 52, 76}}),
     [](int L) -> EnemyStats {
         // Defence rises by one every second level, so level 31 still has 36 and level 32 has 37.
         // Moving time reaches its bound at level 60, attack time and counter chance theirs at
         // level 80.
         return {36 + (L - 30) / 2, 3500 + 130 * (L - 30), 298.0 + 25 * (L - 30),
                 atLeast(2100ms, 2200ms - 10ms * ((L - 30) / 3)), atLeast(550ms, 650ms - 10ms * ((L - 30) / 5)),
                 680ms - 10ms * ((L - 30) / 10), 7, atMost(70, 60 + 2 * ((L - 30) / 10)),
                 // Counts from level 0 where the other fields count from 30; kept so.
                 258 + 13 * L};
     }},
    {7, 35,
     given(GivenRow{1, {17, 1800, 110, 3000ms, 800ms, 760ms, 8, 58, 98}},
           GivenRow{5, {21, 1950, 145, 3000ms, 800ms, 760ms, 8, 62, 113}}),
     [](int L) -> EnemyStats {
         // Moving time is the same at every level here. Attack time loses 10ms every five levels
         // until it meets 500ms at level 70.
         return {45 + (L - 35),
                 5180 + 140 * (L - 35),
                 513.0 + 10 * (L - 35),
                 2000ms,
                 atLeast(500ms, 570ms - 10ms * ((L - 35) / 5)),
                 600ms - 10ms * ((L - 35) / 10),
                 8,
                 71 + (L - 35) / 10,
                 320 + 14 * (L - 35)};
     }},
    {8, 33,
     given(GivenRow{1, {26, 2670, 165, 2910ms, 770ms, 750ms, 8, 61, 107}},
           GivenRow{5, {29, 2810, 186, 2800ms, 755ms, 740ms, 8, 65, 126}}),
     [](int L) -> EnemyStats {
         // Moving time falls every level, without a division: level 49 gives 2010ms and level 50
         // is held at 2000ms.
         return {47 + (L - 33),
                 4980 + 150 * (L - 33),
                 490.0 + 14 * (L - 33),
                 atLeast(2000ms, 2330ms - 20ms * (L - 33)),
                 640ms - 10ms * ((L - 33) / 5),
                 670ms - 10ms * ((L - 33) / 10),
                 8,
                 78 + (L - 33) / 10,
                 356 + 17 * (L - 33)};
     }},
    {9, 46,
     given(GivenRow{1, {15, 1350, 80, 2500ms, 450ms, 450ms, 5, 50, 100}},
           GivenRow{5, {19, 1520, 97, 2450ms, 450ms, 450ms, 5, 52, 120}}),
     [](int L) -> EnemyStats {
         // Attack time, jumping time and counter chance all arrive at their limits at level 76,
         // after three, six and six steps.
         return {53 + (L - 46),
                 5000 + 120 * (L - 46),
                 506.0 + 18 * (L - 46),
                 2000ms - 10ms * ((L - 46) / 5),
                 atLeast(360ms, 390ms - 10ms * ((L - 46) / 10)),
                 atLeast(350ms, 380ms - 5ms * ((L - 46) / 5)),
                 5,
                 atMost(80, 68 + 2 * ((L - 46) / 5)),
                 420 + 15 * (L - 46)};
     }},
    {10, 32,
     given(GivenRow{1, {18, 1500, 110, 2250ms, 450ms, 400ms, 5, 65, 120}},
           GivenRow{5, {24, 1930, 146, 2210ms, 450ms, 400ms, 5, 70, 168}}),
     [](int L) -> EnemyStats {
         // Attack and jumping times both reach their bounds at level 82, while moving time and
         // counter chance have none.
         return {51 + (L - 32),
                 5300 + 140 * (L - 32),
                 510.0 + 20 * (L - 32),
                 2000ms - 10ms * ((L - 32) / 5),
                 atLeast(340ms, 390ms - 10ms * ((L - 32) / 10)),
                 atLeast(330ms, 380ms - 5ms * ((L - 32) / 5)),
                 5,
                 78 + 2 * ((L - 32) / 10),
                 474 + 15 * (L - 32)};
     }},
    // Attacks faster above level 4 than its own level-4 row.
    {11, 4,
     given(GivenRow{1, {10, 900, 95, 2100ms, 580ms, 495ms, 4, 28, 90}},
           GivenRow{4, {10, 1000, 108, 2100ms, 575ms, 495ms, 4, 28, 105}}),
     [](int L) -> EnemyStats {
         // Dividing before doubling makes defence rise by two every second level: 10 at level 5,
         // 12 at level 6. The jumping time must test the higher threshold first, or level 41 would
         // stop at 490ms. The comparisons are strict, so level 20 still has 2100ms.
         return {10 + 2 * ((L - 4) / 2),
                 1000 + 140 * (L - 4),
                 108.0 + 11 * (L - 4),
                 L > 20 ? 2050ms : 2100ms,
                 550ms,
                 L > 40   ? 485ms
                 : L > 20 ? 490ms
                          : 495ms,
                 4,
                 28 + (L - 4) / 10,
                 105 + 11 * (L - 4)};
     }},
    {12, 28,
     given(GivenRow{1, {12, 1000, 115, 2080ms, 575ms, 495ms, 4, 30, 105}},
           GivenRow{5, {14, 1160, 138, 2060ms, 575ms, 495ms, 4, 34, 129}}),
     [](int L) -> EnemyStats {
         // Mixes thresholds with steps: level 41 gives a moving time of 2000ms, an attack time of
         // 540ms, a jumping time of 465ms and a counter chance of 54.
         return {32 + (L - 28),
                 2850 + 150 * (L - 28),
                 300.0 + 15 * (L - 28),
                 L > 35 ? 2000ms : 2010ms,
                 L > 40   ? 540ms
                 : L > 30 ? 550ms
                          : 560ms,
                 475ms - 5ms * ((L - 28) / 5),
                 4,
                 52 + (L - 28) / 5,
                 284 + 15 * (L - 28)};
     }},
}};
// Evaluated while compiling, so a table that fails the check stops the build.
static_assert(isWellFormed(growth));

} // namespace

// The span points into the table itself, which lives as long as the program, so callers may keep
// it.
std::span<const EnemyGrowth> growthOfTypes1To12() {
    return growth;
}

} // namespace isles
