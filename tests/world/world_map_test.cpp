/*
 * Takes the world map from the town's quest icon to the start of a journey. The icon brings up the
 * loading overlay, the map follows after a delay and takes touches once it wakes; a building opens
 * the tier panel, and an open tier calls the travel link. That link is replaced here by one that
 * records the dungeon and the page at that moment. What is open or cleared comes from saved flags,
 * put in place before the world is loaded.
 */
#include "catalogue/dungeon_table.h"
#include "catalogue/map_layout.h"
#include "world_fixture.h"

namespace isles {
namespace {

constexpr Point questIcon{455, 280};
constexpr Point returnIcon{30, 290};
constexpr Point bannerB{220, 170};
constexpr Point tierIconA{370, 100};

Point buildingOf(int dungeon) {
    // The lookup is dereferenced at once, so the number must belong to a dungeon in the table.
    return dungeonFacts({dungeon, Tier::a})->building;
}

struct WorldMapTest : WorldFixture {
    void start(std::string_view tutorialStage = "3") {
        enterTownAs(HeroKind::heroine, tutorialStage);
        // Set after enterTownAs(), which creates the world; the town must already be gone when
        // travel is called.
        world->links.startTravel = [this](DungeonCode code) {
            travels.push_back(code.text());
            pageAtTravel = page;
            EXPECT_FALSE(world->town());
        };
    }
    void openMap() {
        tap(questIcon);
        // Waits for the map to appear and then to wake; with less, the taps that follow would be
        // ignored.
        wait(TownScene::mapAfterQuest + BigMap::wakes);
    }
    void open(std::string_view flag) { files.put(std::string(flag) + ".data", "1"); }

    std::vector<std::string> travels;
    // Starts at a value no test expects, so a journey that never began cannot pass for one.
    Page pageAtTravel = Page::battle;
};

TEST_F(WorldMapTest, ANewGameShowsTheFirstIslandWithOneBuildingAndTheOtherIslandsLocked) {
    start();
    openMap();
    EXPECT_EQ(page, Page::bigMap);
    EXPECT_EQ(countImages("images/bigMapBuilding2.png"), 1U);
    EXPECT_TRUE(showsText("1-1"));
    EXPECT_TRUE(showsText("The Lighthouse"));
    // Three black stars on the one building, one for each tier not yet cleared.
    EXPECT_EQ(countImages("images/smallStarBlack.png"), 3U);
    // The locks are counted 300 ms later: five islands besides the open one.
    wait(300ms);
    EXPECT_EQ(countImages("images/lockIcon.png"), 5U);
    EXPECT_FALSE(layers->loadingOverlay.loadingGroup.isVisible());
    EXPECT_EQ(audio.calls.back(), "music sounds/bigmap1withshore.ogg 3000");
}

TEST_F(WorldMapTest, TheSpinnerKeepsItsOneRateThroughOpeningsAndIslandChanges) {
    open("dungeonAvailable11a");
    start();
    const Node spinner = layers->loadingOverlay.spinningImage;
    // Measures the turn over a stretch of time. The rate is 10 degrees a second, so 3 s give 30,
    // and a second animation started on top would show as a larger turn.
    const auto turnsOver = [&](Duration time) {
        const double before = spinner.rotation();
        wait(time);
        return spinner.rotation() - before;
    };
    tap(questIcon);
    EXPECT_DOUBLE_EQ(turnsOver(3s), 30);
    tap(mapTabCentre(2));
    EXPECT_DOUBLE_EQ(turnsOver(5s), 50);
    EXPECT_EQ(world->town()->bigMap()->island(), 2);
    tap(returnIcon);
    EXPECT_FALSE(world->town()->bigMap());
    EXPECT_DOUBLE_EQ(turnsOver(1s), 10);
}

TEST_F(WorldMapTest, TheTierPanelShowsWhatIsOpenAndTheStarsWhatIsCleared) {
    open("dungeonConquered1a");
    // With 1a open from the start and 1b by this flag, two tiers offer "Fight!".
    open("dungeonAvailable1b");
    start();
    openMap();
    EXPECT_EQ(countImages("images/smallStar.png"), 1U);
    EXPECT_EQ(countImages("images/smallStarBlack.png"), 2U);
    tap(buildingOf(1));
    wait(TierPanel::grows);
    EXPECT_EQ(
        std::ranges::count_if(shown(ObjectKind::text), [](const auto* text) { return text->content == "Fight!"; }), 2);
    EXPECT_EQ(audio.calls.back(), "play sounds/scroll1.ogg");
    EXPECT_EQ(console.lines.back(), "bigMap");
}

TEST_F(WorldMapTest, NothingOnTheMapActsBeforeItWakes) {
    start();
    tap(questIcon);
    // One millisecond short of waking. The taps must be dropped, not kept for later, so the check
    // comes after the last millisecond.
    wait(TownScene::mapAfterQuest + BigMap::wakes - 1ms);
    tap(buildingOf(1));
    tap(returnIcon);
    wait(1ms);
    EXPECT_EQ(page, Page::bigMap);
    EXPECT_FALSE(world->town()->bigMap()->tierPanel());
}

TEST_F(WorldMapTest, TheTierPanelOpensOnceAndTakesOneAnswer) {
    start();
    openMap();
    tap(buildingOf(1));
    wait(50ms);
    // Comes while the panel is still growing and must not put a second one on top.
    tap(buildingOf(1));
    wait(TierPanel::grows);
    EXPECT_EQ(countImages("images/banner_a.png"), 1U);

    // With the panel open the return icon closes the panel, not the map. The next two taps arrive
    // while it shrinks and must do nothing, not even start a journey.
    tap(returnIcon);
    tap(returnIcon);
    tap(tierIconA);
    EXPECT_TRUE(travels.empty());
    wait(TierPanel::shrinks);
    EXPECT_FALSE(world->town()->bigMap()->tierPanel());
    EXPECT_FALSE(showsImage("images/banner_a.png"));
    EXPECT_EQ(page, Page::bigMap);

    tap(buildingOf(1));
    wait(TierPanel::grows);
    tap(tierIconA);
    // The first tap has already been taken as the answer, so one journey is recorded.
    tap(tierIconA);
    EXPECT_EQ(travels, (std::vector<std::string>{"1a"}));
    EXPECT_EQ(pageAtTravel, Page::free);
}

TEST_F(WorldMapTest, ALockedTierIsInert) {
    start();
    openMap();
    tap(buildingOf(1));
    wait(TierPanel::grows);
    tap(bannerB);
    // The icon's place in the locked row: tier a's x with tier b's y.
    tap({370, 170});
    EXPECT_TRUE(travels.empty());
}

TEST_F(WorldMapTest, ASecondIslandsTierIsPickedAfterTheShipHasSailed) {
    for (const char* flag : {"dungeonAvailable11a", "dungeonAvailable12a", "dungeonAvailable12b"})
        open(flag);
    start();
    openMap();
    // Neither the island already shown nor a locked one may set the ship sailing.
    tap(mapTabCentre(1));
    tap(mapTabCentre(3));
    wait(100ms);
    EXPECT_EQ(world->town()->bigMap()->island(), 1);
    tap(mapTabCentre(2));
    // The voyage is over: the old map is gone and the overlay covers the change until the next map
    // wakes.
    wait(2001ms);
    EXPECT_TRUE(layers->loadingOverlay.loadingGroup.isVisible());
    EXPECT_FALSE(world->town()->bigMap());
    wait(TownScene::mapAfterQuest + BigMap::wakes);
    EXPECT_EQ(world->town()->bigMap()->island(), 2);
    // Dungeon 12 is the second on island two, as 11 is its first.
    EXPECT_TRUE(showsText("2-2"));
    tap(buildingOf(12));
    wait(TierPanel::grows);
    tap(bannerB);
    EXPECT_EQ(travels, (std::vector<std::string>{"12b"}));
    EXPECT_EQ(pageAtTravel, Page::free);
    // Neither page's sea runs on: what listens now is the loading overlay alone.
    EXPECT_EQ(engine.liveCounts().listeners, 1U);
}

TEST_F(WorldMapTest, TheReturnIconGivesTheTownBackWithTheMapsMusic) {
    start("0");
    for (int release = 0; release < 3; ++release)
        tap({240, 100});
    wait(TutorialTalk::fadeOut);
    openMap();
    // In the first tutorial the open map leaves the page at tutorial1 instead of bigMap.
    EXPECT_EQ(page, Page::tutorial1);
    // Remembered while the map is open, to show that returning leaves the finger in place.
    const Point finger = world->tutorialFinger.position();
    tap(returnIcon);
    EXPECT_EQ(page, Page::free);
    EXPECT_FALSE(showsImage("images/bigmap1.png"));
    EXPECT_EQ(world->tutorialFinger.position(), finger);
    EXPECT_TRUE(world->tutorialFinger.isShown());
    EXPECT_EQ(audio.calls.back(), "music sounds/bigmap1withshore.ogg 3000");
    EXPECT_EQ(files.text("tutorial.data"), "0");
    openMap();
    // Returning has set the page free, so the second opening gets the ordinary map page although
    // the saved stage is still "0".
    EXPECT_EQ(page, Page::bigMap);
}

TEST_F(WorldMapTest, DuringTheFirstTutorialNothingOfTheTownActsBeneathTheMap) {
    start("0");
    for (int release = 0; release < 3; ++release)
        tap({240, 100});
    wait(TutorialTalk::fadeOut);
    openMap();
    // The quest icon now lies beneath the map; if it answered, a second map or the overlay would
    // show up below.
    tap(questIcon);
    wait(TownScene::mapAfterQuest + BigMap::wakes);
    EXPECT_EQ(countImages("images/bigmap1.png"), 1U);
    EXPECT_FALSE(layers->loadingOverlay.loadingGroup.isVisible());

    send(TouchPhase::began, buildingOf(1));
    EXPECT_DOUBLE_EQ(widthOf("images/bigMapBuilding2.png"), 60);
    send(TouchPhase::ended, buildingOf(1));
    // On release the finger moves to x 370, where tier a's icon is.
    EXPECT_DOUBLE_EQ(world->tutorialFinger.position().x, 370);
    wait(TierPanel::grows);
    tap(tierIconA);
    EXPECT_EQ(travels, (std::vector<std::string>{"1a"}));
    EXPECT_TRUE(world->tutorialFinger.isShown());
    // The finger is still there as travel begins and has to be gone within a second.
    wait(1000ms);
    EXPECT_FALSE(world->tutorialFinger.isShown());
}

} // namespace
} // namespace isles
