/*
 * Tells which parts of the battle HUD a box would hide, by comparing the box with each part's
 * bounds and returning the names of those it overlaps.
 */
#pragma once

#include "battle/battle_hud.h"

#include <array>
#include <string>
#include <vector>

namespace isles {

/// Which of the battle HUD's numbers, bars and battle items, all that a player reads or presses there, `box` covers.
inline std::vector<std::string> hudPartsUnder(const BattleHud& hud, const Box& box) {
    std::vector<std::pair<std::string, Node>> parts{{"health number", hud.hpText},
                                                    {"stamina number", hud.staminaText},
                                                    {"health bar", hud.hpFrame},
                                                    {"stamina bar", hud.staminaFrame}};
    const std::array<std::string, 3> items{"potion", "stamina potion", "bomb"};
    // The names follow the order of hud.items, which has to hold at least these three.
    for (std::size_t index = 0; index < items.size(); ++index)
        parts.insert(parts.end(), {{items.at(index), hud.items.at(index).button},
                                   {items.at(index) + "'s count", hud.items.at(index).label}});
    std::vector<std::string> covered;
    for (const auto& [name, part] : parts) {
        const Box under = part.bounds();
        // The comparisons are strict, so a shared edge is no cover: a box whose right side is 100
        // misses a part whose left side is 100.
        if (box.left < under.right && under.left < box.right && box.top < under.bottom && under.top < box.bottom)
            covered.push_back(name);
    }
    return covered;
}

} // namespace isles
