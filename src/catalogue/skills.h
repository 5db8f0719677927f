#pragma once

#include "engine/time.h"

#include <optional>
#include <string>
#include <string_view>

namespace isles {

/// What an ally's skill does. The last two act through the party and do nothing when fired.
enum class SkillEffect {
    multipleShots,       // "smg": P extra shots
    slowDown,            // "slo": P ms
    heal,                // "+hp": P health, 999999 fills it
    recoverStamina,      // "+st": P stamina
    invincible,          // "ivc": P ms
    unlimitedStamina,    // "siv": P ms
    attackBoost,         // "+ak": P per cent for 10 s
    defenceBoost,        // "+df": P per cent for 10 s
    criticalDamageBoost, // "+cd": P ms
    criticalChanceBoost, // "+c%": P ms
    criticalBurst,       // "+%d": P ms
    absorbHP,            // "aHP": P per cent of maximum health
    absorbStamina,       // "aSt": P per cent of maximum stamina
    superAttackBurst,    // "ssg": P unread
    superNova,           // "aoe": P times the ally's shot, 999999 destroys
    revengefulAttack,    // "rak": P ms
    sacrificeHealth,     // "lam": P times the hero's health
    magicFind,           // "mgf": passive
    goldPlunder,         // "+$$": passive
};

/// "smg", "+$$" and the like.
std::string_view skillEffectText(SkillEffect effect);

constexpr bool isPassive(SkillEffect effect) {
    return effect == SkillEffect::magicFind || effect == SkillEffect::goldPlunder;
}

inline constexpr int maxSkillParameter = 999999;

/// An effect and its parameter P, written as nine characters: "smg000010".
struct SkillCode {
    SkillEffect effect = SkillEffect::multipleShots;
    /// 0 to 999999; what it counts depends on the effect.
    int parameter = 0;

    /// Nothing for text that is not an effect code followed by exactly six digits.
    static std::optional<SkillCode> parse(std::string_view text);
    std::string text() const;

    /// P read as milliseconds, for the effects that last a time.
    constexpr Duration duration() const { return std::chrono::milliseconds(parameter); }

    friend constexpr bool operator==(const SkillCode&, const SkillCode&) = default;
};

} // namespace isles
