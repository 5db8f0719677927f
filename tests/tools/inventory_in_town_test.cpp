/*
 * Works the inventory page by dragging items, first from the town and then from a run's travel
 * bar, and checks the hero's stats, the gold and the save files afterwards. The fixture writes the
 * items as saves before a game exists, and start() then opens a game over them. Calling start()
 * again in a test acts as a restart, because the folder outlives the game, and so shows what was
 * really saved.
 */
#include "playtest_fixture.h"

namespace isles {
namespace {

/// A returning player in the real game, who opens the inventory from the town's Player Stat icon.
struct InventoryInTown : PlaytestFixture {
    InventoryInTown() {
        put("oldPlayer.data", "1");
        put("tutorial.data", "3");
        putItem("sword", "Sword3UncommonRare", "dmg +13  HPR +.01 StR +0.1", "Rare", "3");
        putItem("1", "Sword1", "dmg +3  ", "Common", "1");
        putItem("2", "Helm1", "HPR +.02", "Common", "1", "helm");
    }

    /// Starts the game and goes into the town.
    void start() {
        // Hides the base fixture's start(), which is called by its full name here to avoid endless
        // recursion. The base drops a running game first, so a second call reads the saves again.
        PlaytestFixture::start();
        play({"wait 500", "tap 240 160", "wait 3000"});
    }
    bool shows(std::string_view file) { return count(file) > 0; }
    // An item is seven files that share one suffix: a number puts it in the bag, a kind such as
    // "sword" makes it worn. Names and levels are filled in here because no test depends on them.
    void putItem(const std::string& slot, const std::string& picture, const std::string& quality,
                 const std::string& rank, const std::string& attributes, const std::string& kind = "sword") {
        put("itemSlots" + slot + ".data", picture);
        put("itemNames" + slot + ".data", "A " + kind);
        put("itemQualities" + slot + ".data", quality);
        put("itemRanks" + slot + ".data", rank);
        put("itemTypes" + slot + ".data", kind);
        put("itemAttributes" + slot + ".data", attributes);
        put("itemLevels" + slot + ".data", "0");
    }
};

TEST_F(InventoryInTown, ItemsSwappedOnThePageGiveTheStatsThatTheNextStartFinds) {
    start();
    play({"tap 30 40", "wait 300"});
    EXPECT_EQ(game->run("scene")["page"], "inventory");
    // The bag sword onto the sword frame, the bag helm on and off again, and back.
    play({"down 1 101 211", "move 1 415 120", "up 1 415 120", "down 1 132 211", "move 1 375 60", "up 1 375 60",
          "down 1 375 60", "move 1 132 211", "up 1 132 211", "tap 30 290", "wait 300"});
    const Json played = game->run("state");
    EXPECT_EQ(game->run("scene")["page"], "free");
    // The hero has 30 damage of his own, and the swapped-in sword adds 3. The old sword's 13
    // damage, .01 HPR and 0.1 StR must all be gone, and so must the helm's .02 HPR, since it was
    // taken off again.
    EXPECT_EQ(played["playerStat"]["dmg"], 33);
    EXPECT_EQ(played["playerStat"]["HPR"], 0);
    EXPECT_EQ(played["playerStat"]["StR"], 0.5);

    start();
    EXPECT_EQ(game->run("state")["playerStat"], played["playerStat"]);
}

TEST_F(InventoryInTown, TheTravelBarOpensItBetweenFightsAndItClosesBackToTheRun) {
    start();
    play({"tap 455 280", "wait 1700", "tap 112 82", "wait 600", "tap 370 100", "wait 3500"});
    ASSERT_EQ(game->run("state")["currentDungeon"], "1a");
    play({"tap 30 33", "wait 300"});
    EXPECT_EQ(game->run("scene")["page"], "inventory");
    play({"down 1 101 211", "move 1 415 120", "up 1 415 120", "tap 30 290", "wait 300"});
    const Json state = game->run("state");
    EXPECT_EQ(state["playerStat"]["dmg"], 33);
    // Changing swords on the way must leave the run itself in place.
    EXPECT_EQ(state["currentDungeon"], "1a");
    EXPECT_EQ(game->run("scene")["page"], "free");
}

TEST_F(InventoryInTown, AnItemThrownAwayInTownPaysNothingAndIsGoneAfterARestart) {
    start();
    const Json money = game->run("state")["money"];
    play({"tap 30 40", "wait 300"});
    ASSERT_TRUE(shows("images/itemSword1.png"));
    // The order matters: answer 1 leaves the sword in its slot, so the same drag can be made again
    // for answer 2, which empties the slot.
    for (const int answer : {1, 2}) {
        play({"down 1 101 211", "move 1 440 160", "up 1 440 160"});
        const Json question = game->run("scene")["alert"];
        ASSERT_TRUE(question.is_object());
        EXPECT_EQ(question["title"], "Trash this item");
        play({"answer " + std::to_string(answer)});
        EXPECT_EQ(saved("itemSlots1.data"), answer == 1 ? "Sword1" : "empty") << "No keeps it, Yes throws it away";
    }
    EXPECT_EQ(game->run("state")["money"], money);
    play({"tap 30 290", "wait 300"});

    start();
    EXPECT_EQ(game->run("state")["money"], money);
    // The bag is drawn from the saves now, so the helm in slot 2 also proves that throwing away
    // slot 1 left its neighbour alone.
    play({"tap 30 40", "wait 300"});
    EXPECT_FALSE(shows("images/itemSword1.png")) << "the thrown sword is not drawn in the bag";
    EXPECT_TRUE(shows("images/itemHelm1.png"));
}

} // namespace
} // namespace isles
