#include "game/game.h"

namespace isles {

Game::Game(Engine& engine, Platform& host)
    : platform(host), scope(engine), saved(host.files, host.console), sounds(host.audio), music(scope, host.audio),
      travel(scope, {.random = host.random,
                     .sounds = sounds,
                     .music = music,
                     .currentPage = currentPage,
                     .progress = saved,
                     .battle = battle,
                     .fightEnding = fightEnding,
                     .modifiers = lootModifiers,
                     .neighbours = roads}),
      battle(scope, {.random = host.random,
                     .console = host.console,
                     .sounds = sounds,
                     .music = music,
                     .currentPage = currentPage,
                     .profile = saved.profile,
                     .hero = saved.hero,
                     .world = travel,
                     .allies = roads,
                     .town = roads,
                     .enemies = enemies,
                     .end = fightEnding}),
      world(scope, {currentPage, music, sounds, host.console, saved, battle.layers},
            [this] { battle.initBattleGraphics(); }) {
    screenFrame = scope.own(scope.stage().addImage("images/frame.png", {600, 600}, stageCentre)).keepInFront();
    world.links.startTravel = [this](DungeonCode dungeon) { travel.startTravel(dungeon); };
    world.setupMenu();
}

std::string Game::currentDungeon() const {
    return travel.run ? travel.currentDungeon().text() : "0";
}

} // namespace isles
