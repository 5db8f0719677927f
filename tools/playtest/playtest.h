#pragma once

#include "desktop/stage_painter.h"
#include "disk/save_folder.h"
#include "game/game.h"
#include "host/command_line.h"
#include "host/dialog_layer.h"
#include "playtest/recording_audio.h"

#include "playtest/json.h"

#include <cstdint>
#include <memory>

namespace isles {

struct PlaytestOptions {
    HostOptions host;
    std::uint64_t seed = 1;
};

/// The real game on a virtual clock, worked by commands of one line that each get one line of JSON back.
class Playtest {
public:
    /// Throws std::runtime_error if the saves, the fonts or the picture to draw on cannot be had.
    Playtest(const PlaytestOptions& options, const std::filesystem::path& assetFolder, Console& console);
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;
    ~Playtest();

    Json run(std::string_view command);

    /// What the player keeps, as the running game holds it.
    const Progress& progress() const { return game->progress(); }

private:
    class Browser;

    Json touch(TouchPhase phase, std::string_view arguments);
    Json key(std::string_view name);
    Json shot(const std::string& file);
    Json scene();

    SaveFolder saves;
    MissingAssets missing;
    AssetFiles assets;
    FontSet fonts;
    FontMeasurer measurer;
    SurfacePointer screen;
    RendererPointer renderer;
    std::unique_ptr<StagePainter> painter;

    Engine engine{measurer};
    RecordingAudio audio{assets};
    SeededRandom random;
    std::unique_ptr<Store> store;
    std::unique_ptr<isles::Browser> browser;
    std::unique_ptr<Platform> platform;
    DialogLayer dialogs{engine.dialogs, measurer};
    std::unique_ptr<Game> game;
};

} // namespace isles
