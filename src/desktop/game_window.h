#pragma once

#include "desktop/window_host.h"
#include "disk/save_folder.h"
#include "game/game.h"
#include "host/command_line.h"
#include "host/web_browser.h"

#include <memory>

namespace isles {

/// SDL with its picture and font parts, for as long as the game runs.
struct SdlLibraries {
    /// Throws std::runtime_error when there is no display to open a window on.
    SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
    ~SdlLibraries();
};

/// The whole game in its window, as the program starts it: the saves, the window and its renderer, the assets, the
/// sound, the store and the game itself.
class GameWindow {
public:
    /// Throws std::runtime_error when the saves are taken, there is no display, or the fonts cannot be read.
    GameWindow(const DesktopOptions& options, Console& console);

    /// Until the window is closed.
    void run() { host.run(); }

    WindowHost& windowHost() { return host; }
    SDL_Window* sdlWindow() const { return window.get(); }
    SDL_Renderer* sdlRenderer() const { return renderer.get(); }
    Engine& gameEngine() { return engine; }
    AssetFiles& assetFiles() { return assets; }

private:
    SaveFolder saves;
    SdlLibraries sdl;
    WindowPointer window;
    RendererPointer renderer;
    MissingAssets missing;
    AssetFiles assets;
    FontSet fonts;
    FontMeasurer measurer;
    StagePainter painter;
    Engine engine;
    MixerAudio audio;
    SeededRandom random;
    std::unique_ptr<Store> store;
    WebBrowser browser;
    Platform platform;
    Game game;
    WindowHost host;
};

} // namespace isles
