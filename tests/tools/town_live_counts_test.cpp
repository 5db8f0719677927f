#include "playtest_fixture.h"

namespace isles {
namespace {

struct TownLiveCounts : PlaytestFixture {
    /// Sets out from the town's Quest icon, takes a step into the first dungeon and retreats to a new town.
    void playARun() {
        play({"tap 455 280", "wait 1700", "tap 112 82", "wait 600", "tap 370 100", "wait 3500"});
        ASSERT_EQ(game->run("state")["currentDungeon"], "1a");
        play({"tap 240 190", "wait 3200", "tap 30 100", "wait 400", "tap 310 207", "wait 2400", "wait 5000"});
        ASSERT_EQ(game->run("state")["currentDungeon"], "0");
        ASSERT_EQ(scene()["page"], "free");
    }
};

TEST_F(TownLiveCounts, AreTheSameAfterAHundredRunsAsAfterTwo) {
    put("oldPlayer.data", "2");
    put("tutorial.data", "3");
    start();
    play({"wait 1600", "tap 240 160", "wait 500"});

    playARun();
    playARun();
    const Json afterTwo = scene()["live"];
    for (int run = 3; run <= 100; ++run)
        playARun();
    EXPECT_EQ(scene()["live"], afterTwo);
}

} // namespace
} // namespace isles
