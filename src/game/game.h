#pragma once

#include "battle/battle.h"
#include "battle/enemy_driver.h"
#include "battle/fight_ending.h"
#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/scope.h"
#include "game/run_roads.h"
#include "profile/progress.h"
#include "ui/music.h"
#include "ui/page.h"
#include "ui/sound_bank.h"
#include "world/loot_rules.h"
#include "world/travel.h"
#include "world/world_screens.h"

namespace isles {

/// The whole game: made once the host stands, it runs the start-up and then lives on the engine's callbacks.
class Game {
public:
    Game(Engine& engine, Platform& platform);

    /// What the player keeps, as the game holds it now.
    const Progress& progress() const { return saved; }
    /// `currentPage`.
    Page page() const { return currentPage; }
    /// `currentDungeon`, as the fight sees it: "0" outside a run.
    std::string currentDungeon() const;

private:
    Platform& platform;
    Scope scope;
    Progress saved;
    /// Borders the stage on every side, so that nothing outside it shows in a letterboxed window.
    Node screenFrame;
    SoundBank sounds;
    Music music;
    Page currentPage = Page::free;
    FightEnding fightEnding{scope};
    EnemyBehaviour enemies;
    LootModifiers lootModifiers;
    RunRoads roads{world};
    Travel travel;
    Battle battle;
    WorldScreens world;
};

} // namespace isles
