/*
 * Sets up the premium shop over saves in memory, with a store and a browser that only record what
 * they are asked. A purchase therefore has no outcome until the test reports a transaction, which
 * goes straight to the listener that the store was given on init. Tests open the page, tap it and
 * compare the recorded calls and the saved files.
 */
#pragma once

#include "engine/engine_fixture.h"
#include "profile/progress.h"
#include "support/memory_files.h"
#include "town/premium_shop.h"
#include "ui/recording_audio.h"

#include <optional>

namespace isles {

/// A store that reports what the test tells it to, and remembers what it was told.
struct FakeStore final : Store {
    void init(const std::string& storeName, Listener given) override {
        names.push_back(storeName);
        listener = std::move(given);
    }
    bool canMakePurchases() const override { return connected; }
    void purchase(const std::string& productIdentifier) override { purchases.push_back(productIdentifier); }
    void finishTransaction(const Transaction& transaction) override { finished.push_back(transaction.id); }

    // Needs init to have been called, as the listener is set there.
    void report(const Transaction& transaction) const { listener(transaction); }

    bool connected = true;
    std::vector<std::string> names;
    Listener listener;
    std::vector<std::string> purchases;
    std::vector<std::string> finished;
};

struct FakeBrowser final : Browser {
    void open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string> opened;
};

inline constexpr const char* testPackage = "org.example.isles";

// A transaction for the product whose identifier is testPackage followed directly by the suffix,
// so the suffix must bring its own separator.
inline Transaction paid(std::string id, std::string_view suffix) {
    return {std::move(id), std::string(testPackage) + std::string(suffix)};
}

/// The premium shop over saves in memory, with a store and a browser that the test works.
struct PremiumFixture : EngineFixture {
    void tap(Point at) {
        engine.touch({TouchPhase::began, 1, at});
        engine.touch({TouchPhase::ended, 1, at});
    }
    /// Opens the page and lets it grow.
    void open(Callback closed = {}) {
        pages.setupIapPage(std::move(closed));
        // Lets the opening animation run its full time before a test taps.
        engine.advance(IapPage::grows);
    }
    const Alert* alert() const { return engine.dialogs.alert(); }
    std::string saved(const std::string& key) const { return files.text(key).value_or("(none)"); }

    RecordingAudio audio;
    SoundBank sounds{audio};
    RecordingConsole console;
    MemoryFiles files;
    // Members are built in the order they are declared: the progress and the fakes must stay above
    // the purchases, and those above the pages, which take them as they are built.
    std::optional<Progress> progress{std::in_place, files, console};
    FakeStore store;
    FakeBrowser browser;
    std::string listing = "https://store.example/isles";
    std::optional<Purchases> purchases{
        std::in_place, scope, PurchaseServices{store, progress->profile, progress->store, console, testPackage}};
    RateUs rateUs{scope, {progress->profile, progress->store, browser, listing}};
    PremiumShopPages pages{scope, {sounds, progress->profile, *purchases, rateUs}};
};

} // namespace isles
