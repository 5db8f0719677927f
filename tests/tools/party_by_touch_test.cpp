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

/// A returning player whose saved party holds ally 001 in its first slot.
struct PartyByTouch : testing::Test {
    PartyByTouch() {
        for (const auto& [key, text] :
             {std::pair{"oldPlayer.data", "2"}, {"tutorial.data", "3"}, {"petsMap1.data", "4"}})
            std::ofstream(saves.path() / key) << text;
        PlaytestOptions options;
        options.host.saves = saves.path();
        game.emplace(options, SIXISLES_ASSET_FOLDER, console);
    }
    void play(std::initializer_list<std::string_view> commands) {
        for (const std::string_view command : commands)
            ASSERT_EQ(game->run(command), Json::object()) << command;
    }

    TemporaryFolder saves;
    QuietConsole console;
    std::optional<Playtest> game;
};

TEST_F(PartyByTouch, TheSavedPartyStandsBesideTheHeroAndShootsInTheFight) {
    play({"tap 240 160", "wait 500", "tap 455 280", "wait 1700", "tap 112 82", "wait 600", "tap 370 100", "wait 3500"});
    const Json onTheRoad = game->run("scene");
    EXPECT_EQ(
        std::ranges::count_if(onTheRoad["objects"],
                              [](const Json& object) { return object.value("file", "") == "images/petIcon001.png"; }),
        1);

    play({"tap 240 190", "wait 3200", "tap 240 160", "wait 6500"});
    const Json fighting = game->run("scene");
    EXPECT_EQ(fighting["page"], "battle");
    EXPECT_THAT(fighting["sounds"], testing::Contains("sounds/petshots1.ogg"));
}

} // namespace
} // namespace isles
