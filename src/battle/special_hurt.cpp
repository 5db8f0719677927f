#include "battle/encounter.h"
#include "battle/hit_effects.h"
#include "battle/specials.h"

#include <cmath>

namespace isles {

double specialAttackDamage(double enemyDmg, double defence, int spread) {
    return std::max(0.0, std::abs(enemyDmg * spread / 100) - defence);
}

void hurtBySpecialAttack(Encounter& encounter, Point at) {
    Battle& battle = encounter.battle;
    // As with an ordinary blow: once every enemy is down, nothing more hurts the hero.
    if (battle.services.currentPage != Page::battle || encounter.allEnemiesDown())
        return;
    encounter.pulseScene(1.06);
    battle.showLayer(&EffectLayers::redFlash, 0.3);
    spawnSplash(encounter.life(), at, SplashColour::red);
    battle.showLayer(&EffectLayers::bloodSplash, 1);

    const int spread = battle.services.random.between(90, 110);
    FightState& state = encounter.state;
    state.currentHP -= specialAttackDamage(encounter.slot(1).stats.enemyDmg, battle.stat(StatCode::def), spread);
    // It leaves the hero on the brink, but never beyond it.
    if (state.currentHP < 0)
        state.currentHP = 0.01;
    battle.updateHPBar();
    battle.services.sounds.play(SoundBank::playerHitSound);
    battle.services.sounds.play(SoundBank::playerCrySound);
}

} // namespace isles
