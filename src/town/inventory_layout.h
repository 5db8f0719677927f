#pragma once

#include "catalogue/codes.h"
#include "engine/geometry.h"

#include <array>
#include <string>

namespace isles {

// Where the inventory page puts its slots, in stage points; frames and icons are centred on their point.

inline constexpr Size slotSize{30, 30};
inline constexpr Size discardSlotSize{45, 45};
inline constexpr Point discardSlotCentre{440, 160};

/// A drop lands on a target when the icon's centre is closer than this to the target's, across and down alike.
inline constexpr double slotReach = 16;
inline constexpr double discardReach = 23;

/// The grid keeps the row's multiple of 12 at its left end: row 1 reads 12, 1, 2, ..., 11.
constexpr Point bagSlotCentre(int slot) {
    return {70.0 + (slot % 12) * 31, 180.0 + ((slot + 11) / 12) * 31};
}

struct EquipmentFrame {
    Point centre;
    const char* picture;
};

/// Helm to ring, in the order of `allEquipmentKinds`.
inline constexpr std::array<EquipmentFrame, 6> equipmentFrames{{
    {{375, 60}, "images/emptyHelm.png"},
    {{415, 120}, "images/emptySword.png"},
    {{375, 100}, "images/emptyArmor.png"},
    {{375, 160}, "images/emptyBoots.png"},
    {{335, 80}, "images/emptyAmulet.png"},
    {{335, 120}, "images/emptyRing.png"},
}};

inline Point slotCentre(ItemSlotKey slot) {
    return slot.isBag() ? bagSlotCentre(slot.bagSlot())
                        : equipmentFrames.at(static_cast<std::size_t>(slot.kind())).centre;
}

/// Both differences strictly below the reach.
constexpr bool withinReach(Point icon, Point target, double reach) {
    const double across = icon.x - target.x;
    const double down = icon.y - target.y;
    return across < reach && -across < reach && down < reach && -down < reach;
}

inline std::string itemPicture(const std::string& imageKey) {
    return "images/item" + imageKey + ".png";
}

} // namespace isles
