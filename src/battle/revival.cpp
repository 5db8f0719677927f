#include "battle/battle.h"
#include "battle/battle_hud.h"
#include "battle/encounter.h"
#include "battle/fight_ending.h"

namespace isles {
namespace {

constexpr Duration defeatSoundAfter = 1000ms;
constexpr std::int64_t revivalPrice = 10;
constexpr DungeonCode freeRevivalDungeon{1, Tier::a};

/// The revived hero takes no ordinary hits for a while, with a countdown in whole seconds.
constexpr int graceSeconds = 4;
// Near the top of the screen, just below the consumables and left of the low-stamina sign.
constexpr Point graceTextAt{240, 70};

/// "Leave": the town fades in over the dungeon while the hand slides away, and is built anew.
constexpr double townPictureStartAlpha = 0.1;
constexpr Duration townPictureFadesIn = 1800ms;
constexpr double handLeavesTo = 700;
constexpr Duration townBuiltAfter = 2000ms;
constexpr Duration townMusicAfter = 10ms;

std::string graceLine(int seconds) {
    return "Grace Period: " + std::to_string(seconds) + "s";
}

} // namespace

void FightEnding::gameOver(Encounter& encounter) {
    Battle& battle = encounter.battle;
    const BattleServices& services = battle.services;
    victoryPending = false;
    scope.after(defeatSoundAfter, [&sounds = services.sounds] { sounds.play(SoundBank::gameoverSound); });
    battle.state.input.forgetFingers();
    services.currentPage = Page::gameOver;
    encounter.stopInput();

    const bool free = services.world.currentDungeon() == freeRevivalDungeon;
    defeatDialog.close();
    defeatDialog = scope.open<DefeatDialog>(services.sounds, revivalQuestion(free, services.profile.diamondCount()),
                                            [this, &battle](DefeatAnswer choice) { answer(battle, choice); });
}

void FightEnding::answer(Battle& battle, DefeatAnswer choice) {
    if (!battle.encounter) {
        defeatDialog.close();
        return;
    }
    Encounter& encounter = *battle.encounter;
    if (choice == DefeatAnswer::leave) {
        leave(battle, encounter);
        return;
    }
    const bool free = battle.services.world.currentDungeon() == freeRevivalDungeon;
    if (!free && battle.services.profile.diamondCount() < revivalPrice) {
        defeatDialog->recede();
        battle.services.town.askForIAP([dialog = defeatDialog] {
            if (dialog)
                dialog->takeAnswer();
        });
        return;
    }
    if (!free) {
        battle.services.profile.add(Supply::diamondCount, -revivalPrice);
        battle.services.world.updateCounters();
    }
    revive(battle, encounter);
}

void FightEnding::revive(Battle& battle, Encounter& encounter) {
    battle.state.currentHP = battle.stat(StatCode::mHP);
    battle.updateHPBar();
    defeatDialog.close();
    // Every enemy fell while the dialog showed: the revived hero has won.
    if (victoryPending) {
        battle.services.currentPage = Page::battle;
        win(encounter);
        return;
    }
    battle.services.currentPage = Page::battle;
    encounter.startInput();
    gracePeriod(battle);
}

void FightEnding::gracePeriod(Battle& battle) {
    // On the game's clock: the hero must become mortal again even if the fight ends first.
    FightState& state = battle.state;
    state.damageTakenFactor = 0;
    scope.after(std::chrono::seconds(graceSeconds), [&state] { state.damageTakenFactor = 1; });
    graceCountdown.cancel();
    graceText.remove();
    graceText = scope.own(scope.stage().addText(graceLine(graceSeconds), graceTextAt,
                                                {.size = 18, .font = Font::impact, .outlined = true}));
    graceCountdown = scope.repeat(graceSeconds, 1s, [this, left = graceSeconds]() mutable {
        --left;
        if (left > 0)
            graceText.setText(graceLine(left));
        else
            graceText.remove();
    });
}

void FightEnding::leave(Battle& battle, Encounter& encounter) {
    const BattleServices& services = battle.services;
    defeatDialog.close();
    // The kill behind the dialog, if any, is dropped with the fight.
    victoryPending = false;
    scope.engine.touches.setMultitouch(false);
    services.currentPage = Page::free;
    if (battle.hud)
        battle.hud->standDown();
    for (int number = 1; number <= 2; ++number) {
        EnemySlot& enemy = encounter.slot(number);
        enemy.enemyMoveTimer.cancel();
        enemy.enemyState = EnemyState::dead;
        enemy.enemySprite = {};
        enemy.enemyShadow = {};
    }
    battle.clearFightEffects();
    services.music.changeBGM("sounds/itemmenu1.ogg", townMusicAfter);

    const Node town = services.world.sceneGroup().addImage("images/scene.png", stageSize, stageCentre);
    town.setAlpha(townPictureStartAlpha);
    scope.swallowTouches(town);
    scope.tween(town, townPictureFadesIn).alpha(1);
    encounter.hand.slideAway(handLeavesTo);

    scope.after(townBuiltAfter, [this, &battle] {
        if (battle.layers) {
            battle.layers->bloodSplash.setAlpha(0);
            battle.layers->redFlash.setAlpha(0);
        }
        battle.encounter.close();
        battle.services.world.leaveRunForTown();
    });
}

} // namespace isles
