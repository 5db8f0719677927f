#pragma once

#include "engine/scope.h"
#include "town/inventory_mode.h"
#include "town/item_tooltip.h"
#include "town/stat_panel.h"
#include "town/town_services.h"
#include "town/worn_stats.h"

#include <array>
#include <functional>
#include <optional>

namespace isles {

/// How the page is opened, besides the services.
struct InventoryOpening {
    InventoryMode mode = InventoryMode::none;
    /// The page is made last into it, above the town, the run or the shop it is opened from.
    Node sceneGroup;
    /// The town's gold and crystal counters, brought above the page; empty during a run.
    Node townHUD;
    /// The shopkeeper's angry face, for leaving the offers without buying.
    Callback getAngry;
    /// Told once the page has folded away.
    Callback closed;
    /// While this holds the page waits, and its return icon takes no touch: a bought chest's card shows above it
    /// until its "Take".
    std::function<bool()> heldOpen;
};

/// `setupInventoryPage`: the bag of 36 slots, the six equipment slots and the hero's stats, where items are equipped,
/// moved, sold and thrown away by dragging them. The opener has set `currentPage`; the page sets it back as it closes,
/// and takes no touch from then on.
class InventoryPage final : public Screen {
public:
    static constexpr Duration turnTime = 200ms;
    static constexpr double foldedScale = 0.1;

    InventoryPage(Scope& outer, TownServices services, InventoryOpening opening);

    /// Draws the icon of the slot's item on its frame, as the offers panel does for a chest it has bought.
    void addItemIcon(ItemSlotKey slot);
    /// The icon on the slot's frame; empty when the slot is.
    Node itemIcon(ItemSlotKey slot) const { return inventoryItemImages[index(slot)]; }
    /// `dragPosition`: the slot of the item being dragged.
    std::optional<ItemSlotKey> dragPosition() const;
    /// False from the moment the page starts to close: it takes no touch from then on, its offers' included.
    bool takesTouches() const { return !closing; }

    const InventoryMode mode;
    /// Set by every purchase made in the offers panel.
    bool boughtSomething = false;
    Node inventoryGroup;
    Node discardSlot;
    /// Hidden in the Buy modes, where the offers panel stands in its place.
    std::optional<StatPanel> statPanel;
    /// The offers panel of the Buy modes is built into it, beneath the frames.
    Node buyPanelGroup;
    std::optional<ItemTooltip> tooltip;

private:
    static constexpr std::size_t slotCount = bagSlotCount + allEquipmentKinds.size();

    struct Drag {
        ItemSlotKey slot;
        /// `dragOriginX`, `dragOriginY`: where a refused icon goes back to.
        Point origin;
    };

    static std::size_t index(ItemSlotKey slot);

    void buildBackground();
    void buildReturnIcon();
    void buildDiscardSlot();
    void buildFrames();
    void returnToPrevious();

    /// `dragItem`.
    bool dragItem(ItemSlotKey slot, const Touch& touch);
    void startDrag(ItemSlotKey slot, const Touch& touch);
    void drop(const Touch& touch);
    /// Whether the item went in: a refusal says why.
    bool dropOnBag(ItemSlotKey slot, ItemSlotKey target);
    bool dropOnEquipment(ItemSlotKey slot, ItemSlotKey target);
    void askToDiscard(ItemSlotKey slot);
    void discard(ItemSlotKey slot);
    /// Swaps the two slots' items and redraws their icons.
    void exchange(ItemSlotKey slot, ItemSlotKey target);

    /// `estimateStat`: puts what `wearing` gives in place of what the stats hold now, and shows each line's change.
    void estimateStat(const PlayerStat& wearing);
    /// The stats of what is worn now, whatever a preview showed.
    void settleStats();
    /// After every drop: the vitals within the maxima, the HUD's bars and the plain panel.
    void closeDrop();
    PlayerStat equipped(const WornItems& worn) const;

    TownServices services;
    InventoryOpening opening;
    std::array<Node, slotCount> inventorySlotFrames;
    std::array<Node, slotCount> inventoryItemImages;
    std::optional<Drag> drag;
    /// What the worn items give in `playerStat`, or would give with the previewed change.
    PlayerStat shownStat;
    bool closing = false;
};

} // namespace isles
