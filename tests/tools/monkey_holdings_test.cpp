/*
 * Checks the rules by which the monkey judges a game's holdings, without playing a game.
 * holdingsFault compares two snapshots and takes the moment between them into account, difference
 * compares memory with what a restart reads, and statFault compares the hero's stats with those
 * his level and worn items give. Each returns nothing when all is well and a text naming the fault
 * otherwise, so the tests look for the telling part of that text.
 */
#include "monkey/holdings.h"

#include "support/memory_files.h"
#include "support/quiet_console.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace isles {
namespace {

// Swords built with the same name and damage are equal in every field, which the rows about copies
// rely on.
Item sword(std::string name, double damage) {
    return {"Sword1", std::move(name),  {{StatCode::dmg, damage, fmt::format("{}", damage)}},
            1,        ItemRank::common, EquipmentKind::sword,
            0};
}

// The supplies other than gold are the same fixed counts each time, so two holdings built here can
// differ in gold, slots and experience alone.
Holdings holding(std::int64_t money, std::vector<std::optional<Item>> slots, std::int64_t exp = 0) {
    Holdings holdings;
    holdings.supplies = {money, 55, 1, 1, 1};
    holdings.slots = std::move(slots);
    holdings.playerExp = exp;
    return holdings;
}

// The array holds gold first, crystals second, potions third and bombs last. Experience keeps its
// default, so it is equal on both sides of a row.
Holdings withSupplies(std::array<std::int64_t, 5> supplies, std::vector<std::optional<Item>> slots = {}) {
    Holdings holdings;
    holdings.supplies = supplies;
    holdings.slots = std::move(slots);
    return holdings;
}

// The moment decides whether a change is allowed: seven new crystals pass at runsEnd as a first
// clear's reward but are a fault during inRun.
constexpr Moment inTown{};
constexpr Moment inShop{.shopping = true};
constexpr Moment inRun{.inRun = true};
constexpr Moment runsEnd{.inRun = true, .backInTown = true};

// A null fault marks a change that must be allowed. Otherwise it is a part of the expected
// message, not the whole of it.
struct Change {
    const char* what;
    Holdings before;
    Holdings after;
    Moment moment;
    const char* fault;
};

TEST(MonkeyHoldings, AllowsTheRulesDealsAndNamesEveryOtherChange) {
    const Item blade = sword("Blade", 13);
    const Item edge = sword("Edge", 40);
    // Taken from the game's own rule, so the full sale and the sale paid one gold short both
    // follow a change of prices.
    const std::int64_t bladePrice = calculateItemValue(blade);
    // The allowed rows fix the prices: 1500 gold for a potion, 24 crystals for two bombs, 1000
    // gold for a chest and 55 crystals for a summon with a second one. A potion paid with 1400
    // gold therefore fails. A second Blade passes as loot in a run, while the same two snapshots
    // in town are a duplicate.
    const std::vector<Change> changes{
        {"a move between slots", holding(10, {blade, std::nullopt}), holding(10, {std::nullopt, blade}), inTown,
         nullptr},
        {"loot in a run", holding(10, {blade, std::nullopt}), holding(10, {blade, edge}), inRun, nullptr},
        {"a sale", holding(10, {blade, edge}), holding(10 + bladePrice, {std::nullopt, edge}), inTown, nullptr},
        {"an item thrown away", holding(10, {blade}), holding(10, {std::nullopt}), {.mayTrash = true}, nullptr},
        {"a potion for gold", withSupplies({2000, 5, 0, 0, 0}), withSupplies({500, 5, 1, 0, 0}), inShop, nullptr},
        {"two bombs for crystals", withSupplies({0, 30, 0, 0, 0}), withSupplies({0, 6, 0, 0, 2}), inShop, nullptr},
        {"a chest for gold", withSupplies({1500, 0, 0, 0, 0}, {std::nullopt}), withSupplies({500, 0, 0, 0, 0}, {blade}),
         inShop, nullptr},
        {"a pack delivered",
         withSupplies({0, 5, 0, 0, 0}),
         withSupplies({0, 85, 0, 0, 0}),
         {.storeDelivers = true},
         nullptr},
        {"a summon and a second one",
         withSupplies({0, 60, 0, 0, 0}),
         withSupplies({0, 5, 0, 0, 0}),
         {.summoning = true},
         nullptr},
        {"a potion drunk and a revival", withSupplies({0, 20, 3, 0, 0}), withSupplies({0, 10, 2, 0, 0}), inRun,
         nullptr},
        {"a run's gold and its first clear", withSupplies({10, 0, 0, 0, 0}), withSupplies({745, 7, 0, 0, 0}), runsEnd,
         nullptr},
        {"experience gained", holding(10, {}, 5), holding(10, {}, 80), inRun, nullptr},
        {"gold below zero", holding(10, {}), holding(-1, {}), inTown, "money fell to -1"},
        {"loot like an owned item", holding(10, {blade, std::nullopt}), holding(10, {blade, blade}), inRun, nullptr},
        {"a copy of an owned item", holding(10, {blade, std::nullopt}), holding(10, {blade, blade}), inTown,
         "duplicated, 2 copies where there were 1"},
        {"loot in town", holding(10, {std::nullopt}), holding(10, {blade}), inTown, "1 new items"},
        {"an item gone for nothing", holding(10, {blade, edge}), holding(10, {std::nullopt, edge}), inTown,
         "1 gone, worth 13"},
        {"a sale paid short", holding(10, {blade}), holding(10 + bladePrice - 1, {std::nullopt}), inTown,
         "1 gone, worth"},
        {"gold out of nowhere", holding(10, {}), holding(500, {}), inRun, "money 490"},
        {"a potion paid at the wrong price", withSupplies({2000, 5, 0, 0, 0}), withSupplies({600, 5, 1, 0, 0}), inShop,
         "potion 1"},
        {"a bomb used in town", withSupplies({0, 0, 0, 0, 1}), withSupplies({0, 0, 0, 0, 0}), inTown, "bomb -1"},
        {"a first clear's crystals before the run ends", withSupplies({0, 0, 0, 0, 0}), withSupplies({0, 7, 0, 0, 0}),
         inRun, "diamondCount 7"},
        {"gold taken at a run's end", withSupplies({10, 0, 0, 0, 0}), withSupplies({9, 0, 0, 0, 0}), runsEnd,
         "money -1"},
        {"a potion bought outside the shops", withSupplies({2000, 5, 0, 0, 0}), withSupplies({500, 5, 1, 0, 0}), inTown,
         "potion 1"},
        {"a pack that the store was not asked for", withSupplies({0, 5, 0, 0, 0}), withSupplies({0, 85, 0, 0, 0}),
         inShop, "diamondCount 80"},
        {"experience taken away", holding(10, {}, 80), holding(10, {}, 5), inTown, "experience fell"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const auto fault = holdingsFault(change.before, change.after, change.moment);
        // The null case must be told apart first, as HasSubstr cannot take a null pointer. In the
        // other case value_or turns a missing fault into an empty text, which fails the match and
        // shows the row's name.
        if (change.fault == nullptr)
            EXPECT_EQ(fault, std::nullopt);
        else
            EXPECT_THAT(fault.value_or(""), testing::HasSubstr(change.fault));
    }
}

TEST(MonkeyHoldings, NamesTheFirstSlotThatARestartReadsOtherwise) {
    const Item blade = sword("Blade", 13);
    EXPECT_EQ(difference(holding(10, {blade, std::nullopt}), holding(10, {blade, std::nullopt})), std::nullopt);
    // Slots count from 1 in the message. Both slots differ here, and the first one is named.
    EXPECT_THAT(difference(holding(10, {blade, std::nullopt}), holding(10, {std::nullopt, blade})).value_or(""),
                testing::HasSubstr("slot 1 holds \"Blade\" (Sword1, level 0, dmg 13) in memory but nothing after a "
                                   "restart"));
    EXPECT_THAT(difference(holding(10, {}), holding(12, {})).value_or(""),
                testing::HasSubstr("money is 10 in memory but 12"));
}

TEST(MonkeyHoldings, FindsAStatApartFromBaseLevelAndWornItemsOnceNoBoostRuns) {
    MemoryFiles files;
    QuietConsole console;
    Progress progress(files, console);
    // The sword must be worn before initializePlayerStat runs, since the stats are worked out from
    // the items at that point.
    progress.items.addItem(ItemSlotKey::worn(EquipmentKind::sword), sword("Blade", 13));
    initializePlayerStat(progress.hero, progress.items);
    EXPECT_EQ(statFault(progress, false), std::nullopt);

    progress.hero.playerStat[StatCode::dmg] += 5;
    // With 30 damage of the hero's own, 13 from the sword and the 5 added here, the stat is 48
    // where 43 is due. Passing true says that a boost may be running, which excuses the extra
    // damage.
    EXPECT_EQ(statFault(progress, true), std::nullopt);
    EXPECT_THAT(statFault(progress, false).value_or(""), testing::HasSubstr("playerStat dmg is 48"));

    // Damage goes back to its due value, leaving mHP as the one stat that is off. A running boost
    // does not excuse that one.
    progress.hero.playerStat[StatCode::dmg] -= 5;
    progress.hero.playerStat[StatCode::mHP] += 1;
    EXPECT_THAT(statFault(progress, true).value_or(""), testing::HasSubstr("playerStat mHP"));
}

} // namespace
} // namespace isles
