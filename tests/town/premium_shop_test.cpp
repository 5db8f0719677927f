/*
 * Drives purchases and the rate-us reward with a scripted store and files kept in memory. A tap on
 * a pack becomes a product id in store.purchases; the answer comes back through store.report, is
 * credited to the profile, saved, and acknowledged in store.finished. The value under
 * Purchases::creditedKey ties these steps together: it holds the id of a payment credited but not
 * yet finished, and "0" otherwise. The expected numbers start from 200 coins, 55 diamonds and 6
 * potions.
 */
#include "premium_fixture.h"

namespace isles {
namespace {

constexpr Point returnIcon = IapPage::returnAt;
constexpr Point goldPack5 = IapPage::packAt(4, IapPage::goldRowY);
constexpr Point diamondPack1 = IapPage::packAt(0, IapPage::diamondRowY);

using PremiumShop = PremiumFixture;

// Only the purchased state credits: 200 + 150000 = 150200. The other four leave the balance alone,
// yet are finished with the store and close the page just the same, and only a failure raises an
// alert.
TEST_F(PremiumShop, APackIsBoughtThroughTheStoreAndEachStateEndsTheSameWay) {
    struct Case {
        TransactionState state;
        std::int64_t money;
        std::int64_t diamondCount;
        const char* alert;
    };
    const std::vector<Case> cases{
        {TransactionState::purchased, 150200, 55, nullptr},
        {TransactionState::restored, 200, 55, nullptr},
        {TransactionState::refunded, 200, 55, nullptr},
        {TransactionState::cancelled, 200, 55, nullptr},
        {TransactionState::failed, 200, 55, "Transaction failed, type: network Timed out"},
    };
    for (const Case& each : cases) {
        // New files, progress and purchases keep one case's credit out of the next. Purchases is
        // handed members of progress, so progress has to be rebuilt before it.
        files = {};
        progress.emplace(files, console);
        purchases.emplace(scope, PurchaseServices{store, progress->profile, progress->store, console, testPackage});
        PremiumShopPages shop(scope, {sounds, progress->profile, *purchases, rateUs});
        int closed = 0;
        shop.setupIapPage([&closed] { ++closed; });
        engine.advance(IapPage::grows);
        EXPECT_EQ(store.names.back(), "google");
        tap(goldPack5);
        ASSERT_EQ(store.purchases.back(), "org.example.isles.coins.150000");

        // The store lives through the whole loop and its lists grow; an id of its own for each
        // state lets finished.back() prove that this round's transaction was acknowledged.
        Transaction transaction = paid("t-" + std::to_string(static_cast<int>(each.state)), ".coins.150000");
        transaction.state = each.state;
        transaction.errorType = "network";
        transaction.errorText = "Timed out";
        store.report(transaction);
        EXPECT_EQ(store.finished.back(), transaction.id);
        EXPECT_EQ(progress->profile.money(), each.money);
        EXPECT_EQ(progress->profile.diamondCount(), each.diamondCount);
        EXPECT_EQ(saved("money.data"), std::to_string(each.money));
        if (each.alert) {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->title, "Error");
            EXPECT_EQ(alert()->message, each.alert);
            engine.dialogs.answer(1);
        } else {
            EXPECT_FALSE(alert());
        }
        engine.advance(IapPage::grows);
        EXPECT_FALSE(shop.page()) << "every transaction closes the page";
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(saved(Purchases::creditedKey), "0") << "nothing is left to finish";
    }
}

// Crediting does not depend on the page: it is gone before the store reports, and 55 + 10 = 65
// still reaches the profile and the disk.
TEST_F(PremiumShop, ACrystalPackIsCreditedAfterThePageHasClosed) {
    open();
    tap(diamondPack1);
    tap(returnIcon);
    engine.advance(IapPage::grows);
    ASSERT_FALSE(pages.page());
    store.report(paid("late", ".diamonds.10"));
    EXPECT_EQ(progress->profile.diamondCount(), 65);
    EXPECT_EQ(saved("diamond.data"), "65");
}

// The id identifies a payment: 200 + 1000 is added once, and the repeat is not finished a second
// time either.
TEST_F(PremiumShop, APaymentReportedAgainIsCreditedOnce) {
    open();
    store.report(paid("once", ".coins.1000"));
    store.report(paid("once", ".coins.1000"));
    EXPECT_EQ(progress->profile.money(), 1200);
    EXPECT_EQ(store.finished.size(), 1U);
}

TEST_F(PremiumShop, APaymentCreditedBeforeACrashIsOnlyFinishedAfterTheRestart) {
    // The credit reached the disk, and the game stopped before it could tell the store.
    files.put("money.data", "1200");
    // This id matches the report below, so the 1000 coins already within the 1200 are not added
    // again; the store is told, and the key goes back to "0".
    files.put(Purchases::creditedKey, "before-crash");
    progress.emplace(files, console);
    purchases.emplace(scope, PurchaseServices{store, progress->profile, progress->store, console, testPackage});
    purchases->listen({});
    store.report(paid("before-crash", ".coins.1000"));
    EXPECT_EQ(progress->profile.money(), 1200);
    EXPECT_EQ(store.finished, std::vector<std::string>{"before-crash"});
    EXPECT_EQ(saved(Purchases::creditedKey), "0");
}

// The store is told only after the credit is on disk. Until then the diamonds count in memory, 55
// + 30 = 85, and the page closes as usual.
TEST_F(PremiumShop, APaymentWhoseCreditCannotBeSavedIsNotFinishedUntilItIs) {
    open();
    files.failFrom(1);
    store.report(paid("unsaved", ".diamonds.30"));
    EXPECT_TRUE(store.finished.empty());
    EXPECT_EQ(progress->profile.diamondCount(), 85) << "the game goes on with the credit";
    engine.advance(IapPage::grows);
    EXPECT_FALSE(pages.page());

    // The store reports it again once the disk takes writes.
    files.failFrom(1'000'000);
    // The second report only completes the save and the finish; adding again would give 115.
    store.report(paid("unsaved", ".diamonds.30"));
    EXPECT_EQ(progress->profile.diamondCount(), 85);
    EXPECT_EQ(store.finished, std::vector<std::string>{"unsaved"});
    EXPECT_EQ(saved("diamond.data"), "85");
}

TEST_F(PremiumShop, AProductOfNoPackIsFinishedCreditsNothingAndIsNamed) {
    open();
    store.report(paid("odd", ".coins.7"));
    EXPECT_EQ(store.finished, std::vector<std::string>{"odd"});
    EXPECT_EQ(progress->profile.money(), 200);
    EXPECT_EQ(progress->profile.diamondCount(), 55);
    ASSERT_FALSE(console.lines.empty());
    EXPECT_THAT(console.lines.back(), testing::HasSubstr("org.example.isles.coins.7"));
}

TEST_F(PremiumShop, WithoutAStoreEveryPackSaysItCannotConnectAndThePageStays) {
    store.connected = false;
    open();
    for (const Point pack : {goldPack5, diamondPack1}) {
        tap(pack);
        ASSERT_TRUE(alert());
        EXPECT_EQ(*alert(), (Alert{"Error", Purchases::cannotConnect, {"OK"}}));
        engine.dialogs.answer(1);
    }
    EXPECT_TRUE(store.purchases.empty());
    EXPECT_TRUE(pages.page());
}

TEST_F(PremiumShop, OnlyOnePageOpensAndItClosesOnce) {
    int closed = 0;
    pages.setupIapPage([&closed] { ++closed; });
    // The second call joins the page that is already open: one return icon is drawn, and both
    // callbacks are kept.
    pages.setupIapPage([&closed] { ++closed; });
    engine.advance(IapPage::grows);
    const auto shown = std::ranges::count_if(
        engine.stage.drawList(), [](const DrawItem& item) { return item.object->content == "images/returnIcon.png"; });
    EXPECT_EQ(shown, 1);

    tap(returnIcon);
    // Halfway through the closing, a second tap and a credited purchase both ask for it again.
    // Twice the closing time then passes, so that a second closing would show in the count.
    engine.advance(IapPage::grows / 2);
    tap(returnIcon);
    store.report(paid("closing", ".coins.1000"));
    engine.advance(IapPage::grows * 2);
    EXPECT_FALSE(pages.page());
    EXPECT_EQ(closed, 2) << "each opener hears the one closing once";

    open();
    EXPECT_TRUE(pages.page()) << "a later opening builds a new page";
}

TEST_F(PremiumShop, TheRateUsRewardIsGivenOnceWithItsFlag) {
    open();
    EXPECT_EQ(saved(RateUs::flagKey), "0");
    ASSERT_TRUE(pages.page()->rateButton);

    tap(IapPage::rateAt);
    ASSERT_TRUE(alert());
    EXPECT_EQ(*alert(), (Alert{"Rate us now!", "Rate 5 Stars to Get 5 potions!", {"Yes", "Later"}}));
    // Answers count from 1, so 2 is "Later": no potions, no browser, and the button stays for
    // another try.
    engine.dialogs.answer(2);
    EXPECT_EQ(progress->profile.potion(), 6);
    EXPECT_TRUE(pages.page()->rateButton);
    EXPECT_TRUE(browser.opened.empty());

    // Both taps come before the answer. One answer must clear the screen and give 6 + 5 = 11, not
    // 16.
    tap(IapPage::rateAt);
    tap(IapPage::rateAt);
    engine.dialogs.answer(1);
    EXPECT_FALSE(alert()) << "a second tap asks no second question";
    EXPECT_EQ(progress->profile.potion(), 11);
    EXPECT_EQ(saved("potion.data"), "11");
    EXPECT_EQ(saved(RateUs::flagKey), "1");
    EXPECT_EQ(browser.opened, std::vector<std::string>{listing});
    EXPECT_FALSE(pages.page()->rateButton);

    tap(returnIcon);
    engine.advance(IapPage::grows);
    open();
    EXPECT_FALSE(pages.page()->rateButton);
}

TEST_F(PremiumShop, WithNoListingNoBrowserOpensAndThePotionsAreStillGiven) {
    RateUs unlisted(scope, {progress->profile, progress->store, browser, ""});
    PremiumShopPages shop(scope, {sounds, progress->profile, *purchases, unlisted});
    shop.setupIapPage({});
    engine.advance(IapPage::grows);
    tap(IapPage::rateAt);
    engine.dialogs.answer(1);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(progress->profile.potion(), 11);
}

TEST_F(PremiumShop, ThePotionsAndTheFlagAreSavedAsOneChange) {
    // Each round stops the disk one operation later than the last, until n lies beyond what the
    // answer needs; that round runs through without a crash and ends the loop.
    for (int n = 1;; ++n) {
        MemoryFiles disk;
        Progress before(disk, console);
        RateUs reward(scope, {before.profile, before.store, browser, ""});
        reward.ask({});
        // Armed only after the saves are loaded and the question is up, so the crash falls within
        // the answer's own work.
        disk.crashAt(n);
        try {
            engine.dialogs.answer(1);
        } catch (const MemoryFiles::Crash&) {
            MemoryFiles again = disk.restarted({.namesKept = false});
            Progress after(again, console);
            const bool flagged = after.store.loadValue(RateUs::flagKey) == "1";
            // After the restart both are there, 11 potions with the flag at 1, or neither. Potions
            // without the flag could be claimed again, and a flag without potions would lose them.
            EXPECT_EQ(after.profile.potion() == 11, flagged) << "crash at operation " << n;
            continue;
        }
        EXPECT_EQ(before.profile.potion(), 11);
        break;
    }
}

} // namespace
} // namespace isles
