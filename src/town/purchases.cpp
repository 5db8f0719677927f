/*
 * Turns the store's transactions into gold and crystals, and remembers each payment's progress by
 * its identifier. `credited` is saved together with the purse, `unsaved` marks credits still to be
 * written, and `finished` stops repeats within this run. The order is credit, save, finish, then
 * forget the credit, so that a stop between two steps lets the next report carry on without paying
 * out twice.
 */
#include "town/purchases.h"

#include "profile/save_batch.h"

#include <sstream>

namespace isles {
namespace {

// Reads back what `idsText` writes; blank lines and the default text stand for no identifiers, and
// repeated ones merge in the set.
std::set<std::string> parseIds(const std::string& text) {
    std::set<std::string> ids;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line != SaveStore::defaultValue(Purchases::creditedKey))
            ids.insert(line);
    return ids;
}

// An empty set becomes the default text, which `parseIds` skips. The identifiers "a" and "b"
// become two lines with no break after the last.
std::string idsText(const std::set<std::string>& ids) {
    if (ids.empty())
        return std::string(SaveStore::defaultValue(Purchases::creditedKey));
    std::string text;
    for (const std::string& id : ids)
        text += (text.empty() ? "" : "\n") + id;
    return text;
}

Alert errorAlert(std::string message) {
    return {.title = "Error", .message = std::move(message), .buttons = {"OK"}};
}

} // namespace

Purchases::Purchases(Scope& game, PurchaseServices given)
    : scope(&game), services(std::move(given)), credited(parseIds(services.saves.loadValue(creditedKey))) {}

void Purchases::listen(Callback handled) {
    services.store.init(storeName, [this, handled = std::move(handled)](const Transaction& transaction) {
        // The credit comes before `handled`, which runs for every report, even one that was
        // skipped as already finished.
        onStoreTransaction(transaction);
        if (handled)
            handled();
    });
}

void Purchases::buy(const IapPack& pack) {
    if (services.store.canMakePurchases())
        services.store.purchase(productIdentifier(services.packageIdentifier, pack));
    else
        scope.showAlert(errorAlert(cannotConnect));
}

void Purchases::onStoreTransaction(const Transaction& transaction) {
    if (finished.contains(transaction.id))
        return;
    switch (transaction.state) {
    case TransactionState::purchased:
        // When the save fails the payment stays unfinished; its next report finds it in `credited`
        // and only tries the save again.
        if (!credit(transaction))
            return;
        break;
    case TransactionState::restored:
    case TransactionState::refunded:
    case TransactionState::cancelled:
        break;
    case TransactionState::failed:
        scope.showAlert(errorAlert("Transaction failed, type: " + transaction.errorType + " " + transaction.errorText));
        break;
    }
    services.store.finishTransaction(transaction);
    finished.insert(transaction.id);
    // Forgotten only after the store has been told: the other way round, a stop in between would
    // let the next report credit it again. A transaction that was never credited erases nothing
    // and saves nothing.
    if (credited.erase(transaction.id) > 0)
        saveCreditedIds();
}

bool Purchases::credit(const Transaction& transaction) {
    if (!credited.contains(transaction.id)) {
        const auto pack = findPack(services.packageIdentifier, transaction.productIdentifier);
        if (!pack) {
            services.console.print("No pack is sold as \"" + transaction.productIdentifier +
                                   "\": its purchase is finished and credits nothing.");
            // True although nothing was credited, since false would leave the payment unfinished,
            // to be reported again.
            return true;
        }
        Profile& profile = services.profile;
        // Only the purse in memory: `saveCredit` writes what it holds by then, with the payment's identifier.
        SaveBatch change;
        profile.add(Supply::diamondCount, pack->diamond, change);
        profile.add(Supply::money, pack->gold, change);
        credited.insert(transaction.id);
        unsaved.insert(transaction.id);
    }
    // An identifier loaded from the disk is in `credited` but not in `unsaved`, so it passes
    // straight on to be finished.
    if (unsaved.contains(transaction.id) && !saveCredit())
        return false;
    return true;
}

bool Purchases::saveCredit() {
    SaveBatch change;
    Profile& profile = services.profile;
    // Writes whole balances, not differences, so repeating a failed save adds nothing twice.
    for (const Supply supply : {Supply::diamondCount, Supply::money})
        profile.set(supply, profile.count(supply), change);
    change.set(creditedKey, idsText(credited));
    if (!services.saves.save(change))
        return false;
    // The batch held the full purse and every credited identifier, so it also settles payments
    // whose earlier saves failed.
    unsaved.clear();
    return true;
}

void Purchases::saveCreditedIds() {
    services.saves.saveValue(creditedKey, idsText(credited));
}

} // namespace isles
