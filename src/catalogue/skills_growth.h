#pragma once

#include "catalogue/skills.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace isles {

/// How a skill's parameter P rises with the ally's level.
enum class Band {
    none,         // the same at every level
    level,        // base + step x L
    tenLevels,    // base + step x floor(L / 10)
    twentyLevels, // base + step x floor(L / 20)
    listed,       // the listed steps, each from its own level on
};

struct LevelStep {
    int fromLevel = 0;
    int parameter = 0;
};

inline constexpr std::size_t maxLevelSteps = 10;

/// One skill at every level of its ally.
struct SkillGrowth {
    SkillEffect effect = SkillEffect::multipleShots;
    int base = 0;
    int step = 0;
    Band band = Band::none;
    std::array<LevelStep, maxLevelSteps> steps{};
    std::size_t stepCount = 0;
};

constexpr SkillGrowth fixedSkill(SkillEffect effect, int parameter) {
    return {effect, parameter};
}

constexpr SkillGrowth perLevel(SkillEffect effect, int base, int step) {
    return {effect, base, step, Band::level};
}

constexpr SkillGrowth perTenLevels(SkillEffect effect, int base, int step) {
    return {effect, base, step, Band::tenLevels};
}

constexpr SkillGrowth perTwentyLevels(SkillEffect effect, int base, int step) {
    return {effect, base, step, Band::twentyLevels};
}

/// The first step starts at level 0; each later one starts at a higher level.
template <std::size_t count>
constexpr SkillGrowth byLevels(SkillEffect effect, const LevelStep (&steps)[count]) {
    static_assert(count > 0 && count <= maxLevelSteps);
    SkillGrowth growth{effect, 0, 0, Band::listed};
    for (std::size_t i = 0; i < count; ++i) {
        // Thrown while the table is compiled, so a misordered row does not build.
        const bool inOrder = i == 0 ? steps[0].fromLevel == 0 : steps[i].fromLevel > steps[i - 1].fromLevel;
        if (!inOrder)
            throw std::logic_error("level steps out of order");
        growth.steps[i] = steps[i];
    }
    growth.stepCount = count;
    return growth;
}

/// P at level 0 to 99.
constexpr int skillParameter(const SkillGrowth& growth, int level) {
    if (level < 0 || level > 99)
        throw std::out_of_range("ally level");
    switch (growth.band) {
    case Band::none:
        return growth.base;
    case Band::level:
        return growth.base + growth.step * level;
    case Band::tenLevels:
        return growth.base + growth.step * (level / 10);
    case Band::twentyLevels:
        return growth.base + growth.step * (level / 20);
    case Band::listed:
        break;
    }
    int parameter = growth.steps[0].parameter;
    for (std::size_t i = 1; i < growth.stepCount && growth.steps[i].fromLevel <= level; ++i)
        parameter = growth.steps[i].parameter;
    return parameter;
}

constexpr SkillCode skillAtLevel(const SkillGrowth& growth, int level) {
    return {growth.effect, skillParameter(growth, level)};
}

/// The number a card text carries.
enum class Shown {
    nothing,
    parameter,
    seconds, // P in milliseconds, shown in seconds
};

/// A skill's line on the ally card: `before`, the number, `after`.
struct CardText {
    std::string_view before;
    Shown shown = Shown::nothing;
    std::string_view after;
};

std::string cardText(const CardText& text, SkillCode code);

} // namespace isles
