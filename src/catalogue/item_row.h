#pragma once

#include <array>
#include <string_view>

namespace isles {

/// One row of an item family: the common item that a chest hands out. Its picture and its kind follow from the
/// family and the row number.
struct ItemRow {
    std::string_view name;
    /// The first stat field's value; the family says which stat it raises.
    double value = 0;
    /// The hero level needed to wear it.
    int level = 0;
};

/// Rows 1 to 121: dungeon chests reach row 72, and a chest bought at level 99 reaches level + 22.
inline constexpr int itemRowCount = 121;

using ItemRows = std::array<ItemRow, itemRowCount>;

} // namespace isles
