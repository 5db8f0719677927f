/*
 * Keeps the bag and the worn items in one array that mirrors their save keys. At the start all
 * texts are read first and then parsed slot by slot. Afterwards each operation changes the array,
 * writes the slot's seven texts into a SaveBatch and leaves it to the SaveStore or to the caller
 * to save. A false result means that the keys could not all be written; the change in memory
 * stands all the same.
 */
#include "profile/item_store.h"

#include "profile/saved_values.h"
#include "profile/stats.h"

#include <variant>

#include <fmt/format.h>

namespace isles {
namespace {

/// The seven saved fields of a slot, in the order in which they are loaded.
enum class Field { itemSlots, itemNames, itemQualities, itemRanks, itemTypes, itemAttributes, itemLevels };

constexpr std::array loadOrder{Field::itemSlots, Field::itemNames,      Field::itemQualities, Field::itemRanks,
                               Field::itemTypes, Field::itemAttributes, Field::itemLevels};
// The same seven fields as in loadOrder, with the attributes moved ahead of the qualities. The
// order decides how the keys enter the batch.
constexpr std::array addOrder{Field::itemSlots, Field::itemNames, Field::itemAttributes, Field::itemQualities,
                              Field::itemRanks, Field::itemTypes, Field::itemLevels};
// Indexed by the value of Field, so the names must stay in the order of the enum.
constexpr std::array fieldNames{"itemSlots", "itemNames",      "itemQualities", "itemRanks",
                                "itemTypes", "itemAttributes", "itemLevels"};
constexpr std::string_view emptySlot = "empty";

std::string key(Field field, ItemSlotKey slot) {
    return fmt::format("{}{}.data", fieldNames.at(static_cast<std::size_t>(field)), slot.text());
}

using SlotTexts = std::array<std::string, loadOrder.size()>;

const std::string& textOf(const SlotTexts& texts, Field field) {
    return texts.at(static_cast<std::size_t>(field));
}

// An empty slot is saved as "empty" and six times "0", the same texts that SaveStore gives for
// keys without a file, so a cleared slot loads like one that was never filled.
std::string savedText(const std::optional<Item>& item, Field field) {
    if (!item)
        return field == Field::itemSlots ? std::string(emptySlot) : "0";
    switch (field) {
    case Field::itemSlots:
        return item->imageKey;
    case Field::itemNames:
        return item->name;
    case Field::itemQualities:
        return qualityString(item->qualities);
    case Field::itemRanks:
        return std::string(itemRankText(item->rank));
    case Field::itemTypes:
        return std::string(equipmentKindText(item->type));
    case Field::itemAttributes:
        return std::to_string(item->attributes);
    case Field::itemLevels:
        return std::to_string(item->level);
    }
    return {};
}

/// The item the texts hold, or why they hold none.
std::variant<Item, std::string_view> parseItem(const SlotTexts& texts) {
    Item item;
    item.imageKey = textOf(texts, Field::itemSlots);
    // Checked before anything else, because the key becomes part of a picture's path.
    if (!isItemImageKey(item.imageKey))
        return "its picture is unknown";
    item.name = textOf(texts, Field::itemNames);
    const auto attributes = parseWholeNumber(textOf(texts, Field::itemAttributes), 3);
    const auto qualities = parseQualityString(textOf(texts, Field::itemQualities));
    if (!attributes || *attributes < 1 || !qualities)
        return "its stats are not whole";
    // More fields than the count are fine: with a count of 1 and three fields all three are kept
    // and saved again, and Item::stats() passes on the first. A count of 2 with one field is
    // refused.
    if (qualities->size() < static_cast<std::size_t>(*attributes))
        return "it has fewer stats than it counts";
    item.attributes = static_cast<int>(*attributes);
    item.qualities = *qualities;
    const auto rank = parseItemRank(textOf(texts, Field::itemRanks));
    const auto type = parseEquipmentKind(textOf(texts, Field::itemTypes));
    if (!rank || !type)
        return "its rank or kind is unknown";
    item.rank = *rank;
    item.type = *type;
    const auto level = parseWholeNumber(textOf(texts, Field::itemLevels), maxPlayerLevel);
    if (!level)
        return "its level is not one of 0 to 99";
    item.level = static_cast<int>(*level);
    return item;
}

} // namespace

// ItemStore::load reads and reports the slots in this order.
std::vector<ItemSlotKey> allItemSlots() {
    std::vector<ItemSlotKey> all;
    for (int bagSlot = 1; bagSlot <= bagSlotCount; ++bagSlot)
        all.push_back(ItemSlotKey::bag(bagSlot));
    for (const EquipmentKind kind : allEquipmentKinds)
        all.push_back(ItemSlotKey::worn(kind));
    return all;
}

ItemStore::ItemStore(SaveStore& saves) : store(saves) {
    load();
}

std::size_t ItemStore::index(ItemSlotKey slot) {
    // Bag slots 1 to 36 take places 0 to 35, and the worn kinds follow from 36 by their enum
    // value. This needs the kinds to be numbered from 0 without gaps.
    return slot.isBag() ? static_cast<std::size_t>(slot.bagSlot() - 1)
                        : bagSlotCount + static_cast<std::size_t>(slot.kind());
}

void ItemStore::load() {
    const auto all = allItemSlots();
    std::array<SlotTexts, slotCount> texts;
    // The fields are the outer loop, so one field is read for all the slots before the next field
    // begins. A slot's texts are complete only after the last pass, which is why parsing waits for
    // a second loop.
    for (const Field field : loadOrder)
        for (const ItemSlotKey slot : all)
            texts[index(slot)][static_cast<std::size_t>(field)] = store.loadValue(key(field, slot));

    for (const ItemSlotKey slot : all) {
        const SlotTexts& saved = texts[index(slot)];
        // The usual case for a free slot, so it is skipped without a message and its other six
        // texts are not looked at.
        if (textOf(saved, Field::itemSlots) == emptySlot)
            continue;
        auto parsed = parseItem(saved);
        // A slot that fails to parse stays without an item, and nothing is saved for it here: its
        // keys keep their texts until an operation next saves the slot.
        if (auto* item = std::get_if<Item>(&parsed))
            slots[index(slot)] = std::move(*item);
        else
            store.console.print(fmt::format("The item saved in slot {} is not whole ({}); the slot counts as empty",
                                            slot.text(), std::get<std::string_view>(parsed)));
    }
}

int ItemStore::itemValues(ItemSlotKey slot) const {
    const auto& held = item(slot);
    return held ? calculateItemValue(*held) : 0;
}

std::optional<ItemSlotKey> ItemStore::findEmptySlot() const {
    for (int bagSlot = 1; bagSlot <= bagSlotCount; ++bagSlot)
        if (!item(ItemSlotKey::bag(bagSlot)))
            return ItemSlotKey::bag(bagSlot);
    return std::nullopt;
}

bool ItemStore::addItem(ItemSlotKey slot, Item item) {
    SaveBatch change;
    addItem(slot, std::move(item), change);
    return store.save(change);
}

// Memory changes before the batch is saved, so a caller that drops the batch leaves the slot and
// its keys apart.
void ItemStore::addItem(ItemSlotKey slot, Item item, SaveBatch& change) {
    slots[index(slot)] = std::move(item);
    saveSlot(slot, KeyOrder::added, change);
}

bool ItemStore::swapItems(ItemSlotKey a, ItemSlotKey b) {
    SaveBatch change;
    swapItems(a, b, change);
    return store.save(change);
}

void ItemStore::swapItems(ItemSlotKey a, ItemSlotKey b, SaveBatch& change) {
    // The swap must come before the two saveSlot calls, which take their texts from the array.
    // Moving an item to an empty slot thus writes the item's texts under one slot and the empty
    // texts under the other.
    std::swap(slots[index(a)], slots[index(b)]);
    saveSlot(b, KeyOrder::moved, change);
    saveSlot(a, KeyOrder::moved, change);
}

bool ItemStore::removeItem(ItemSlotKey slot) {
    SaveBatch change;
    removeItem(slot, change);
    return store.save(change);
}

void ItemStore::removeItem(ItemSlotKey slot, SaveBatch& change) {
    slots[index(slot)].reset();
    saveSlot(slot, KeyOrder::moved, change);
}

// Puts all seven keys into the batch, changed or not, from what the slot holds at this moment.
void ItemStore::saveSlot(ItemSlotKey slot, KeyOrder order, SaveBatch& change) const {
    for (const Field field : order == KeyOrder::added ? addOrder : loadOrder)
        change.set(key(field, slot), savedText(item(slot), field));
}

} // namespace isles
