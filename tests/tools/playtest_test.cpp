/*
 * Runs the playtest driver's text commands directly and checks the JSON that comes back. A command
 * that acts answers with an empty object, a query with its data, and a bad one with an "error"
 * text, after which the driver still takes commands. Every test gets a new game over an empty save
 * folder, so the values seen are those of a first start.
 */
#include "playtest/playtest.h"

#include "disk/temporary_folder.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

using testing::HasSubstr;

class SilentConsole final : public Console {
public:
    // The view is copied into a string, as the caller's text need not outlive the call.
    void print(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

struct PlaytestDriver : testing::Test {
    PlaytestOptions options() const {
        PlaytestOptions chosen;
        chosen.host.saves = saves.path();
        return chosen;
    }

    // The folders and the console must stay declared above the game: options() reads the saves
    // path while the game is being built, and members are destroyed in reverse order, so the game
    // goes first.
    TemporaryFolder saves;
    TemporaryFolder pictures;
    SilentConsole console;
    Playtest playtest{options(), SIXISLES_ASSET_FOLDER, console};
};

TEST_F(PlaytestDriver, ReportsWhatIsOnTheScreenAndTheTimeOfDay) {
    const Json first = playtest.run("scene");
    EXPECT_EQ(first["time"], 0);
    ASSERT_FALSE(first["objects"].empty());
    // Objects are listed back to front, so the last one is the frame that lies over everything
    // else.
    const Json& frame = first["objects"].back();
    EXPECT_EQ(frame["kind"], "image");
    EXPECT_EQ(frame["file"], "images/frame.png");
    EXPECT_EQ(frame["x"], 240);
    EXPECT_EQ(frame["y"], 160);
    EXPECT_EQ(frame["alpha"], 1);
    for (const char* field : {"page", "alert", "textField", "music", "sounds", "missing", "live"})
        EXPECT_TRUE(first.contains(field)) << field;

    // Waits take fractions and surrounding blanks, and a wait of 0 moves no time, so the clock
    // ends at exactly 1500.5.
    EXPECT_EQ(playtest.run("wait 1500.5"), Json::object());
    EXPECT_EQ(playtest.run("  wait 0  "), Json::object());
    EXPECT_EQ(playtest.run("scene")["time"], 1500.5);
}

TEST_F(PlaytestDriver, AnswersABadCommandWithAnErrorAndGoesOn) {
    // These cover missing, surplus, negative and malformed arguments as well as unknown keys.
    // "answer 1" is refused here although the same command answers an open question in the
    // inventory tests.
    for (const char* command : {"bogus", "wait", "wait -5", "wait 1x", "down 1 20", "move a 1 2", "up 1 2 3 4", "tap 1",
                                "answer 1", "type Ann", "key ctrl+a", "key f5", "shot", "lookup enemy 031,20",
                                "lookup ally 004", "lookup item sword 122", "lookup"}) {
        SCOPED_TRACE(command);
        const Json answer = playtest.run(command);
        ASSERT_TRUE(answer.contains("error"));
        EXPECT_TRUE(answer["error"].is_string());
    }
    EXPECT_EQ(playtest.run("tap 240 160"), Json::object());
    EXPECT_EQ(playtest.run("down 7 10 10"), Json::object());
    EXPECT_EQ(playtest.run("up 7 10 10"), Json::object());
    EXPECT_EQ(playtest.run(""), Json::object());
}

TEST_F(PlaytestDriver, LooksUpEachCatalogueByItsKey) {
    EXPECT_EQ(playtest.run("lookup enemy 001,20")["enemyMaxHP"], 1430);
    EXPECT_EQ(playtest.run("lookup ally 004,05")["petsSkill"], "+ak000005");
    EXPECT_EQ(playtest.run("lookup item sword 9")["quality"], "dmg +13 ");
    const Json dungeon = playtest.run("lookup dungeon 10b");
    EXPECT_EQ(dungeon["name"], "Captured Fortress II");
    EXPECT_EQ(dungeon["bosses"], Json::array({"025,06"}));
}

TEST_F(PlaytestDriver, ReportsTheStateOfAFirstStart) {
    const Json state = playtest.run("state");
    EXPECT_EQ(state["money"], 200);
    EXPECT_EQ(state["diamondCount"], 55);
    EXPECT_EQ(state["currentHP"], 500);
    EXPECT_EQ(state["playerStat"]["StR"], 0.5);
    EXPECT_EQ(state["playerStat"].size(), 15U);
    EXPECT_EQ(state["currentDungeon"], "0");
}

TEST_F(PlaytestDriver, DrawsTheScreenIntoAPicture) {
    const auto file = pictures.path() / "screen.png";
    EXPECT_EQ(playtest.run("shot " + file.string()), Json::object());
    // IMG_Load gives null when the file cannot be read, so the check must stop the test before the
    // size is looked at. The picture is twice the 480 by 320 stage.
    const SurfacePointer shot(IMG_Load(file.c_str()));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 960);
    EXPECT_EQ(shot->h, 640);
    // The folder "no" was never made, so the write fails and must come back as an error.
    EXPECT_THAT(playtest.run("shot " + (pictures.path() / "no" / "such.png").string())["error"].get<std::string>(),
                HasSubstr("cannot write"));
}

} // namespace
} // namespace isles
