/*
 * Derives what the store and the buyer see from the two pack tables. Listing and lookup build
 * identifiers with the same function, so a listed product is found again when it is bought.
 */
#include "town/iap_products.h"

namespace isles {

std::string productIdentifier(std::string_view packageIdentifier, const IapPack& pack) {
    return std::string(packageIdentifier) + std::string(pack.suffix);
}

std::string packTitle(const IapPack& pack) {
    // A pack holds either gold or crystals, so a gold amount of 0 means crystals.
    return pack.gold > 0 ? std::to_string(pack.gold) + " gold coins" : std::to_string(pack.diamond) + " crystals";
}

std::vector<StoreProduct> storeListing(std::string_view packageIdentifier) {
    std::vector<StoreProduct> listing;
    for (const auto* packs : {&goldPacks, &diamondPacks})
        for (const IapPack& pack : *packs)
            listing.push_back(
                {productIdentifier(packageIdentifier, pack), packTitle(pack), "$" + std::string(pack.price)});
    return listing;
}

std::optional<IapPack> findPack(std::string_view packageIdentifier, std::string_view product) {
    for (const auto* packs : {&goldPacks, &diamondPacks})
        for (const IapPack& pack : *packs)
            if (productIdentifier(packageIdentifier, pack) == product)
                return pack;
    return std::nullopt;
}

} // namespace isles
