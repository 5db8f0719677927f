/*
 * Ties the pieces of a fight together: effect layers made once and kept, and a HUD and an
 * encounter opened on the scope of a run. Each of those two is closed before its successor opens.
 * The update and layer functions do nothing while their target is absent, so they may be called at
 * such times.
 */
#include "battle/battle.h"

#include "battle/battle_hud.h"
#include "battle/encounter.h"

#include <algorithm>
#include <array>

namespace isles {
namespace {

constexpr std::array singleEnemySteps{DungeonCode{1, Tier::a}, DungeonCode{2, Tier::a}, DungeonCode{11, Tier::a}};

/// The first tiers whose boss step brings a second enemy.
constexpr std::array pairedBossDungeons{7,  14, 18, 19, 21, 23, 24, 25, 27, 28, 29, 31, 32, 33, 34, 36,
                                        38, 39, 41, 43, 44, 47, 48, 49, 51, 54, 55, 56, 57, 58, 59};

} // namespace

// Boss steps never roll: dungeon 7 brings two enemies in tier a and one in any other tier. Other
// steps roll one or two, except the listed ones, which must match in both number and tier.
int decideEnemyCount(DungeonCode dungeon, bool isBossBattle, Random& random) {
    if (isBossBattle)
        return dungeon.tier == Tier::a && std::ranges::count(pairedBossDungeons, dungeon.number) > 0 ? 2 : 1;
    return std::ranges::count(singleEnemySteps, dungeon) > 0 ? 1 : random.between(1, 2);
}

Battle::Battle(Scope& gameScope, BattleServices given) : services(given), state(given.hero), game(gameScope) {}

void Battle::initBattleGraphics() {
    if (!layers)
        layers.emplace(game);
}

void Battle::spawnUI(Scope& run) {
    hud.close();
    hud = run.open<BattleHud>(*this);
}

void Battle::main(Scope& run) {
    encounter.close();
    const int count = decideEnemyCount(services.world.currentDungeon(), services.world.isBossBattle(), services.random);
    encounter = run.open<Encounter>(*this, count);
}

void Battle::updateHPBar() {
    if (hud)
        hud->updateHPBar();
}

void Battle::updateStaminaBar() {
    if (hud)
        hud->updateStaminaBar();
}

// Takes a pointer to member, so that a caller can name a layer even before the layers exist.
void Battle::showLayer(Node EffectLayers::*layer, double alpha) {
    if (layers)
        layers->showLayer((*layers).*layer, alpha);
}

void Battle::clearFightEffects() {
    // First, so that no tween of theirs raises a layer again.
    if (encounter)
        encounter->specials.clear();
    state.playerState = PlayerState::normal;
    services.world.sceneGroup().pivotOn(stageCentre).setScale(1);
    services.world.backgroundGroup().setScale(1);
    if (layers) {
        layers->powerFlare.setAlpha(0);
        layers->fog1.setAlpha(0);
        layers->fog2.setAlpha(0);
    }
}

} // namespace isles
