#pragma once

#include "catalogue/codes.h"

#include <array>
#include <cstdint>
#include <optional>

namespace isles {

/// The hero's maxima and rates, one per stat code. "HPR" and "StR" are added every frame of a fight. "atr" and the
/// resistances are carried and changed by items, but no rule of the game reads them.
class PlayerStat {
public:
    constexpr double& operator[](StatCode code) { return values[static_cast<std::size_t>(code)]; }
    constexpr double operator[](StatCode code) const { return values[static_cast<std::size_t>(code)]; }

    friend constexpr bool operator==(const PlayerStat&, const PlayerStat&) = default;

private:
    std::array<double, allStatCodes.size()> values{};
};

/// Before any level or item.
constexpr PlayerStat basePlayerStat() {
    PlayerStat stat;
    stat[StatCode::mHP] = 500;
    stat[StatCode::mSt] = 100;
    stat[StatCode::dmg] = 30;
    stat[StatCode::def] = 3;
    stat[StatCode::HPR] = 0;
    stat[StatCode::StR] = 0.5;
    stat[StatCode::crChance] = 2;
    stat[StatCode::crd] = 2;
    stat[StatCode::atr] = 17;
    return stat;
}

inline constexpr int maxPlayerLevel = 99;

/// Total experience at which the hero reaches `level`, 0 to 99.
constexpr std::int64_t requiredExp(int level) {
    return std::int64_t{200} * level * level;
}

/// The next level's threshold; none at level 99, where the experience still grows and screens show "EXP: MAX".
constexpr std::optional<std::int64_t> nextRequiredExp(int level) {
    if (level >= maxPlayerLevel)
        return std::nullopt;
    return requiredExp(level + 1);
}

/// The highest level whose threshold the experience reaches.
constexpr int playerLevel(std::int64_t playerExp) {
    int level = 0;
    while (level < maxPlayerLevel && requiredExp(level + 1) <= playerExp)
        ++level;
    return level;
}

/// What reaching `level` adds to the maximum health: ceil(10 x 1.02^(level + 1)).
int levelHealthBonus(int level);
/// The maximum health at `level` before items.
double levelMaxHealth(int level);

} // namespace isles
