/*
 * Plays purchases through SandboxStore, which asks in an alert instead of charging money. A
 * purchase opens the alert, the button chosen decides the transaction's state, and the listener
 * given to init hears of it once the engine's clock has advanced by deliveryDelay. A transaction
 * stays open until finishTransaction, and an open one is reported again to the next listener.
 */
#include "host/sandbox_store.h"

#include "engine/engine_fixture.h"

namespace isles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Sandbox : EngineFixture {
    // The listener fills a vector declared after the store; both exist by the time this body runs.
    Sandbox() {
        store.init("google", [this](const Transaction& transaction) { heard.push_back(transaction); });
    }

    void buy(int button) {
        store.purchase("com.example.diamonds.10");
        // The alert must be open for the answer to count. A failure here leaves this helper only,
        // not the test that called it.
        ASSERT_TRUE(engine.dialogs.answer(button));
    }

    // Static, so that a test can build a second store over the same products.
    static std::vector<StoreProduct> listing() {
        return {{"com.example.coins.1000", "1000 gold coins", "$1.99"},
                {"com.example.diamonds.10", "10 crystals", "$1.99"}};
    }

    SandboxStore store{engine, listing()};
    std::vector<Transaction> heard;
};

TEST_F(Sandbox, AsksWhetherToBuyTheListedProductAndSaysNoMoneyIsCharged) {
    EXPECT_TRUE(store.canMakePurchases());
    store.purchase("com.example.coins.1000");
    const Alert* alert = engine.dialogs.alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "No money is charged here.\nBuy 1000 gold coins for $1.99?");
    EXPECT_THAT(alert->buttons, ElementsAre("Buy", "Cancel", "Fail"));
    // Answers Cancel, which closes the first question before the next purchase asks its own.
    engine.dialogs.answer(2);

    // A product missing from the listing can only go by its identifier.
    store.purchase("com.example.coins.7");
    ASSERT_NE(engine.dialogs.alert(), nullptr);
    EXPECT_THAT(engine.dialogs.alert()->message, HasSubstr("Buy com.example.coins.7?"));
}

TEST_F(Sandbox, DeliversEachAnswerLaterThroughTheListener) {
    // Buttons are counted from 1 in the order Buy, Cancel, Fail.
    const std::pair<int, TransactionState> cases[] = {
        {1, TransactionState::purchased}, {2, TransactionState::cancelled}, {3, TransactionState::failed}};
    for (const auto& [button, state] : cases) {
        heard.clear();
        buy(button);
        // One microsecond short of the delay nothing has arrived, and the next microsecond brings
        // it, which pins the delay exactly.
        engine.advance(SandboxStore::deliveryDelay - 1us);
        EXPECT_TRUE(heard.empty()) << "not within the answer's own call";
        engine.advance(1us);
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0].state, state);
        EXPECT_EQ(heard[0].productIdentifier, "com.example.diamonds.10");
        // A failed transaction alone carries an error text; a cancelled one has none.
        EXPECT_EQ(heard[0].errorText.empty(), state != TransactionState::failed);
        store.finishTransaction(heard[0]);
    }
}

TEST_F(Sandbox, ReportsAnUnfinishedTransactionAgainToTheNextListener) {
    buy(1);
    // Buying the same product twice makes two transactions. They differ by id, so finishing the
    // first must leave the second open.
    buy(1);
    engine.advance(SandboxStore::deliveryDelay);
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_NE(heard[0].id, heard[1].id);
    store.finishTransaction(heard[0]);

    std::vector<Transaction> again;
    store.init("google", [&](const Transaction& transaction) { again.push_back(transaction); });
    engine.advance(SandboxStore::deliveryDelay);
    ASSERT_EQ(again.size(), 1U);
    EXPECT_EQ(again[0].id, heard[1].id);
    store.finishTransaction(again[0]);

    // Nothing is open any more, so this listener hears nothing and the count stays at the one from
    // before.
    store.init("google", [&](const Transaction& transaction) { again.push_back(transaction); });
    engine.advance(SandboxStore::deliveryDelay);
    EXPECT_EQ(again.size(), 1U);
}

TEST_F(Sandbox, WaitsForAListenerBeforeDelivering) {
    SandboxStore fresh{engine, listing()};
    fresh.purchase("com.example.coins.1000");
    engine.dialogs.answer(1);
    // The delay passes with nobody listening. The purchase must not be lost then: it is held, and
    // arrives after init and one more delay.
    engine.advance(SandboxStore::deliveryDelay);
    fresh.init("google", [this](const Transaction& transaction) { heard.push_back(transaction); });
    engine.advance(SandboxStore::deliveryDelay);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].productIdentifier, "com.example.coins.1000");
}

} // namespace
} // namespace isles
