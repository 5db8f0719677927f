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
                     .allies = alliesInBattle,
                     .town = allies,
                     .enemies = enemies,
                     .end = fightEnding}),
      world(scope, {currentPage, music, sounds, host.console, saved, battle.layers},
            [this] { battle.initBattleGraphics(); }),
      allies(scope, currentPage, sounds, host.random, saved, world, lootModifiers) {
    allies.linkTown(world.links.pages);
    screenFrame = scope.own(scope.stage().addImage("images/frame.png", {600, 600}, stageCentre)).keepInFront();
    world.links.startTravel = [this](DungeonCode dungeon) { travel.startTravel(dungeon); };
    world.links.pages.setupInventoryPage = [this] {
        const TownScene& town = *world.town();
        setupInventoryPage(scope, {.sceneGroup = town.sceneGroup(), .townHUD = town.counters().townHUD});
    };
    world.setupMenu();
}

Node Game::setupInventoryPage(Scope& owner, InventoryOpening opening) {
    const Callback updateVitalBars = [this] {
        battle.updateHPBar();
        battle.updateStaminaBar();
    };
    inventory = owner.open<InventoryPage>(
        TownServices{currentPage, sounds, platform.console, saved, updateVitalBars, toast}, std::move(opening));
    return inventory->inventoryGroup;
}

std::string Game::currentDungeon() const {
    return travel.run ? travel.currentDungeon().text() : "0";
}

} // namespace isles
