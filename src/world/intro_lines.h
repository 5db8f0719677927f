#pragma once

#include <array>
#include <string>
#include <string_view>

namespace isles {

/// What the narrator tells a new player, lines 1 to 9; the farewell that names the hero comes last.
inline constexpr std::array<std::string_view, 9> narrationLines{
    "Well met, stranger. You have come a long way.",
    "Six isles once lived at peace under one sky.",
    "Now monsters hold every road, shrine and shore.",
    "And yet you would take up the sword against them.",
    "Step into the light and let me have a look at you.",
    "A heroine! The isles have waited long for you.",
    "A young lad, and a brave one at that!",
    "Clear the dungeons and win the isles back.",
    "One last thing: what shall I call you?",
};

/// Line 10, which sends the hero on to the village.
inline std::string farewellLine(std::string_view playerName) {
    return "Go well, " + std::string(playerName) + ". On to the village!";
}

} // namespace isles
