/*
 * Plays the game through scripted touches and keys, and checks what the scene, the state and the
 * save files show after each stretch. The fixture's helpers cover the intro, a single fight, a
 * whole dungeon and the guide's talk, and each one relies on the page the previous one left open.
 * The waits are therefore part of every script: a touch sent too early meets a different page.
 * Calling start() a second time within a test plays the part of a restart, after which the saved
 * progress has to carry the hero on.
 */
#include "playtest_fixture.h"

namespace isles {
namespace {

/// A new player's road, from an empty save folder, by touches alone.
struct RoadIntoTown : PlaytestFixture {
    /// The title and the five lines of the narration, up to the two heroes.
    void meetTheHeroes() { play({"tap 240 160", "wait 18300"}); }
    /// The heroine, and the lines until her name is asked.
    void chooseTheHeroine() { play({"tap 120 160", "wait 2600", "tap 400 280", "wait 12600"}); }
    /// Her name, and the farewell up to the town.
    void nameHer() { play({"type Ann", "tap 400 280", "wait 4000"}); }
    // The three steps build on one another: the choice needs both heroes on screen, and the name
    // needs the field that the choice leads to.
    void playTheIntro() {
        meetTheHeroes();
        chooseTheHeroine();
        nameHer();
    }

    /// Slashes across each enemy that faces the hero, one swipe at a time, until the fight is over.
    void fightToTheEnd() {
        // The limit of 400 rounds keeps a fight that never ends from hanging the test. Every round
        // reads the enemies once, so all swipes of that round aim at positions from its start.
        for (int turn = 0; turn < 400 && scene()["page"] == "battle"; ++turn) {
            const Json now = state();
            for (const Json& enemy : now["enemies"])
                if (enemy["enemyState"] == "front")
                    swipeAcross(enemy["x"].get<double>(), enemy["y"].get<double>() - 90);
            play({"wait 300"});
        }
        // ASSERT_NE only leaves this helper. The caller carries on, so a stuck fight is recorded
        // as a failure while walkTheDungeon() goes on with its own turns.
        ASSERT_NE(scene()["page"], "battle") << "the fight did not end";
    }
    void swipeAcross(double x, double y) {
        const auto at = [](double px, double py) { return std::to_string(px) + " " + std::to_string(py); };
        play({"down 1 " + at(x - 70, y)});
        // Four moves of 35 points, 16 ms apart, make a stroke of 140 points centred on x. For x =
        // 200 the finger goes down at 130, passes 165, 200 and 235, and is lifted at 270.
        for (int step = 1; step <= 4; ++step)
            play({"wait 16", "move 1 " + at(x - 70 + 35 * step, y)});
        play({"up 1 " + at(x + 70, y)});
    }

    /// What the player met on the way through a dungeon.
    struct Walk {
        // Fights are counted when a battle page is met and victories when a result screen appears,
        // so the test can compare the two numbers.
        int fights = 0;
        int victories = 0;
        bool boss = false;
        std::vector<std::string> lootPictures;
        std::vector<std::string> scroll;
    };
    /// Takes every step, fights every fight and takes every item, until the town stands again.
    Walk walkTheDungeon() {
        Walk walk;
        bool onResultScreen = false;
        // Each turn looks at the scene afresh and does one thing. The limit of 60 turns ends a
        // walk that gets stuck; scroll then stays empty, which the caller notices.
        for (int turn = 0; turn < 60; ++turn) {
            const Json shown = scene();
            // The Quest label serves as the sign that the town is back. The scroll's text is read
            // in the same scene, before any further touch could dismiss it.
            if (count(shown, "Quest") == 1) {
                walk.scroll = textsWith(shown, "You get");
                break;
            }
            if (shown["page"] == "battle") {
                ++walk.fights;
                fightToTheEnd();
                play({"wait 500"});
                // The scene read at the top of the turn is out of date once the fight is over, so
                // the next turn reads a new one before anything is tapped.
                continue;
            }
            walk.boss = walk.boss || count(shown, "images/dangerSign.png") == 1;
            const bool victorious = count(shown, "images/v.png") == 1;
            // A result screen can stay up for several turns. Only the change from not shown to
            // shown counts, so a screen seen on three turns in a row adds one victory.
            walk.victories += victorious && !onResultScreen ? 1 : 0;
            onResultScreen = victorious;
            if (count(shown, "Take") == 1)
                for (const Json& object : shown["objects"])
                    if (const std::string file = object.value("file", ""); file.starts_with("images/item"))
                        walk.lootPictures.push_back(file);
            // any_of stops at the first label that tapOn() accepts, so a turn makes at most one
            // successful tap and the order of the list is its priority: an open OK goes before a
            // chest, and the arrow forward comes last.
            const bool tapped = std::ranges::any_of(
                std::initializer_list<std::string_view>{"OK", "images/chest.png", "images/goldenChest.png", "Take",
                                                        "images/fightButton.png", "images/frontArrow.png"},
                [&](std::string_view what) { return tapOn(shown, what); });
            play({tapped ? "wait 1500" : "wait 1000"});
        }
        return walk;
    }

    /// Taps the guide's lines away until the talk is over.
    void hearTheGuideOut() {
        // The loop ends as soon as the page changes, or after six lines. Nothing is asserted here,
        // so callers check which page they have reached.
        for (int line = 0; line < 6 && scene()["page"] == "tutorial"; ++line)
            play({"tap 240 280", "wait 2500"});
        play({"wait 600"});
    }
};

TEST_F(RoadIntoTown, ANewGameGoesByTouchThroughTheFirstDungeonIntoTheSecondLessonAndARestartKeepsIt) {
    start();
    play({"wait 1600"});
    EXPECT_EQ(count(scene(), "Press to start"), 1U);
    meetTheHeroes();
    Json shown = scene();
    EXPECT_EQ(count(shown, "images/choosePlayer1.png"), 1U);
    EXPECT_EQ(count(shown, "images/choosePlayer2.png"), 1U);
    chooseTheHeroine();
    EXPECT_TRUE(scene()["textField"].is_string()) << "no name is asked";
    // These are the commands of nameHer() with its 4000 ms split into 3000 and 1000, so that the
    // farewell can be seen while the name is still unsaved.
    play({"type Ann", "tap 400 280", "wait 3000"});
    EXPECT_THAT(textsWith(scene(), "Ann"), testing::Not(testing::IsEmpty())) << "the farewell does not name her";
    EXPECT_NE(saved("playerName.data"), "Ann") << "the name is saved before the farewell is over";
    play({"wait 1000"});
    shown = scene();
    EXPECT_EQ(shown["page"], "tutorial");
    EXPECT_EQ(count(shown, "Yuzune"), 1U);
    EXPECT_EQ(count(shown, "images/profileIcon1.png"), 1U);
    EXPECT_EQ(count(shown, "200"), 1U);
    EXPECT_EQ(saved("oldPlayer.data"), "1");
    EXPECT_EQ(saved("playerName.data"), "Ann");

    // The page must still be the guide's 400 ms after these touches. The touch at 455 280 is then
    // repeated, and that one has to lead to the map.
    play({"tap 455 280", "tap 300 200", "tap 20 20", "wait 400"});
    EXPECT_EQ(scene()["page"], "tutorial");
    play({"wait 100", "tap 455 280", "wait 1700"});
    shown = scene();
    EXPECT_EQ(shown["page"], "tutorial1");
    EXPECT_EQ(shown["music"], "sounds/bigmap1withshore.ogg");
    EXPECT_EQ(count(shown, "images/bigmap1.png"), 1U);
    EXPECT_EQ(count(shown, "Yuzune"), 0U);

    // Two touches 40 ms apart on the same building must open one panel, hence a single banner and
    // a single Fight! below.
    play({"tap 112 82", "wait 40", "tap 112 82", "wait 200"});
    shown = scene();
    EXPECT_EQ(count(shown, "images/banner_a.png"), 1U);
    EXPECT_EQ(count(shown, "Fight!"), 1U);
    EXPECT_EQ(count(shown, "The Lighthouse"), 2U);

    ASSERT_TRUE(tapOn(shown, "Fight!"));
    play({"wait 3500"});
    shown = scene();
    EXPECT_EQ(count(shown, "The Lighthouse I"), 1U);
    EXPECT_EQ(count(shown, "0%"), 1U);
    EXPECT_EQ(count(shown, "images/finger.png"), 0U);
    EXPECT_EQ(count(shown, "images/choosePlayer1.png"), 0U) << "the intro outlives its fade";
    play({"tap 240 190", "wait 3200"});
    EXPECT_EQ(count("images/tutorial.png"), 1U) << "the first encounter shows no lesson";
    EXPECT_EQ(saved("tutorial.data"), "1");

    const Walk walk = walkTheDungeon();
    EXPECT_GE(walk.fights, 2);
    EXPECT_EQ(walk.victories, walk.fights);
    EXPECT_TRUE(walk.boss);
    EXPECT_EQ(walk.lootPictures.size(), static_cast<std::size_t>(walk.fights));
    ASSERT_EQ(walk.scroll.size(), 1U) << "no completion scroll";
    // std::stoll stops at the first character after the digits. "You get 57 gold coins" gives 57,
    // the next check rebuilds the whole sentence from it, and the town's counter must then read
    // 257, as the hero began with 200.
    const std::int64_t banked = std::stoll(walk.scroll.front().substr(std::string_view("You get ").size()));
    EXPECT_EQ(walk.scroll.front(), "You get " + std::to_string(banked) + " gold coins");
    EXPECT_EQ(saved("dungeonConquered1a.data"), "1");
    EXPECT_EQ(saved("dungeonAvailable1b.data"), "1");
    EXPECT_EQ(saved("dungeonAvailable2a.data"), "1");

    shown = scene();
    EXPECT_EQ(shown["page"], "tutorial");
    EXPECT_EQ(count(shown, "Yuzune"), 1U);
    EXPECT_EQ(count(shown, std::to_string(200 + banked)), 1U);
    play({"tap 240 207", "wait 400"});
    hearTheGuideOut();
    shown = scene();
    EXPECT_EQ(shown["page"], "tutorial2");
    EXPECT_EQ(count(shown, "images/finger.png"), 1U);
    EXPECT_EQ(count(shown, "Yuzune"), 0U);
    // Taken just before the restart, so that the values loaded afterwards can be compared key by
    // key.
    const Json before = state();

    start();
    play({"tap 240 160", "wait 600"});
    shown = scene();
    EXPECT_EQ(shown["page"], "tutorial") << "the second lesson is not due again";
    EXPECT_EQ(count(shown, "images/profileIcon1.png"), 1U);
    EXPECT_EQ(count(shown, std::to_string(200 + banked)), 1U);
    const Json after = state();
    for (const char* key : {"playerLevel", "playerExp", "money", "diamondCount", "playerStat"})
        EXPECT_EQ(after[key], before[key]) << key;
    hearTheGuideOut();
    EXPECT_EQ(scene()["page"], "tutorial2");

    // Only the ally page opens now; once it has been seen, the hero's own page shows her name, level and bag.
    play({"tap 100 40", "wait 1500"});
    EXPECT_EQ(scene()["page"], "petsMenu");
    play({"tap 35 280", "wait 1500", "tap 30 40", "wait 1500"});
    shown = scene();
    EXPECT_EQ(shown["page"], "inventory");
    EXPECT_EQ(count(shown, "Ann"), 1U);
    EXPECT_EQ(count(shown, "Lv: " + std::to_string(before["playerLevel"].get<int>())), 1U);
    for (const std::string& picture : walk.lootPictures)
        EXPECT_EQ(count(shown, picture), 1U) << picture;

    play({"tap 30 290", "wait 1500", "tap 455 280", "wait 1700", "tap 112 82", "wait 600"});
    shown = scene();
    EXPECT_EQ(count(shown, "images/smallStar.png"), 1U) << "the first tier is not shown cleared";
    EXPECT_EQ(count(shown, "Fight!"), 2U) << "the second tier is not open";
    EXPECT_EQ(count(shown, "Fishers' Wharf"), 1U);
}

TEST_F(RoadIntoTown, ARestartFindsTheSameHeroAndTheSameLesson) {
    start();
    playTheIntro();
    // Touches in the corner must not count as finishing the lesson: after the restart the guide's
    // page is due again and tutorial.data is still 0.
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

TEST_F(RoadIntoTown, TheFieldsKeysEditTheNameThroughASelection) {
    start();
    meetTheHeroes();
    chooseTheHeroine();
    play({"type Your Name Here, Wanderer", "key home"});
    // From the start of the text, five steps with shift held select "Your " including its space,
    // so one delete leaves "Name Here, Wanderer".
    for (int letter = 0; letter < 5; ++letter)
        play({"key shift+right"});
    play({"key delete"});
    EXPECT_EQ(scene()["textField"], "Name Here, Wanderer");
    play({"key ctrl+a", "key backspace"});
    EXPECT_EQ(scene()["textField"], "");
    play({"tap 400 280", "wait 4000"});
    EXPECT_EQ(saved("playerName.data"), "") << "an emptied field gives an empty name";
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

    // No wait follows the last touch, so the map has to be gone and the town back as soon as that
    // touch is handled.
    play({"tap 455 280", "wait 1700", "tap 30 290"});
    shown = scene();
    EXPECT_EQ(shown["page"], "free");
    EXPECT_EQ(count(shown, "images/bigmap1.png"), 0U);
    EXPECT_EQ(count(shown, "Quest"), 1U);
}

} // namespace
} // namespace isles
