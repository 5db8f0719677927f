#include "engine/engine.h"

namespace isles {

void Engine::advance(Duration elapsed) {
    scheduler.advance(elapsed);
    closed.clear();
}

void Engine::touch(const Touch& sample) {
    if (dialogs.alert() == nullptr)
        touches.dispatch(sample);
    else
        touches.withhold(sample);
    closed.clear();
}

LiveCounts Engine::liveCounts() const {
    return {stage.objectCount(), scheduler.timerCount(), scheduler.tweenCount(),
            scheduler.listenerCount() + touches.listenerCount()};
}

} // namespace isles
