/*
 * Opens one run at a time and brings its outcome back to town. Each run is handed a callback to
 * returnToTown, which banks the gold, has the town built again and, after a cleared dungeon, pays
 * crystals and opens the scroll. While no run is on, the queries answer with a neutral value and
 * the requests made of a run do nothing. A bought chest takes a path of its own and needs no run.
 */
#include "world/travel.h"

#include "world/item_roll.h"

namespace isles {
namespace {

constexpr DungeonCode noDungeon{0, Tier::a};
constexpr Duration musicDelay = 10ms;

} // namespace

Travel::Travel(Scope& gameScope, TravelServices given) : game(gameScope), services(given) {}

void Travel::startTravel(DungeonCode dungeon) {
    completionScroll.close();
    run.close();
    run = game.open<Run>(services, dungeon, [this](const TownReturn& town) { returnToTown(town); });
}

DungeonCode Travel::currentDungeon() const {
    const Run* on = current();
    return on ? on->currentDungeon : noDungeon;
}

bool Travel::isBossBattle() const {
    const Run* on = current();
    return on && on->isBossBattle;
}

Node Travel::sceneGroup() const {
    const Run* on = current();
    return on ? on->sceneGroup : Node{};
}

Node Travel::backgroundGroup() const {
    const Run* on = current();
    return on ? on->backgroundGroup : Node{};
}

Node Travel::travelUI() const {
    const Run* on = current();
    return on ? on->travelUI : Node{};
}

void Travel::generateRandomItem(DungeonCode where, LootMode mode) {
    if (Run* on = current())
        on->generateRandomItem(where, mode);
}

void Travel::openBoughtChest(Scope& shop, int itemLevel, LootMode mode, SaveBatch payment) {
    Random& random = services.random;
    // The outcome's draw is made for every chest, though a bought one always holds an item.
    random.between(1, 10);
    // The second draw picks the family. Dropping or swapping either draw would shift what the
    // shared generator gives afterwards.
    const EquipmentKind family = lootFamily(random.between(1, 10));
    services.battle.services.console.print("dungeonLevel " + std::to_string(itemLevel));
    Item item = rollLootItem(itemLevel, family, mode, services.modifiers.magicModifier, random);
    ItemStore& items = services.progress.items;
    if (const auto slot = items.findEmptySlot())
        items.addItem(*slot, item, payment);
    services.progress.store.save(payment);
    boughtCard.close();
    // The item is moved from last, because the bag has to read it first.
    boughtCard = shop.open<LootCard>(lootCardServices(services), std::move(item), true, nullptr);
}

void Travel::leaveRunForTown() {
    if (Run* on = current())
        on->leaveForTown();
}

void Travel::returnToTown(const TownReturn& town) {
    // Nothing of a fight's end stays open over the town, and the town comes up free.
    FightEnding& ending = services.fightEnding;
    ending.chest.close();
    ending.resultScreen.close();
    ending.defeatDialog.close();
    services.currentPage = Page::free;
    if (town.banked)
        services.progress.profile.add(Supply::money, town.battleMoney);
    services.neighbours.buildTown();
    // Only a completed dungeon fills in `cleared`; a retreat, or a run left through
    // leaveRunForTown, stops here without a scroll.
    if (!town.cleared)
        return;
    services.music.changeBGM(Run::townMusic, musicDelay);
    const std::optional<int> crystals = payFirstClear(*town.cleared);
    completionScroll = game.open<CompletionScroll>(services.sounds, town.battleMoney, crystals);
}

// The reward equals the dungeon's number: the first clearing of {7, Tier::c} pays 7 crystals. A
// second clearing finds the flag set and pays nothing, and tiers a and b never pay.
std::optional<int> Travel::payFirstClear(DungeonCode cleared) {
    DungeonFlags& flags = services.progress.dungeons;
    if (cleared.tier != Tier::c || flags.rewardGiven(cleared.number))
        return std::nullopt;
    // The crystals and the flag that says they were paid are one change.
    SaveBatch change;
    flags.setRewardGiven(cleared.number, change);
    services.progress.profile.add(Supply::diamondCount, cleared.number, change);
    services.progress.store.save(change);
    return cleared.number;
}

} // namespace isles
