/*
 * Checks that the hero's stats, after items are dragged on, off and across slots, equal those a
 * restart computes from the same saved items. Holding an item already changes the live stats as a
 * preview, so a drop, a refusal or a closing page must leave exact values behind.
 */
#include "town/inventory_fixture.h"

namespace isles {
namespace {

struct WornStatsTest : InventoryFixture {
    WornStatsTest() {
        give(bag(1), makeItem(EquipmentKind::helm, "HPR +.01 StR +0.1 crd +0.1"));
        give(bag(2), makeItem(EquipmentKind::ring, "HPR +.02 StR +0.1"));
        give(bag(3), makeItem(EquipmentKind::amulet, "HPR +.01 crd +0.3 mHP +25 "));
        give(bag(4), makeItem(EquipmentKind::helm, "HPR +.02 def +2  "));
        startGame();
        open();
    }

    void expectAsARestartGivesIt() {
        const Progress again = restarted();
        EXPECT_EQ(again.hero.playerStat, progress.hero.playerStat);
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(again.items.item(bag(slot)), held(bag(slot))) << slot;
        for (const EquipmentKind kind : allEquipmentKinds)
            EXPECT_EQ(again.items.item(ItemSlotKey::worn(kind)), held(ItemSlotKey::worn(kind)));
    }
};

TEST_F(WornStatsTest, TakingItemsOffInAnotherOrderLeavesNoResidue) {
    drag(bag(1), helm);
    drag(bag(2), ring);
    drag(helm, bag(10));
    drag(ring, bag(11));
    // EXPECT_EQ on doubles allows no rounding error. Adding .01 and .02 and then subtracting them
    // in another order could leave a tiny remainder instead of 0.
    EXPECT_EQ(stat(StatCode::HPR), 0);
    EXPECT_EQ(stat(StatCode::StR), 0.5);
    EXPECT_EQ(stat(StatCode::crd), 2);
    EXPECT_EQ(lines().HPR.text(), "HP recover: 0");
    EXPECT_EQ(lines().StR.text(), "Stamina recover: 15/s");
    expectAsARestartGivesIt();
}

TEST_F(WornStatsTest, AfterAnyDragsTheStatsAreThoseOfARestartWithTheSameItems) {
    const std::pair<ItemSlotKey, ItemSlotKey> moves[] = {
        {bag(3), ItemSlotKey::worn(EquipmentKind::amulet)},
        {bag(1), helm},
        {bag(2), ring},
        {bag(4), helm},
        {helm, bag(4)},
        {ItemSlotKey::worn(EquipmentKind::amulet), bag(20)},
        {bag(20), ItemSlotKey::worn(EquipmentKind::amulet)},
        {ring, bag(2)},
        {bag(2), ring},
    };
    for (const auto& [from, to] : moves) {
        drag(from, to);
        // A preview that goes nowhere, and a refusal, are taken back exactly too.
        drag(bag(5), {200, 120});
        drag(helm, ring);
        expectAsARestartGivesIt();
    }
    // The fourth move swaps the two helmets and the fifth swaps them back, so helm .01, ring .02
    // and amulet .01 make 0.04.
    EXPECT_EQ(lines().HPR.text(), "HP recover: 0.04");
}

TEST_F(WornStatsTest, AnAllysBoostThatRunsAcrossADropEndsOnTheRightValue) {
    PlayerStat& playerStat = progress.hero.playerStat;
    // A skill raises the stat for a while and, as it ends, takes away exactly what it added.
    const double before = playerStat[StatCode::crd];
    playerStat[StatCode::crd] = 5;
    drag(bag(1), helm);
    EXPECT_DOUBLE_EQ(stat(StatCode::crd), 5.1);
    // The drop must add its own 0.1 to the boosted value: (5.1 - 5) + 2 = 2.1. Had it written the
    // unboosted total of 2.1, this would end at -0.9.
    playerStat[StatCode::crd] = (playerStat[StatCode::crd] - 5) + before;
    EXPECT_DOUBLE_EQ(stat(StatCode::crd), 2.1);
}

TEST_F(WornStatsTest, ADragBegunWhileThePageClosesLeavesNoPreview) {
    const PlayerStat before = progress.hero.playerStat;
    tap({30, 290});
    // The tap has begun the closing, so this drag must neither change the stats nor move the
    // amulet.
    drag(bag(3), ItemSlotKey::worn(EquipmentKind::amulet));
    engine.advance(InventoryPage::turnTime);
    EXPECT_FALSE(inventory);
    EXPECT_EQ(progress.hero.playerStat, before);
    EXPECT_TRUE(held(bag(3)));
}

TEST_F(WornStatsTest, APageClosedUnderAHeldItemTakesThePreviewBack) {
    const PlayerStat before = progress.hero.playerStat;
    hold(bag(3), {100, 100});
    // 500 + 25 from the preview. No release follows, so closing the page has to undo it.
    ASSERT_EQ(stat(StatCode::mHP), 525);
    inventory.close();
    EXPECT_EQ(progress.hero.playerStat, before);
}

} // namespace
} // namespace isles
