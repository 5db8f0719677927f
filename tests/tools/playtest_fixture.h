#pragma once

#include "playtest/playtest.h"

#include "disk/temporary_folder.h"
#include "support/quiet_console.h"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

namespace isles {

/// The windowless game over a save folder of its own, worked by the driver's commands.
struct PlaytestFixture : testing::Test {
    /// Starts the game afresh over what the folder holds now.
    void start(PlaytestOptions options = {}) {
        game.reset();
        options.host.saves = saves.path();
        game.emplace(options, SIXISLES_ASSET_FOLDER, console);
    }
    void play(std::initializer_list<std::string_view> commands) {
        for (const std::string_view command : commands)
            ASSERT_EQ(game->run(command), Json::object()) << command;
    }

    Json scene() { return game->run("scene"); }
    /// How many objects on the screen show this picture or this text.
    static std::size_t count(const Json& shown, std::string_view what) {
        return static_cast<std::size_t>(std::ranges::count_if(shown["objects"], [&](const Json& object) {
            return object.value("file", "") == what || object.value("text", "") == what;
        }));
    }
    std::size_t count(std::string_view what) { return count(scene(), what); }

    void put(const std::string& key, std::string_view text) { std::ofstream(saves.path() / key) << text; }
    std::string saved(const std::string& key) {
        std::ifstream file(saves.path() / key);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TemporaryFolder saves;
    QuietConsole console;
    std::optional<Playtest> game;
};

} // namespace isles
