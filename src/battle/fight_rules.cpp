/*
 * Applies the outcome of hits to the fight, and spends and restores the hero's stamina and health.
 * The damage and recovery formulas are called from elsewhere; the code here feeds them stats and
 * random draws, writes the results to the state, and refreshes the bars and effects. Deaths,
 * defeat, power struggles and webs are passed on through the battle's services.
 */
#include "battle/battle_hud.h"
#include "battle/damage_rules.h"
#include "battle/encounter.h"
#include "battle/hit_effects.h"

#include <cmath>

namespace isles {

void Encounter::assignDamage(double amount, DamageKind kind, int number) {
    EnemySlot& enemy = slot(number);
    Random& random = battle.services.random;
    const int spread = random.between(90, 110);
    const int criticalDraw = random.between(1, 100);
    const CriticalOdds odds{battle.stat(StatCode::crChance), battle.stat(StatCode::crd)};
    const EnemyHit hit =
        damageToEnemy(amount, kind, enemy.stats.enemyDef, odds, state.slashState, spread, criticalDraw);

    dmgText(scope, hit.amount, enemy.feet(), hit.kind);
    enemy.enemyHP -= hit.amount;
    // The dying flag lets enemyDie be scheduled once: more hits during the 200 ms still show their
    // numbers but do not enter here again.
    if (enemy.enemyHP <= 0 && !enemy.isDead() && !enemy.dying) {
        enemy.enemyHP = 0;
        enemy.dying = true;
        enemy.enemyHPBar.setVisible(false);
        scope.after(200ms, [this, number] { battle.services.end.enemyDie(*this, number); });
    }
    // A hit on an enemy already dying takes its health below 0 again, so the share is floored for
    // the bar.
    enemy.enemyHPBar.setXScale(std::max(0.0, enemy.healthShare()));
}

void Encounter::decideHit(Point at, double radius, AttackKind kind) {
    const SoundBank& sounds = battle.services.sounds;
    if (hand.isOnScreen() && isBlocked(at, radius, hand.position(), state.input.touchCount)) {
        // A blocked power attack leads straight into the struggle, without the splash, sound and
        // pulse of an ordinary block.
        if (kind == AttackKind::power) {
            battle.services.enemies.spawnPower(*this);
            return;
        }
        spawnSplash(scope, at, SplashColour::plain);
        sounds.play(SoundBank::blockSound);
        pulseScene(1.03);
        return;
    }
    // One outcome: once every enemy is down, nothing more hurts the hero.
    if (battle.services.currentPage != Page::battle || allEnemiesDown())
        return;

    // A factor of 0 skips the red effects and makes the damage 0, but the rest still runs, so a
    // web can catch an invincible hero.
    const double factor = state.damageTakenFactor;
    if (factor != 0) {
        pulseScene(1.06);
        battle.showLayer(&EffectLayers::redFlash, 0.3);
        spawnSplash(scope, at, SplashColour::red);
        battle.showLayer(&EffectLayers::bloodSplash, 1);
        sounds.play(SoundBank::playerHitSound);
    } else {
        sounds.play(SoundBank::blockSound);
    }
    const int spread = battle.services.random.between(90, 110);
    const double damage = damageToHero(slot(1).stats.enemyDmg, battle.stat(StatCode::def), spread) * factor;
    state.currentHP -= damage;
    // The health loses the exact damage while the number shown and the fight's tally are rounded
    // up: 12.3 counts as 13 in both.
    const double shown = std::ceil(damage);
    state.damageTaken += shown;
    heroDamageText(scope, shown, at);
    // Exactly 0 does not end the fight. Below it, the health is set just above 0 before gameOver
    // is told, so a second defeat needs another hit.
    if (state.currentHP < 0) {
        state.currentHP = 0.01;
        battle.services.end.gameOver(*this);
    }
    battle.updateHPBar();
    sounds.play(SoundBank::playerCrySound);
    if (kind == AttackKind::web && state.playerState != PlayerState::webbed)
        battle.services.enemies.spawnWeb(*this);
}

void Encounter::useStamina() {
    state.currentStamina = staminaAfterSlash(state.currentStamina, state.staminaCost);
    battle.updateStaminaBar();
}

void Encounter::recoverStamina() {
    state.currentStamina = recovered(state.currentStamina, battle.stat(StatCode::StR), battle.stat(StatCode::mSt));
    battle.updateStaminaBar();
    // The sign includes equality: at a cost of 10 it shows at 10 stamina and goes at 10.5. The HUD
    // may be absent, so it is checked first.
    if (battle.hud)
        battle.hud->showLowStaminaSign(state.currentStamina <= state.staminaCost);
}

void Encounter::recoverHP() {
    state.currentHP = recovered(state.currentHP, battle.stat(StatCode::HPR), battle.stat(StatCode::mHP));
    battle.updateHPBar();
}

} // namespace isles
