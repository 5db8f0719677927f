/*
 * Runs the game's main loop on SDL: a pass waits for an event or the next frame's time, handles
 * what has arrived, advances the engine and draws if something changed. Mouse and finger events
 * become stage points and pass through the pointer into a queue, which is emptied to the dialogs
 * or the engine once the game has reached a new frame, or when a pause begins. Losing the focus or
 * being hidden pauses game time and sound, and the loop then sleeps until an event comes.
 */
#include "desktop/window_host.h"

#include "desktop/sdl_types.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace isles {
namespace {

/// The longest step of game time that one pass may take: after a stall the game goes on, it does not race.
constexpr Duration longestStep = 100ms;
constexpr int fastestDrawing = 60;

// The number of the game frame that a time falls in. The product comes before the division, since
// dividing first would cut the time to whole seconds: half a second has to give half of
// framesPerSecond, not 0.
std::int64_t frameOf(Duration time) {
    return time.count() * framesPerSecond / Duration::period::den;
}

std::optional<MouseButton> buttonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT)
        return MouseButton::left;
    if (button == SDL_BUTTON_RIGHT)
        return MouseButton::right;
    return std::nullopt;
}

} // namespace

WindowHost::WindowHost(SDL_Window* shown, SDL_Renderer* target, Engine& game, StagePainter& stagePainter,
                       MixerAudio& sound)
    : window(shown), renderer(target), engine(game), painter(stagePainter), audio(sound),
      dialogs(game.dialogs, game.measurer) {
    // Typing is wanted only while the text field has the focus.
    SDL_StopTextInput();
}

void WindowHost::run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (running) {
        SDL_Event event;
        bool woken = false;
        if (paused) {
            woken = SDL_WaitEvent(&event) == 1;
        } else {
            const auto due = last + framePeriod();
            // Rounded up to whole milliseconds: with 0.4 ms left, rounding down would wait 0 ms
            // and spin until the frame is due. A time already past gives a negative wait, which
            // max turns into 0.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
            woken = SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::int64_t>(wait.count(), 0))) == 1;
        }
        if (woken)
            handle(event);
        while (SDL_PollEvent(&event) == 1)
            handle(event);

        const auto now = Clock::now();
        if (!paused) {
            // Events can wake the loop several times within one game frame, so the queue goes out
            // only when the frame number has moved, and before the engine advances.
            if (frameOf(engine.now()) != deliveredFrame)
                deliverTouches();
            engine.advance(std::min(std::chrono::duration_cast<Duration>(now - last), longestStep));
        }
        // Moves on while paused too, so idle time is not saved up. The pass that ends a pause can
        // still see a long gap, say 5 s, which longestStep cuts to 100 ms.
        last = now;

        if (const bool wanted = dialogs.wantsTyping(); wanted != typing) {
            typing = wanted;
            typing ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        drawIfChanged();
    }
}

bool WindowHost::drawIfChanged() {
    // Both are asked each pass, so that each forgets what it has told.
    const bool stageChanged = engine.stage.takeChanged();
    const bool dialogsChanged = dialogs.takeChanged();
    if (!stageChanged && !dialogsChanged && !std::exchange(windowChanged, false))
        return false;
    draw();
    return true;
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        running = false;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        dialogs.type(event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Fingers arrive as touches of their own; the mouse's copy of them is left out.
        if (const auto button = buttonOf(event.button.button); button && event.button.which != SDL_TOUCH_MOUSEID) {
            const Point at = stagePointOfMouse(event.button.x, event.button.y);
            event.type == SDL_MOUSEBUTTONDOWN ? pointer.mouseDown(*button, at) : pointer.mouseUp(*button, at);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            pointer.mouseMove(stagePointOfMouse(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL can also make touches out of the mouse; those are left out, as the mouse events
        // already bring them.
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
            const Point at = stagePointOfFinger(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN)
                pointer.fingerDown(event.tfinger.fingerId, at);
            else if (event.type == SDL_FINGERMOTION)
                pointer.fingerMove(event.tfinger.fingerId, at);
            else
                pointer.fingerUp(event.tfinger.fingerId, at);
        }
        break;
    default:
        break;
    }
}

void WindowHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        unfocused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        unfocused = false;
        break;
    default:
        break;
    }
    // Set for other window events too, such as a resize, so the picture is drawn afresh even while
    // the game is paused.
    windowChanged = true;
    // Either flag alone keeps the pause: a minimised window that has also lost the focus stays
    // paused after it is restored, until the focus comes back.
    setPaused(minimised || unfocused);
}

void WindowHost::handleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    if (down && event.keysym.sym == SDLK_F11 && event.repeat == 0) {
        const bool whole = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window, whole ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        windowChanged = true;
        return;
    }
    if (typing) {
        if (down)
            editWith(event.keysym);
        return;
    }
    if (event.keysym.sym == SDLK_SPACE && event.repeat == 0)
        pointer.guardKey(down);
}

void WindowHost::editWith(const SDL_Keysym& key) {
    if ((key.mod & KMOD_CTRL) != 0 && key.sym == SDLK_a) {
        dialogs.key(EditKey::selectAll);
        return;
    }
    if ((key.mod & KMOD_CTRL) != 0 && key.sym == SDLK_v) {
        const std::unique_ptr<char, Releaser<SDL_free>> pasted(SDL_GetClipboardText());
        if (pasted)
            dialogs.type(pasted.get());
        return;
    }
    // Keys that print a character are not listed: their text comes as SDL_TEXTINPUT, and taking
    // them here as well would enter it twice.
    static constexpr std::pair<SDL_Keycode, EditKey> editing[] = {
        {SDLK_BACKSPACE, EditKey::backspace}, {SDLK_DELETE, EditKey::erase}, {SDLK_LEFT, EditKey::left},
        {SDLK_RIGHT, EditKey::right},         {SDLK_HOME, EditKey::home},    {SDLK_END, EditKey::end},
        {SDLK_RETURN, EditKey::done},         {SDLK_KP_ENTER, EditKey::done}};
    for (const auto& [pressed, edit] : editing)
        if (key.sym == pressed)
            dialogs.key(edit, (key.mod & KMOD_SHIFT) != 0);
}

void WindowHost::setPaused(bool wanted) {
    if (wanted == paused)
        return;
    paused = wanted;
    audio.pause(paused);
    if (paused) {
        // The loop delivers no touches while paused, so what cancelling puts in the queue has to
        // be handed over here.
        pointer.cancelAll();
        deliverTouches();
    }
}

void WindowHost::deliverTouches() {
    for (const Touch& sample : queue.take())
        touch(sample);
    deliveredFrame = frameOf(engine.now());
}

void WindowHost::touch(const Touch& sample) {
    if (!dialogs.touch(sample))
        engine.touch(sample);
}

void WindowHost::draw() {
    painter.begin(letterbox());
    // Painted from back to front: the stage, the text field cut to its box, then the alerts over
    // both.
    painter.paint(engine.stage.drawList());
    painter.paint(dialogs.fieldItems(), dialogs.fieldBox());
    painter.paint(dialogs.alertItems());
    painter.end();
    SDL_RenderPresent(renderer);
    if (frameShown)
        frameShown();
}

Letterbox WindowHost::letterbox() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return Letterbox::fitting({static_cast<double>(width), static_cast<double>(height)});
}

Point WindowHost::stagePointOfMouse(int x, int y) const {
    // Mouse places are in the window's points, which on a dense screen are several pixels each.
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // In a window 800 points wide with 1600 pixels of output, x = 100 becomes pixel 200. The max
    // keeps a window size of 0 from dividing by zero.
    return letterbox().toStage({x * static_cast<double>(width) / std::max(windowWidth, 1),
                                y * static_cast<double>(height) / std::max(windowHeight, 1)});
}

Point WindowHost::stagePointOfFinger(float x, float y) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // SDL gives finger places as fractions of the window, so 0.25 across 1600 pixels is pixel 400.
    return letterbox().toStage({x * static_cast<double>(width), y * static_cast<double>(height)});
}

// Asked afresh for each timed wait, so it follows the window to another display. A 144 Hz display
// is held to 60, which gives 16666 microseconds; one of 50 Hz gives 20000. An unknown rate, which
// SDL reports as 0, and a failed query both fall back to 60, so the division never meets a 0.
std::chrono::microseconds WindowHost::framePeriod() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                         ? std::min(mode.refresh_rate, fastestDrawing)
                         : fastestDrawing;
    return std::chrono::microseconds(1'000'000 / rate);
}

} // namespace isles
