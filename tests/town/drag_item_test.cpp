/*
 * Checks what a drag on the inventory page does to the held items, the hero's stats, the icons,
 * the sounds and the toast. The constructor fills the slots, starts the game and opens the page; a
 * test then sends touches at slot centres and reads the outcome from the saves and from the page.
 * The hero is of level 0 and has 40 damage, 30 of his own and 10 from the worn sword. An item
 * given after the page is open needs its icon added by hand before it can be dragged.
 */
#include "town/inventory_fixture.h"

namespace isles {
namespace {

using testing::ElementsAre;

struct DragItemTest : InventoryFixture {
    DragItemTest() {
        give(bag(1), makeItem(EquipmentKind::sword, "dmg +13 "));
        give(sword, makeItem(EquipmentKind::sword, "dmg +10 "));
        give(bag(2), makeItem(EquipmentKind::ring, "cr% +2  ", 5));
        give(bag(3), makeItem(EquipmentKind::helm, "def +2   mHP +25 "));
        // The items must be in their slots by now: startGame adds the worn sword to the stats, and
        // the page opens with icons for what the slots hold.
        startGame();
        open();
        // Opening the page plays a sound too, which would otherwise stand first in the lists the
        // tests compare.
        audio.calls.clear();
    }
};

TEST_F(DragItemTest, ABagSwordDroppedOnTheSwordFrameIsWornInPlaceOfTheOld) {
    drag(bag(1), sword);
    EXPECT_EQ(held(sword)->qualities[0].value, 13);
    EXPECT_EQ(held(bag(1))->qualities[0].value, 10);
    // 40, less the 10 of the old sword, plus the 13 of the new one.
    EXPECT_EQ(stat(StatCode::dmg), 43);
    EXPECT_TRUE(inventory->itemIcon(sword));
    EXPECT_EQ(inventory->itemIcon(bag(1)).position(), slotCentre(bag(1)));
    EXPECT_THAT(played(), ElementsAre(SoundBank::itemequip1Sound, SoundBank::itemequip2Sound));
    EXPECT_EQ(lines().damage.text(), "Damage: 43");
}

TEST_F(DragItemTest, TheWornHelmDroppedOnAnEmptyBagFrameIsTakenOffAndTheHealthFollows) {
    drag(bag(3), helm);
    ASSERT_EQ(stat(StatCode::mHP), 525);
    // Wearing the helm raises only the maximum, so the health is filled to 525 here. Without this
    // it would already stand at 500, and the cut when the helm comes off would go unseen.
    progress.hero.restore();
    drag(helm, bag(20));
    EXPECT_FALSE(held(helm));
    EXPECT_TRUE(held(bag(20)));
    EXPECT_EQ(stat(StatCode::mHP), 500);
    EXPECT_EQ(stat(StatCode::def), 3);
    EXPECT_EQ(progress.hero.currentHP, 500);
    EXPECT_EQ(lines().HP.text(), "HP: 500/500");
    EXPECT_EQ(played().back(), SoundBank::itemequip3Sound);
}

TEST_F(DragItemTest, EquippingMoreHealthLeavesTheCurrentHealthAsItWas) {
    drag(bag(3), helm);
    EXPECT_EQ(progress.hero.currentHP, 500);
    EXPECT_EQ(lines().HP.text(), "HP: 500/525");
}

TEST_F(DragItemTest, AWornItemSwappedWithTheSameKindInTheBagWearsTheOther) {
    drag(sword, bag(1));
    EXPECT_EQ(held(sword)->qualities[0].value, 13);
    EXPECT_EQ(held(bag(1))->qualities[0].value, 10);
    EXPECT_EQ(stat(StatCode::dmg), 43);
}

TEST_F(DragItemTest, AnItemMovedBetweenBagSlotsChangesNoStat) {
    const PlayerStat before = progress.hero.playerStat;
    drag(bag(1), bag(30));
    EXPECT_TRUE(held(bag(30)));
    EXPECT_FALSE(held(bag(1)));
    EXPECT_FALSE(inventory->itemIcon(bag(1)));
    EXPECT_EQ(inventory->itemIcon(bag(30)).position(), slotCentre(bag(30)));
    EXPECT_EQ(progress.hero.playerStat, before);
}

struct Refusal {
    const char* name;
    ItemSlotKey from;
    ItemSlotKey to;
    const char* message;
};

TEST_F(DragItemTest, EachRefusalSaysWhyAndPutsEverythingBack) {
    // One level above the hero's 0 is enough to be refused.
    give(bag(4), makeItem(EquipmentKind::sword, "dmg +50 ", 1));
    // The ring is of level 5, yet dropping it on the sword frame names the wrong place and not the
    // level, so the kind of item is judged before its level.
    const Refusal refusals[] = {
        {"bag ring on the sword frame", bag(2), sword, "You cannot equip this item here."},
        {"worn sword on the helm frame", sword, helm, "You cannot equip this item here."},
        {"worn sword on a bag ring", sword, bag(2), "You cannot equip this item here."},
        {"ring above the hero's level on its frame", bag(2), ring, "You have not reached required level of the item."},
        {"worn sword on a bag sword above the level", sword, bag(4),
         "You have not reached required level of the item."},
        {"bag item on a bag item above the level", bag(1), bag(2), "You have not reached required level of the item."},
    };
    inventory->addItemIcon(bag(4));
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const PlayerStat before = progress.hero.playerStat;
        // Copies, because held returns a reference into the saves, which would follow a change and
        // make the comparison below pass regardless.
        const auto from = held(refusal.from);
        const auto to = held(refusal.to);
        const std::size_t writes = files.fileCount();
        audio.calls.clear();
        drag(refusal.from, refusal.to);
        EXPECT_EQ(toastText(), refusal.message);
        EXPECT_EQ(held(refusal.from), from);
        EXPECT_EQ(held(refusal.to), to);
        EXPECT_EQ(inventory->itemIcon(refusal.from).position(), slotCentre(refusal.from));
        EXPECT_EQ(progress.hero.playerStat, before);
        EXPECT_EQ(files.fileCount(), writes);
        EXPECT_THAT(played(), ElementsAre(SoundBank::itemequip1Sound, SoundBank::itemequip3Sound));
        // The preview colours this line while a better sword is held; black again means that no
        // preview outlives the refused drop.
        EXPECT_EQ(colourOf(lines().damage), black);
    }
}

TEST_F(DragItemTest, AnItemOfExactlyTheHeroLevelIsWornAndOneLevelMoreIsNot) {
    // The exact experience for level 5 meets the ring's level, and its 2 on top of the hero's own
    // 2 gives a critical chance of 4.
    progress.profile.setPlayerExp(requiredExp(5));
    drag(bag(2), ring);
    EXPECT_TRUE(held(ring));
    EXPECT_EQ(stat(StatCode::crChance), 4);

    give(bag(5), makeItem(EquipmentKind::helm, "def +1  ", 6));
    inventory->addItemIcon(bag(5));
    drag(bag(5), helm);
    EXPECT_EQ(toastText(), "You have not reached required level of the item.");
    EXPECT_FALSE(held(helm));
}

// Between two bag slots it is the level of the item dropped on that counts. The ring of level 5
// may land on the sword of level 0, while the reverse is refused in the table above.
TEST_F(DragItemTest, AHighLevelItemMayGoOntoTheFrameOfOneTheHeroCanWear) {
    drag(bag(2), bag(1));
    EXPECT_EQ(held(bag(1))->type, EquipmentKind::ring);
    EXPECT_EQ(held(bag(2))->type, EquipmentKind::sword);
}

TEST_F(DragItemTest, AnIconLetGoNearNothingOrOnItsOwnFrameGoesBack) {
    const PlayerStat before = progress.hero.playerStat;
    // In turn: away from the frames, exactly on its own frame, and 9 points off that frame's
    // centre (101, 211) along both axes.
    for (const Point at : {Point{200, 120}, slotCentre(bag(1)), Point{110, 220}}) {
        audio.calls.clear();
        drag(bag(1), at);
        EXPECT_EQ(inventory->itemIcon(bag(1)).position(), slotCentre(bag(1)));
        EXPECT_TRUE(held(bag(1)));
        EXPECT_EQ(progress.hero.playerStat, before);
        EXPECT_THAT(played(), ElementsAre(SoundBank::itemequip1Sound, SoundBank::itemequip3Sound));
    }
}

TEST_F(DragItemTest, TheFirstBagFrameWithinReachTakesTheItem) {
    // Frames 5 and 6 stand 31 points apart; 15.5 points from each is within the reach of both.
    drag(bag(1), {240.5, 211});
    EXPECT_TRUE(held(bag(5)));
    EXPECT_FALSE(held(bag(6)));
    // The level of the item in the first frame refuses the drop, though the next would take it.
    drag(bag(5), {147.5, 211});
    EXPECT_EQ(toastText(), "You have not reached required level of the item.");
    EXPECT_TRUE(held(bag(5)));
}

// A cancelled touch ends the drag as a lifted finger does, so the swords change places and the
// icon does not go back.
TEST_F(DragItemTest, ACancelledTouchDropsTheItemWhereItStands) {
    drag(bag(1), slotCentre(sword), TouchPhase::cancelled);
    EXPECT_EQ(held(sword)->qualities[0].value, 13);
}

TEST_F(DragItemTest, WhileHeldTheTooltipAndThePreviewShowAndATapChangesNothing) {
    send(TouchPhase::began, slotCentre(bag(1)));
    ASSERT_TRUE(inventory->tooltip->itemInfoGroup.isVisible());
    EXPECT_EQ(inventory->tooltip->itemInfo.name.text(), "Sword of the test");
    // The figure is what the swap would give, 40 - 10 + 13, with the difference in brackets. The
    // stat itself is still 40 after the release.
    EXPECT_EQ(lines().damage.text(), "Damage: 43 (+3)");
    EXPECT_EQ(colourOf(lines().damage), StatPanel::gain);
    EXPECT_EQ(lines().def.text(), "Defence: 3 (+0)");
    EXPECT_EQ(lines().crChance.text(), "Critical chance: 2% (+0%)");
    EXPECT_EQ(inventory->dragPosition(), bag(1));
    send(TouchPhase::ended, slotCentre(bag(1)));
    EXPECT_FALSE(inventory->tooltip->itemInfoGroup.isVisible());
    EXPECT_FALSE(inventory->dragPosition());
    EXPECT_EQ(stat(StatCode::dmg), 40);
    EXPECT_EQ(lines().damage.text(), "Damage: 40");
    EXPECT_THAT(played(), ElementsAre(SoundBank::itemequip1Sound, SoundBank::itemequip3Sound));
}

TEST_F(DragItemTest, TheTooltipOpensTowardsTheMiddleOfTheStage) {
    hold(bag(1), {100, 100});
    EXPECT_EQ(inventory->tooltip->itemInfoGroup.position(), (Point{100, 100}));
    send(TouchPhase::moved, {300, 250});
    // At (100, 100) the tooltip starts at the held point; at (300, 250) it starts 150 points
    // before it on both axes.
    EXPECT_EQ(inventory->tooltip->itemInfoGroup.position(), (Point{150, 100}));
    EXPECT_EQ(inventory->itemIcon(bag(1)).position(), (Point{300, 250}));
}

TEST_F(DragItemTest, AFullBagStillSwapsAWornItemWithOneOfItsKind) {
    // Slots 1 to 3 were filled by the constructor, so boots in the others leave no slot empty.
    for (int slot = 4; slot <= bagSlotCount; ++slot) {
        give(bag(slot), makeItem(EquipmentKind::boots, "def +1  "));
        inventory->addItemIcon(bag(slot));
    }
    ASSERT_FALSE(progress.items.findEmptySlot());
    drag(sword, bag(3));
    EXPECT_EQ(toastText(), "You cannot equip this item here.");
    // A swap needs no free slot, since each item takes the place the other leaves.
    drag(sword, bag(1));
    EXPECT_EQ(held(sword)->qualities[0].value, 13);
    EXPECT_EQ(held(bag(1))->qualities[0].value, 10);
    EXPECT_FALSE(progress.items.findEmptySlot());
}

} // namespace
} // namespace isles
