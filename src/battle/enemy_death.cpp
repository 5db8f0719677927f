/*
 * Carries a fight from an enemy's death to the loot chest. `enemyDie` marks the slot dead and,
 * once no enemy is left, starts a chain of `win`, `endStep`, `generateExpChart` and, when the
 * result screen calls back, `generateChest`. The waits between the first three run in the
 * encounter's scope; the result screen and the chest open in the ending's own `scope`, as the
 * encounter is closed before they appear.
 */
#include "battle/battle.h"
#include "battle/battle_hud.h"
#include "battle/encounter.h"
#include "battle/fight_ending.h"

namespace isles {
namespace {

/// After the last death.
constexpr Duration flashesFade = 1000ms;
constexpr Duration endStepAfter = 600ms;
constexpr Duration resultsAfter = 800ms;
/// A dead enemy shows its death frame, then fades.
constexpr Duration fadeDelay = 500ms;
constexpr Duration fadeLength = 800ms;

} // namespace

bool FightEnding::isWon(const Encounter& encounter) {
    for (int number = 1; number <= encounter.enemyCount; ++number)
        if (!encounter.slot(number).isDead())
            return false;
    return true;
}

void FightEnding::enemyDie(Encounter& encounter, int number) {
    EnemySlot& enemy = encounter.slot(number);
    // A second call for the same enemy would lower `enemiesAlive` twice.
    if (enemy.isDead())
        return;
    // Must come before `isWon`, which looks at this state.
    enemy.enemyState = EnemyState::dead;
    --encounter.enemiesAlive;
    if (isWon(encounter)) {
        // On the game over page the win is only noted; `win` clears the note when it runs.
        if (encounter.battle.services.currentPage == Page::gameOver)
            victoryPending = true;
        else
            win(encounter);
    }
    fadeOut(encounter, number);
}

void FightEnding::fadeOut(Encounter& encounter, int number) {
    EnemySlot& enemy = encounter.slot(number);
    enemy.enemyMoveTimer.cancel();
    encounter.battle.services.enemies.dieAni(encounter, number);
    enemy.enemySprite.toBack();
    enemy.enemyShadow.toBack().setVisible(false);
    encounter.battle.services.world.backgroundGroup().toBack();
    // Ends 1300 ms after the death. For the last enemy the encounter closes 600 + 800 = 1400 ms
    // after `win`, so the fade can finish.
    encounter.life().tween(enemy.enemySprite, fadeLength).delay(fadeDelay).alpha(0);
}

void FightEnding::win(Encounter& encounter) {
    Battle& battle = encounter.battle;
    victoryPending = false;
    battle.state.input.forgetFingers();
    scope.engine.touches.setMultitouch(false);
    // The bombs, the web, the struggle and the fog end with the fight, and the scene comes to rest.
    battle.clearFightEffects();
    if (battle.layers)
        for (const Node flash : {battle.layers->bloodSplash, battle.layers->redFlash})
            scope.tween(flash, flashesFade).alpha(0);
    encounter.life().after(endStepAfter, [this, &encounter] { endStep(encounter); });
}

void FightEnding::endStep(Encounter& encounter) {
    // Stamped before the wait for the results, so those 800 ms stay out of the battle time.
    encounter.state.battleEndTime = scope.engine.wallClock();
    encounter.resumeTravel();
    encounter.stopInput();
    encounter.life().after(resultsAfter, [this, &encounter] { generateExpChart(encounter); });
}

void FightEnding::generateExpChart(Encounter& encounter) {
    // Taken now, since everything after `close` works from `battle` and the copied totals, not
    // from `encounter`.
    Battle& battle = encounter.battle;
    std::int64_t gain = 0;
    for (int number = 1; number <= encounter.enemyCount; ++number)
        gain += encounter.slot(number).stats.enemyExp;
    const FightSummary fight{.gain = gain,
                             .damageTaken = battle.state.damageTaken,
                             .battleTime = battle.state.battleEndTime - battle.state.battleStartTime};
    // The enemies, their shadows and markers go with the encounter; nothing of it stays alive.
    encounter.close();

    resultScreen.close();
    resultScreen = scope.open<ResultScreen>(battle, fight, [this, &battle] { generateChest(battle); });
    // The consumables work on the result screen too, so they stay in sight above it.
    if (battle.hud)
        battle.hud->itemsToFront();
    // Each party member gets the whole gain, undivided: enemies worth 30 and 50 give 80 to each.
    for (int slot = 1; slot <= 3; ++slot)
        if (battle.services.allies.partyMember(slot))
            battle.services.allies.addPetExp(slot, gain, [screen = resultScreen, slot](const ExpStep& step) {
                // The handle is tested on each call, so a step that arrives once the screen is
                // gone is dropped.
                if (screen)
                    screen->showPartyStep(slot, step);
            });
}

void FightEnding::generateChest(Battle& battle) {
    World& world = battle.services.world;
    const bool boss = world.isBossBattle();
    chest.close();
    // `boss` is fixed when the chest appears, while the dungeon is looked up as it opens.
    chest = scope.open<Chest>(world.sceneGroup(), boss, [&battle, boss] {
        battle.services.sounds.play(SoundBank::openSound);
        World& run = battle.services.world;
        run.generateRandomItem(run.currentDungeon(), boss ? LootMode::boss : LootMode::normal);
    });
}

} // namespace isles
