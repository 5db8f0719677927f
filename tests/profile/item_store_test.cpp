/*
 * Checks that items keep their slot, text and value through adding, moving, removing and
 * reloading, and that a swap cut short by a crash or a write error is still one change. ItemStore
 * holds the live state and saves it through a SaveStore to in-memory files, seven keys a slot. The
 * fault tests share prepareSwap(), which records the state on both sides of a swap and the number
 * of file operations it takes. They then repeat that swap with a fault placed among those
 * operations and compare what a new start loads.
 */
#include "profile/item_store.h"
#include "support/memory_files.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// A quality field is eight characters wide, so the space after +13 belongs to it. Without that
// space parseQualityString() returns nothing and the dereference has no value to read.
Item basicSabre() {
    return {"Sword9", "Basic Sabre", *parseQualityString("dmg +13 "), 1, ItemRank::common, EquipmentKind::sword, 5};
}

// Three fields of eight characters with one space between them. The attributes number, 3, has to
// agree with the count of fields, or the slot would load as empty.
Item rareHelm() {
    return {"Helm20UncommonRare",
            "Visor of Dawn",
            *parseQualityString("def +6   mHP +25  HPR +.01"),
            3,
            ItemRank::rare,
            EquipmentKind::helm,
            18};
}

const ItemSlotKey sword = ItemSlotKey::worn(EquipmentKind::sword);

// Gives the whole state as one value in the order of allItemSlots(), so that two states can be
// compared with a single ==.
std::vector<std::optional<Item>> everySlot(const ItemStore& items) {
    std::vector<std::optional<Item>> held;
    for (const ItemSlotKey slot : allItemSlots())
        held.push_back(items.item(slot));
    return held;
}

struct ItemStoreTest : testing::Test {
    MemoryFiles files;
    RecordingConsole console;
};

TEST_F(ItemStoreTest, ANewGameHasEveryKeyAndEverySlotEmpty) {
    SaveStore store(files, console);
    ItemStore items(store);
    // Loading alone makes the files: 7 keys for each of 42 slots, 7 * 42 = 294.
    EXPECT_EQ(files.fileCount(), 294U);
    for (const auto& held : everySlot(items))
        EXPECT_FALSE(held);
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(ItemStoreTest, AnAddedItemIsSavedAndLoadsAgainWithItsValue) {
    {
        SaveStore store(files, console);
        ItemStore items(store);
        EXPECT_TRUE(items.addItem(ItemSlotKey::bag(3), rareHelm()));
        // A point of defence weighs 4, so def +6 gives 24, and the other two fields bring the sum
        // to 29.
        EXPECT_EQ(items.itemValues(ItemSlotKey::bag(3)), 29);
    }
    EXPECT_THAT(files.text("itemSlots3.data"), Optional(std::string("Helm20UncommonRare")));
    EXPECT_THAT(files.text("itemQualities3.data"), Optional(std::string("def +6   mHP +25  HPR +.01")));
    EXPECT_THAT(files.text("itemAttributes3.data"), Optional(std::string("3")));
    EXPECT_THAT(files.text("itemRanks3.data"), Optional(std::string("Rare")));
    EXPECT_THAT(files.text("itemTypes3.data"), Optional(std::string("helm")));
    EXPECT_THAT(files.text("itemLevels3.data"), Optional(std::string("18")));
    SaveStore store(files, console);
    ItemStore items(store);
    EXPECT_THAT(items.item(ItemSlotKey::bag(3)), Optional(rareHelm()));
    EXPECT_EQ(items.itemValues(ItemSlotKey::bag(3)), 29);
}

TEST_F(ItemStoreTest, ASwapWithAnEmptySlotMovesTheItemAndWritesBothSlots) {
    SaveStore store(files, console);
    ItemStore items(store);
    items.addItem(ItemSlotKey::bag(7), basicSabre());
    EXPECT_TRUE(items.swapItems(ItemSlotKey::bag(7), sword));
    EXPECT_FALSE(items.item(ItemSlotKey::bag(7)));
    EXPECT_EQ(items.itemValues(ItemSlotKey::bag(7)), 0);
    EXPECT_THAT(items.item(sword), Optional(basicSabre()));
    EXPECT_EQ(items.itemValues(sword), 13);
    EXPECT_THAT(files.text("itemSlots7.data"), Optional(std::string("empty")));
    // An emptied slot is written out in full, with "empty" as its image key and 0 in the other
    // six, so nothing of the sabre is left to load.
    for (const char* field : {"Names", "Qualities", "Ranks", "Types", "Attributes", "Levels"})
        EXPECT_THAT(files.text(std::string("item") + field + "7.data"), Optional(std::string("0"))) << field;
    EXPECT_THAT(files.text("itemNamessword.data"), Optional(std::string("Basic Sabre")));
}

TEST_F(ItemStoreTest, ARemovedItemLeavesAnEmptySlot) {
    SaveStore store(files, console);
    ItemStore items(store);
    items.addItem(sword, basicSabre());
    EXPECT_TRUE(items.removeItem(sword));
    EXPECT_FALSE(items.item(sword));
    EXPECT_THAT(files.text("itemSlotssword.data"), Optional(std::string("empty")));
    EXPECT_THAT(files.text("itemQualitiessword.data"), Optional(std::string("0")));
}

TEST_F(ItemStoreTest, TheFirstEmptyBagSlotIsFound) {
    SaveStore store(files, console);
    ItemStore items(store);
    for (int slot = 1; slot <= 4; ++slot)
        items.addItem(ItemSlotKey::bag(slot), basicSabre());
    EXPECT_THAT(items.findEmptySlot(), Optional(ItemSlotKey::bag(5)));
    for (int slot = 5; slot <= bagSlotCount; ++slot)
        items.addItem(ItemSlotKey::bag(slot), basicSabre());
    EXPECT_EQ(items.findEmptySlot(), std::nullopt) << "equipment slots are never offered";
}

TEST_F(ItemStoreTest, AFailedMoveIsToldAndPlayGoesOnWithIt) {
    SaveStore store(files, console);
    ItemStore items(store);
    items.addItem(ItemSlotKey::bag(1), basicSabre());
    files.makeReadOnly();
    EXPECT_FALSE(items.swapItems(ItemSlotKey::bag(1), sword));
    // The live state keeps the move although the files refused it; the false result and the one
    // console line are the signs of the failure.
    EXPECT_THAT(items.item(sword), Optional(basicSabre()));
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("Could not save")));
}

TEST_F(ItemStoreTest, ASlotThatHoldsNoWholeItemCountsAsEmptyAndIsLeftAlone) {
    // Each row spoils one key of bag slot 4, and one bad key empties the whole slot. An image key
    // can't be a path or a file name, "dmg +13" lacks its eighth character, an attributes number
    // of 2 disagrees with the sabre's single field, and the last level is too large for 64 bits.
    const struct {
        const char* field;
        const char* text;
    } cases[] = {
        {"itemSlots", "../../etc/passwd"},
        {"itemSlots", "Sword9.png"},
        {"itemTypes", "shield"},
        {"itemRanks", "Legendary"},
        {"itemQualities", "xyz +3  "},
        {"itemQualities", "dmg +13"},
        {"itemAttributes", "2"},
        {"itemAttributes", "0"},
        {"itemAttributes", "abc"},
        {"itemLevels", "-1"},
        {"itemLevels", "100000000000000000000"},
    };
    for (const auto& [field, text] : cases) {
        MemoryFiles disk;
        RecordingConsole lines;
        {
            SaveStore store(disk, lines);
            ItemStore(store).addItem(ItemSlotKey::bag(4), basicSabre());
            // This second temporary ItemStore loads slot 4 from the store before it adds slot 5.
            ItemStore(store).addItem(ItemSlotKey::bag(5), basicSabre());
        }
        const std::string key = std::string(field) + "4.data";
        disk.put(key, text);
        SaveStore store(disk, lines);
        ItemStore items(store);
        EXPECT_FALSE(items.item(ItemSlotKey::bag(4))) << field << " " << text;
        EXPECT_THAT(items.item(ItemSlotKey::bag(5)), Optional(basicSabre()));
        EXPECT_THAT(lines.lines, ElementsAre(HasSubstr("slot 4"))) << field << " " << text;
        // The load must not write the empty defaults over the bad text, or the rest of what was
        // saved there would no longer make sense with it.
        EXPECT_THAT(disk.text(key), Optional(std::string(text)));
    }
}

/// Two items in the bag, the sabre then swapped onto the sword slot; the state before and after, every slot.
struct SwapStates {
    MemoryFiles before;
    int operations = 0;
    std::vector<std::optional<Item>> oldState, newState;
};

// Puts the sabre in bag slot 2 and the helm in the sword slot, so both sides of the swap hold an
// item and both have to be rewritten.
SwapStates prepareSwap(RecordingConsole& console) {
    SwapStates states;
    {
        SaveStore store(states.before, console);
        ItemStore items(store);
        items.addItem(ItemSlotKey::bag(2), basicSabre());
        items.addItem(sword, rareHelm());
        states.oldState = everySlot(items);
    }
    states.before = states.before.healed();
    // The swap runs on a copy, so that `before` keeps the unswapped files for the tests to start
    // from again and again.
    MemoryFiles disk = states.before;
    SaveStore store(disk, console);
    ItemStore items(store);
    // Building the two stores may touch the files too, so the count starts here and covers the
    // swap alone.
    const int start = disk.operations();
    items.swapItems(ItemSlotKey::bag(2), sword);
    states.operations = disk.operations() - start;
    states.newState = everySlot(items);
    return states;
}

// Takes the files by value: a start may finish a logged change and write, and the caller's copy
// must not see that.
std::vector<std::optional<Item>> loadedAfter(MemoryFiles disk, RecordingConsole& console) {
    SaveStore store(disk, console);
    return everySlot(ItemStore(store));
}

TEST_F(ItemStoreTest, ASwapStoppedByACrashAnywhereLeavesTheWholeOldOrNewState) {
    const SwapStates states = prepareSwap(console);
    // Two slots of seven keys are 14 writes and the log comes on top. A smaller count would mean
    // that the loop below misses part of the swap.
    ASSERT_GT(states.operations, 14);
    for (int n = 1; n <= states.operations; ++n)
        for (const CrashOutcome outcome : everyCrashOutcome()) {
            MemoryFiles disk = states.before;
            SaveStore store(disk, console);
            ItemStore items(store);
            // Set after both stores are built, so n counts the operations of the swap. As n never
            // exceeds the recorded number, each pass has to crash.
            disk.crashAt(n);
            EXPECT_THROW(items.swapItems(ItemSlotKey::bag(2), sword), MemoryFiles::Crash);
            const auto loaded = loadedAfter(disk.restarted(outcome), console);
            EXPECT_TRUE(loaded == states.oldState || loaded == states.newState)
                << "crash at operation " << n << ", names kept " << outcome.namesKept << ", content "
                << static_cast<int>(outcome.content);
        }
}

TEST_F(ItemStoreTest, ASwapStoppedByAnErrorAnywhereIsToldAndLeavesTheWholeOldOrNewState) {
    const SwapStates states = prepareSwap(console);
    for (int n = 1; n <= states.operations; ++n) {
        MemoryFiles disk = states.before;
        RecordingConsole lines;
        SaveStore store(disk, lines);
        ItemStore items(store);
        disk.failFrom(n);
        EXPECT_FALSE(items.swapItems(ItemSlotKey::bag(2), sword)) << n;
        EXPECT_EQ(everySlot(items), states.newState) << "play goes on with the swap, at " << n;
        // Looked at before the reload below, which reports to the same console.
        EXPECT_THAT(lines.lines, ElementsAre(HasSubstr("Could not save"))) << n;
        const auto loaded = loadedAfter(disk.healed(), lines);
        EXPECT_TRUE(loaded == states.oldState || loaded == states.newState) << "error from operation " << n;
    }
}

TEST_F(ItemStoreTest, AStartThatCrashesWhileFinishingASwapFinishesItNextTime) {
    const SwapStates states = prepareSwap(console);
    // The swap's keys are all written but the log of the change is still there.
    MemoryFiles interrupted = states.before;
    {
        SaveStore store(interrupted, console);
        ItemStore items(store);
        // Stops the swap three operations before its end, at a point where a new start has to
        // finish it from the log.
        interrupted.crashAt(states.operations - 2);
        EXPECT_THROW(items.swapItems(ItemSlotKey::bag(2), sword), MemoryFiles::Crash);
    }
    // Has no upper bound: the loop ends at the first n that lies beyond the last operation of a
    // start, when the SaveStore constructor returns without a crash.
    for (int n = 1;; ++n) {
        MemoryFiles disk = interrupted.healed();
        disk.crashAt(n);
        try {
            SaveStore store(disk, console);
            break;
        } catch (const MemoryFiles::Crash&) {
        }
        // The old state is no longer acceptable here, because the log already held the whole swap
        // before the first start began.
        for (const CrashOutcome outcome : everyCrashOutcome())
            EXPECT_EQ(loadedAfter(disk.restarted(outcome), console), states.newState) << n;
    }
}

} // namespace
} // namespace isles
