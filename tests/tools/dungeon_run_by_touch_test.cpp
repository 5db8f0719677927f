/*
 * Plays one run of dungeon 1a by taps and timed waits: out from the map, one step forward, a
 * retreat, and a town without the tutorial picture. The waits give each screen time to open before
 * the next tap lands.
 */
#include "playtest_fixture.h"

namespace isles {
namespace {

/// A returning player's dungeon run through the windowless driver, from the town's Quest icon.
struct DungeonRunByTouch : PlaytestFixture {
    // Both saves must be in the folder before start(), which builds the game over them.
    DungeonRunByTouch() {
        put("oldPlayer.data", "2");
        put("tutorial.data", "3");
        start();
    }
};

TEST_F(DungeonRunByTouch, SetsOutFromTheMapWalksAStepAndRetreatsToANewTown) {
    play({"tap 240 160", "wait 500", "tap 455 280", "wait 1700", "tap 112 82", "wait 600", "tap 370 100", "wait 3500"});
    EXPECT_EQ(game->run("state")["currentDungeon"], "1a");
    EXPECT_EQ(count("The Lighthouse I"), 1U);
    EXPECT_EQ(count("0%"), 1U);
    EXPECT_EQ(game->run("scene")["music"], "sounds/ingame2.ogg");

    play({"tap 240 190", "wait 3200"});
    EXPECT_EQ(count("images/fightButton.png"), 1U);
    EXPECT_EQ(count("0%"), 0U);

    play({"tap 30 100", "wait 400", "tap 310 207", "wait 2400"});
    const Json shown = game->run("scene");
    EXPECT_EQ(shown["page"], "free");
    EXPECT_EQ(shown["music"], "sounds/itemmenu1.ogg");
    EXPECT_EQ(game->run("state")["currentDungeon"], "0");
    EXPECT_EQ(count("Quest"), 1U);
    EXPECT_EQ(count("images/fightButton.png"), 0U);
    EXPECT_EQ(count("images/tutorial.png"), 0U);
    // A first start also holds 200, so the retreat neither paid nor charged.
    EXPECT_EQ(game->run("state")["money"], 200);
}

} // namespace
} // namespace isles
