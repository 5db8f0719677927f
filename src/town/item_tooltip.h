#pragma once

#include "engine/measurer.h"
#include "engine/node.h"
#include "profile/item.h"

#include <array>

namespace isles {

/// `itemInfo`: the parts of the tooltip shown while an item is dragged.
struct ItemInfo {
    Node background;
    Node name;
    Node rank;
    Node level;
    std::array<Node, 3> quality;
    Node value;
};

/// `itemInfoGroup`: a dark box of the dragged item's name, rank and kind, required level, stat fields and price.
class ItemTooltip {
public:
    /// The box of a name that fits on one line; a longer name takes two, and the box grows by the second.
    static constexpr Size boxSize{150, 150};
    static constexpr Colour commonColour{255, 255, 255};
    static constexpr Colour uncommonColour{100, 100, 250};
    static constexpr Colour rareColour{250, 250, 100};
    static constexpr Colour lowLevelColour{250, 50, 50};
    static constexpr Colour levelColour{50, 255, 50};

    /// Hidden until an item is shown.
    ItemTooltip(Node parent, Measurer& measurer);

    /// Fills the lines and colours them; `wearable` is whether the hero's level reaches the item's.
    void show(const Item& item, int sellingPrice, bool wearable);
    /// Opens the box from the touch towards the middle of the stage, so that it stays on it.
    void place(Point touch) const;
    void hide() const { itemInfoGroup.setVisible(false); }

    Node itemInfoGroup;
    ItemInfo itemInfo;

private:
    /// The lines one under another, the name and rank in the rank's colour, the level red when it is out of reach.
    void formatItemText(ItemRank rank, bool lowLevel);

    Measurer& measurer;
    double boxHeight = boxSize.height;
};

/// "damage+3  ": the stat's display name followed by the field's sign, value and trailing blanks.
std::string qualityLine(const StatField& field);

} // namespace isles
