/*
 * Builds the parts of the game and ties them together, mostly by handing each one references to
 * the others. Saved progress, the current page and the sounds are shared, so a change made by one
 * part is seen by the rest. The town reaches the shops and panels through callbacks in
 * world.links, which the constructor fills before it puts up the menu. The inventory and shop
 * pages are opened on demand and kept in one handle each.
 */
#include "game/game.h"

#include "town/store_settings.h"
#include "ui/yes_no_panel.h"

namespace isles {

// Members are built in the order game.h declares them, not the order of this list. Travel and
// Battle refer to each other, and alliesInBattle and roads are given battle and world before those
// are built, so such early references may only be stored during construction. AllyScreens comes
// after lootModifiers because its constructor already writes the party's passives there. Keep
// these dependencies in mind when moving a member.
Game::Game(Engine& engine, Platform& host)
    : platform(host), scope(engine), saved(host.files, host.console), sounds(host.audio), music(scope, host.audio),
      purchases(scope, {.store = host.store,
                        .profile = saved.profile,
                        .saves = saved.store,
                        .console = host.console,
                        .packageIdentifier = packageIdentifier()}),
      rateUs(scope, {.profile = saved.profile,
                     .saves = saved.store,
                     .browser = host.browser,
                     .storeListingAddress = storeListingAddress()}),
      premiumShop(scope, {sounds, saved.profile, purchases, rateUs}), travel(scope, {.random = host.random,
                                                                                     .sounds = sounds,
                                                                                     .music = music,
                                                                                     .currentPage = currentPage,
                                                                                     .progress = saved,
                                                                                     .battle = battle,
                                                                                     .fightEnding = fightEnding,
                                                                                     .modifiers = lootModifiers,
                                                                                     .neighbours = roads}),
      battle(scope, {.random = host.random,
                     .console = host.console,
                     .sounds = sounds,
                     .music = music,
                     .currentPage = currentPage,
                     .profile = saved.profile,
                     .hero = saved.hero,
                     .world = travel,
                     .allies = alliesInBattle,
                     .town = allies,
                     .enemies = enemies,
                     .end = fightEnding}),
      world(scope, {currentPage, music, sounds, host.console, saved, battle.layers},
            [this] { battle.initBattleGraphics(); }),
      allies(scope, currentPage, sounds, host.random, saved, world, lootModifiers, offer) {
    // Added before the menu, so it needs keepInFront to stay above what is put on the stage later.
    screenFrame = scope.own(scope.stage().addImage("images/frame.png", {600, 600}, stageCentre)).keepInFront();
    world.links.startTravel = [this](DungeonCode dungeon) { travel.startTravel(dungeon); };
    linkTownPages();
    // Comes after the links are filled, so nothing the menu leads to can meet an empty callback.
    world.setupMenu();
}

// The callbacks capture this and look up the town when they run, not now, because no town has been
// set up at this point.
void Game::linkTownPages() {
    TownPages& pages = world.links.pages;
    allies.linkTown(pages);
    // Needs a standing town, whose group and HUD the page takes. It opens in the game's own Scope,
    // while a run's travel bar comes through roads and passes the run's Scope.
    pages.setupInventoryPage = [this] {
        const TownScene& town = *world.town();
        setupInventoryPage(scope, {.sceneGroup = town.sceneGroup(), .townHUD = town.counters().townHUD});
    };
    pages.setupShopPage = [this](std::string_view shop) { setupShopPage(shop); };
    pages.setupIapPage = [this] { premiumShop.setupIapPage({}); };
    pages.askForIAP = [this] { offer.askForIAP(); };
    pages.yesNoPanel = [this](std::string message, std::function<void(bool ok)> answered) {
        scope.open<YesNoPanel>(sounds, std::move(message), YesNoPanel::Answers{.gone = std::move(answered)});
    };
}

// Made afresh for each page. The callback redraws both battle bars, so a page can have them follow
// a change to the hero without knowing about Battle.
TownServices Game::townServices() {
    return {currentPage,
            sounds,
            platform.console,
            saved,
            [this] {
                battle.updateHPBar();
                battle.updateStaminaBar();
            },
            toast};
}

// The handle is shared by the town's page and the run's page, so it refers to whichever was opened
// last.
Node Game::setupInventoryPage(Scope& owner, InventoryOpening opening) {
    inventory = owner.open<InventoryPage>(townServices(), std::move(opening));
    return inventory->inventoryGroup;
}

// Does nothing when no town stands, since the scene is placed in the town's group and under its
// HUD.
void Game::setupShopPage(std::string_view shop) {
    if (!world.town())
        return;
    const TownScene& town = *world.town();
    // The old shop goes before the new one is built, so the two never stand together. On the first
    // call there is none to close.
    shopScene.close();
    shopScene = scope.open<ShopScene>(ShopSceneServices{.town = townServices(),
                                                        .music = music,
                                                        .lines = world.lines,
                                                        .offers = {.profile = saved.profile,
                                                                   .items = saved.items,
                                                                   .saves = saved.store,
                                                                   .sounds = sounds,
                                                                   .toast = toast,
                                                                   .random = platform.random,
                                                                   .offer = offer,
                                                                   .chests = chests}},
                                      ShopPlace{town.sceneGroup(), town.counters().townHUD}, shop);
}

// Asks for the dungeon only while a run exists.
std::string Game::currentDungeon() const {
    return travel.run ? travel.currentDungeon().text() : "0";
}

} // namespace isles
