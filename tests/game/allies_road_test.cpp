/*
 * Plays the whole game by taps at fixed stage positions and checks the page shown, the pictures on
 * the stage and the files written. The files in memory outlive a call of `start`, so a test lays
 * down a player's saved state first, starts the game, and can start it again to see what was kept.
 * The waits matter: a tap made before a page has come up or an animation has ended may go to the
 * wrong place.
 */
#include "whole_game.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace isles {
namespace {

/// Every draw at the bottom of its range, so that each summon draws ally 002.
class LowestRandom final : public Random {
public:
    // Makes both summons in the long test draw the same ally, so that the second is a duplicate.
    int between(int low, int /*high*/) override { return low; }
};

constexpr Point anywhere{300, 200};
constexpr Point alliesStatIcon{100, 40};
constexpr Point summonIcon{170, 40};
constexpr Point promptOK{310, 207};
constexpr Point assignIcon{205, 280};
constexpr Point backIcon{35, 280};
constexpr Point summonOK{40, 270};
constexpr Point summonAgain{190, 270};
constexpr Point allyTwoCell{40, 132};
constexpr std::string_view finger = "images/finger.png";
constexpr std::string_view assignPicture = "images/useCardIcon.png";

/// The whole game over a folder in memory, worked by touches, from the ally tutorial to a summoned party that a
/// restart finds again.
struct AlliesRoad : testing::Test, WholeGame<LowestRandom> {
    // Each tap moves the talk on by one line; the wait lets what follows the last line come up.
    void talkThrough(int lines) {
        for (int line = 0; line < lines; ++line)
            tap(anywhere);
        wait(500ms);
    }
    const AllyCollection& allies() const { return game->progress().allies; }
    /// The centre of the shown picture, if it is shown.
    std::optional<Point> shownAt(std::string_view file) const {
        for (const DrawItem& item : engine->stage.drawList())
            if (item.object->kind == ObjectKind::image && item.object->content == file && item.alpha > 0)
                return item.bounds().centre();
        return std::nullopt;
    }
};

TEST_F(AlliesRoad, AStageThatCouldNotBeSavedRunsNoLaterLesson) {
    files.put("oldPlayer.data", "1");
    files.put("tutorial.data", "1");
    start();
    talkThrough(3);
    // Only now, so that everything up to the end of the talk could still be saved.
    files.makeReadOnly();
    tap(alliesStatIcon);
    wait(200ms);
    EXPECT_EQ(game->page(), Page::petsMenu);
    // With a writable disk this same tap opens the ally's page and saves stage "3", as the next
    // test shows.
    tap(assignIcon);
    EXPECT_EQ(game->page(), Page::petsMenu) << "the ally page was never opened at the stage on the disk";
    EXPECT_EQ(files.text("tutorial.data"), "1");
}

TEST_F(AlliesRoad, TheLastTutorialsTwoSummonsAndAPartyThatARestartKeeps) {
    files.put("oldPlayer.data", "1");
    files.put("tutorial.data", "1");
    start();
    EXPECT_EQ(game->page(), Page::tutorial);
    talkThrough(3);
    EXPECT_EQ(game->page(), Page::tutorial2);
    EXPECT_TRUE(shownAt(finger)) << "the second tutorial ends pointing at Allies Stat";

    tap(alliesStatIcon);
    wait(200ms);
    EXPECT_EQ(game->page(), Page::petsMenu);
    EXPECT_EQ(files.text("tutorial.data"), "2");
    EXPECT_TRUE(shownAt(finger));
    // The assign icon bobs 5 points up and down, 200 ms each way.
    const std::optional<Point> resting = shownAt(assignPicture);
    wait(200ms);
    // Both pictures must be found before the lines below may look into them.
    ASSERT_TRUE(resting && shownAt(assignPicture));
    EXPECT_NE(shownAt(assignPicture)->y, resting->y);
    EXPECT_NEAR(std::abs(shownAt(assignPicture)->y - resting->y), 5, 1e-9);
    tap(assignIcon);
    EXPECT_EQ(files.text("tutorial.data"), "3");
    EXPECT_FALSE(shownAt(finger)) << "the last tutorial hides the pointer";
    EXPECT_EQ(game->page(), Page::tutorial);
    EXPECT_EQ(allies().petsMap(1), 4);
    wait(200ms);
    talkThrough(5);
    EXPECT_EQ(game->page(), Page::free);

    tap(summonIcon);
    tap(promptOK);
    wait(300ms);
    EXPECT_EQ(game->page(), Page::summon);
    EXPECT_EQ(files.text("petsExp5.data"), "1");
    // Leaves just enough for one more summon, which takes the count to 0.
    EXPECT_EQ(files.text("diamond.data"), "25");
    // With the 300 ms above, 6 seconds pass before the button for another summon is tapped.
    wait(5700ms);
    tap(summonAgain);
    // The result is on the disk this soon after the tap, long before the summon has played out.
    wait(10ms);
    EXPECT_EQ(files.text("petsExp5.data"), "400") << "a duplicate climbs two levels";
    EXPECT_EQ(files.text("diamond.data"), "0");
    wait(8800ms);
    tap(summonOK);
    wait(300ms);
    EXPECT_EQ(game->page(), Page::free);

    tap(alliesStatIcon);
    wait(200ms);
    // Picks the ally summoned above, which the assign icon then puts in the party's second place.
    tap(allyTwoCell);
    tap(assignIcon);
    tap(backIcon);
    wait(200ms);
    EXPECT_EQ(game->page(), Page::free);

    // A new game over the same files: what is checked from here on was read back from them.
    start();
    EXPECT_EQ(game->page(), Page::free) << "no tutorial is left";
    EXPECT_EQ(allies().petsMap(1), 4);
    EXPECT_EQ(allies().petsMap(2), 5);
    // The second place holds entry 5, whose 400 experience gives level 2.
    EXPECT_EQ(allies().party(2)->petsLevel, 2);
    EXPECT_EQ(allies().entry(5).petsExp, 400);
    EXPECT_EQ(game->progress().profile.diamondCount(), 0);
}

} // namespace
} // namespace isles
