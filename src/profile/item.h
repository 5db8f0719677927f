#pragma once

#include "catalogue/codes.h"
#include "profile/quality.h"

#include <string>
#include <string_view>
#include <vector>

namespace isles {

/// One item the player owns, in a bag or equipment slot.
struct Item {
    /// The family's name with a capital, the catalogue row, and "Uncommon" or "UncommonRare" for the higher ranks:
    /// its picture is "images/item" + imageKey + ".png".
    std::string imageKey;
    std::string name;
    /// The stat bonuses as saved; only the first `attributes` of them count.
    std::vector<StatField> qualities;
    int attributes = 1;
    ItemRank rank = ItemRank::common;
    /// The only equipment slot the item fits.
    EquipmentKind type = EquipmentKind::sword;
    /// The hero level needed to wear it.
    int level = 0;

    /// The bonuses that count.
    std::vector<StatField> stats() const;

    friend bool operator==(const Item&, const Item&) = default;
};

/// Whether the text names an item picture and nothing else, so that it cannot lead the path anywhere.
bool isItemImageKey(std::string_view text);

/// The selling price: each counted field weighed by its kind of stat.
int calculateItemValue(const Item& item);

} // namespace isles
