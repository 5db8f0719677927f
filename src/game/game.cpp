#include "game/game.h"

namespace isles {

Game::Game(Engine& engine, Platform& host) : platform(host), scope(engine), progress(host.files, host.console) {
    screenFrame = scope.own(scope.stage().addImage("images/frame.png", {600, 600}, stageCentre)).keepInFront();
}

} // namespace isles
