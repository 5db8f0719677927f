/*
 * Makes a SandboxStore with this package's listing when the sandbox is asked for, and a NoStore
 * otherwise.
 */
#include "desktop/chosen_store.h"

#include "host/sandbox_store.h"
#include "town/iap_products.h"
#include "town/store_settings.h"

namespace isles {

std::unique_ptr<Store> makeStore(StoreKind kind, Engine& engine) {
    if (kind == StoreKind::sandbox)
        return std::make_unique<SandboxStore>(engine, storeListing(packageIdentifier()));
    return std::make_unique<NoStore>();
}

} // namespace isles
