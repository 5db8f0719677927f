/*
 * Drives the ally page by touches at fixed points and checks what it selects, shows and saves. A
 * test prepares the save files first, because `own` and `party` replace the progress that the page
 * is then opened with. A selection is an index: 1 is the first party frame, and ally `id` in the
 * grid has index `id` + 3, so ally 009 is 12.
 */
#include "allies/ally_page.h"

#include "allies_fixture.h"

#include <fmt/format.h>

namespace isles {
namespace {

using testing::ElementsAre;

constexpr Point retireIcon{150, 280};
constexpr Point assignIcon{205, 280};
constexpr Point backIcon{35, 280};
constexpr std::array<Point, 3> partyFrames{{{35, 34}, {90, 34}, {145, 34}}};

/// Where ally `id` lies in the grid while it is not scrolled.
Point cell(int id) {
    // The grid fills column by column, four to a column: ally 009 gives column 8 / 4 = 2 and row 8
    // % 4 = 0, so it lies at {120, 92}.
    return {40.0 + 40 * ((id - 1) / 4), 92.0 + 40 * ((id - 1) % 4)};
}

// The three calls share one list, so a test can check their order too.
struct FakeTutorial final : AllyPageTutorial {
    void pointAtFirstAlly() override { calls.emplace_back("point"); }
    void hidePointer() override { calls.emplace_back("hide"); }
    void startSkillsTutorial() override { calls.emplace_back("talk"); }
    std::vector<std::string> calls;
};

struct FakeLoot final : LootPassives {
    void setMoneyMultiplier(int multiplier) override { passives.moneyMultiplier = multiplier; }
    void setMagicModifier(int modifier) override { passives.magicModifier = modifier; }
    // A party without passive allies scans to {1, 0}, so a match with that shows that both setters
    // ran.
    PartyPassives passives{0, -1};
};

struct AllyPageTest : AlliesFixture {
    // Past the tutorial: at stage 1 opening the page, and at stage 2 a release on an enabled icon,
    // would set tutorial steps going.
    void SetUp() override { files.put("tutorial.data", "3"); }
    Open<AllyPage> openPage() {
        currentPage = Page::petsMenu;
        auto opened = game.open<AllyPage>(AllyPageServices{currentPage, sounds, *progress, loot, tutorial}, scene);
        wait(AllyPage::opening);
        return opened;
    }
    // This gives no experience, so the ally has to be owned through `own` as well; ally 001 is
    // owned from a new game on.
    void party(int slot, int id) {
        files.put(fmt::format("petsMap{}.data", slot), std::to_string(petIndex(id)));
        restart();
    }
    std::optional<int> idInSlot(int slot) const {
        const auto& member = progress->allies.party(slot);
        return member ? std::optional(member->petsID) : std::nullopt;
    }

    Node scene = game.addGroup();
    FakeTutorial tutorial;
    FakeLoot loot;
};

TEST_F(AllyPageTest, AssigningFillsTheFirstFreeSlotAndRetiringEmptiesIt) {
    // Level n starts at 100 * n * n, so 1000 lies between level 3 (900) and level 4 (1600).
    own(9, 1000);
    const auto page = openPage();
    EXPECT_EQ(page->selectedIndex(), 4);
    tap(cell(9));
    EXPECT_EQ(page->selectedIndex(), 12);
    EXPECT_TRUE(showsText("Sir Daruma"));
    EXPECT_TRUE(showsText("Lv.03"));
    EXPECT_EQ(page->assignIcon().alpha(), 1);
    EXPECT_EQ(page->retireIcon().alpha(), 0.5);
    tap(assignIcon);
    EXPECT_EQ(idInSlot(1), 9);
    EXPECT_EQ(files.text("petsMap1.data"), "12");
    EXPECT_TRUE(showsText("In Use"));
    EXPECT_EQ(page->retireIcon().alpha(), 1);
    EXPECT_EQ(page->assignIcon().alpha(), 0.5);
    EXPECT_EQ(audio.calls.back(), "play sounds/usepet1.ogg");
    wait(AllyPage::slide);

    // A tap on a frame selects the slot, index 1, and not the ally's place in the grid; the retire
    // then moves the selection to that place, 12.
    tap(partyFrames[0]);
    EXPECT_EQ(page->selectedIndex(), 1);
    tap(retireIcon);
    EXPECT_EQ(idInSlot(1), std::nullopt);
    EXPECT_EQ(files.text("petsMap1.data"), "0");
    EXPECT_EQ(page->selectedIndex(), 12);
    EXPECT_EQ(page->assignIcon().alpha(), 1);
    EXPECT_FALSE(showsText("In Use"));
}

TEST_F(AllyPageTest, WithAFullPartyAnAllyNotInUseCanBeNeitherAssignedNorRetired) {
    own(9, 1);
    party(1, 1);
    own(5, 1);
    party(2, 5);
    own(6, 1);
    party(3, 6);
    const auto page = openPage();
    tap(cell(9));
    EXPECT_EQ(page->assignIcon().alpha(), 0.5);
    EXPECT_EQ(page->retireIcon().alpha(), 0.5);
    tap(assignIcon);
    tap(retireIcon);
    EXPECT_EQ(idInSlot(1), 1);
    EXPECT_EQ(idInSlot(2), 5);
    EXPECT_EQ(idInSlot(3), 6);
    EXPECT_EQ(loot.passives, PartyPassives{}) << "the scan runs all the same";
}

TEST_F(AllyPageTest, ANewAllyTakesTheSlotThatARetireFreed) {
    for (const int id : {5, 6, 9})
        own(id, 1);
    party(1, 1);
    party(2, 5);
    party(3, 6);
    // The handle is dropped at once and the page still takes the taps, so the page does not live
    // by its handle.
    openPage();
    tap(partyFrames[0]);
    tap(retireIcon);
    tap(cell(9));
    tap(assignIcon);
    EXPECT_EQ(idInSlot(1), 9);
    // A retire leaves a gap and moves no later ally up, so 005 and 006 stay where they were.
    EXPECT_EQ(idInSlot(2), 5);
    EXPECT_EQ(idInSlot(3), 6);
}

TEST_F(AllyPageTest, AReleaseOnAPartyIconThatIsFadingOutSelectsNothing) {
    party(1, 1);
    const auto page = openPage();
    tap(partyFrames[0]);
    tap(retireIcon);
    EXPECT_EQ(page->selectedIndex(), 4);
    // No time has passed since the retire, so the icon is still fading; if it took this release,
    // the selection would go to 1.
    tap(partyFrames[0]);
    EXPECT_EQ(page->selectedIndex(), 4);
    EXPECT_EQ(page->assignIcon().alpha(), 1);
}

TEST_F(AllyPageTest, TheGridSlidesBackWithinItsEnds) {
    const auto page = openPage();
    // The grid rests between -310 and 0: a drag past either end slides back to that end, and one
    // that stops between them stays.
    const struct { double travel, restsAt; } cases[] = {{-400, -310}, {-100, -100}, {250, 0}};
    for (const auto& drag : cases) {
        engine.touch({TouchPhase::began, 1, {220, 150}});
        engine.touch({TouchPhase::moved, 1, {220 + drag.travel / 2, 150}});
        engine.touch({TouchPhase::moved, 1, {220 + drag.travel, 150}});
        engine.touch({TouchPhase::ended, 1, {220 + drag.travel, 150}});
        wait(AllyPage::slide);
        EXPECT_DOUBLE_EQ(page->grid().x(), drag.restsAt) << drag.travel;
        // Drags the grid back to 0, by 310 to the right after the first case, so that the next
        // case starts from the same place.
        engine.touch({TouchPhase::began, 1, {220, 150}});
        engine.touch({TouchPhase::moved, 1, {220 - page->grid().x(), 150}});
        engine.touch({TouchPhase::ended, 1, {220 - page->grid().x(), 150}});
        wait(AllyPage::slide);
    }
}

TEST_F(AllyPageTest, AnEnabledIconHoldsItsFingerAndTheGridDoesNotScroll) {
    own(9, 1);
    party(1, 1);
    const struct {
        const char* what;
        Point select;
        Point press;
        double gridAfter;
    } cases[] = {
        {"enabled assign", cell(9), assignIcon, 0},
        {"enabled retire", partyFrames[0], retireIcon, 0},
        {"disabled retire", cell(9), retireIcon, -80},
    };
    // A disabled icon leaves the touch to the grid, which follows it to -80; that is between the
    // grid's ends, so the slide afterwards changes nothing.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const auto page = openPage();
        tap(each.select);
        engine.touch({TouchPhase::began, 1, each.press});
        engine.touch({TouchPhase::moved, 1, each.press + Point{-40, 0}});
        engine.touch({TouchPhase::moved, 1, each.press + Point{-80, 0}});
        EXPECT_DOUBLE_EQ(page->grid().x(), each.gridAfter);
        engine.touch({TouchPhase::ended, 1, each.press + Point{-80, 0}});
        wait(AllyPage::slide);
        EXPECT_DOUBLE_EQ(page->grid().x(), each.gridAfter);
        EXPECT_EQ(idInSlot(1), 1) << "a lift outside the icon changes no slot";
        EXPECT_EQ(idInSlot(2), std::nullopt);
        // The end of the loop body would not close the page, and the next case opens another.
        page.close();
    }
}

TEST_F(AllyPageTest, ADragThatEndsOnAnOwnedAllySelectsIt) {
    own(9, 1);
    const auto page = openPage();
    // The finger goes down below the lowest row, at 212, so no ally is pressed and the place of
    // the release decides. The grid follows by -40, which brings ally 009 from x 120 to 80.
    engine.touch({TouchPhase::began, 1, {cell(9).x, 250}});
    engine.touch({TouchPhase::moved, 1, {cell(9).x - 40, 92}});
    engine.touch({TouchPhase::ended, 1, {cell(9).x - 40, 92}});
    EXPECT_DOUBLE_EQ(page->grid().x(), -40);
    EXPECT_EQ(page->selectedIndex(), 12) << "ally 009 now lies under the finger";
    tap(cell(10) - Point{40, 0});
    EXPECT_EQ(page->selectedIndex(), 12) << "a shadow takes no touches";
}

TEST_F(AllyPageTest, AnAllyAtTheTopLevelShowsMaxExperience) {
    // 100 * 99 * 99, exactly where level 99 starts.
    own(9, 980100);
    openPage();
    tap(cell(9));
    EXPECT_TRUE(showsText("Lv.99"));
    EXPECT_TRUE(showsText("EXP: MAX"));
}

TEST_F(AllyPageTest, BackClosesThePageWhichTakesNoTouchesWhileClosing) {
    own(9, 1);
    const auto page = openPage();
    tap(backIcon);
    tap(cell(9));
    tap(assignIcon);
    EXPECT_EQ(page->selectedIndex(), 4);
    // The page is given free at the release itself, before the closing time has run.
    EXPECT_EQ(currentPage, Page::free);
    wait(AllyPage::closing);
    EXPECT_FALSE(page);
    EXPECT_EQ(idInSlot(1), std::nullopt);
    EXPECT_THAT(tutorial.calls, ElementsAre("hide"));
}

TEST_F(AllyPageTest, TheThirdTutorialComesAtTheFirstReleaseOnAnEnabledIcon) {
    files.put("tutorial.data", "1");
    restart();
    auto page = openPage();
    // The stage moves on as soon as the page opens, so opening it again at stage 2 does not point
    // a second time.
    EXPECT_EQ(files.text("tutorial.data"), "2");
    EXPECT_THAT(tutorial.calls, ElementsAre("point"));
    EXPECT_DOUBLE_EQ(page->assignIcon().y(), assignIcon.y - 5) << "the assign icon bobs";
    wait(200ms);
    EXPECT_DOUBLE_EQ(page->assignIcon().y(), assignIcon.y);

    tap(backIcon);
    wait(AllyPage::closing);
    EXPECT_EQ(files.text("tutorial.data"), "2");
    page = openPage();
    tap(retireIcon);
    EXPECT_TRUE(page) << "a disabled icon starts nothing";
    tap(assignIcon);
    EXPECT_EQ(files.text("tutorial.data"), "3");
    // The first "hide" comes from going back, the second from the release on the assign icon.
    EXPECT_THAT(tutorial.calls, ElementsAre("point", "hide", "hide", "talk"));
    EXPECT_EQ(idInSlot(1), 1) << "the release goes on to assign";
    EXPECT_EQ(files.text("petsMap1.data"), "4");
    wait(AllyPage::closing);
    EXPECT_FALSE(page);
}

TEST_F(AllyPageTest, AtTheLastTutorialStageAReleaseOutsideTheIconStartsItButChangesNoSlot) {
    files.put("tutorial.data", "2");
    restart();
    const auto page = openPage();
    // The enabled icon keeps the finger that pressed it, so a lift far away still counts as its
    // release.
    engine.touch({TouchPhase::began, 1, assignIcon});
    engine.touch({TouchPhase::moved, 1, {300, 200}});
    engine.touch({TouchPhase::ended, 1, {300, 200}});
    EXPECT_THAT(tutorial.calls, ElementsAre("hide", "talk"));
    EXPECT_EQ(files.text("tutorial.data"), "3");
    EXPECT_EQ(idInSlot(1), std::nullopt);
    wait(AllyPage::closing);
    EXPECT_FALSE(page);
}

} // namespace
} // namespace isles
