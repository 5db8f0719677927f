#pragma once

#include "bench_clock.h"
#include "desktop/game_window.h"

#include <functional>
#include <string>
#include <string_view>

namespace isles {

/// Plays a script of the windowless driver's commands (`wait`, `tap`, `down`, `move`, `up`, `type`, `answer`) in
/// the real window, a sixtieth of a second of game time a frame, and times every frame that is drawn: the touches,
/// the game's step, the drawing and the showing. `measure NAME` hands the moment to `measured`.
class WindowTour {
public:
    WindowTour(GameWindow& window, FrameTimes& drawn) : times(drawn), game(window) {}

    /// Throws std::runtime_error at a line it cannot play.
    void play(std::string_view script);
    /// One frame: a step of game time, and the drawing if anything changed (or in any case, if `always`).
    void frame(bool always = false);

    std::function<void(const std::string&)> measured;
    FrameTimes& times;
    /// The time of the touches given since the last frame, which the next one is charged with.
    std::int64_t carried = 0;
    /// The line played last, to tell where a slow frame was.
    std::string lastLine;

private:
    void run(std::string_view line);
    void touch(TouchPhase phase, std::string_view arguments);

    GameWindow& game;
};

} // namespace isles
