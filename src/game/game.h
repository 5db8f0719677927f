#pragma once

#include "battle/battle.h"
#include "battle/enemy_driver.h"
#include "battle/fight_ending.h"
#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/scope.h"
#include "game/ally_screens.h"
#include "game/bought_chests.h"
#include "game/run_roads.h"
#include "profile/progress.h"
#include "town/inventory_page.h"
#include "town/premium_shop.h"
#include "town/shop_scene.h"
#include "ui/music.h"
#include "ui/page.h"
#include "ui/premium_offer.h"
#include "ui/sound_bank.h"
#include "ui/toast.h"
#include "world/loot_rules.h"
#include "world/travel.h"
#include "world/world_screens.h"

namespace isles {

/// The whole game: made once the host stands, it runs the start-up and then lives on the engine's callbacks.
class Game {
public:
    Game(Engine& engine, Platform& platform);

    /// What the player keeps, as the game holds it now.
    const Progress& progress() const { return saved; }
    /// `currentPage`.
    Page page() const { return currentPage; }
    /// `currentDungeon`, as the fight sees it: "0" outside a run.
    std::string currentDungeon() const;
    /// The fight, for tools that report what it holds.
    const Battle& fight() const { return battle; }

private:
    /// `setupShopPage` over the town that stands.
    void setupShopPage(std::string_view shop);
    /// The links of the town's icons to the shops and the panels.
    void linkTownPages();
    /// What the inventory page and the shops reach of the game.
    TownServices townServices();
    /// `setupInventoryPage` in `owner`'s Scope, giving the page's group; `currentPage` is set by the opener.
    Node setupInventoryPage(Scope& owner, InventoryOpening opening);

    Platform& platform;
    Scope scope;
    Progress saved;
    /// Borders the stage on every side, so that nothing outside it shows in a letterboxed window.
    Node screenFrame;
    SoundBank sounds;
    Music music;
    Page currentPage = Page::free;
    Toast toast{scope};
    Purchases purchases;
    RateUs rateUs;
    PremiumShopPages premiumShop;
    PremiumOffer offer{scope, sounds, premiumShop};
    FightEnding fightEnding{scope};
    EnemyBehaviour enemies;
    LootModifiers lootModifiers;
    AlliesInBattle alliesInBattle{scope, saved.allies, battle};
    RunRoads roads{world, alliesInBattle, toast, [this](Scope& run, Node sceneGroup, Callback closed) {
                       return setupInventoryPage(run, {.sceneGroup = sceneGroup, .closed = std::move(closed)});
                   }};
    Travel travel;
    BoughtChests chests{travel};
    Open<ShopScene> shopScene;
    Battle battle;
    WorldScreens world;
    /// Also the town that a fight offers the premium shop through.
    AllyScreens allies;
    Open<InventoryPage> inventory;
};

} // namespace isles
