#pragma once

#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/scope.h"
#include "profile/progress.h"

namespace isles {

/// The whole game: made once the host stands, it runs the start-up and then lives on the engine's callbacks.
class Game {
public:
    Game(Engine& engine, Platform& platform);

private:
    Platform& platform;
    Scope scope;
    Progress progress;
    /// Borders the stage on every side, so that nothing outside it shows in a letterboxed window.
    Node screenFrame;
};

} // namespace isles
