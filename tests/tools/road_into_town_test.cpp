#include "playtest_fixture.h"

namespace isles {
namespace {

/// A whole game worked by touches alone, as a player would, through the windowless driver.
struct RoadIntoTown : PlaytestFixture {
    /// The title, the five lines, the heroine, her name, and the farewell.
    void playTheIntro() {
        play({"tap 240 160", "wait 18300", "tap 120 160", "wait 2600", "tap 400 280", "wait 12600", "type Ann",
              "tap 400 280", "wait 4000"});
    }
};

TEST_F(RoadIntoTown, ANewGameGoesThroughTheIntroAndTheFirstTutorialToTheMap) {
    start();
    play({"wait 1600"});
    EXPECT_EQ(count(scene(), "Press to start"), 1U);
    playTheIntro();
    Json shown = scene();
    EXPECT_EQ(shown["page"], "tutorial");
    EXPECT_EQ(count(shown, "Yuzune"), 1U);
    EXPECT_EQ(count(shown, "images/profileIcon1.png"), 1U);
    EXPECT_EQ(count(shown, "200"), 1U);
    EXPECT_EQ(saved("oldPlayer.data"), "1");
    EXPECT_EQ(saved("playerName.data"), "Ann");

    play({"tap 455 280", "tap 300 200", "tap 20 20", "wait 400"});
    EXPECT_EQ(scene()["page"], "tutorial");
    play({"wait 100", "tap 455 280", "wait 1700"});
    shown = scene();
    EXPECT_EQ(shown["page"], "tutorial1");
    EXPECT_EQ(shown["music"], "sounds/bigmap1withshore.ogg");
    EXPECT_EQ(count(shown, "images/bigmap1.png"), 1U);
    EXPECT_EQ(count(shown, "Yuzune"), 0U);

    play({"tap 112 82", "wait 40", "tap 112 82", "wait 200"});
    shown = scene();
    EXPECT_EQ(count(shown, "images/banner_a.png"), 1U);
    EXPECT_EQ(count(shown, "Fight!"), 1U);
    EXPECT_EQ(count(shown, "The Lighthouse"), 2U);
}

TEST_F(RoadIntoTown, ARestartFindsTheSameHeroAndTheSameLesson) {
    start();
    playTheIntro();
    play({"tap 1 1", "tap 1 1", "tap 1 1", "wait 500"});
    start();
    play({"tap 240 160", "wait 600"});
    const Json shown = scene();
    EXPECT_EQ(shown["page"], "tutorial");
    EXPECT_EQ(count(shown, "images/profileIcon1.png"), 1U);
    EXPECT_EQ(count(shown, "images/choosePlayer1.png"), 0U);
    EXPECT_EQ(saved("playerName.data"), "Ann");
    EXPECT_EQ(saved("tutorial.data"), "0");
    EXPECT_EQ(game->run("state")["money"], 200);
}

TEST_F(RoadIntoTown, AReturningPlayerGoesStraightIntoTown) {
    put("oldPlayer.data", "2");
    put("tutorial.data", "3");
    put("money.data", "1234");
    start();
    play({"tap 240 160", "wait 500"});
    Json shown = scene();
    EXPECT_EQ(shown["page"], "free");
    EXPECT_EQ(count(shown, "images/profileIcon2.png"), 1U);
    EXPECT_EQ(count(shown, "1234"), 1U);
    EXPECT_EQ(count(shown, "Yuzune"), 0U);
    EXPECT_EQ(count(shown, "Press to start"), 0U);

    play({"tap 455 280", "wait 1700", "tap 30 290"});
    shown = scene();
    EXPECT_EQ(shown["page"], "free");
    EXPECT_EQ(count(shown, "images/bigmap1.png"), 0U);
    EXPECT_EQ(count(shown, "Quest"), 1U);
}

} // namespace
} // namespace isles
