#pragma once

#include "desktop/mixer_audio.h"
#include "desktop/stage_painter.h"
#include "engine/engine.h"
#include "host/dialog_layer.h"
#include "host/pointer_input.h"

#include <functional>

namespace isles {

/// The game's window: it turns the system's events into touches, keeps game time, and draws when anything changed.
class WindowHost {
public:
    WindowHost(SDL_Window* window, SDL_Renderer* renderer, Engine& engine, StagePainter& painter, MixerAudio& audio);

    /// Until the window is closed.
    void run();

    /// A sample as a finger gives it: the alerts and the text field first, then the game.
    void touch(const Touch& sample);
    /// Draws and shows a frame if anything changed since the last; whether it did.
    bool drawIfChanged();
    /// Draws and shows a frame.
    void draw();
    /// Called after each frame is shown.
    void watchFrames(std::function<void()> watcher) { frameShown = std::move(watcher); }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void editWith(const SDL_Keysym& key);
    void setPaused(bool paused);
    void deliverTouches();

    Point stagePointOfMouse(int x, int y) const;
    Point stagePointOfFinger(float x, float y) const;
    Letterbox letterbox() const;
    std::chrono::microseconds framePeriod() const;

    SDL_Window* window;
    SDL_Renderer* renderer;
    Engine& engine;
    StagePainter& painter;
    MixerAudio& audio;
    DialogLayer dialogs;
    TouchCoalescer queue;
    PointerInput pointer{queue};

    bool running = true;
    bool minimised = false;
    bool unfocused = false;
    bool paused = false;
    bool windowChanged = true;
    bool typing = false;
    std::int64_t deliveredFrame = -1;
    std::function<void()> frameShown;
};

} // namespace isles
