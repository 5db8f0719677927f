/*
 * Looks after the hero between fights: it puts on her best gear, sells the rest, buys chests and
 * potions, summons allies and chooses the party. Decisions are read from the game's state, then
 * carried out as taps and drags at fixed points, so each step counts on the right page being open.
 * A visit to a page in town ends by waiting until the town shows again. Gear comes before selling,
 * and selling before buying, since each step relies on the one before.
 */
#include "campaign/errands.h"

#include "allies/ally_page.h"
#include "catalogue/allies.h"
#include "profile/ally_collection.h"
#include "town/inventory_layout.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

namespace isles::campaign {
namespace {

constexpr Point townPlayerStat{30, 40};
constexpr Point roadPlayerStat{30, 33};
constexpr Point pageReturn{30, 290};
constexpr Point blacksmithIcon{40, 160};
constexpr Point sorceressIcon{400, 150};
constexpr Point summonIcon{170, 40};
constexpr Point alliesIcon{100, 40};
constexpr Point shopBuy{455, 80};
constexpr Point shopPlayerStat{455, 130};
constexpr Point shopLeave{455, 180};
constexpr Point chestForGold{115, 155};
constexpr Point potionForGold{94, 130};
constexpr Point takeLoot{340, 220};
constexpr Point promptOk{310, 207};
constexpr Point summonOk{40, 270};
constexpr Point assignIcon{205, 280};
constexpr Point allyPageBack{35, 280};
/// Where a finger takes hold of the ally grid, below its cells and beside the page's icons.
constexpr Point allyGridGrip{200, 245};
/// The right edge of the grid's cells that show without sliding it.
constexpr double allyGridView = 130;
constexpr int gridRows = 4;
constexpr double cellSpacing = 40;
constexpr Point firstCell{40, 92};
constexpr std::int64_t chestPrice = 1000;
constexpr std::int64_t potionPrice = 1500;
constexpr int potionsWanted = 5;
constexpr int summonPrice = 30;
/// Bag items the hero may not wear yet but keeps for later.
constexpr int keptForLater = 8;
constexpr std::size_t bagSlots = 36;

/// The best item of each kind the hero may wear, worn or in the bag, by its worth in the shop.
std::map<std::string, Json> bestWearable(const Json& state) {
    std::map<std::string, Json> best;
    const int level = state["playerLevel"];
    for (const Json& item : state["items"]) {
        // An item above the hero's level is left out, however much it is worth.
        if (item["level"].get<int>() > level)
            continue;
        const std::string kind = item["kind"];
        const auto found = best.find(kind);
        const bool worn = item["slot"] == kind;
        // On equal worth the worn item wins, whichever comes first in the list. Otherwise a bag
        // item of the same worth would count as better, and the two could be swapped round after
        // round.
        if (found == best.end() || item["value"].get<int>() > found->second["value"].get<int>() ||
            (worn && item["value"] == found->second["value"]))
            best[kind] = item;
    }
    return best;
}

Point centreOfSlot(const std::string& slot) {
    if (const auto key = ItemSlotKey::parse(slot))
        return slotCentre(*key);
    throw std::runtime_error("no slot " + slot);
}

/// The ally page lays its grid down a column of four, then on to the next column.
Point allyCellCentre(int index) {
    // Cells count from zero: n = 5 is column 1, row 1, and so the point 80, 132.
    const int n = index - firstCollectionIndex;
    const int column = n / gridRows;
    const int row = n % gridRows;
    return {firstCell.x + cellSpacing * column, firstCell.y + cellSpacing * row};
}

// A worn item's slot bears the name of its kind; any other slot is in the bag.
bool isBag(const Json& item) {
    return item["slot"] != item["kind"];
}

int wornValue(const Json& state, const std::string& kind) {
    for (const Json& item : state["items"])
        if (item["slot"] == kind)
            return item["value"];
    // With nothing worn of this kind, any item of positive worth counts as better.
    return 0;
}

} // namespace

bool Errands::roomInTheBag(const Look& look) const {
    const auto& items = look.state["items"];
    return static_cast<std::size_t>(std::ranges::count_if(items, isBag)) < bagSlots;
}

bool Errands::betterInTheBag(const Json& state) const {
    for (const auto& [kind, item] : bestWearable(state))
        if (isBag(item))
            return true;
    return false;
}

// Needs the inventory page open. Each round reads the state afresh, because the drags before it
// have moved items, and a drag that did not take is tried again. It ends once no best item is left
// in the bag, or after six rounds at the latest.
void Errands::wearTheBest() {
    for (int round = 0; round < 6; ++round) {
        const Json state = screen.state();
        bool moved = false;
        for (const auto& [kind, item] : bestWearable(state)) {
            if (!isBag(item))
                continue;
            screen.drag(centreOfSlot(item["slot"]), centreOfSlot(kind));
            screen.wait(300);
            moved = true;
        }
        if (!moved)
            return;
    }
}

void Errands::equipOnTheRoad(const Look& look) {
    // Checked on the state already at hand, so the inventory is opened only when there is
    // something to change.
    if (!betterInTheBag(look.state))
        return;
    screen.tap(roadPlayerStat);
    screen.wait(500);
    wearTheBest();
    screen.tap(pageReturn);
    screen.wait(500);
}

void Errands::run() {
    // This has to come before the blacksmith: `sell` discards every bag item the hero's level
    // allows, even one better than what she wears.
    if (betterInTheBag(screen.state())) {
        screen.tap(townPlayerStat);
        screen.wait(500);
        wearTheBest();
        screen.tap(pageReturn);
        waitForTheTown();
    }
    shopAtTheBlacksmith();
    shopAtTheSorceress();
    summon();
}

// Waits before each look, so that the tap just given can take effect, and clears alerts and the
// guide's talk on the way. After 100 looks, or 20000 of waiting, it throws.
void Errands::waitForTheTown() {
    for (int glance = 0; glance < 100; ++glance) {
        screen.wait(200);
        const Look look = screen.look();
        if (look.alert())
            screen.answer(1);
        else if (look.page() == "tutorial")
            screen.tap({20, 20});
        else if (look.page() == "free" && look.shows("Quest"))
            return;
    }
    throw std::runtime_error("the town did not come back: " + screen.look().describe());
}

// Needs the shop's inventory page open. The slots are read once at the start, so the drags rely on
// the remaining items staying where they are.
void Errands::sell() {
    // Whatever is left in the bag is worse than what is worn, or kept for a later level.
    const Json state = screen.state();
    const int level = state["playerLevel"];
    int kept = 0;
    for (const Json& item : state["items"]) {
        if (!isBag(item))
            continue;
        // With the hero at level 10 and a worn item worth 60, one of level 12 worth 80 is kept,
        // while one worth 50 is sold. The eight places go by the order of the list, not by worth,
        // and a ninth such item is sold as well.
        const bool forLater = item["level"].get<int>() > level &&
                              item["value"].get<int>() > wornValue(state, item["kind"]) && kept < keptForLater;
        if (forLater) {
            ++kept;
            continue;
        }
        screen.drag(centreOfSlot(item["slot"]), discardSlotCentre);
        screen.wait(100);
        // Not every drag raises an alert, but one that is up is answered before the next item is
        // dragged.
        if (screen.scene()["alert"].is_object())
            screen.answer(2);
        screen.wait(200);
    }
}

void Errands::shopAtTheBlacksmith() {
    screen.tap(blacksmithIcon);
    screen.wait(1600);
    screen.tap(shopPlayerStat);
    screen.wait(500);
    // Selling first brings in gold and frees the slots that the chests below need.
    sell();
    screen.tap(pageReturn);
    screen.wait(500);
    // A chest of the blacksmith's holds an item a few levels above the hero's.
    for (int bought = 0; bought < 3; ++bought) {
        const Json state = screen.state();
        const auto& items = state["items"];
        const bool room = static_cast<std::size_t>(std::ranges::count_if(items, isBag)) < bagSlots;
        // The price of a potion is held back: at 2500 gold a chest is bought and 1500 is left for
        // the sorceress, at 2499 none is bought.
        if (state["money"].get<std::int64_t>() < chestPrice + potionPrice || !room)
            break;
        // The buying page stays open between chests, so only the first round opens it.
        if (bought == 0) {
            screen.tap(shopBuy);
            screen.wait(500);
        }
        screen.tap(chestForGold);
        screen.wait(3000);
        screen.tap(takeLoot);
        screen.wait(500);
    }
    // If no chest was bought, the shop's own page is still showing and there is nothing to return
    // from.
    if (screen.scene()["page"] != "blacksmith") {
        screen.tap(pageReturn);
        screen.wait(500);
    }
    screen.tap(shopLeave);
    waitForTheTown();
    // A chest may have held something better than what is worn, so it is put on before the next
    // run.
    if (betterInTheBag(screen.state())) {
        screen.tap(townPlayerStat);
        screen.wait(500);
        wearTheBest();
        screen.tap(pageReturn);
        waitForTheTown();
    }
}

void Errands::shopAtTheSorceress() {
    // Decided before the visit: with enough potions, or too little gold for one, the shop is not
    // entered.
    const Json state = screen.state();
    if (state["potion"].get<int>() >= potionsWanted || state["money"].get<std::int64_t>() < potionPrice)
        return;
    screen.tap(sorceressIcon);
    screen.wait(1600);
    screen.tap(shopBuy);
    screen.wait(500);
    // Potions are counted here, while the gold is read again before each purchase. With 3 potions
    // and 2000 gold, one is bought and the remaining 500 ends the loop.
    for (int potions = state["potion"]; potions < potionsWanted; ++potions) {
        if (screen.state()["money"].get<std::int64_t>() < potionPrice)
            break;
        screen.tap(potionForGold);
        screen.wait(300);
    }
    screen.tap(pageReturn);
    screen.wait(500);
    screen.tap(shopLeave);
    waitForTheTown();
}

// Summons as long as the crystals last: 65 of them pay for two. The party is chosen once, after
// the last summon, and only if there was one.
void Errands::summon() {
    bool summoned = false;
    while (screen.state()["diamondCount"].get<std::int64_t>() >= summonPrice) {
        screen.tap(summonIcon);
        screen.wait(500);
        if (!screen.look().shows("Use 30 crystals to summon an ally?"))
            break;
        screen.tap(promptOk);
        screen.wait(12000);
        screen.tap(summonOk);
        waitForTheTown();
        summoned = true;
    }
    if (!summoned)
        return;
    screen.tap(alliesIcon);
    screen.wait(1000);
    assignParty();
}

// Needs the ally page open, and leaves it for the town at the end.
void Errands::assignParty() {
    // The strongest allies owned, by rarity and then level, stand in the party.
    const Json state = screen.state();
    std::vector<Json> owned(state["allies"].begin(), state["allies"].end());
    // An ally that gives the hero's health for its blow leaves her at a touch from defeat: it stays home.
    const auto strength = [](const Json& each) {
        const Ally& one = ally(each["id"].get<int>());
        // Tuples compare from the left, so an ally that gives up health ranks below all the
        // others, whatever its rarity and level.
        return std::tuple{one.petsSkill.effect != SkillEffect::sacrificeHealth, one.petsRarity,
                          each["level"].get<int>()};
    };
    std::ranges::stable_sort(owned, [&](const Json& a, const Json& b) { return strength(a) > strength(b); });
    // Being among the first `partySize` is not enough: with few allies owned, one that gives up
    // health could rank that high, so its skill is tested again. The party then stays smaller.
    const auto wanted = [&](const Json& each) {
        const auto place = std::ranges::find(owned, each["index"], [](const Json& one) { return one["index"]; });
        return place - owned.begin() < static_cast<std::ptrdiff_t>(partySize) &&
               ally((*place)["id"].get<int>()).petsSkill.effect != SkillEffect::sacrificeHealth;
    };
    // Allies that leave the party go first, so that their places are free for those who join
    // below. The same toggle serves both ways, so it must be used only where `inUse` differs from
    // what is wanted.
    for (const Json& each : owned)
        if (each["inUse"].get<bool>() && !wanted(each))
            toggleAlly(each["index"]);
    for (const Json& each : owned)
        if (!each["inUse"].get<bool>() && wanted(each))
            toggleAlly(each["index"]);
    screen.tap(allyPageBack);
    waitForTheTown();
}

void Errands::toggleAlly(int index) {
    // The grid shows its first columns; a cell further right is first slid into view.
    const Point cell = allyCellCentre(index);
    // A cell in column 4 lies at x = 200, so the grid slides by 70 and the cell is tapped at 130;
    // column 1, at 80, needs no slide. The upper bound is as far as the grid can go, and the tap
    // allows for the shift actually used.
    const double shift = std::clamp(cell.x - allyGridView, 0.0, -AllyPage::lowestOffset);
    if (shift > 0) {
        screen.drag(allyGridGrip, {allyGridGrip.x - shift, allyGridGrip.y}, 6);
        screen.wait(400);
    }
    screen.tap({cell.x - shift, cell.y});
    screen.wait(300);
    screen.tap(assignIcon);
    screen.wait(400);
    // The grid is slid back, because the next call works out its shift from the grid's resting
    // position.
    if (shift > 0) {
        screen.drag({allyGridGrip.x - shift, allyGridGrip.y}, allyGridGrip, 6);
        screen.wait(400);
    }
}

} // namespace isles::campaign
