#pragma once

#include "catalogue/codes.h"
#include "catalogue/item_row.h"

#include <optional>
#include <string>
#include <string_view>

namespace isles {

/// What a family's rows raise, and the rows themselves.
struct ItemFamily {
    EquipmentKind kind;
    StatCode stat;
    const ItemRows& rows;
};

const ItemFamily& itemFamily(EquipmentKind kind);

/// A catalogue row as the loot hands it on: the common item, with one stat field.
struct CatalogueItem {
    /// "Sword9"; the picture is "images/item" + key + ".png".
    std::string imageKey;
    std::string_view name;
    /// The first field of a quality string, eight columns: "dmg +13 ".
    std::string quality;
    EquipmentKind kind;
    int level = 0;
};

/// Rows 1 to `itemRowCount`; nothing for any other row.
std::optional<CatalogueItem> catalogueItem(EquipmentKind kind, int row);

/// A stat value in the three characters of a quality field, unpadded: "13", ".05", "1.5".
std::string statValueText(double value);

} // namespace isles
