/*
 * Opens a chest during a run: one draw picks gold, health or an item, and each outcome has its own
 * way of paying out. Gold and health are added to the totals at once, while a text flies to the
 * counter and the display catches up when it lands. An item goes through a family draw and a roll
 * into a loot card. The arrows come back immediately for gold and health, but for an item only
 * through the card's callback.
 */
#include "world/item_roll.h"
#include "world/run.h"

#include <algorithm>

namespace isles {
namespace {

constexpr Point rewardTextAt{260, 160};
constexpr Point rewardCoinAt{240, 160};
constexpr Size rewardCoinSize{24, 17};
constexpr Duration rewardFlies = 400ms;
/// Where the HUD's health stands, at the top right of the stage.
constexpr Point healthFliesTo{470, 10};

} // namespace

LootCardServices lootCardServices(const TravelServices& services) {
    // The message callback holds `neighbours` by reference, so that object must outlive any card
    // given these services.
    return {services.sounds, services.progress.items,
            [&neighbours = services.neighbours](const std::string& text) { neighbours.itemMenuMessage(text); },
            services.battle.services.console, services.currentPage};
}

void Run::generateRandomItem(DungeonCode where, LootMode mode) {
    Random& random = services.random;
    const LootOutcome outcome = chestOutcome(random.between(1, 10), mode);
    switch (outcome) {
    case LootOutcome::gold: {
        addArrows();
        const int share = random.between(50, 150);
        updateBattleMoney(goldLoot(dungeonFacts(where).value().goldBase, share, services.modifiers.moneyMultiplier));
        services.sounds.play(SoundBank::coinpickupSound);
        break;
    }
    case LootOutcome::health:
        addArrows();
        pickUpLife(lifeLoot(dungeonFacts(where).value().lifeBase, random.between(80, 120)));
        break;
    case LootOutcome::item:
        pickLootFamily(where, mode);
        break;
    }
}

void Run::pickUpLife(int amount) {
    Battle& battle = services.battle;
    // Above the maximum for the length of the flight, and capped when it lands.
    battle.state.currentHP += amount;
    const Node text = scope.own(scope.stage().addText("HP +" + std::to_string(amount), rewardTextAt, {.size = 24}));
    // With 90 of 100 health, a gain of 30 stands at 120 during the flight and is cut to 100 on
    // landing. The bar is redrawn only then, after the cap.
    scope.tween(text, rewardFlies).alpha(0).position(healthFliesTo).thenRemove().then([&battle] {
        battle.state.currentHP = std::min(battle.state.currentHP, battle.stat(StatCode::mHP));
        battle.updateHPBar();
    });
}

void Run::updateBattleMoney(std::int64_t amount) {
    // Added before the flight, so the total is right even if it is read while the coin is still
    // moving.
    battleMoney += amount;
    const Node coin = scope.own(scope.stage().addImage("images/goldCoin.png", rewardCoinSize, rewardCoinAt));
    const Node text = scope.own(scope.stage().addText("+" + std::to_string(amount), rewardTextAt, {.size = 24}));
    // The counter's own point: its right edge, at the top.
    const Point counter = battleMoneyText.position();
    scope.tween(coin, rewardFlies).alpha(0).position(counter).thenRemove();
    // The total is read on landing, not at the start: with gains of 30 and 20 in flight together
    // from 0, the first to land already shows 50.
    scope.tween(text, rewardFlies).alpha(0).position(counter).thenRemove().then([this] {
        battleMoneyText.setText(std::to_string(battleMoney));
    });
}

void Run::pickLootFamily(DungeonCode where, LootMode mode) {
    const EquipmentKind family = lootFamily(services.random.between(1, 10));
    services.battle.services.console.print("dungeonLevel " + std::to_string(itemLevel(where)));
    Item item = rollLootItem(where, family, mode, services.modifiers.magicModifier, services.random);
    // The card from an earlier chest is closed before its handle is overwritten by the new one.
    lootCard.close();
    lootCard = scope.open<LootCard>(lootCardServices(services), std::move(item), false, [this] { addArrows(); });
}

} // namespace isles
