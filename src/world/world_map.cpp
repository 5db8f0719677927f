/*
 * Shows the map of one island over the town and reports how the player leaves it. Buildings, tabs
 * and the return icon are made half clear, which keeps their gates shut until wake raises them.
 * The map is left by the return icon, by a tier picked in the panel or by another island's tab;
 * each way closes it and then tells MapExits. The tutorial page, if set on entry, is kept until
 * the player returns or picks a tier, because the gates and the finger depend on it.
 */
#include "world/world_map.h"

#include "catalogue/dungeon_table.h"
#include "catalogue/map_layout.h"
#include "ui/pressable_button.h"

#include <cmath>
#include <string>

namespace isles {
namespace {

constexpr Size seaSize{510, 338};
constexpr double labelAlpha = 0.7;
constexpr double asleepAlpha = 0.5;
constexpr Duration lockFadeIn = 300ms;
constexpr Duration departingFadeIn = 500ms;
constexpr Duration pageFadeOut = 500ms;
constexpr Duration pageGoneAfterTab = 2000ms;
constexpr TextStyle labelStyle{.size = 10};
constexpr std::array tierOrder{Tier::a, Tier::b, Tier::c};

std::string picture(const char* stem, int island) {
    return std::string("images/") + stem + std::to_string(island) + ".png";
}

/// Tab `island` (2 to 6) stays shut until the first dungeon of its island is open.
bool isLocked(const DungeonFlags& dungeons, int island) {
    // Island 1 is never locked. Island 3 asks for tier a of dungeon 2 * dungeonsPerIsland + 1, the
    // first one after the two islands before it.
    return island > 1 && !dungeons.dungeonAvailable({(island - 1) * dungeonsPerIsland + 1, Tier::a});
}

} // namespace

// Takes the tier a name without its last two characters. The dungeon must be in the table and its
// name at least two characters long.
std::string buildingTitle(int dungeon) {
    const std::string name = dungeonFacts({dungeon, Tier::a})->name;
    return name.substr(0, name.size() - 2);
}

BigMap::BigMap(Scope& outer, MapServices given, MapExits& leaving, Node sceneGroup, int island)
    : Screen(outer), services(given), exits(leaving), shown(island) {
    services.music.changeBGM("sounds/bigmap1withshore.ogg", 600ms);
    // The tutorial's page is left alone, since openTierPanel tests for it to decide whether to
    // move the finger.
    if (services.currentPage != Page::tutorial1)
        services.currentPage = Page::bigMap;

    page = scope.addGroup(sceneGroup);
    // Sea and shore are each laid twice, the upper copy half clear; animateSea moves the copies
    // differently, so that they shimmer against each other.
    for (Node& sea : seas)
        sea = page.addImage(picture("sea", island), seaSize, stageCentre);
    for (Node& shore : shores)
        shore = page.addImage(picture("shore", island), stageSize, stageCentre);
    seas[1].setAlpha(0.5);
    shores[1].setAlpha(0.5);
    page.addImage(picture("bigmap", island), stageSize, stageCentre);
    scope.onFrame([this] { animateSea(); });

    for (int k = 1; k <= dungeonsPerIsland; ++k)
        placeBuilding((island - 1) * dungeonsPerIsland + k);
    returnIcon = page.addImage("images/returnIcon.png", mapReturnIconSize, mapReturnIconCentre).setAlpha(asleepAlpha);
    makePressable(scope, returnIcon,
                  [this] {
                      services.currentPage = Page::free;
                      close();
                      exits.mapClosed();
                  },
                  {shownGate(returnIcon)});
    placeTabs();

    page.setAlpha(0);
    scope.tween(page, fadeIn).alpha(1);
    // Routes are stored from index 0, so island 1 uses the first; at() throws for an island
    // without a route.
    const ShipRoutes& route = mapShipRoutes.at(static_cast<std::size_t>(island) - 1);
    const Node ship = page.addImage("images/smallShip.png", mapShipSize, route.arrivingFrom);
    // The overlay goes only when the page is fully opaque, so the town never shows through a
    // half-faded map. The ship sets sail at the same moment.
    scope.after(fadeIn, [this, ship, route] {
        services.layers.hideLoadingOverlay();
        scope.tween(ship, shipSails).position(route.arrivingTo);
        scope.tween(ship, 500ms).delay(shipSails).alpha(0);
    });
    scope.after(wakes, [this] { wake(); });
}

void BigMap::placeBuilding(int dungeon) {
    const Point at = dungeonFacts({dungeon, Tier::a})->building;
    // A dungeon that is not yet open gets no building, plate or stars, and since it is not in
    // `buildings`, wake passes over it.
    if (!services.dungeons.dungeonAvailable({dungeon, Tier::a}))
        return;
    const std::string title = buildingTitle(dungeon);
    const Node building = page.addImage("images/bigMapBuilding2.png", mapBuildingSize, at).setAlpha(asleepAlpha);
    const Box name = mapNamePlateBox(at);
    page.addImage("images/UILabel.png", mapNamePlateSize, name.centre()).setAlpha(labelAlpha);
    page.addText(title, name.centre(), labelStyle).setMaxWidth(mapNamePlateSize.width);
    const Box tag = mapTagPlateBox(at);
    page.addImage("images/UILabel.png", mapTagPlateSize, tag.centre()).setAlpha(labelAlpha);
    // Counts within the island: the first dungeon of island 3 is 2 * dungeonsPerIsland + 1, which
    // gives place 1 and the tag "3-1".
    const int place = dungeon - (shown - 1) * dungeonsPerIsland;
    page.addText(std::to_string(shown) + "-" + std::to_string(place), tag.centre(), labelStyle);
    // Star and offset share an index, so the stars stand in tier order a, b, c, each lit by its
    // own flag.
    for (std::size_t star = 0; star < tierOrder.size(); ++star) {
        const bool cleared = services.dungeons.dungeonConquered({dungeon, tierOrder[star]});
        page.addImage(cleared ? "images/smallStar.png" : "images/smallStarBlack.png", mapStarSize,
                      {at.x + mapStarOffsets[star], at.y + mapStarDrop});
    }

    // Pressed only on the map, released also in the first tutorial, and neither before the page wakes.
    const ButtonGate onMap = pageGate(services.currentPage, Page::bigMap, Page::tutorial1);
    const ButtonGate awake = shownGate(building);
    makePressable(scope, building, [this, dungeon] { openTierPanel(dungeon); },
                  {[onMap, awake](TouchPhase phase) { return awake(phase) && onMap(phase); }});
    buildings.push_back({dungeon, building});
}

void BigMap::placeTabs() {
    for (int island = 1; island <= islandCount; ++island) {
        const Point centre = mapTabCentre(island);
        // Picture and number share a group, so one alpha dims both and serves as the tab's gate.
        const Node tab = page.addGroup().setAlpha(asleepAlpha);
        tab.addImage("images/menuBig.png", mapTabSize, centre);
        tab.addText(std::to_string(island), centre, {.size = 30, .colour = black});
        makePressable(scope, tab,
                      [this, island] {
                          // The tab of the island already on show does nothing.
                          if (island != shown)
                              leaveFor(island);
                      },
                      {shownGate(tab)});
        tabs.at(static_cast<std::size_t>(island) - 1) = tab;
        locks.at(static_cast<std::size_t>(island) - 1) =
            page.addImage("images/lockIcon.png", mapTabLockSize, centre).setAlpha(0);
    }
    ring = page.addImage("images/brushCircle.png", mapTabRingSize, mapTabCentre(shown)).setAlpha(0);
}

// Positions and scales follow the clock, not the frame count, so the speed does not depend on the
// frame rate. The unequal divisors keep the waves from falling into step. The first sea sways 2
// points either way and scales between 1.19 and 1.21.
void BigMap::animateSea() {
    const double t = inMilliseconds(scope.now());
    seas[0]
        .setPosition({240 + 2 * std::sin(t / 200), 160 + 2 * std::cos(t / 310)})
        .setXScale(1.2 + 0.01 * std::sin(t / 400))
        .setYScale(1.2 + 0.01 * std::cos(t / 320));
    // The negative scales mirror the second sea on both axes, so its waves do not lie on those of
    // the first.
    seas[1].setXScale(-1.2 + 0.01 * std::sin(t / 300)).setYScale(-1.2 + 0.01 * std::cos(t / 420));
    shores[0]
        .setPosition({240 + 0.8 * std::sin(t / 200), 160 + 0.8 * std::cos(t / 310)})
        .setXScale(1 + 0.004 * std::sin(t / 400))
        .setYScale(1 + 0.004 * std::cos(t / 320));
    shores[1].setXScale(1 + 0.004 * std::sin(t / 300)).setYScale(1 + 0.004 * std::cos(t / 420));
}

void BigMap::wake() {
    for (int island = 1; island <= islandCount; ++island) {
        const auto index = static_cast<std::size_t>(island) - 1;
        tabs[index].setAlpha(1);
        if (isLocked(services.dungeons, island)) {
            // A locked tab goes back to half alpha, which keeps its gate shut, and its lock fades
            // in over it.
            tabs[index].setAlpha(asleepAlpha);
            scope.tween(locks[index], lockFadeIn).alpha(1);
        }
    }
    scope.tween(ring, lockFadeIn).alpha(1);
    for (const Building& building : buildings)
        building.picture.setAlpha(1);
    returnIcon.setAlpha(1);
}

void BigMap::openTierPanel(int dungeon) {
    // A panel that is still growing must not be joined by a second one.
    if (panel)
        return;
    services.console.print(pageText(services.currentPage));
    // Only the finger's x changes; its height and its bob stay as they are.
    if (services.currentPage == Page::tutorial1)
        services.tutorialFinger.moveToX(370);
    services.sounds.play(SoundBank::scrollSound);
    panel = scope.open<TierPanel>(page, services.dungeons, dungeon, [this](DungeonCode code) {
        // Tested before the page becomes free, or the tutorial could no longer be recognised. The
        // delay runs in the finger's own scope, so it outlasts this map.
        if (services.currentPage == Page::tutorial1)
            services.tutorialFinger.hideAfter(1000ms);
        services.currentPage = Page::free;
        close();
        exits.tierPicked(code);
    });
}

void BigMap::leaveFor(int nextIsland) {
    const ShipRoutes& route = mapShipRoutes.at(static_cast<std::size_t>(shown) - 1);
    const Node ship = page.addImage("images/smallShip.png", mapShipSize, route.departingFrom).setAlpha(0);
    // Putting everything back to half alpha shuts the gates, so no second tab, building or return
    // can be pressed while the ship departs.
    for (const Node tab : tabs)
        tab.setAlpha(asleepAlpha);
    for (const Building& building : buildings)
        building.picture.setAlpha(asleepAlpha);
    returnIcon.setAlpha(asleepAlpha);
    scope.tween(ship, departingFadeIn).alpha(1);
    scope.tween(ship, shipSails).delay(departingFadeIn).position(route.departingTo);
    scope.tween(page, pageFadeOut).delay(departingFadeIn + shipSails).alpha(0);
    // Runs on a fixed time and does not wait for the fade. The ship's 500 ms fade-in, shipSails
    // and the page's 500 ms fade-out must fit into these 2000 ms, so shipSails may be at most 1000
    // ms before the page is cut off still visible.
    scope.after(pageGoneAfterTab, [this, nextIsland] {
        close();
        exits.islandLeft(nextIsland);
    });
}

} // namespace isles
