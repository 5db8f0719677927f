/*
 * Taps the town's icons and checks which page each one opens, and when. The fixture replaces the
 * town's page openers with recorders that note their name and the current page, and it holds back
 * the summon prompt's answer until a test gives it. The shared page value decides whether icons
 * respond: once an icon has set a page, further taps are ignored until it is free again.
 */
#include "world_fixture.h"

namespace isles {
namespace {

constexpr Point playerIcon{30, 40};
constexpr Point summonIcon{170, 40};
constexpr Point blacksmithIcon{40, 160};
constexpr Point shopIcon{110, 150};
constexpr Point sorceressIcon{400, 150};
constexpr Point questIcon{455, 280};

struct IconBarTest : WorldFixture {
    void SetUp() override {
        enterTownAs(HeroKind::youngLad, "3");
        TownPages& pages = world->links.pages;
        // The page is read at the moment of the call, so an entry such as "allies petsMenu" proves
        // that the page was set before the opener ran.
        pages.setupInventoryPage = [this] { opened.push_back("inventory " + std::string(pageText(page))); };
        pages.setupPetPage = [this] { opened.push_back("allies " + std::string(pageText(page))); };
        pages.setupDrawCardPage = [this] { opened.push_back("summon " + std::string(pageText(page))); };
        pages.setupShopPage = [this](std::string_view shop) {
            opened.push_back(std::string(shop) + " " + std::string(pageText(page)));
        };
        pages.setupIapPage = [this] { opened.push_back("premium " + std::string(pageText(page))); };
        pages.askForIAP = [this] { opened.push_back("offer"); };
        // Only stores the callback, so the prompt counts as showing until the test calls it.
        pages.yesNoPanel = [this](std::string message, std::function<void(bool)> answered) {
            prompts.push_back(std::move(message));
            answer = std::move(answered);
        };
    }
    void summonWith(std::int64_t crystals, bool ok) {
        progress->profile.set(Supply::diamondCount, crystals);
        tap(summonIcon);
        // The stored answer is emptied before it is called. If a later tap raised no prompt, the
        // call would throw std::bad_function_call instead of reusing an old answer.
        std::exchange(answer, nullptr)(ok);
    }

    std::vector<std::string> opened;
    std::vector<std::string> prompts;
    std::function<void(bool)> answer;
};

TEST_F(IconBarTest, EachIconSetsItsPageBeforeItOpensIt) {
    struct Case {
        Point icon;
        std::string opened;
    };
    // The shop icon opens the premium page and leaves the page free, unlike the other four.
    for (const Case& c : {Case{playerIcon, "inventory inventory"}, Case{{100, 40}, "allies petsMenu"},
                          Case{blacksmithIcon, "blacksmith1 blacksmith"}, Case{sorceressIcon, "sorceress1 sorceress"},
                          Case{shopIcon, "premium free"}}) {
        SCOPED_TRACE(c.opened);
        page = Page::free;
        opened.clear();
        tap(c.icon);
        EXPECT_EQ(opened, std::vector<std::string>{c.opened});
        // A second tap shows whether the page is taken: after "premium free" the player icon still
        // works and makes two entries, after the others there is still one.
        tap(playerIcon);
        EXPECT_EQ(opened.size(), c.opened.starts_with("premium") ? 2U : 1U);
    }
    EXPECT_TRUE(showsImage("images/profileIcon2.png"));
}

TEST_F(IconBarTest, ALiftOutsideAnIconDoesNothingAfterAPressOnIt) {
    send(TouchPhase::began, playerIcon);
    // A pressed icon shrinks to nine tenths, 45 * 0.9 = 40.5, and regains its size once the touch
    // has gone.
    EXPECT_DOUBLE_EQ(widthOf("images/profileIcon2.png"), 40.5);
    send(TouchPhase::moved, {240, 240});
    send(TouchPhase::ended, {240, 240});
    EXPECT_TRUE(opened.empty());
    EXPECT_DOUBLE_EQ(widthOf("images/profileIcon2.png"), 45);
}

TEST_F(IconBarTest, TheSummonPromptSpendsThirtyCrystalsOrOffersThePremiumShop) {
    // Exactly the price is enough and leaves 0; one crystal fewer leads to the offer, with all 29
    // kept and the page still free.
    summonWith(30, true);
    EXPECT_EQ(prompts, std::vector<std::string>{"Use 30 crystals to summon an ally?"});
    EXPECT_EQ(opened, std::vector<std::string>{"summon summon"});
    EXPECT_EQ(files.text("diamond.data"), "0");
    EXPECT_EQ(world->town()->counters().diamondText.text(), "0");

    page = Page::free;
    opened.clear();
    summonWith(29, true);
    EXPECT_EQ(opened, std::vector<std::string>{"offer"});
    EXPECT_EQ(progress->profile.diamondCount(), 29);
    EXPECT_EQ(page, Page::free);

    opened.clear();
    // With enough crystals but a No, nothing is spent and nothing opens.
    summonWith(55, false);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(files.text("diamond.data"), "55");
    EXPECT_EQ(page, Page::free);
}

TEST_F(IconBarTest, NoIconActsWhileTheSummonPromptShows) {
    tap(summonIcon);
    for (const Point icon : {playerIcon, summonIcon, blacksmithIcon, shopIcon, questIcon})
        tap(icon);
    EXPECT_TRUE(opened.empty());
    // Only the first tap raised a prompt; the tap on the summon icon within the loop added none.
    EXPECT_EQ(prompts.size(), 1U);
    // The quest icon shows this overlay at once when it acts, so a hidden overlay means its tap
    // was ignored.
    EXPECT_FALSE(layers->loadingOverlay.loadingGroup.isVisible());
    answer(false);
    tap(playerIcon);
    EXPECT_EQ(opened, std::vector<std::string>{"inventory inventory"});
}

TEST_F(IconBarTest, QuestShowsTheOverlayAtOnceAndTheMapAMomentLater) {
    tap(questIcon);
    EXPECT_TRUE(layers->loadingOverlay.loadingGroup.isVisible());
    EXPECT_EQ(page, Page::free);
    // The page is still free here, so it does not block this second tap; even so, just one map may
    // appear in the end.
    tap(questIcon);
    // Stops one millisecond short, to pin the moment at which the map opens and the page changes.
    wait(TownScene::mapAfterQuest - 1ms);
    EXPECT_FALSE(world->town()->bigMap());
    wait(1ms);
    EXPECT_TRUE(world->town()->bigMap());
    EXPECT_EQ(page, Page::bigMap);
    wait(BigMap::fadeIn);
    EXPECT_FALSE(layers->loadingOverlay.loadingGroup.isVisible());
    EXPECT_EQ(countImages("images/bigmap1.png"), 1U);
}

} // namespace
} // namespace isles
