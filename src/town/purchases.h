#pragma once

#include "engine/console.h"
#include "engine/scope.h"
#include "engine/store.h"
#include "profile/profile.h"
#include "profile/save_store.h"
#include "town/iap_products.h"

#include <set>
#include <string>

namespace isles {

struct PurchaseServices {
    Store& store;
    Profile& profile;
    SaveStore& saves;
    Console& console;
    /// Begins every product identifier of the packs.
    std::string packageIdentifier;
};

/// `onStoreTransaction`: the gold and crystals that the store's payments buy. A payment is credited once, and is
/// finished with the store only once its credit is on the disk; until then the store reports it again, and a report
/// of a payment already credited only saves and finishes it, and a report of one already finished does nothing. It
/// lives as long as the game, so that a payment that arrives after the premium shop has closed is still credited.
class Purchases {
public:
    /// The payments credited but not yet finished with the store, one identifier a line.
    static constexpr const char* creditedKey = "iapCredited.data";
    static constexpr const char* storeName = "google";
    static constexpr const char* cannotConnect =
        "Cannot connect to online store, please try again with Internet connection.";

    Purchases(Scope& game, PurchaseServices services);
    /// The store outlives the game, and must call nothing of it afterwards.
    ~Purchases() { services.store.init(storeName, nullptr); }
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;

    /// Makes this opening of the premium shop the store's listener; `handled` runs after each transaction.
    void listen(Callback handled);
    /// The pack's product, or the "Cannot connect" alert when the store takes no purchases.
    void buy(const IapPack& pack);

private:
    void onStoreTransaction(const Transaction& transaction);
    /// Whether the payment's credit is on the disk, so that it may be finished.
    bool credit(const Transaction& transaction);
    bool saveCredit();
    void saveCreditedIds();

    Scope scope;
    PurchaseServices services;
    std::set<std::string> credited;
    /// Finished in this game, should the store tell more than one listener of them. A store does not report a
    /// finished transaction after a restart, so these need not be saved.
    std::set<std::string> finished;
    /// Credited in memory, but not yet saved.
    std::set<std::string> unsaved;
};

} // namespace isles
