/*
 * Carries one item drag from touch to result. The first touch starts a drag and previews the
 * stats, moves carry the icon and tooltip, and the end of the touch picks a target by the icon's
 * position. A drop on a slot swaps the two items if kind and level allow; a drop on the discard
 * slot only asks, and the item goes once the player agrees. Either way the stats are settled from
 * what is really worn.
 */
#include "town/inventory_layout.h"
#include "town/inventory_page.h"

namespace isles {
namespace {

constexpr const char* wrongSlotMessage = "You cannot equip this item here.";
constexpr const char* levelMessage = "You have not reached required level of the item.";

ItemSlotKey kindSlot(const Item& item) {
    return ItemSlotKey::worn(item.type);
}

} // namespace

bool InventoryPage::dragItem(ItemSlotKey slot, const Touch& touch) {
    const Node icon = itemIcon(slot);
    if (touch.phase == TouchPhase::began) {
        // A closing page takes no touches, so that no preview outlives it.
        if (!closing && !drag)
            startDrag(slot, touch);
        return true;
    }
    // Only the touch that startDrag gave the focus moves or drops the icon; others, such as a
    // second finger, are ignored.
    if (!scope.engine.touches.hasFocus(touch, icon))
        return true;
    if (touch.phase == TouchPhase::moved) {
        icon.setPosition(touch.position);
        tooltip->place(touch.position);
    } else {
        drop(touch);
    }
    return true;
}

void InventoryPage::startDrag(ItemSlotKey slot, const Touch& touch) {
    const Item& item = *services.progress.items.item(slot);
    const Node icon = itemIcon(slot);
    tooltip->itemInfoGroup.toFront();
    services.sounds.play(SoundBank::itemequip1Sound);
    drag = Drag{slot, icon.position()};

    WornItems wearing = wornItems(services.progress.items);
    // A worn item is previewed taken off; a bag item worn in its kind's slot, in place of what is there.
    wearing[static_cast<std::size_t>(item.type)] = slot.isBag() ? &item : nullptr;
    // Set before estimateStat, which takes shownStat off the hero's stats and puts the previewed
    // set in its place.
    shownStat = equipped(wornItems(services.progress.items));
    estimateStat(equipped(wearing));

    scope.engine.touches.takeFocus(touch, icon);
    const int level = services.progress.profile.playerLevel();
    tooltip->show(item, services.progress.items.itemValues(slot), item.level <= level);
    tooltip->place(touch.position);
}

void InventoryPage::drop(const Touch& touch) {
    scope.engine.touches.releaseFocus(touch);
    // Copied out first, since the reset ends the drag and the origin is still needed for a refused
    // icon.
    const Drag dragged = *drag;
    drag.reset();
    tooltip->hide();

    const ItemSlotKey slot = dragged.slot;
    const Point centre = itemIcon(slot).position();
    bool taken = false;
    bool equipped = false;
    const auto target = [&]() -> std::optional<ItemSlotKey> {
        // The first slot in reach wins. Bag slots stand 31 apart and the reach is 16, so an icon
        // halfway, 15.5 from both, goes to whichever allItemSlots lists first.
        for (const ItemSlotKey candidate : allItemSlots())
            if (candidate != slot && withinReach(centre, slotCentre(candidate), slotReach))
                return candidate;
        return std::nullopt;
    }();
    if (target && target->isBag()) {
        taken = dropOnBag(slot, *target);
    } else if (target) {
        taken = equipped = dropOnEquipment(slot, *target);
    } else if (withinReach(centre, discardSlotCentre, discardReach)) {
        // Nothing is taken yet: the icon returns to its origin while the question is open.
        askToDiscard(slot);
    }

    // After a successful drop exchange has already redrawn both icons at their slots.
    if (!taken)
        itemIcon(slot).setPosition(dragged.origin);
    // Must come before closeDrop, which cuts the vitals to the maxima; with the preview still in
    // place they would be cut to the wrong ones.
    settleStats();
    services.sounds.play(equipped ? SoundBank::itemequip2Sound : SoundBank::itemequip3Sound);
    closeDrop();
}

bool InventoryPage::dropOnBag(ItemSlotKey slot, ItemSlotKey target) {
    const ItemStore& items = services.progress.items;
    const auto& held = items.item(target);
    // The swap would put the held item into the worn slot, so it must be of that slot's kind. An
    // empty bag slot takes anything.
    if (!slot.isBag() && held && held->type != slot.kind()) {
        services.toast.itemMenuMessage(wrongSlotMessage);
        return false;
    }
    // Asked even between two bag slots, where neither item would be worn.
    if (held && held->level > services.progress.profile.playerLevel()) {
        services.toast.itemMenuMessage(levelMessage);
        return false;
    }
    exchange(slot, target);
    return true;
}

bool InventoryPage::dropOnEquipment(ItemSlotKey slot, ItemSlotKey target) {
    const Item& item = *services.progress.items.item(slot);
    if (kindSlot(item) != target) {
        services.toast.itemMenuMessage(wrongSlotMessage);
        return false;
    }
    if (item.level > services.progress.profile.playerLevel()) {
        services.toast.itemMenuMessage(levelMessage);
        return false;
    }
    exchange(slot, target);
    return true;
}

void InventoryPage::exchange(ItemSlotKey slot, ItemSlotKey target) {
    // The swap comes first because addItemIcon reads the item from the store.
    services.progress.items.swapItems(slot, target);
    addItemIcon(target);
    addItemIcon(slot);
}

void InventoryPage::askToDiscard(ItemSlotKey slot) {
    const Alert question{sells(mode) ? "Sell this item" : "Trash this item", "Are you sure?", {"No", "Yes"}};
    scope.showAlert(question, [this, slot](int button) {
        // Buttons count from 1, so 2 is "Yes".
        if (button == 2)
            discard(slot);
    });
}

void InventoryPage::discard(ItemSlotKey slot) {
    ItemStore& items = services.progress.items;
    // The slot may have been emptied by the time the answer comes.
    if (!items.item(slot))
        return;
    // The gold and the emptied slot are saved as one change, so a sale is never paid twice nor lost.
    SaveBatch change;
    // The price is read while the item is still in its slot.
    if (sells(mode))
        services.progress.profile.add(Supply::money, items.itemValues(slot), change);
    items.removeItem(slot, change);
    // Only a worn item counts in the stats, so a bag item leaves them as they are.
    if (!slot.isBag()) {
        settleStats();
        closeDrop();
    }
    addItemIcon(slot);
    services.progress.store.save(change);
}

} // namespace isles
