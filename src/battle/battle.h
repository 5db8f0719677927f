#pragma once

#include "battle/effect_layers.h"
#include "battle/fight_hooks.h"
#include "battle/fight_state.h"
#include "battle/neighbours.h"
#include "engine/console.h"
#include "engine/random.h"
#include "engine/scope.h"
#include "profile/hero.h"
#include "profile/profile.h"
#include "ui/music.h"
#include "ui/page.h"
#include "ui/sound_bank.h"

#include <optional>

namespace isles {

class BattleHud;
class Encounter;

/// All that a fight is given by the game.
struct BattleServices {
    Random& random;
    Console& console;
    const SoundBank& sounds;
    Music& music;
    /// `currentPage`.
    Page& currentPage;
    /// The consumables that the HUD spends.
    Profile& profile;
    /// `playerStat`, with the worn items' bonuses and the skills that run, and the hero's vitals.
    Hero& hero;
    World& world;
    Allies& allies;
    Town& town;
    EnemyDriver& enemies;
    FightEnd& end;
};

/// The fight as the game owns it: the values that outlast an encounter, the effect layers made once, the run's
/// HUD and the encounter that is on.
class Battle {
public:
    Battle(Scope& game, BattleServices services);

    /// `initBattleGraphics`: the effect layers and the loading overlay, made once, after the first town.
    void initBattleGraphics();
    /// `spawnUI`: the run's HUD, at full health and stamina.
    void spawnUI(Scope& run);
    /// `main`: sets up the next encounter of the run, replacing the last one.
    void main(Scope& run);

    /// The HUD's bars show the hero's vitals; nothing happens without a HUD.
    void updateHPBar();
    void updateStaminaBar();
    /// Shows one of the effect layers above everything but the screen frame (`EffectLayers::showLayer`).
    void showLayer(Node EffectLayers::*layer, double alpha);
    /// Puts back what a special attack changes outside the encounter: the flare and the fog hidden, the scene at
    /// rest, `playerState` "normal". A win and "Leave" call it.
    void clearFightEffects();

    double stat(StatCode code) const { return services.hero.playerStat[code]; }

    BattleServices services;
    FightState state;
    /// Present from `initBattleGraphics` on.
    std::optional<EffectLayers> layers;
    Open<BattleHud> hud;
    Open<Encounter> encounter;

private:
    Scope& game;
};

/// `enemyCount`: how many enemies a step brings.
int decideEnemyCount(DungeonCode dungeon, bool isBossBattle, Random& random);

} // namespace isles
