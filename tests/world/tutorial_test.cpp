/*
 * Follows the guide's talks, the pointing finger and the icons that answer at each tutorial stage.
 * The saved stage decides which talk the town opens with; each tap moves it one line on, and after
 * the last line the guide fades and the shared page value changes, which settles what the icons
 * may do. Tests compare her typed line with the dialogue table and record page openings in a list.
 * Links can be set once the world is loaded, so link() comes after the start.
 */
#include "ui/yes_no_panel.h"
#include "world/completion_scroll.h"
#include "world/dialogue_lines.h"
#include "world/retreat_confirmation.h"
#include "world_fixture.h"

#include <functional>

namespace isles {
namespace {

constexpr Point questIcon{455, 280};
constexpr Point alliesIcon{100, 40};
constexpr Point playerIcon{30, 40};
constexpr Point anywhere{240, 100};

struct TutorialTest : WorldFixture {
    void link() {
        world->links.pages.setupPetPage = [this] { opened.push_back("allies"); };
        world->links.pages.setupInventoryPage = [this] { opened.push_back("inventory"); };
    }
    /// The line the guide has typed out, once she has finished.
    std::string typedLine() {
        // Two seconds let the typing finish; a line read earlier would be cut short.
        wait(2s);
        for (const auto* text : shown(ObjectKind::text))
            if (text->fontSize == 12 && text->anchor == anchor::left)
                return text->content;
        return {};
    }

    std::vector<std::string> opened;
};

std::string lineOf(std::string_view key) {
    DialogueLines lines;
    lines.replace(tutorialLines);
    // Copied into a string, since the table ends with this call.
    return std::string(lines.find(key));
}

TEST_F(TutorialTest, ANewGameMeetsTheGuideInTownAndLeavesForAQuest) {
    // No tutorial stage is put in the files, so the "0" checked below was written by the start
    // itself.
    files.put("oldPlayer.data", "1");
    load();
    world->startAfterMenu();
    EXPECT_EQ(files.text("tutorial.data"), "0");
    EXPECT_EQ(page, Page::tutorial);
    EXPECT_EQ(typedLine(), lineOf("tutorial1,1"));
    link();
    // During the talk an icon is just another place to tap: the guide moves on and no page opens.
    tap(alliesIcon);
    EXPECT_EQ(typedLine(), lineOf("tutorial1,2"));
    tap(questIcon);
    EXPECT_EQ(typedLine(), lineOf("tutorial1,3"));
    tap(anywhere);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(console.lines.back(), "first battle tutorial");
    const Node finger = world->tutorialFinger.finger();
    ASSERT_TRUE(finger);
    EXPECT_EQ(world->tutorialFinger.position(), (Point{450, 185}));
    EXPECT_DOUBLE_EQ(finger.rotation(), 180);

    // The talk is over but still fading: one millisecond before the end the quest icon does
    // nothing, and the page changes exactly at the end.
    wait(TutorialTalk::fadeOut - 1ms);
    tap(questIcon);
    EXPECT_EQ(page, Page::tutorial);
    EXPECT_FALSE(layers->loadingOverlay.loadingGroup.isVisible());
    wait(1ms);
    EXPECT_EQ(page, Page::tutorial1);
    EXPECT_FALSE(showsText("Yuzune"));
    // At this page the player icon stays shut while the quest icon works.
    tap(playerIcon);
    EXPECT_TRUE(opened.empty());
    // Press and release are sent apart so the shrunken icon can be measured between them.
    send(TouchPhase::began, questIcon);
    EXPECT_DOUBLE_EQ(widthOf("images/exitIcon.png"), 45);
    send(TouchPhase::ended, questIcon);
    EXPECT_TRUE(layers->loadingOverlay.loadingGroup.isVisible());
    EXPECT_EQ(world->tutorialFinger.position(), (Point{90, 80}));
    EXPECT_DOUBLE_EQ(finger.rotation(), 0);
}

TEST_F(TutorialTest, TheFingerBobsWithoutEnd) {
    enterTownAs(HeroKind::heroine, "0");
    for (int release = 0; release < 3; ++release)
        tap(anywhere);
    // Asks for the finger afresh at each reading instead of keeping an old box.
    const auto top = [&] { return world->tutorialFinger.finger().bounds().top; };
    const double resting = top();
    wait(200ms);
    EXPECT_DOUBLE_EQ(top(), resting - 5);
    wait(200ms);
    EXPECT_DOUBLE_EQ(top(), resting);
    // One bob takes 400 ms, 5 up and back, so 10 s is 25 whole bobs and ends at the resting
    // height.
    wait(10s);
    EXPECT_DOUBLE_EQ(top(), resting);
}

TEST_F(TutorialTest, StageOneShowsTheSecondTalkAtEveryTownUntilTheAllyPageOpens) {
    enterTownAs(HeroKind::youngLad, "1");
    link();
    // Sitting through the talk does not finish stage one: the town rebuilt at the end of the first
    // round must show it again.
    for (int town = 0; town < 2; ++town) {
        SCOPED_TRACE(town);
        EXPECT_EQ(page, Page::tutorial);
        for (int release = 0; release < 3; ++release)
            tap(alliesIcon);
        wait(TutorialTalk::fadeOut);
        EXPECT_EQ(page, Page::tutorial2);
        EXPECT_EQ(world->tutorialFinger.position(), (Point{110, 130}));
        tap(playerIcon);
        tap(questIcon);
        EXPECT_TRUE(opened.empty());
        EXPECT_FALSE(layers->loadingOverlay.loadingGroup.isVisible());
        world->setupTown();
        world->setupHUD();
    }
    // The rebuilt town has begun the talk once more; it has to end before the ally icon can
    // answer.
    for (int release = 0; release < 3; ++release)
        tap(anywhere);
    wait(TutorialTalk::fadeOut);
    tap(alliesIcon);
    EXPECT_EQ(opened, (std::vector<std::string>{"allies"}));
    EXPECT_EQ(page, Page::petsMenu);
}

TEST_F(TutorialTest, ATapOnAPanelOverTheGuideNeverMovesHerOnNorDoItsButtons) {
    struct Case {
        const char* panel;
        std::function<void(Scope&)> open;
        const char* button;
    };
    const auto scroll = [this](Scope& over) { over.open<CompletionScroll>(sounds, 120, 12); };
    const auto question = [this](Scope& over) { over.open<YesNoPanel>(sounds, "Buy?", YesNoPanel::Answers{}); };
    const auto retreat = [this](Scope& over) { over.open<RetreatConfirmation>(sounds, [](bool) {}); };
    enterTownAs(HeroKind::youngLad, "1");
    for (const Case& each : {Case{"completion scroll", scroll, "OK"}, Case{"yes or no", question, "OK"},
                             Case{"yes or no", question, "No"}, Case{"retreat", retreat, "OK"}}) {
        SCOPED_TRACE(std::string(each.panel) + ", " + each.button);
        // A scope of its own for each case, ended with the round, so no panel is left lying over
        // the next.
        Scope over(&scope);
        each.open(over);
        // The retreat panel's widening time serves as the wait for all three kinds of panel.
        wait(RetreatConfirmation::widens);
        const Point button = boundsOfText(each.button)->centre();
        // First a spot on the panel above the button, then the button; the guide must still be at
        // her first line after both.
        tap({button.x, button.y - 30});
        tap(button);
        EXPECT_EQ(typedLine(), lineOf("tutorial2,1"));
    }
    // With no panel in the way the same guide moves on, which shows she was listening all along.
    tap(anywhere);
    EXPECT_EQ(typedLine(), lineOf("tutorial2,2"));
}

TEST_F(TutorialTest, AFinishedTutorialShowsNoGuide) {
    for (const char* tutorialStage : {"2", "3"}) {
        SCOPED_TRACE(tutorialStage);
        enterTownAs(HeroKind::heroine, tutorialStage);
        EXPECT_EQ(page, Page::free);
        EXPECT_FALSE(showsText("Yuzune"));
        EXPECT_FALSE(world->tutorialFinger.finger());
    }
}

TEST_F(TutorialTest, TheSkillsTalkHasFiveLinesAndEndsFreeWithoutAFinger) {
    enterTownAs(HeroKind::heroine, "3");
    // Started by hand, as a town at stage 3 opens with no talk.
    world->startTutorial(Tutorial::skills);
    // The line is checked before each tap, so a skipped or repeated line fails at its own key.
    for (const char* key : {"tutorial3,1", "tutorial3,2", "tutorial3,3", "tutorial3,4", "tutorial3,5"}) {
        EXPECT_EQ(typedLine(), lineOf(key));
        tap(anywhere);
    }
    wait(TutorialTalk::fadeOut);
    EXPECT_EQ(page, Page::free);
    EXPECT_FALSE(world->tutorialFinger.finger());
    EXPECT_FALSE(showsText("Yuzune"));
}

} // namespace
} // namespace isles
