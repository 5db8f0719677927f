/*
 * Checks that a step of play kept to the game's rules, by comparing snapshots of what the player
 * owns. One check searches for a few allowed deals that add up to the change between two
 * snapshots, another rebuilds the hero's stats from their sources, and a third compares memory
 * with a restarted game. Each returns nothing when all is well, or a sentence on the first
 * mismatch it meets. The snapshots must list supplies and item slots in the same order, since they
 * are compared by index.
 */
#include "monkey/holdings.h"

#include "allies/summon_page.h"
#include "catalogue/dungeon_rows.h"
#include "town/iap_products.h"
#include "town/offers.h"
#include "town/rate_us.h"
#include "world/icon_bar.h"

#include <algorithm>
#include <cmath>

namespace isles {
namespace {

// In the order of the Supply values, because the same index is cast to Supply when a snapshot is
// taken.
constexpr std::array supplyNames{"money", "diamondCount", "potion", "staminaPotion", "bomb"};

// Level and stats are included so that two items of the same name can be told apart in a report.
std::string describe(const Item& item) {
    std::string text = "\"" + item.name + "\" (" + item.imageKey + ", level " + std::to_string(item.level);
    for (const StatField& field : item.stats())
        text += ", " + std::string(statCodeText(field.code)) + " " + field.valueText;
    return text + ")";
}

// Counts by equality of the whole item. An empty slot never matches, as the item sought is always
// present.
std::size_t copiesOf(const std::vector<std::optional<Item>>& slots, const Item& item) {
    return static_cast<std::size_t>(std::ranges::count(slots, std::optional<Item>(item)));
}

/// The items of `after` that `before` did not hold as many times, one entry per extra copy.
std::vector<Item> gained(const std::vector<std::optional<Item>>& before,
                         const std::vector<std::optional<Item>>& after) {
    // With one copy before and three after, the first copy met adds two entries, and the search in
    // extra stops the other two from adding more. Moving an item to another slot changes no count,
    // so it is no gain. Swapping the arguments yields the items lost.
    std::vector<Item> extra;
    for (const auto& slot : after)
        if (slot && copiesOf(after, *slot) > copiesOf(before, *slot) && std::ranges::find(extra, *slot) == extra.end())
            for (std::size_t copy = copiesOf(before, *slot); copy < copiesOf(after, *slot); ++copy)
                extra.push_back(*slot);
    return extra;
}

using Supplies = std::array<std::int64_t, 5>;

/// One change that the rules allow: what it adds to each supply and how many items it brings.
struct Deal {
    // Indexed by Supply; a negative entry is what the deal costs.
    Supplies change{};
    int items = 0;
};

/// A step of play is short: a double tap may buy twice, and a fight may end while a potion is drunk.
constexpr int mostDealsAtOnce = 4;
/// The revival costs these crystals in every dungeon but the first.
constexpr std::int64_t revivalPrice = 10;

Supplies one(Supply supply, std::int64_t amount) {
    Supplies change{};
    change.at(static_cast<std::size_t>(supply)) = amount;
    return change;
}

Supplies sum(Supplies first, const Supplies& second) {
    for (std::size_t supply = 0; supply < first.size(); ++supply)
        first.at(supply) += second.at(supply);
    return first;
}

// Lists the deals open at this moment. The flags are independent, so several groups may be allowed
// together, while the potion reward for rating is allowed at any time. A deal left out here makes
// honest play look like a fault, and one too many lets a real fault pass.
std::vector<Deal> dealsAt(Moment moment) {
    std::vector<Deal> deals{{one(Supply::potion, RateUs::rewardPotions), 0}};
    if (moment.shopping) {
        // Each good gives two deals, one paid in gold and one in crystals, since a purchase uses a
        // single currency.
        for (const Good& good : sorceressGoods) {
            deals.push_back({sum(one(good.supply, 1), one(Supply::money, -good.price.gold)), 0});
            deals.push_back({sum(one(good.supply, 1), one(Supply::diamondCount, -good.price.crystals)), 0});
        }
        deals.push_back({one(Supply::money, -chestPrice.gold), 1});
        deals.push_back({one(Supply::diamondCount, -chestPrice.crystals), 1});
    }
    if (moment.storeDelivers)
        for (const auto* packs : {&goldPacks, &diamondPacks})
            for (const IapPack& pack : *packs)
                deals.push_back({sum(one(Supply::money, pack.gold), one(Supply::diamondCount, pack.diamond)), 0});
    if (moment.summoning) {
        deals.push_back({one(Supply::diamondCount, -IconBar::summonPrice), 0});
        deals.push_back({one(Supply::diamondCount, -SummonPage::againPrice), 0});
    }
    if (moment.inRun) {
        // Loot: an item that costs nothing.
        deals.push_back({{}, 1});
        for (const Supply used : {Supply::potion, Supply::staminaPotion, Supply::bomb})
            deals.push_back({one(used, -1), 0});
        deals.push_back({one(Supply::diamondCount, -revivalPrice), 0});
    }
    return deals;
}

/// Whether the run's end alone may leave `rest`: its gold, and at most one first clear's crystals.
bool isRunsEnd(const Supplies& rest) {
    // Index 0 is money and 1 is crystals. Money may be left over in any amount, but potions,
    // stamina potions and bombs must be accounted for by deals to the last one.
    return rest[0] >= 0 && rest[1] >= 0 && rest[1] <= dungeonCount &&
           std::all_of(rest.begin() + 2, rest.end(), [](std::int64_t left) { return left == 0; });
}

/// Whether at most `left` deals from `from` on, and the run's end if `banking`, make up `rest` and `items`.
bool explains(const std::vector<Deal>& deals, std::size_t from, const Supplies& rest, int items, int left,
              bool banking) {
    // Tested before the limit on deals, so that the result of the last permitted deal still
    // counts. Leftover items are never excused by the run's end.
    if (items == 0 &&
        (std::ranges::all_of(rest, [](std::int64_t part) { return part == 0; }) || (banking && isRunsEnd(rest))))
        return true;
    if (left == 0)
        return false;
    // Starting at the current deal, not the one after it, lets a deal repeat, while never going
    // back avoids trying the same set in another order. Deals that bring more items than are left
    // to explain are skipped.
    for (std::size_t deal = from; deal < deals.size(); ++deal)
        if (deals[deal].items <= items) {
            // Taking a deal away gives its cost back. In a run, one new item and one potion fewer
            // are explained by two deals: the loot brings items from 1 to 0, then the used potion
            // brings -1 to 0.
            Supplies next = rest;
            for (std::size_t supply = 0; supply < next.size(); ++supply)
                next[supply] -= deals[deal].change[supply];
            if (explains(deals, deal, next, items - deals[deal].items, left - 1, banking))
                return true;
        }
    return false;
}

bool nearlyEqual(double a, double b) {
    // The tolerance grows with the values but never drops below 1e-6: around 200 it is 0.0002.
    // Sums of stats may differ by rounding when they were added in another order.
    return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)});
}

} // namespace

Holdings holdingsOf(const Progress& progress) {
    Holdings holdings;
    for (std::size_t supply = 0; supply < holdings.supplies.size(); ++supply)
        holdings.supplies[supply] = progress.profile.count(static_cast<Supply>(supply));
    // Empty slots are stored too, so a position in this list always stands for the same slot key.
    for (const ItemSlotKey slot : allItemSlots())
        holdings.slots.push_back(progress.items.item(slot));
    holdings.playerLevel = progress.profile.playerLevel();
    holdings.playerExp = progress.profile.playerExp();
    return holdings;
}

// Negative supplies and lost experience are reported first, as no deal excuses them. Only then are
// the deals tried, and the last reports tell a duplicated item from any other unexplained change.
std::optional<std::string> holdingsFault(const Holdings& before, const Holdings& after, Moment moment) {
    // Must not be left to the deals: paying 10 crystals for a revival with 5 in hand matches a
    // deal, yet leaves -5.
    for (std::size_t supply = 0; supply < after.supplies.size(); ++supply)
        if (after.supplies[supply] < 0)
            return std::string(supplyNames[supply]) + " fell to " + std::to_string(after.supplies[supply]);
    const std::vector<Item> newItems = gained(before.slots, after.slots);
    if (after.playerExp < before.playerExp || after.playerLevel < before.playerLevel)
        return "the experience fell from " + std::to_string(before.playerExp) + " to " +
               std::to_string(after.playerExp);
    // What the deals must explain: the change of every supply, less what the items sold have paid.
    Supplies rest{};
    for (std::size_t supply = 0; supply < rest.size(); ++supply)
        rest[supply] = after.supplies[supply] - before.supplies[supply];
    // The arguments are swapped, which gives the items that went away.
    const std::vector<Item> lostItems = gained(after.slots, before.slots);
    std::int64_t salesValue = 0;
    for (const Item& item : lostItems)
        salesValue += calculateItemValue(item);
    const int itemsGained = static_cast<int>(newItems.size());
    const std::vector<Deal> deals = dealsAt(moment);
    const auto explained = [&](std::int64_t paidForItems) {
        Supplies left = rest;
        // Sale money is taken out before the search. If an item worth 30 is gone and money rose by
        // 30, nothing is left and no deal is needed.
        left[0] -= paidForItems;
        return explains(deals, 0, left, itemsGained, mostDealsAtOnce, moment.backInTown);
    };
    // The items gone are taken as all sold or, where trashing is allowed, all thrown away for
    // nothing.
    if (explained(salesValue) || (moment.mayTrash && explained(0)))
        return std::nullopt;
    // A chest or a loot may bring an item like one already owned; without them, a second copy is a duplicate.
    for (const Item& item : newItems)
        if (copiesOf(before.slots, item) > 0)
            return "the item " + describe(item) + " was duplicated, " + std::to_string(copiesOf(after.slots, item)) +
                   " copies where there were " + std::to_string(copiesOf(before.slots, item));
    std::string change = std::to_string(itemsGained) + " new items, " + std::to_string(lostItems.size()) +
                         " gone, worth " + std::to_string(salesValue) + " gold";
    for (std::size_t supply = 0; supply < rest.size(); ++supply)
        change += ", " + std::string(supplyNames[supply]) + " " +
                  std::to_string(after.supplies[supply] - before.supplies[supply]);
    return "no deal of the rules explains the change: " + change + (moment.inRun ? ", in a run" : ", in town");
}

bool isBoostedStat(StatCode code) {
    return code == StatCode::dmg || code == StatCode::def || code == StatCode::crChance || code == StatCode::crd;
}

// Rebuilds each stat from base, level and worn items. While boosts may run, the stats they can
// change are not compared, but the others still are.
std::optional<std::string> statFault(const Progress& progress, bool boostsMayRun) {
    PlayerStat expected = basePlayerStat();
    // This assignment replaces the base health, so it must come before the worn items add theirs.
    expected[StatCode::mHP] = levelMaxHealth(progress.profile.playerLevel());
    for (const EquipmentKind kind : allEquipmentKinds)
        if (const auto& worn = progress.items.item(ItemSlotKey::worn(kind)))
            addItemStats(expected, *worn);
    for (const StatCode code : allStatCodes) {
        const double held = progress.hero.playerStat[code];
        if (!(boostsMayRun && isBoostedStat(code)) && !nearlyEqual(held, expected[code]))
            return "playerStat " + std::string(statCodeText(code)) + " is " + std::to_string(held) +
                   ", but base, level and worn items make " + std::to_string(expected[code]);
    }
    return std::nullopt;
}

std::optional<std::string> difference(const Holdings& memory, const Holdings& restarted) {
    for (std::size_t supply = 0; supply < memory.supplies.size(); ++supply)
        if (memory.supplies[supply] != restarted.supplies[supply])
            return std::string(supplyNames[supply]) + " is " + std::to_string(memory.supplies[supply]) +
                   " in memory but " + std::to_string(restarted.supplies[supply]) + " after a restart";
    if (memory.playerExp != restarted.playerExp || memory.playerLevel != restarted.playerLevel)
        return "the experience is " + std::to_string(memory.playerExp) + " in memory but " +
               std::to_string(restarted.playerExp) + " after a restart";
    const std::vector<ItemSlotKey> keys = allItemSlots();
    // Keys and slots share one order, so the index names the slot. The smallest size bounds the
    // loop, which keeps all three lookups in range.
    for (std::size_t slot = 0; slot < std::min({keys.size(), memory.slots.size(), restarted.slots.size()}); ++slot)
        if (memory.slots[slot] != restarted.slots[slot])
            return "item slot " + keys[slot].text() + " holds " +
                   (memory.slots[slot] ? describe(*memory.slots[slot]) : "nothing") + " in memory but " +
                   (restarted.slots[slot] ? describe(*restarted.slots[slot]) : "nothing") + " after a restart";
    return std::nullopt;
}

} // namespace isles
