#pragma once

#include "game/game.h"

#include "engine/engine_fixture.h"
#include "support/memory_files.h"
#include "ui/recording_audio.h"

#include <memory>

namespace isles {

class NoBrowser final : public Browser {
public:
    void open(const std::string& /*address*/) override {}
};

/// The whole game over a folder in memory and the random source of the test's choice, worked by touches.
template <typename RandomSource>
struct WholeGame {
    static constexpr Point title{240, 160};

    explicit WholeGame(RandomSource source = {}) : random(std::move(source)) {}

    /// A start of the game over what the folder holds now, past the title.
    void start() {
        game.reset();
        engine = std::make_unique<Engine>(measurer);
        game = std::make_unique<Game>(*engine, platform);
        tap(title);
        wait(600ms);
    }
    void down(Point at, int finger = 1) { engine->touch({TouchPhase::began, finger, at}); }
    void move(Point at, int finger = 1) { engine->touch({TouchPhase::moved, finger, at}); }
    void up(Point at, int finger = 1) { engine->touch({TouchPhase::ended, finger, at}); }
    void tap(Point at, int finger = 1) {
        down(at, finger);
        up(at, finger);
    }
    void wait(Duration time) { engine->advance(time); }

    EvenMeasurer measurer;
    MemoryFiles files;
    RecordingConsole console;
    RandomSource random;
    RecordingAudio audio;
    NoStore store;
    NoBrowser browser;
    Platform platform{files, console, random, audio, store, browser};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Game> game;
};

} // namespace isles
