/*
 * Describes how the six enemy types 25 to 30 grow with their level. Each record holds the type, a
 * starting level, two rows of fixed values and a formula written relative to that starting level.
 * Most gains use whole-number division, so they come in steps and not at every level.
 * growthOfBosses hands the table out as a view.
 */
#include "catalogue/enemy_growth.h"

namespace isles {
namespace {

// Columns: defence, max HP, damage, moving, attack and jumping times, escape count, counter chance, experience.
constexpr std::array<EnemyGrowth, 6> growth{{
    {25, 25,
     given(GivenRow{1, {19, 2300, 60, 2900ms, 790ms, 760ms, 11, 60, 77}},
           GivenRow{25, {53, 4380, 240, 2120ms, 650ms, 645ms, 11, 73, 250}}),
     [](int L) -> EnemyStats {
         // At level 44 defence is 53 + 19 / 2 = 62, as the half is dropped, and health is 4380 +
         // 180 x 19 = 7800. At level 25 the formula gives exactly the fixed row above, so a change
         // to one needs the same change in the other.
         return {53 + (L - 25) / 2,
                 4380 + 180 * (L - 25),
                 240.0 + 20 * (L - 25),
                 atLeast(2100ms, 2120ms - 10ms * ((L - 25) / 10)),
                 650ms - 5ms * ((L - 25) / 10),
                 645ms - 5ms * ((L - 25) / 10),
                 11,
                 73 + (L - 25) / 5,
                 250 + 21 * (L - 25)};
     }},
    {26, 30,
     given(GivenRow{1, {22, 2200, 85, 2250ms, 450ms, 400ms, 7, 65, 130}},
           GivenRow{5, {30, 2520, 108, 2210ms, 440ms, 400ms, 7, 66, 155}}),
     [](int L) -> EnemyStats {
         // Dividing before multiplying makes the step: defence stays 48 up to level 34 and becomes
         // 50 at 35.
         return {48 + 2 * ((L - 30) / 5),
                 5810 + 100 * (L - 30),
                 436.0 + 22 * (L - 30),
                 atLeast(2000ms, 2040ms - 20ms * ((L - 30) / 10)),
                 atLeast(350ms, 400ms - 10ms * ((L - 30) / 10)),
                 400ms,
                 7,
                 71 + (L - 30) / 10,
                 378 + 22 * (L - 30)};
     }},
    {27, 10,
     given(GivenRow{1, {30, 2940, 264, 2140ms, 520ms, 470ms, 5, 58, 240}},
           GivenRow{10, {38, 3680, 342, 2080ms, 490ms, 450ms, 5, 60, 310}}),
     [](int L) -> EnemyStats {
         // The 2s must not be cancelled: level 11 gives 38 + 2 x (1 / 2) = 38, and level 12 gives
         // 40.
         return {38 + 2 * ((L - 10) / 2),
                 3680 + 150 * (L - 10),
                 342.0 + 15 * (L - 10),
                 atLeast(2000ms, 2080ms - 20ms * ((L - 10) / 10)),
                 490ms - 10ms * ((L - 10) / 10),
                 atLeast(410ms, 450ms - 10ms * ((L - 10) / 10)),
                 5,
                 60 + 2 * ((L - 10) / 10),
                 310 + 20 * (L - 10)};
     }},
    {28, 35,
     given(GivenRow{1, {34, 3400, 235, 2200ms, 635ms, 595ms, 4, 60, 204}},
           GivenRow{5, {36, 3620, 275, 2150ms, 625ms, 585ms, 4, 64, 242}}),
     [](int L) -> EnemyStats {
         // Moving time no longer depends on the level here. Jumping time falls to its limit of 480
         // ms at level 85, where 530 - 10 x 5 is reached.
         return {51 + (L - 35) / 2,
                 8630 + 150 * (L - 35),
                 540.0 + 12 * (L - 35),
                 2000ms,
                 540ms - 10ms * ((L - 35) / 10),
                 atLeast(480ms, 530ms - 10ms * ((L - 35) / 10)),
                 4,
                 73 + (L - 35) / 5,
                 495 + 23 * (L - 35)};
     }},
    // The last boss of the isles: her health stands well above the other bosses of her levels.
    {29, 45,
     given(GivenRow{1, {20, 2500, 230, 2300ms, 600ms, 580ms, 4, 60, 230}},
           GivenRow{5, {22, 2740, 266, 2280ms, 590ms, 580ms, 4, 62, 262}}),
     [](int L) -> EnemyStats {
         // Attack time drops every five levels, not every ten like the moving time: 510 ms at
         // level 45, 500 ms at 50, and the 450 ms limit at 75.
         return {43 + (L - 45),
                 12000 + 300 * (L - 45),
                 591.0 + 13 * (L - 45),
                 atLeast(2010ms, 2100ms - 20ms * ((L - 45) / 10)),
                 atLeast(450ms, 510ms - 10ms * ((L - 45) / 5)),
                 atLeast(460ms, 550ms - 10ms * ((L - 45) / 5)),
                 4,
                 75 + (L - 45) / 5,
                 687 + 20 * (L - 45)};
     }},
    {30, 10,
     given(GivenRow{1, {32, 10500, 321.6, 2700ms, 750ms, 730ms, 7, 65, 300}},
           GivenRow{10, {40, 15900, 418.8, 2580ms, 720ms, 710ms, 7, 67, 374}}),
     [](int L) -> EnemyStats {
         // These times have no lower limit. At level 99 they have lost 80 ms each, which leaves
         // 2500, 640 and 630 ms.
         return {40 + 2 * ((L - 10) / 2),
                 15900 + 350 * (L - 10),
                 418.8 + 20 * (L - 10),
                 2580ms - 10ms * ((L - 10) / 10),
                 720ms - 10ms * ((L - 10) / 10),
                 710ms - 10ms * ((L - 10) / 10),
                 7,
                 67 + (L - 10) / 5,
                 374 + 24 * (L - 10)};
     }},
}};
static_assert(isWellFormed(growth));

} // namespace

// The span points into a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const EnemyGrowth> growthOfBosses() {
    return growth;
}

} // namespace isles
