/*
 * Plays a store without payment. A purchase asks through an alert, and the button pressed makes a
 * transaction that joins `unfinished` and reaches the listener after a delay. It stays in that
 * list, which is held in memory only, until finishTransaction() removes it by its id. Until then a
 * new call of init() reports it again.
 */
#include "host/sandbox_store.h"

#include <algorithm>
#include <array>

namespace isles {
namespace {

struct Outcome {
    const char* button;
    TransactionState state;
};

// The order matters twice: it is the order of the alert's buttons, and the number of the pressed
// button picks the entry.
constexpr std::array outcomes{Outcome{"Buy", TransactionState::purchased},
                              Outcome{"Cancel", TransactionState::cancelled},
                              Outcome{"Fail", TransactionState::failed}};

} // namespace

void SandboxStore::init(const std::string& /*storeName*/, Listener newListener) {
    listener = std::move(newListener);
    // The listener is looked up when a delivery runs, so one still waiting from before also goes
    // to the new listener.
    for (const Transaction& transaction : unfinished)
        deliverLater(transaction);
}

void SandboxStore::purchase(const std::string& productIdentifier) {
    Alert alert{"Test store", "No money is charged here.\n" + question(productIdentifier), {}};
    for (const Outcome& outcome : outcomes)
        alert.buttons.emplace_back(outcome.button);

    scope.showAlert(std::move(alert), [this, productIdentifier](int button) {
        // Buttons count from 1, so button 2 picks entry 1, "Cancel"; at() throws for a number
        // outside the table. Ids run "sandbox-1", "sandbox-2" and so on.
        Transaction transaction{"sandbox-" + std::to_string(++made), productIdentifier,
                                outcomes.at(static_cast<std::size_t>(button - 1)).state};
        if (transaction.state == TransactionState::failed) {
            transaction.errorType = "declined";
            transaction.errorText = "(test store: nothing was charged)";
        }
        // It must be in the list before its delivery runs, which skips transactions not found
        // there. Cancelled and failed ones are kept in the same way and need finishing too.
        unfinished.push_back(transaction);
        deliverLater(transaction);
    });
}

std::string SandboxStore::question(const std::string& productIdentifier) const {
    const auto listed = std::ranges::find(listing, productIdentifier, &StoreProduct::identifier);
    if (listed == listing.end())
        return "Buy " + productIdentifier + "?";
    return "Buy " + listed->title + " for " + listed->price + "?";
}

void SandboxStore::finishTransaction(const Transaction& transaction) {
    std::erase_if(unfinished, [&](const Transaction& open) { return open.id == transaction.id; });
}

void SandboxStore::deliverLater(const Transaction& transaction) {
    // Works on its own copy, since the entry in the list may be gone by then. The check is made
    // when the delay ends, so a transaction finished in the meantime is not reported.
    scope.after(deliveryDelay, [this, transaction] {
        const bool stillOpen =
            std::ranges::any_of(unfinished, [&](const Transaction& open) { return open.id == transaction.id; });
        if (listener && stillOpen)
            listener(transaction);
    });
}

} // namespace isles
