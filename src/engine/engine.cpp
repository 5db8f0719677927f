/*
 * Moves the game on by time or by touch, and after either runs the draw listeners, then lets go of
 * closed screens once those callbacks have returned.
 */
#include "engine/engine.h"

namespace isles {

void Engine::advance(Duration elapsed) {
    scheduler.advance(elapsed);
    scheduler.beforeDraw();
    closed.clear();
}

void Engine::touch(const Touch& sample) {
    if (dialogs.alert() == nullptr)
        touches.dispatch(sample);
    else
        touches.withhold(sample);
    scheduler.beforeDraw();
    closed.clear();
}

LiveCounts Engine::liveCounts() const {
    return {stage.objectCount(), scheduler.timerCount(), scheduler.tweenCount(),
            scheduler.listenerCount() + touches.listenerCount()};
}

} // namespace isles
