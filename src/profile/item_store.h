#pragma once

#include "profile/item.h"
#include "profile/save_store.h"

#include <array>
#include <optional>
#include <vector>

namespace isles {

/// Every item the player owns: 36 bag slots and six equipment slots, each saved as seven keys. Each operation
/// changes its slots in memory at once and saves their keys as one change; the overloads that take a SaveBatch add
/// the keys to a larger change instead, such as a purchase with its payment. Nothing here checks kinds or levels.
class ItemStore {
public:
    /// Loads the slots; a slot whose keys hold no whole item counts as empty and is named on the console.
    explicit ItemStore(SaveStore& store);

    /// Nothing for an empty slot.
    const std::optional<Item>& item(ItemSlotKey slot) const { return slots[index(slot)]; }
    /// The selling price of the slot's item; 0 for an empty slot.
    int itemValues(ItemSlotKey slot) const;
    /// The lowest empty bag slot; equipment slots are never searched.
    std::optional<ItemSlotKey> findEmptySlot() const;

    /// Puts the item in the slot, over whatever it held.
    bool addItem(ItemSlotKey slot, Item item);
    void addItem(ItemSlotKey slot, Item item, SaveBatch& change);
    /// Either slot may be empty, so this also moves an item.
    bool swapItems(ItemSlotKey a, ItemSlotKey b);
    void swapItems(ItemSlotKey a, ItemSlotKey b, SaveBatch& change);
    bool removeItem(ItemSlotKey slot);
    void removeItem(ItemSlotKey slot, SaveBatch& change);

private:
    static constexpr std::size_t slotCount = bagSlotCount + allEquipmentKinds.size();

    static std::size_t index(ItemSlotKey slot);
    void load();
    enum class KeyOrder { added, moved };
    void saveSlot(ItemSlotKey slot, KeyOrder order, SaveBatch& change) const;

    SaveStore& store;
    std::array<std::optional<Item>, slotCount> slots;
};

/// Every slot in the order of the saves: bag slots 1 to 36, then "helm" to "ring".
std::vector<ItemSlotKey> allItemSlots();

} // namespace isles
