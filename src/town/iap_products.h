#pragma once

#include "engine/store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

/// One product of the premium shop, bought with real money as often as the player likes.
struct IapPack {
    std::string_view image;
    /// The price in dollars as the button shows it.
    std::string_view price;
    std::int64_t gold;
    std::int64_t diamond;
    /// Follows the package identifier in the store's product identifier.
    std::string_view suffix;
};

inline constexpr std::array<IapPack, 5> goldPacks{{
    {"iapCoin1.png", "1.99", 1000, 0, ".coins.1000"},
    {"iapCoin2.png", "3.99", 3000, 0, ".coins.3000"},
    {"iapCoin3.png", "7.99", 8000, 0, ".coins.8000"},
    {"iapCoin4.png", "12.99", 15000, 0, ".coins.15000"},
    {"iapCoin5.png", "99.99", 150000, 0, ".coins.150000"},
}};

inline constexpr std::array<IapPack, 5> diamondPacks{{
    {"iapDiamond1.png", "1.99", 0, 10, ".diamonds.10"},
    {"iapDiamond2.png", "3.99", 0, 30, ".diamonds.30"},
    {"iapDiamond3.png", "7.99", 0, 80, ".diamonds.80"},
    {"iapDiamond4.png", "12.99", 0, 150, ".diamonds.150"},
    {"iapDiamond5.png", "99.99", 0, 1500, ".diamonds.1500"},
}};

/// `namespace`: what the store sells the pack as.
std::string productIdentifier(std::string_view packageIdentifier, const IapPack& pack);

/// What a buyer reads for the pack: "1000 gold coins", "10 crystals".
std::string packTitle(const IapPack& pack);

/// The ten packs as a store lists them, gold first.
std::vector<StoreProduct> storeListing(std::string_view packageIdentifier);

/// The pack a purchase is for, among the gold packs first; none for a product the game does not sell.
std::optional<IapPack> findPack(std::string_view packageIdentifier, std::string_view productIdentifier);

} // namespace isles
