#pragma once

#include <functional>
#include <string>

namespace isles {

enum class TransactionState { purchased, restored, refunded, cancelled, failed };

struct Transaction {
    /// The same each time the store reports this transaction.
    std::string id;
    std::string productIdentifier;
    TransactionState state = TransactionState::purchased;
    std::string errorType;
    std::string errorText;
};

/// A product as the store lists it to a buyer.
struct StoreProduct {
    std::string identifier;
    std::string title;
    /// As the buyer reads it, currency and all.
    std::string price;
};

/// A shop that takes real money. It may report a transaction again and again until that is finished.
class Store {
public:
    using Listener = std::function<void(const Transaction&)>;

    virtual ~Store() = default;

    /// The latest listener receives all later transactions.
    virtual void init(const std::string& storeName, Listener listener) = 0;
    virtual bool canMakePurchases() const = 0;
    virtual void purchase(const std::string& productIdentifier) = 0;
    virtual void finishTransaction(const Transaction& transaction) = 0;
};

/// What a machine with no payment service has.
class NoStore final : public Store {
public:
    void init(const std::string& /*storeName*/, Listener /*listener*/) override {}
    bool canMakePurchases() const override { return false; }
    void purchase(const std::string& /*productIdentifier*/) override {}
    void finishTransaction(const Transaction& /*transaction*/) override {}
};

} // namespace isles
