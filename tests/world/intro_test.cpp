/*
 * Plays the opening narration with taps and simulated time, and checks which lines are told, which
 * hero is picked and what name reaches the save files. choose() picks a portrait, name() then
 * fills in the name dialog, and watch() logs the narration into `seen` as they let time pass. That
 * order matters, since name() taps the Choose button that a chosen portrait brings up.
 */
#include "world/intro_lines.h"
#include "world_fixture.h"

namespace isles {
namespace {

constexpr Point heroine{120, 160};
constexpr Point youngLad{360, 160};
constexpr Point chooseButton{400, 280};
constexpr Point otherButton{80, 280};
constexpr Point confirmButton{400, 280};

struct IntroTest : WorldFixture {
    void SetUp() override {
        load();
        world->startAfterMenu();
    }

    /// Every narration line shown over `time`, in order.
    void watch(Duration time) {
        // Time passes in whole steps, so 250ms takes three. A text is logged when it differs from
        // the last one logged, which relies on one text of size 14 showing at a time; two at once
        // would be logged again at each step.
        for (Duration passed{}; passed < time; passed += 100ms) {
            wait(100ms);
            for (const auto* text : shown(ObjectKind::text))
                if (text->fontSize == 14 && (seen.empty() || seen.back() != text->content))
                    seen.push_back(text->content);
        }
    }
    void choose(Point portrait) {
        // Measured on the engine's clock, so time already waited is taken off. Past that moment
        // the length is negative and watch() does nothing.
        watch(Intro::portraitsArrive + 100ms - engine.now());
        tap(portrait);
        watch(Intro::buttonsArrive + 300ms);
    }
    void name(std::optional<std::string> typed) {
        tap(chooseButton);
        watch(Intro::nameEntryAfterChoice + Intro::buttonsArrive + 300ms);
        ASSERT_NE(engine.dialogs.textField(), nullptr);
        EXPECT_EQ(engine.dialogs.textField()->text, Intro::fieldPrompt);
        if (typed)
            engine.dialogs.edit(*typed);
        tap(confirmButton);
    }

    std::vector<std::string> seen;
};

std::vector<std::string> narration(std::initializer_list<int> numbers, std::string_view name) {
    std::vector<std::string> lines;
    for (const int number : numbers)
        lines.emplace_back(number == 10 ? farewellLine(name) : narrationLines.at(number - 1));
    return lines;
}

TEST_F(IntroTest, TheHeroineHearsLinesOneToSixThenEightToTen) {
    choose(heroine);
    name("Ann");
    watch(3s);
    EXPECT_EQ(seen, narration({1, 2, 3, 4, 5, 6, 8, 9, 10}, "Ann"));
    wait(1s);
    EXPECT_EQ(progress->profile.oldPlayer(), HeroKind::heroine);
}

TEST_F(IntroTest, TheLadChosenOnSecondThoughtsHearsLineSeven) {
    choose(heroine);
    tap(otherButton);
    tap(otherButton);
    tap(otherButton);
    watch(1200ms);
    name("Kit");
    watch(3s);
    EXPECT_EQ(seen, narration({1, 2, 3, 4, 5, 7, 8, 9, 10}, "Kit"));
    wait(1s);
    EXPECT_EQ(files.text("oldPlayer.data"), "2");
}

TEST_F(IntroTest, NoPortraitIsChosenBeforeTheyShowOrByALiftOutsideThem) {
    wait(10s);
    tap(heroine);
    choose({240, 300});
    // A press that starts on the portrait but lifts elsewhere must not choose it. The plain tap
    // further down still works, so the failed tries block nothing.
    send(TouchPhase::began, youngLad);
    send(TouchPhase::ended, {240, 20});
    watch(Intro::buttonsArrive);
    EXPECT_FALSE(showsText("Choose"));
    tap(youngLad);
    watch(Intro::buttonsArrive + 300ms);
    EXPECT_TRUE(showsText("Choose"));
}

TEST_F(IntroTest, TheNameIsTheFieldsTextCutToTwentyBytesWithoutSplittingACharacter) {
    struct Case {
        std::optional<std::string> typed;
        std::string saved;
    };
    // An untouched field gives "Player", an emptied one an empty name. In UTF-8 é takes two bytes:
    // after "Ren the Brave Blad" it makes 18 + 2 = 20 and fits, after "Blade" 19 + 2 = 21, so the
    // whole letter goes and 19 bytes stay.
    for (const Case& c :
         {Case{std::nullopt, "Player"}, Case{"Your Name HereAbcdefgh", "Your Name HereAbcdef"},
          Case{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"}, Case{"", ""},
          Case{"Ren the Brave Bladé", "Ren the Brave Bladé"}, Case{"Ren the Brave Bladeé", "Ren the Brave Blade"}}) {
        SCOPED_TRACE(c.saved);
        files = MemoryFiles{};
        load();
        world->startAfterMenu();
        wait(Intro::portraitsArrive + 700ms);
        tap(youngLad);
        wait(Intro::buttonsArrive + 300ms);
        tap(chooseButton);
        wait(Intro::nameEntryAfterChoice + Intro::buttonsArrive + 300ms);
        if (c.typed)
            engine.dialogs.edit(*c.typed);
        tap(confirmButton);
        wait(Intro::farewellToTown);
        EXPECT_EQ(files.text("playerName.data"), c.saved);
        EXPECT_EQ(progress->profile.playerName(), c.saved);
        wait(Intro::fadeOut);
    }
}

TEST_F(IntroTest, NothingIsSavedUntilTheFarewellHasBeenSaid) {
    choose(heroine);
    name("Ann");
    EXPECT_EQ(engine.dialogs.textField(), nullptr);
    // The two waits stop just before and exactly at the moment of saving, so hero, name and town
    // must arrive together.
    wait(Intro::farewellToTown - 1ms);
    EXPECT_EQ(files.text("oldPlayer.data"), "0");
    EXPECT_NE(files.text("playerName.data"), "Ann");
    EXPECT_FALSE(world->town());
    wait(1ms);
    EXPECT_EQ(files.text("oldPlayer.data"), "1");
    EXPECT_EQ(files.text("playerName.data"), "Ann");
    EXPECT_TRUE(world->town());
    EXPECT_EQ(battleGraphicsMade, 1);
    wait(Intro::fadeOut);
    EXPECT_FALSE(showsImage("images/choosePlayer1.png"));
    EXPECT_EQ(page, Page::tutorial);
}

} // namespace
} // namespace isles
