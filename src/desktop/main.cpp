#include "desktop/window_host.h"
#include "disk/save_folder.h"
#include "game/game.h"
#include "host/command_line.h"
#include "host/error_console.h"
#include "host/sandbox_store.h"
#include "host/web_browser.h"

#include <iostream>
#include <random>
#include <stdexcept>

namespace isles {
namespace {

constexpr int windowWidth = 960;
constexpr int windowHeight = 640;

struct Sdl {
    Sdl() {
        // Each finger arrives once, as a touch; neither device copies its events to the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error("Cannot open a window (" + sdlError() + "). Six Isles needs a display.");
        // With no display SDL falls back on drawing nowhere, which only those who ask for it want.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on. Six Isles needs one.");
        }
        IMG_Init(IMG_INIT_PNG);
    }
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;
    ~Sdl() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

RendererPointer makeRenderer(SDL_Window* window, Console& console) {
    if (SDL_Renderer* fast = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return RendererPointer(fast);
    console.print("No accelerated drawing (" + sdlError() + "); drawing in software.");
    if (SDL_Renderer* slow = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
        return RendererPointer(slow);
    throw std::runtime_error("Cannot draw in the window: " + sdlError());
}

std::unique_ptr<Store> makeStore(StoreKind kind, Engine& engine) {
    if (kind == StoreKind::sandbox)
        return std::make_unique<SandboxStore>(engine);
    return std::make_unique<NoStore>();
}

int play(const DesktopOptions& options, Console& console) {
    SaveFolder saves(chooseSaveFolder(options.host.saves));
    const Sdl sdl;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const WindowPointer window(SDL_CreateWindow("Six Isles", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                windowWidth, windowHeight, flags));
    if (!window)
        throw std::runtime_error("Cannot open a window (" + sdlError() + "). Six Isles needs a display.");
    const RendererPointer renderer = makeRenderer(window.get(), console);

    MissingAssets missing(console);
    AssetFiles assets(assetFolderBesideProgram(), missing);
    FontSet fonts(assets);
    FontMeasurer measurer(assets, fonts);
    StagePainter painter(renderer.get(), assets, fonts);

    const auto startTime =
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    Engine engine(measurer, startTime);
    MixerAudio audio(assets, console);
    SeededRandom random(std::random_device{}());
    const std::unique_ptr<Store> store = makeStore(options.host.store, engine);
    WebBrowser browser(console);
    Platform platform{saves.files(), console, random, audio, *store, browser};
    const Game game(engine, platform);

    WindowHost host(window.get(), renderer.get(), engine, painter, audio);
    host.run();
    return 0;
}

} // namespace
} // namespace isles

int main(int argc, char** argv) {
    const isles::DesktopCommandLine line =
        isles::parseDesktopCommandLine({argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr);
    if (line.exitStatus)
        return *line.exitStatus;
    isles::ErrorConsole console;
    try {
        return isles::play(line.options, console);
    } catch (const std::exception& error) {
        console.print(std::string("sixisles: ") + error.what());
        return 1;
    }
}
