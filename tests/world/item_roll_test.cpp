/*
 * Checks how a chest's item is rolled, from the level and rarity draws to the finished Item and
 * its saved form. The small rules (level, family, rank) are tested over their ranges first, then
 * rollLootItem() is run on a ScriptedRandom that hands out listed numbers in the order they are
 * asked for. Those lists therefore depend on the order of draws inside the roll: level offset,
 * rarity, then kind and size of the second field, then kind and size of the third. A change of
 * that order breaks the lists, even if the odds stay the same.
 */
#include "catalogue/item_catalogue.h"
#include "catalogue/scripted_random.h"
#include "profile/item_store.h"
#include "support/memory_files.h"
#include "world/item_roll.h"

#include <gtest/gtest.h>

#include <set>

namespace isles {
namespace {

constexpr DungeonCode code(int number, Tier tier) {
    return {number, tier};
}

// Tiers a, b and c add 0, 5 and 10 to the dungeon number, so dungeon 12 at tier c gives 22. A
// plain number is taken as the level itself.
TEST(ItemLevel, FollowsTheDungeonAndItsTierOrTakesABoughtChestsLevel) {
    EXPECT_EQ(itemLevel(code(1, Tier::a)), 1);
    EXPECT_EQ(itemLevel(code(1, Tier::b)), 6);
    EXPECT_EQ(itemLevel(code(12, Tier::c)), 22);
    EXPECT_EQ(itemLevel(code(60, Tier::c)), 70);
    EXPECT_EQ(itemLevel(37), 37);
}

TEST(LootFamily, GivesTheFourCommonKindsTwiceAsOftenAsRingsAndAmulets) {
    std::map<EquipmentKind, int> draws;
    // Ten draws cover the whole range: four kinds twice and two kinds once make 10.
    for (int draw = 1; draw <= 10; ++draw)
        ++draws[lootFamily(draw)];
    EXPECT_EQ(draws[EquipmentKind::sword], 2);
    EXPECT_EQ(draws[EquipmentKind::helm], 2);
    EXPECT_EQ(draws[EquipmentKind::armor], 2);
    EXPECT_EQ(draws[EquipmentKind::boots], 2);
    EXPECT_EQ(draws[EquipmentKind::ring], 1);
    EXPECT_EQ(draws[EquipmentKind::amulet], 1);
}

struct RankShare {
    LootMode mode;
    int magicModifier;
    std::set<ItemRank> ranks;
};

TEST(LootRank, EachChestAndModifierReachesItsRanks) {
    const std::vector<RankShare> cases{
        {LootMode::normal, 0, {ItemRank::common, ItemRank::uncommon, ItemRank::rare}},
        {LootMode::boss, 0, {ItemRank::common, ItemRank::uncommon, ItemRank::rare}},
        {LootMode::boss, 2, {ItemRank::uncommon, ItemRank::rare}},
        {LootMode::ultra, 0, {ItemRank::uncommon, ItemRank::rare}},
        {LootMode::ultra, 2, {ItemRank::rare}},
    };
    for (const RankShare& share : cases) {
        std::set<ItemRank> reached;
        // The loop starts at the chest's lowest draw, and the modifier is added to the draw. An
        // ultra chest with modifier 2 thus runs from 8 + 2 = 10 upwards, which is rare throughout,
        // while a boss chest with 2 starts at 6 + 2 = 8, uncommon.
        for (int draw = lowestRarityDraw(share.mode); draw <= 10; ++draw)
            reached.insert(lootRank(draw, share.magicModifier));
        EXPECT_EQ(reached, share.ranks) << static_cast<int>(share.mode) << " with " << share.magicModifier;
    }
}

TEST(LootRank, DrawsOfAnOrdinaryChestSplitSixTwoTwo) {
    std::map<ItemRank, int> counts;
    for (int draw = 1; draw <= 10; ++draw)
        ++counts[lootRank(draw, 0)];
    EXPECT_EQ(counts[ItemRank::common], 6);
    EXPECT_EQ(counts[ItemRank::uncommon], 2);
    EXPECT_EQ(counts[ItemRank::rare], 2);
    // The modifier shifts the draw before the bands are applied: 4 + 2 = 6 is still common, 5 + 2
    // = 7 uncommon, 7 + 2 = 9 rare.
    EXPECT_EQ(lootRank(4, 2), ItemRank::common);
    EXPECT_EQ(lootRank(5, 2), ItemRank::uncommon);
    EXPECT_EQ(lootRank(7, 2), ItemRank::rare);
}

std::string qualityOf(const Item& item) {
    return qualityString(item.qualities);
}

TEST(RollLootItem, ACommonItemIsTheCatalogueRowNearTheLevel) {
    // Dungeon 1 at tier b is level 6, and the offset 2 moves the roll to catalogue row 8. The 6 is
    // the highest common draw.
    ScriptedRandom random({2, 6});
    const Item item = rollLootItem(code(1, Tier::b), EquipmentKind::sword, LootMode::normal, 0, random);
    const CatalogueItem row = catalogueItem(EquipmentKind::sword, 8).value();
    EXPECT_EQ(item.imageKey, row.imageKey);
    EXPECT_EQ(item.name, row.name);
    EXPECT_EQ(qualityOf(item), row.quality);
    EXPECT_EQ(qualityOf(item).size(), 8U);
    EXPECT_EQ(item.attributes, 1);
    EXPECT_EQ(item.rank, ItemRank::common);
    EXPECT_EQ(item.level, row.level);
    // A common item stops after these two draws; further ones are made for added fields.
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 2}, {1, 10}}));
}

// One scripted uncommon item. `draws` holds level offset, rarity (7 or 8), the kind of field (1
// mHP, 2 mSt, 3 crd) and its size, here from 50 to 150.
struct ExtraField {
    DungeonCode where;
    std::deque<int> draws;
    std::string second;
};

TEST(RollLootItem, TheSecondFieldGrowsWithTheLevelAndKeepsThreeColumns) {
    const std::vector<ExtraField> cases{
        {code(1, Tier::a), {0, 7, 2, 150}, "mSt +6  "},  {code(1, Tier::b), {2, 7, 1, 100}, "mHP +16 "},
        {code(60, Tier::c), {0, 8, 1, 150}, "mHP +115"}, {code(60, Tier::c), {0, 8, 3, 150}, "crd +0.5"},
        {code(1, Tier::a), {0, 8, 3, 50}, "crd +0.1"},   {code(15, Tier::b), {0, 8, 1, 50}, "mHP +20 "},
        {code(60, Tier::c), {1, 8, 2, 150}, "mSt +23 "},
    };
    for (const ExtraField& extra : cases) {
        ScriptedRandom random(extra.draws);
        const Item item = rollLootItem(extra.where, EquipmentKind::helm, LootMode::normal, 0, random);
        ASSERT_EQ(item.qualities.size(), 2U);
        EXPECT_EQ(item.qualities[1].text(), extra.second) << extra.where.text();
        // A field is eight characters: name, space, sign and a value padded to three columns. Two
        // fields and one separator make 8 + 1 + 8 = 17, so a value that outgrew its columns would
        // show here.
        EXPECT_EQ(qualityOf(item).size(), 17U);
        EXPECT_EQ(item.rank, ItemRank::uncommon);
        EXPECT_EQ(item.attributes, 2);
        EXPECT_TRUE(item.imageKey.ends_with("Uncommon"));
    }
}

TEST(RollLootItem, ARareItemAddsASmallRecoveryOrCriticalChance) {
    const std::vector<std::pair<std::deque<int>, std::string>> cases{
        {{0, 9, 1, 100, 1, 1}, "HPR +.01"},
        {{0, 9, 1, 100, 1, 2}, "HPR +.02"},
        {{0, 9, 1, 100, 2, 1}, "StR +0.1"},
        {{0, 10, 1, 100, 3, 2}, "cr% +0.2"},
    };
    // The fifth number picks the third field (1 HPR, 2 StR, 3 cr%) and the sixth its amount in the
    // smallest step. HPR drops its leading zero, since 0.01 would need four columns. Three fields
    // and two separators make 26 characters.
    for (const auto& [draws, third] : cases) {
        ScriptedRandom random(draws);
        const Item item = rollLootItem(code(9, Tier::a), EquipmentKind::sword, LootMode::normal, 0, random);
        ASSERT_EQ(item.qualities.size(), 3U);
        EXPECT_EQ(item.qualities[2].text(), third);
        EXPECT_EQ(qualityOf(item).size(), 26U);
        EXPECT_EQ(item.imageKey, "Sword9UncommonRare");
        EXPECT_EQ(item.attributes, 3);
        EXPECT_EQ(item.rank, ItemRank::rare);
    }
}

TEST(RollLootItem, ABossChestDrawsItsRarityFromSixAndAnUltraFromEight) {
    ScriptedRandom boss({0, 6});
    EXPECT_EQ(rollLootItem(code(3, Tier::a), EquipmentKind::ring, LootMode::boss, 0, boss).rank, ItemRank::common);
    EXPECT_EQ(boss.asked.back(), std::make_pair(6, 10));
    // Draw 8 with modifier 2 counts as 10 and is rare, so the script must also hold the four
    // numbers for the two added fields.
    ScriptedRandom ultra({0, 8, 1, 100, 1, 1});
    EXPECT_EQ(rollLootItem(code(3, Tier::a), EquipmentKind::ring, LootMode::ultra, 2, ultra).rank, ItemRank::rare);
    EXPECT_EQ(ultra.asked[1], std::make_pair(8, 10));
}

TEST(RollLootItem, ABoughtChestAtTheTopLevelStillFindsARow) {
    // Offset 2 on level 121 would point to row 123, yet the item comes from row 121: the offset
    // must not run past the end of the catalogue.
    ScriptedRandom random({2, 1});
    const Item item = rollLootItem(121, EquipmentKind::amulet, LootMode::draw, 0, random);
    EXPECT_EQ(item.imageKey, "Amulet121");
}

TEST(RollLootItem, TheItemStoreKeepsARolledItemExactly) {
    MemoryFiles files;
    RecordingConsole console;
    SaveStore store(files, console);
    ScriptedRandom random({1, 10, 3, 120, 1, 2});
    const Item rolled = rollLootItem(code(40, Tier::c), EquipmentKind::boots, LootMode::normal, 0, random);
    {
        // The block ends this store before `reloaded` is built, so the comparison below is with an
        // item read back through the SaveStore, not with one still held here.
        ItemStore items(store);
        items.addItem(ItemSlotKey::bag(5), rolled);
    }
    EXPECT_EQ(files.read("itemQualities5.data").text, qualityOf(rolled));
    const ItemStore reloaded(store);
    EXPECT_EQ(reloaded.item(ItemSlotKey::bag(5)), rolled);
}

} // namespace
} // namespace isles
