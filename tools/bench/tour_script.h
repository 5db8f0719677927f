#pragma once

#include <string_view>

namespace isles {

// The tours are the windowless driver's commands, on the stage's points.

/// A returning player from the title into the town.
inline constexpr std::string_view intoTownOfReturningPlayer = R"(wait 500
tap 240 160
wait 3000
)";

/// A returning player from the title into the first fight of the first dungeon, begun.
inline constexpr std::string_view intoFirstFightOfReturningPlayer = R"(tap 240 160
wait 500
tap 455 280
wait 1700
tap 112 82
wait 600
tap 370 100
wait 3500
tap 240 190
wait 3200
tap 240 160
wait 1200
)";

/// A new player: the title, the intro's lines, the name, and the first lesson up to the map.
inline constexpr std::string_view tourOfNewPlayer = R"(wait 1600
tap 240 160
wait 18300
tap 120 160
wait 2600
tap 400 280
wait 12600
type Ann
tap 400 280
wait 4000
tap 455 280
tap 300 200
tap 20 20
wait 500
tap 455 280
wait 1700
)";

/// A seasoned player's round of every screen, from the town back to the town. The allies end the fight well
/// within the wait after the slashes.
inline constexpr std::string_view tourLap = R"(# the map, its tier panel, and a run with the three allies
tap 455 280
wait 1700
measure map
tap 112 82
wait 600
tap 370 100
wait 3500
tap 240 190
wait 3200
tap 240 160
wait 1200
# slashes in the fight, while the allies shoot
down 1 150 150
move 1 250 170
move 1 330 190
up 1 330 190
wait 300
down 1 330 120
move 1 250 160
move 1 150 200
up 1 150 200
measure fight
wait 24000
# the victory, and the retreat to the town
tap 358 256
wait 1500
tap 30 100
wait 400
tap 310 207
wait 2400
# the hero's inventory, the allies and a summon from the town
tap 30 40
wait 400
tap 30 290
wait 400
tap 100 40
wait 800
tap 36 280
wait 400
tap 170 40
wait 400
tap 310 207
wait 8500
tap 38 275
wait 1000
# the blacksmith and the sorceress, each with her wares, and the premium shop
tap 40 160
wait 1600
tap 455 100
wait 400
tap 30 290
wait 1600
tap 455 200
wait 1600
tap 400 150
wait 1600
tap 455 100
wait 400
tap 30 290
wait 1600
tap 455 200
wait 1600
tap 110 150
wait 800
tap 32 292
wait 800
)";

} // namespace isles
