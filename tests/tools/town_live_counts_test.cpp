#include "playtest/playtest.h"

#include "disk/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

namespace isles {
namespace {

class QuietConsole final : public Console {
public:
    void print(std::string_view /*line*/) override {}
};

void play(Playtest& game, std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands)
        ASSERT_EQ(game.run(command), Json::object()) << command;
}

/// Sets out from the town's Quest icon, takes a step into the first dungeon and retreats to a new town.
void playARun(Playtest& game) {
    play(game, {"tap 455 280", "wait 1700", "tap 112 82", "wait 600", "tap 370 100", "wait 3500"});
    ASSERT_EQ(game.run("state")["currentDungeon"], "1a");
    play(game, {"tap 240 190", "wait 3200", "tap 30 100", "wait 400", "tap 310 207", "wait 2400", "wait 5000"});
    ASSERT_EQ(game.run("state")["currentDungeon"], "0");
    ASSERT_EQ(game.run("scene")["page"], "free");
}

TEST(TownLiveCounts, AreTheSameAfterAHundredRunsAsAfterTwo) {
    TemporaryFolder saves;
    for (const auto& [key, text] : {std::pair{"oldPlayer.data", "2"}, {"tutorial.data", "3"}})
        std::ofstream(saves.path() / key) << text;
    QuietConsole console;
    PlaytestOptions options;
    options.host.saves = saves.path();
    Playtest game(options, SIXISLES_ASSET_FOLDER, console);
    play(game, {"wait 1600", "tap 240 160", "wait 500"});

    playARun(game);
    playARun(game);
    const Json afterTwo = game.run("scene")["live"];
    for (int run = 3; run <= 100; ++run)
        playARun(game);
    EXPECT_EQ(game.run("scene")["live"], afterTwo);
}

} // namespace
} // namespace isles
