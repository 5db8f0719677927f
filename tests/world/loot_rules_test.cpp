/*
 * Pins down the arithmetic of a chest's contents and the wording of the loot card, without an
 * engine or a run. The draws are passed in as plain numbers, so the odds can be counted over the
 * full range from 1 to 10.
 */
#include "world/loot_card.h"
#include "world/loot_rules.h"

#include <gtest/gtest.h>

namespace isles {
namespace {

TEST(ChestOutcome, AnOrdinaryChestGivesGoldTwiceHealthOnceAndItemsOtherwise) {
    std::map<LootOutcome, int> counts;
    for (int draw = 1; draw <= 10; ++draw)
        ++counts[chestOutcome(draw, LootMode::normal)];
    EXPECT_EQ(counts[LootOutcome::gold], 2);
    EXPECT_EQ(counts[LootOutcome::health], 1);
    EXPECT_EQ(counts[LootOutcome::item], 7);
    EXPECT_EQ(chestOutcome(1, LootMode::normal), LootOutcome::gold);
    EXPECT_EQ(chestOutcome(3, LootMode::normal), LootOutcome::health);
}

TEST(ChestOutcome, EveryOtherChestHoldsAnItem) {
    for (const LootMode mode : {LootMode::boss, LootMode::ultra, LootMode::draw})
        for (int draw = 1; draw <= 10; ++draw)
            EXPECT_EQ(chestOutcome(draw, mode), LootOutcome::item);
}

// Arguments are base, percentage and multiplier. Fractions are cut, not rounded: 305 at 150% is
// 457.5 and gives 457. The cut comes before the multiplier, so 11 at 99% is 10.89, then 10, and
// doubled 20 rather than 21.
TEST(GoldLoot, TakesItsShareOfTheBaseAndTheMoneyMultiplier) {
    EXPECT_EQ(goldLoot(10, 50, 1), 5);
    EXPECT_EQ(goldLoot(10, 150, 1), 15);
    EXPECT_EQ(goldLoot(305, 150, 1), 457);
    EXPECT_EQ(goldLoot(305, 50, 1), 152);
    EXPECT_EQ(goldLoot(10, 150, 2), 30);
    EXPECT_EQ(goldLoot(11, 99, 2), 20);
}

TEST(LifeLoot, TakesItsShareOfTheBase) {
    EXPECT_EQ(lifeLoot(100, 80), 80);
    EXPECT_EQ(lifeLoot(440, 120), 528);
    EXPECT_EQ(lifeLoot(205, 99), 202);
}

// Builds a ring from field strings, which must parse or value() throws. The rank is taken as given
// and not worked out from the number of fields, so callers have to keep the two in step.
Item itemWith(std::vector<std::string_view> fields, ItemRank rank) {
    Item item{.imageKey = "Ring4", .name = "Copper Band", .rank = rank, .type = EquipmentKind::ring, .level = 3};
    for (const std::string_view field : fields)
        item.qualities.push_back(StatField::parse(field).value());
    item.attributes = static_cast<int>(item.qualities.size());
    return item;
}

TEST(LootCardLines, TellEachFieldByItsNameAndTheRatesPerSecond) {
    // Padding inside a field is kept in its line, hence the trailing spaces.
    EXPECT_EQ(lootCardLines(itemWith({"cr% +3  "}, ItemRank::common)),
              (std::vector<std::string>{"Common ring", "Required Lv: 3", "critical chance +3  "}));
    EXPECT_EQ(lootCardLines(itemWith({"dmg +13 ", "crd +0.3", "HPR +.01"}, ItemRank::rare)),
              (std::vector<std::string>{"Rare ring", "Required Lv: 3", "damage +13 ", "critical damage +0.3x",
                                        "HP recover+0.3/s"}));
    // Recovery fields are shown at thirty times their stored value: .01 becomes 0.3/s and 0.1
    // becomes 3/s. A cr% in third place gains a percent sign, unlike the one in first place above.
    const std::vector<std::pair<std::string_view, std::string>> thirds{
        {"HPR +.02", "HP recover+0.6/s"}, {"StR +0.1", "stamina recover+3/s"}, {"cr% +0.2", "critical chance +0.2%"}};
    for (const auto& [field, line] : thirds)
        EXPECT_EQ(lootCardLines(itemWith({"def +2  ", "mHP +25 ", field}, ItemRank::rare)).back(), line);
    EXPECT_EQ(lootCardLines(itemWith({"def +2  ", "mSt +6  "}, ItemRank::uncommon)).back(), "max stamina +6  ");
}

} // namespace
} // namespace isles
