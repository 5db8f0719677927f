/*
 * Starts SDL, opens the window and builds the parts of the game on top of one another, many of
 * them holding references to earlier ones. They are built in the order the class declares them and
 * destroyed in reverse, so that order is part of how the program works. A part that throws ends
 * the start, and those already built are undone.
 */
#include "desktop/game_window.h"

#include "desktop/chosen_store.h"

#include <random>
#include <stdexcept>

namespace isles {
namespace {

constexpr int windowWidth = 960;
constexpr int windowHeight = 640;

WindowPointer openWindow(bool fullscreen) {
    // With high DPI allowed, the window may have more pixels than its size in points says.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowPointer window(SDL_CreateWindow("Six Isles", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                          windowHeight, flags));
    if (!window)
        throw std::runtime_error("Cannot open a window (" + sdlError() + "). Six Isles needs a display.");
    return window;
}

RendererPointer makeRenderer(SDL_Window* window, Console& console) {
    if (SDL_Renderer* fast = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return RendererPointer(fast);
    // SDL's message is printed before the second attempt, which could replace it.
    console.print("No accelerated drawing (" + sdlError() + "); drawing in software.");
    if (SDL_Renderer* slow = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
        return RendererPointer(slow);
    throw std::runtime_error("Cannot draw in the window: " + sdlError());
}

std::chrono::seconds wallClockNow() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
}

} // namespace

SdlLibraries::SdlLibraries() {
    // Each finger arrives once, as a touch; neither device copies its events to the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error("Cannot open a window (" + sdlError() + "). Six Isles needs a display.");
    // With no display SDL falls back on drawing nowhere, which only those who ask for it want.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        // A destructor does not run for an object whose constructor throws, so SDL is shut down
        // here by hand.
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on. Six Isles needs one.");
    }
    IMG_Init(IMG_INIT_PNG);
}

// TTF_Quit answers the TTF_Init made in FontSet. The fonts, the renderer and the window must be
// gone by now, which holds because GameWindow declares them after its SdlLibraries.
SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

// The SDL member is missing from this list but is still built in its declared place, after the
// saves and before the window that needs it. A save folder that is taken thus stops the start
// before SDL is touched.
GameWindow::GameWindow(const DesktopOptions& options, Console& console)
    : saves(chooseSaveFolder(options.host.saves)), window(openWindow(options.fullscreen)),
      renderer(makeRenderer(window.get(), console)), missing(console), assets(assetFolderBesideProgram(), missing),
      fonts(assets), measurer(assets, fonts), painter(renderer.get(), assets, fonts), engine(measurer, wallClockNow()),
      audio(assets, console), random(std::random_device{}()), store(makeStore(options.host.store, engine)),
      browser(console), platform{saves.files(), console, random, audio, *store, browser}, game(engine, platform),
      host(window.get(), renderer.get(), engine, painter, audio) {}

} // namespace isles
