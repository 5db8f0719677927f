#include "town/iap_products.h"

namespace isles {

std::string productIdentifier(std::string_view packageIdentifier, const IapPack& pack) {
    return std::string(packageIdentifier) + std::string(pack.suffix);
}

std::optional<IapPack> findPack(std::string_view packageIdentifier, std::string_view product) {
    for (const auto* packs : {&goldPacks, &diamondPacks})
        for (const IapPack& pack : *packs)
            if (productIdentifier(packageIdentifier, pack) == product)
                return pack;
    return std::nullopt;
}

} // namespace isles
