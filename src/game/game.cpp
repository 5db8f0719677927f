#include "game/game.h"

namespace isles {

Game::Game(Engine& engine, Platform& host)
    : platform(host), scope(engine), saved(host.files, host.console), sounds(host.audio), music(scope, host.audio),
      world(scope, {currentPage, music, sounds, host.console, saved, layers}, [this] { layers.emplace(scope); }) {
    screenFrame = scope.own(scope.stage().addImage("images/frame.png", {600, 600}, stageCentre)).keepInFront();
    world.setupMenu();
}

} // namespace isles
