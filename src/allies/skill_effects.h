#pragma once

#include "allies/pet_shots.h"
#include "battle/battle.h"
#include "catalogue/skills.h"
#include "profile/ally_collection.h"

#include <string_view>

namespace isles {

/// What a fired skill reaches: the fight's values and the hero's, the party's record and shots, and the slot that
/// fired it.
struct SkillUse {
    Battle& battle;
    AllyCollection& party;
    PetShots& shots;
    /// The run's Scope, for what a skill shows in the fight.
    Scope& run;
    int slot = 1;
    int parameter = 0;
};

/// How long an effect lasts, or its bar shows.
enum class SkillTime { none, parameter, tenSeconds, threeSeconds };

/// One active skill: its caption, the condition under which it acts at all, what it does at once, and when that
/// is undone.
struct SkillRule {
    SkillEffect effect;
    std::string_view caption;
    /// None: it always acts.
    bool (*condition)(const SkillUse& use);
    /// Does the effect and gives back its undo, or nothing.
    Callback (*act)(SkillUse& use);
    SkillTime undoneAfter;
    SkillTime timedBar;
    /// The blows on every enemy show their caption once they have fallen.
    bool captionLast;
};

/// Nothing for the passive skills, which act through the party and not in a fight.
const SkillRule* skillRule(SkillEffect effect);

Duration skillTime(SkillTime time, int parameter);

/// The skill's effect with the use's parameter, its caption and bar, and its undo on `lasting`.
void applySkill(SkillUse& use, SkillEffect effect, Scope& lasting);

} // namespace isles
