/*
 * Drags items onto the discard slot and checks the question, the gold, the hero's stats and the
 * save files after each answer. Whether the item is sold or thrown away depends on the mode the
 * inventory was opened in. The fixture tests share the helm and sword that prepare() hands out.
 * The last test builds its own scenes and stops the sale at one file operation after another, to
 * show that gold and item change together.
 */
#include "town/inventory_fixture.h"

namespace isles {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Answers are counted from one in the order of the buttons, {"No", "Yes"}.
constexpr int yes = 2;
constexpr int no = 1;

/// A worn helm of "def +2   mHP +25 ", worth 8 + 5, and a sword of "dmg +13 " in bag slot 1.
void prepare(InventoryScene& scene) {
    scene.give(helm, makeItem(EquipmentKind::helm, "def +2   mHP +25 "));
    scene.give(bag(1), makeItem(EquipmentKind::sword, "dmg +13 "));
    scene.startGame();
}

struct DiscardTest : InventoryFixture {
    DiscardTest() { prepare(*this); }

    void dropOnDiscardSlot(ItemSlotKey slot) {
        // Forgets the sounds made so far, so that played() reports only those from this drag
        // onwards.
        audio.calls.clear();
        drag(slot, discardSlotCentre);
    }
};

TEST_F(DiscardTest, TheShopsAskToSellAndTheTownToThrowAway) {
    for (const auto& [mode, title] :
         {std::pair{InventoryMode::none, "Trash this item"}, std::pair{InventoryMode::blacksmith, "Sell this item"},
          std::pair{InventoryMode::sorceressBuy, "Sell this item"}}) {
        open(mode);
        dropOnDiscardSlot(bag(1));
        ASSERT_TRUE(engine.dialogs.alert());
        EXPECT_EQ(*engine.dialogs.alert(), (Alert{title, "Are you sure?", {"No", "Yes"}}));
        // The question leaves the item on its frame until it is answered.
        EXPECT_EQ(inventory->itemIcon(bag(1)).position(), slotCentre(bag(1)));
        EXPECT_THAT(played(), ElementsAre(SoundBank::itemequip1Sound, SoundBank::itemequip3Sound));
        engine.dialogs.answer(no);
        EXPECT_TRUE(held(bag(1)));
        inventory.close();
    }
}

TEST_F(DiscardTest, ASaleInAShopPaysTheItemsPriceAndEmptiesItsSlot) {
    open(InventoryMode::blacksmith, Page::inventory);
    dropOnDiscardSlot(bag(1));
    engine.dialogs.answer(yes);
    // The hero has 200 gold, and "dmg +13 " sells for 13.
    EXPECT_EQ(progress.profile.money(), 213);
    EXPECT_FALSE(held(bag(1)));
    EXPECT_FALSE(inventory->itemIcon(bag(1)));
    EXPECT_THAT(files.text("money.data"), Optional(std::string("213")));
    EXPECT_THAT(files.text("itemSlots1.data"), Optional(std::string("empty")));
}

TEST_F(DiscardTest, SellingAWornItemTakesItsStatsOffAndLowersTheVitalsToTheNewMaxima) {
    open(InventoryMode::sorceress, Page::inventory);
    // The helm's mHP +25 lifts the maximum from 500 to 525. Without it, health above 500 has to
    // come down as well.
    ASSERT_EQ(progress.hero.currentHP, 525);
    dropOnDiscardSlot(helm);
    engine.dialogs.answer(yes);
    EXPECT_EQ(progress.profile.money(), 213);
    EXPECT_FALSE(held(helm));
    EXPECT_FALSE(inventory->itemIcon(helm));
    EXPECT_EQ(stat(StatCode::def), 3);
    EXPECT_EQ(stat(StatCode::mHP), 500);
    EXPECT_EQ(progress.hero.currentHP, 500);
    EXPECT_EQ(lines().HP.text(), "HP: 500/500");
}

TEST_F(DiscardTest, ThrowingAwayInTownGivesNoGold) {
    open();
    dropOnDiscardSlot(helm);
    engine.dialogs.answer(yes);
    EXPECT_EQ(progress.profile.money(), 200);
    EXPECT_FALSE(held(helm));
    EXPECT_EQ(stat(StatCode::mHP), 500);
    EXPECT_THAT(files.text("itemSlotshelm.data"), Optional(std::string("empty")));
}

TEST_F(DiscardTest, TheSaleIsKeptOverARestart) {
    open(InventoryMode::blacksmith);
    dropOnDiscardSlot(helm);
    engine.dialogs.answer(yes);
    const Progress again = restarted();
    EXPECT_EQ(again.profile.money(), 213);
    EXPECT_FALSE(again.items.item(helm));
    EXPECT_EQ(again.hero.playerStat, progress.hero.playerStat);
}

TEST(DiscardCrash, ASaleStoppedByACrashAnywhereKeepsTheGoldAndTheItemTogether) {
    MemoryFiles before;
    {
        InventoryScene scene;
        prepare(scene);
        before = scene.files.healed();
    }
    // Has no upper limit: n grows until the sale runs through without a crash, and the break then
    // ends the loop. Every round starts from the same saved files.
    for (int n = 1;; ++n) {
        InventoryScene scene(before);
        scene.startGame();
        scene.open(InventoryMode::blacksmith);
        scene.drag(helm, discardSlotCentre);
        // Set after the drag, so that the crash strikes while the answer is being carried out.
        scene.files.crashAt(n);
        try {
            scene.engine.dialogs.answer(yes);
            break;
        } catch (const MemoryFiles::Crash&) {
        }
        for (const CrashOutcome outcome : everyCrashOutcome()) {
            MemoryFiles disk = scene.files.restarted(outcome);
            RecordingConsole console;
            // The next start finishes or forgets what the crash interrupted before anything is read.
            SaveStore store(disk, console);
            const std::string money = store.loadValue("money.data");
            const std::string helmSlot = store.loadValue("itemSlotshelm.data");
            // Either both changes are on disk or neither is. 213 gold with Helm1 still in its slot
            // would mean an item both paid for and kept.
            const bool sold = money == "213" && helmSlot == "empty";
            const bool kept = money == "200" && helmSlot == "Helm1";
            EXPECT_TRUE(sold || kept) << "crash at operation " << n << ": " << money << " gold, helm " << helmSlot;
        }
    }
}

} // namespace
} // namespace isles
