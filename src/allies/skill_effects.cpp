/*
 * Turns an ally's skill effect into changes to the fight, the hero's stats, the party or its
 * shots. A table gives each effect an optional condition, an act and the times of its undoing and
 * its bar, and applySkill looks up the entry and runs it. An act works at once and returns either
 * nothing or a callback that takes the change back later. Such a callback runs after applySkill
 * has returned, so it must hold what it needs itself and never refer to `use`.
 */
#include "allies/skill_effects.h"

#include "allies/party_icons.h"
#include "allies/skill_rules.h"
#include "allies/skill_show.h"
#include "battle/battle_hud.h"
#include "battle/encounter.h"
#include "battle/hit_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace isles {
namespace {

constexpr double normalStaminaCost = 10;
constexpr int superBurstShots = 30;
/// "aHP" and "aSt" give back three quarters of the other vital.
constexpr double absorbedShare = 0.75;

FightState& fight(const SkillUse& use) {
    return use.battle.state;
}

PlayerStat& stats(const SkillUse& use) {
    return use.battle.services.hero.playerStat;
}

double maxHP(const SkillUse& use) {
    return stats(use)[StatCode::mHP];
}

double maxStamina(const SkillUse& use) {
    return stats(use)[StatCode::mSt];
}

void setHP(SkillUse& use, double hp) {
    fight(use).currentHP = hp;
    use.battle.updateHPBar();
}

/// The low-stamina sign stays hidden until the fight's next frame looks again.
void setStamina(SkillUse& use, double stamina) {
    fight(use).currentStamina = stamina;
    if (use.battle.hud)
        use.battle.hud->showLowStaminaSign(false);
    use.battle.updateStaminaBar();
}

/// Slot 1 first; slot 2 only in a fight of two.
void hitEveryLivingEnemy(SkillUse& use, double amount) {
    // Outside a fight nobody is hit, but the rest of the skill still happens.
    if (!use.battle.encounter)
        return;
    Encounter& encounter = *use.battle.encounter;
    for (int number = 1; number <= encounter.enemyCount; ++number)
        if (!encounter.slot(number).isDead())
            encounter.assignDamage(amount, DamageKind::normal, number);
}

// `raised` is the stat's whole new value, not the increase. The record from startBoost is copied
// into the callback, because endBoost needs it to end this very boost.
Callback boost(SkillUse& use, StatCode code, double raised) {
    PlayerStat& stat = stats(use);
    const StatBoost boost = startBoost(stat, code, raised);
    return [&stat, boost] { endBoost(stat, boost); };
}

Callback doubled(SkillUse& use, StatCode code) {
    // Rounded up after doubling: 7.3 becomes 15.
    return boost(use, code, std::ceil(stats(use)[code] * 2));
}

// Also the condition of absorbStamina, which pays with stamina to refill HP; `tired` serves
// absorbHP in the same way.
bool hurt(const SkillUse& use) {
    return fight(use).currentHP < maxHP(use);
}

bool tired(const SkillUse& use) {
    return fight(use).currentStamina < maxStamina(use);
}

Callback multipleShots(SkillUse& use) {
    use.shots.burst(use.slot, use.parameter);
    // Nothing to take back: the burst ends by its own count.
    return nullptr;
}

/// Each is doubled and halved exactly, whole microseconds as they are.
void slowFrameTimes(EnemyFrameTimes& times, bool slowed) {
    for (Duration* time : {&times.enemyIdleFrameTime, &times.enemyAttackFrameTime, &times.enemyHitFrameTime})
        *time = slowed ? *time * 2 : *time / 2;
}

Callback slowDown(SkillUse& use) {
    FightState& state = fight(use);
    // The factor is set but the frame times are multiplied: two overlapping slow-downs leave the
    // factor at 2 and the times four times as long, and each end halves the times once.
    state.enemySlowFactor = 2;
    slowFrameTimes(state.frameTimes, true);
    // Kept as the game has always had it: the first slow-down to end speeds the enemies up, whatever else runs.
    return [&state] {
        state.enemySlowFactor = 1;
        slowFrameTimes(state.frameTimes, false);
    };
}

Callback heal(SkillUse& use) {
    setHP(use, refilled(fight(use).currentHP, use.parameter, maxHP(use)));
    return nullptr;
}

Callback recoverStamina(SkillUse& use) {
    setStamina(use, refilled(fight(use).currentStamina, use.parameter, maxStamina(use)));
    return nullptr;
}

Callback invincible(SkillUse& use) {
    FightState& state = fight(use);
    state.damageTakenFactor = 0;
    // The first invincibility to end, a revival's grace included, leaves the hero open to hits again.
    return [&state] { state.damageTakenFactor = 1; };
}

Callback unlimitedStamina(SkillUse& use) {
    FightState& state = fight(use);
    state.staminaCost = 0;
    // Restores the fixed normal cost, not the one found at the start, so that a second use during
    // the first does not keep stamina free for good.
    return [&state] { state.staminaCost = normalStaminaCost; };
}

// The parameter is the percentage here and cannot also be the duration, so the table gives this
// boost and the defence one ten seconds.
Callback attackBoost(SkillUse& use) {
    return boost(use, StatCode::dmg, raisedByPercent(stats(use)[StatCode::dmg], use.parameter));
}

Callback defenceBoost(SkillUse& use) {
    return boost(use, StatCode::def, raisedByPercent(stats(use)[StatCode::def], use.parameter));
}

Callback criticalDamageBoost(SkillUse& use) {
    return doubled(use, StatCode::crd);
}

Callback criticalChanceBoost(SkillUse& use) {
    return doubled(use, StatCode::crChance);
}

Callback criticalBurst(SkillUse& use) {
    Callback chance = doubled(use, StatCode::crChance);
    Callback damage = doubled(use, StatCode::crd);
    // One callback ends both boosts, as applySkill schedules a single undo per skill.
    return [chance, damage] {
        chance();
        damage();
    };
}

Callback absorbHP(SkillUse& use) {
    // Both amounts are shares of the maximum, not of what is left, and are rounded up. With a
    // maximum stamina of 90, a maximum HP of 205 and a parameter of 30, the skill gives 68 stamina
    // for 62 HP.
    setStamina(use, refilled(fight(use).currentStamina, std::ceil(maxStamina(use) * absorbedShare), maxStamina(use)));
    setHP(use, drained(fight(use).currentHP, std::ceil(maxHP(use) * use.parameter / 100)));
    return nullptr;
}

Callback absorbStamina(SkillUse& use) {
    setStamina(use, drained(fight(use).currentStamina, std::ceil(maxStamina(use) * use.parameter / 100)));
    setHP(use, refilled(fight(use).currentHP, std::ceil(maxHP(use) * absorbedShare), maxHP(use)));
    return nullptr;
}

Callback superAttackBurst(SkillUse& use) {
    // Thirty shots 100 ms apart take three seconds, the time after which the table has the
    // doubling undone.
    use.shots.burst(use.slot, superBurstShots);
    AllyCollection& party = use.party;
    // The slot must be filled when the skill fires. The undo checks again, because the ally may
    // have been retired by then.
    party.party(use.slot)->petsDmg *= 2;
    return [&party, slot = use.slot] {
        if (std::optional<PartyAlly>& member = party.party(slot))
            member->petsDmg /= 2;
    };
}

Callback superNova(SkillUse& use) {
    spawnBigLightning(use.run, use.battle.services.sounds);
    // An ally with a damage of 40 and a parameter of 5 deals 200 to each living enemy, not 200
    // shared between them.
    hitEveryLivingEnemy(use, use.party.party(use.slot)->petsDmg * use.parameter);
    return nullptr;
}

Callback revengefulAttack(SkillUse& use) {
    const double damage = stats(use)[StatCode::dmg];
    // Worked out once from the HP at firing; later wounds or healing do not change the boost.
    return boost(use, StatCode::dmg, revengefulDamage(damage, fight(use).currentHP, maxHP(use)));
}

Callback sacrificeHealth(SkillUse& use) {
    // Must come before the HP drops to 1, as it is the source of the damage: 80 HP and a parameter
    // of 3 deal 240, while the other order would deal 3.
    hitEveryLivingEnemy(use, fight(use).currentHP * use.parameter);
    setHP(use, 1);
    spawnBigLightning(use.run, use.battle.services.sounds);
    return nullptr;
}

using enum SkillTime;

/// In the order in which the fired code is looked for.
constexpr std::array skillRules{
    SkillRule{SkillEffect::multipleShots, "Multiple Shots", nullptr, multipleShots, none, none, false},
    SkillRule{SkillEffect::slowDown, "Slow Down", nullptr, slowDown, parameter, parameter, false},
    SkillRule{SkillEffect::heal, "Heal", hurt, heal, none, none, false},
    SkillRule{SkillEffect::recoverStamina, "Recover Stamina", tired, recoverStamina, none, none, false},
    SkillRule{SkillEffect::invincible, "Invincible", nullptr, invincible, parameter, parameter, false},
    SkillRule{SkillEffect::unlimitedStamina, "Unlimited Stamina", nullptr, unlimitedStamina, parameter, parameter,
              false},
    SkillRule{SkillEffect::attackBoost, "Attack Boost", nullptr, attackBoost, tenSeconds, tenSeconds, false},
    SkillRule{SkillEffect::defenceBoost, "Defence Boost", nullptr, defenceBoost, tenSeconds, tenSeconds, false},
    SkillRule{SkillEffect::criticalDamageBoost, "Critical Damage Boost", nullptr, criticalDamageBoost, parameter,
              parameter, false},
    SkillRule{SkillEffect::criticalChanceBoost, "Critical Chance Boost", nullptr, criticalChanceBoost, parameter,
              parameter, false},
    SkillRule{SkillEffect::criticalBurst, "Critical Burst", nullptr, criticalBurst, parameter, parameter, false},
    SkillRule{SkillEffect::absorbHP, "Absorb HP", tired, absorbHP, none, tenSeconds, false},
    SkillRule{SkillEffect::absorbStamina, "Absorb Stamina", hurt, absorbStamina, none, tenSeconds, false},
    SkillRule{SkillEffect::superAttackBurst, "Super Attack Burst", nullptr, superAttackBurst, threeSeconds, none,
              false},
    SkillRule{SkillEffect::superNova, "Super Nova", nullptr, superNova, none, none, true},
    SkillRule{SkillEffect::revengefulAttack, "Revengeful Attack", nullptr, revengefulAttack, parameter, parameter,
              false},
    SkillRule{SkillEffect::sacrificeHealth, "Super Nova", nullptr, sacrificeHealth, none, none, true},
};

} // namespace

// Null for an effect without an entry, such as the passive goldPlunder and magicFind. The pointer
// leads into the constant table and stays valid.
const SkillRule* skillRule(SkillEffect effect) {
    const auto found = std::ranges::find(skillRules, effect, &SkillRule::effect);
    return found == skillRules.end() ? nullptr : &*found;
}

Duration skillTime(SkillTime time, int parameter) {
    switch (time) {
    case SkillTime::parameter:
        // Read as milliseconds here, so 5000 is five seconds. Other skills take the same number as
        // a count of shots, an amount, a percentage or a factor.
        return std::chrono::milliseconds(parameter);
    case SkillTime::tenSeconds:
        return 10s;
    case SkillTime::threeSeconds:
        return 3s;
    case SkillTime::none:
        break;
    }
    return Duration::zero();
}

void applySkill(SkillUse& use, SkillEffect effect, Scope& lasting) {
    const SkillRule* rule = skillRule(effect);
    // A skill without a rule, or one whose condition fails, ends here with no caption or effect,
    // and the caller is not told.
    if (!rule || (rule->condition && !rule->condition(use)))
        return;
    // The two skills with lightning show their caption after the act, the others before it.
    if (!rule->captionLast)
        showSkillCaption(use.run, rule->caption);
    if (const Callback undo = rule->act(use))
        // An effect runs out on its own time, on the result screen, on the road or in town, so its end is the game's.
        lasting.after(skillTime(rule->undoneAfter, use.parameter), undo);
    // Independent of the undo: the two absorbing skills show a ten-second bar with nothing to take
    // back, while superAttackBurst is undone without a bar.
    if (rule->timedBar != SkillTime::none)
        // The bar shows the effect's time wherever the player is by then, so it is the game's too.
        showTimedBar(lasting, PartyIcons::restingPlace(use.slot), skillTime(rule->timedBar, use.parameter));
    if (rule->captionLast)
        showSkillCaption(use.run, rule->caption);
}

} // namespace isles
