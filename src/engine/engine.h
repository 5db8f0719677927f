#pragma once

#include "engine/dialogs.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "engine/touch_router.h"

namespace isles {

struct LiveCounts {
    std::size_t objects = 0;
    std::size_t timers = 0;
    std::size_t tweens = 0;
    std::size_t listeners = 0;

    friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

/// The host drives the engine with `advance` and `touch` and draws its stage; the game works through Scopes.
class Engine {
public:
    /// `startTime` is the wall clock at game time zero.
    explicit Engine(Measurer& sizes, std::chrono::seconds startTime = 0s)
        : measurer(sizes), stage(sizes), touches(stage), wallClockAtStart(startTime) {}

    void advance(Duration elapsed);
    /// While an alert shows, no touch reaches the game.
    void touch(const Touch& sample);

    Duration now() const { return scheduler.now(); }
    /// It runs on game time, so a paused game adds nothing to a fight's duration.
    std::chrono::seconds wallClock() const {
        return wallClockAtStart + std::chrono::floor<std::chrono::seconds>(now());
    }

    LiveCounts liveCounts() const;

    Measurer& measurer;
    Stage stage;
    TouchRouter touches;
    Dialogs dialogs;

private:
    friend class Scope;

    Scheduler scheduler;
    std::chrono::seconds wallClockAtStart;
    /// Closed screens, kept until the callback that closed them has returned.
    std::vector<std::shared_ptr<void>> closed;
};

} // namespace isles
