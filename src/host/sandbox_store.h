#pragma once

#include "engine/scope.h"
#include "engine/store.h"

#include <vector>

namespace isles {

/// A store for trying the shop out: each purchase asks, in an alert that names the product as the store lists it,
/// whether it should go through, fail or be cancelled, and no money changes hands.
class SandboxStore final : public Store {
public:
    static constexpr Duration deliveryDelay = 800ms;

    SandboxStore(Engine& engine, std::vector<StoreProduct> products) : scope(engine), listing(std::move(products)) {}

    /// Reports again, to the new listener, every transaction that has not been finished.
    void init(const std::string& storeName, Listener listener) override;
    bool canMakePurchases() const override { return true; }
    void purchase(const std::string& productIdentifier) override;
    void finishTransaction(const Transaction& transaction) override;

private:
    void deliverLater(const Transaction& transaction);
    /// "Buy 10 crystals for $1.99?", or by the bare identifier for a product the listing lacks.
    std::string question(const std::string& productIdentifier) const;

    Scope scope;
    std::vector<StoreProduct> listing;
    Listener listener;
    std::vector<Transaction> unfinished;
    int made = 0;
};

} // namespace isles
