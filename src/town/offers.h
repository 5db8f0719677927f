/*
 * Holds the shops' prices, and turns a currency into the amount to charge, the supply it is taken
 * from and the message for when that runs short.
 */
#pragma once

#include "profile/profile.h"

#include <array>
#include <cstdint>

namespace isles {

enum class Currency { gold, crystals };

struct Price {
    std::int64_t gold;
    std::int64_t crystals;

    // Whatever is not gold counts as crystals, here and in `purse` and `shortOf`, so a third
    // currency needs all three changed.
    constexpr std::int64_t in(Currency currency) const { return currency == Currency::gold ? gold : crystals; }
};

/// What the sorceress sells, one of each at a time.
struct Good {
    Supply supply;
    const char* picture;
    Price price;
};

inline constexpr Price chestPrice{1000, 10};

inline constexpr std::array<Good, 3> sorceressGoods{{
    {Supply::potion, "images/venderPotion.png", {1500, 5}},
    {Supply::staminaPotion, "images/venderStaminaPotion.png", {500, 2}},
    {Supply::bomb, "images/venderBomb.png", {5000, 12}},
}};

constexpr Supply purse(Currency currency) {
    return currency == Currency::gold ? Supply::money : Supply::diamondCount;
}

constexpr const char* shortOf(Currency currency) {
    return currency == Currency::gold ? "You do not have enough gold coins." : "You do not have enough crystals.";
}

} // namespace isles
