#include "playtest_fixture.h"

namespace isles {
namespace {

/// A returning player whose saved party holds ally 001 in its first slot.
struct PartyByTouch : PlaytestFixture {
    PartyByTouch() {
        put("oldPlayer.data", "2");
        put("tutorial.data", "3");
        put("petsMap1.data", "4");
        start();
    }
};

TEST_F(PartyByTouch, TheSavedPartyStandsBesideTheHeroAndShootsInTheFight) {
    play({"tap 240 160", "wait 500", "tap 455 280", "wait 1700", "tap 112 82", "wait 600", "tap 370 100", "wait 3500"});
    EXPECT_EQ(count("images/petIcon001.png"), 1U);

    play({"tap 240 190", "wait 3200", "tap 240 160", "wait 6500"});
    const Json fighting = scene();
    EXPECT_EQ(fighting["page"], "battle");
    EXPECT_THAT(fighting["sounds"], testing::Contains("sounds/petshots1.ogg"));
}

} // namespace
} // namespace isles
