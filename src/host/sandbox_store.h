#pragma once

#include "engine/scope.h"
#include "engine/store.h"

namespace isles {

/// A store for trying the shop out: each purchase asks, in an alert, whether it should go through, fail or be
/// cancelled, and no money changes hands.
class SandboxStore final : public Store {
public:
    static constexpr Duration deliveryDelay = 800ms;

    explicit SandboxStore(Engine& engine) : scope(engine) {}

    /// Reports again, to the new listener, every transaction that has not been finished.
    void init(const std::string& storeName, Listener listener) override;
    bool canMakePurchases() const override { return true; }
    void purchase(const std::string& productIdentifier) override;
    void finishTransaction(const Transaction& transaction) override;

private:
    void deliverLater(const Transaction& transaction);

    Scope scope;
    Listener listener;
    std::vector<Transaction> unfinished;
    int made = 0;
};

} // namespace isles
