#include "game/game.h"

namespace isles {

Game::Game(Engine& engine, Platform& host)
    : platform(host), scope(engine), saved(host.files, host.console), sounds(host.audio), music(scope, host.audio),
      world(scope, {currentPage, music, sounds, host.console, saved, layers}, [this] { layers.emplace(scope); }),
      toast(scope) {
    screenFrame = scope.own(scope.stage().addImage("images/frame.png", {600, 600}, stageCentre)).keepInFront();
    world.links.pages.setupInventoryPage = [this] { setupInventoryPage(InventoryMode::none); };
    world.setupMenu();
}

void Game::setupInventoryPage(InventoryMode mode) {
    const TownScene& town = *world.town();
    inventory = scope.open<InventoryPage>(TownServices{currentPage, sounds, platform.console, saved, {}, toast},
                                          InventoryOpening{mode, town.sceneGroup(), town.counters().townHUD, {}});
}

} // namespace isles
