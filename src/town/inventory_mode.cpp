/*
 * Looks up a mode's text by its enum value, so both orders must match.
 */
#include "town/inventory_mode.h"

#include <array>

namespace isles {

std::string_view modeText(InventoryMode mode) {
    static constexpr std::array texts{"", "blacksmith", "sorceress", "blacksmith1Buy", "sorceress1Buy"};
    return texts.at(static_cast<std::size_t>(mode));
}

} // namespace isles
