/*
 * Builds the fixed facts of one dungeon tier from the row its three tiers share, adding a flat
 * tier bonus to gold and health bases worked out from the dungeon number.
 */
#include "catalogue/dungeon_table.h"

#include <fmt/format.h>

namespace isles {
namespace {

constexpr std::array tierNumerals{"I", "II", "III"};
constexpr std::array tierGold{0, 10, 20};
constexpr std::array tierLife{0, 20, 50};

// From dungeon 19 on, both bases lie five below the line of the dungeons before, so 19 pays as much as 18.
int tierAGold(int dungeon) {
    if (dungeon <= 4)
        return dungeon + 9;
    if (dungeon == 5)
        return 15;
    if (dungeon <= 18)
        return 5 * dungeon - 10;
    return 5 * dungeon - 15;
}

int tierALife(int dungeon) {
    return dungeon <= 18 ? 5 * dungeon + 95 : 5 * dungeon + 90;
}

} // namespace

std::optional<DungeonFacts> dungeonFacts(DungeonCode code) {
    if (code.number > dungeonCount)
        return std::nullopt;
    // Dungeon 1 sits at index 0; a number below 1 makes at() throw.
    const DungeonRow& row = dungeonRows.at(static_cast<std::size_t>(code.number - 1));
    const auto tier = static_cast<std::size_t>(code.tier);
    // Dungeon 10 at tier b gets 40 + 10 = 50 gold and 145 + 20 = 165 health.
    return DungeonFacts{fmt::format("{} {}", row.name, tierNumerals.at(tier)),
                        row.lengths.at(tier),
                        row.landscape,
                        row.building,
                        tierAGold(code.number) + tierGold.at(tier),
                        tierALife(code.number) + tierLife.at(tier)};
}

} // namespace isles
