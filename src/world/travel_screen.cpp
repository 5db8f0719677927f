/*
 * Builds what a run shows around its fights and takes the run down again. The scene group starts
 * clear and fades in with the background, the arrow, the pets and the travel bar, while the title
 * passes over the stage. Retreat and completion both go through coverWithTown, which calls off
 * what is pending and hides the scene before returnToTown closes the run. leaveForTown goes
 * straight to that last step. A TownReturn carries the gold out and says whether it is kept.
 */
#include "battle/battle_hud.h"
#include "battle/encounter.h"
#include "battle/hit_effects.h"
#include "ui/pressable_button.h"
#include "world/run.h"

#include <fmt/format.h>

#include <cmath>

namespace isles {
namespace {

constexpr const char* runMusic = "sounds/ingame2.ogg";
constexpr Duration musicDelay = 10ms;

constexpr Size iconSize{45, 47};
constexpr Size labelSize{80, 10};
constexpr double labelAlpha = 0.7;
constexpr Point retreatAt{30, 100};
constexpr Point retreatLabelAt{30, 115};
constexpr Point playerStatAt{30, 33};
constexpr Point playerStatLabelAt{30, 53};
constexpr double dimmedRetreat = 0.3;

constexpr Size progressBarSize{150, 8};
constexpr Point progressBarTopLeft{185, 300};
// The pictures' moss green, so the bar sits in the print beside its frame.
constexpr Colour progressGreen{129, 158, 88};
constexpr Size progressFrameSize{164, 12};
constexpr Point progressFrameTopLeft{178, 298};
constexpr Point percentTopLeft{320, 280};
constexpr Point nameTopLeft{185, 280};

constexpr Size goldFrameSize{104, 18};
constexpr Point goldFrameTopLeft{200, 18};
constexpr Size goldBackSize{100, 14};
constexpr Point battleMoneyTopRight{280, 20};
constexpr Size coinSize{19, 14};
constexpr Point coinAt{290, 27};

constexpr Duration sceneFadeDelay = 1000ms;
constexpr Duration sceneFades = 2000ms;
constexpr Duration titleFadesIn = 800ms;
constexpr Duration titleFadesOutFrom = 1800ms;
constexpr Duration titleFadesOut = 500ms;

constexpr double townPictureStart = 0.1;
constexpr Duration townPictureFades = 1800ms;
constexpr double handLeavesTo = 700;

Point centreOf(Point topLeft, Size size) {
    return {topLeft.x + size.width / 2, topLeft.y + size.height / 2};
}

} // namespace

// Rounds down, so the text stays under 100% until the end is reached: 7.01 of 12 is 58.4 and shows
// "58%". `length` must not be zero.
std::string progressText(double travelProgress, int length) {
    return fmt::format("{}%", static_cast<int>(std::floor(travelProgress / length * 100)));
}

Run::Run(Scope& game, TravelServices given, DungeonCode code, std::function<void(const TownReturn&)> onEnded)
    : Screen(game), currentDungeon(code), dungeon(dungeonFacts(code).value()), services(given),
      ended(std::move(onEnded)) {
    sceneGroup = scope.addGroup();
    backgroundGroup = setUpBackground(sceneGroup, dungeon.landscape);
    addArrows();
    services.music.changeBGM(runMusic, musicDelay);
    services.battle.spawnUI(scope);
    petsGroup = services.neighbours.spawnPets(scope, sceneGroup);
    buildTravelBar();
    // Everything in the group fades in together, from 1000 ms to 3000 ms after the run opens.
    sceneGroup.setAlpha(0);
    scope.tween(sceneGroup, sceneFades).delay(sceneFadeDelay).alpha(1);
    showTitle();
    // The run's end leaves nothing of a fight behind it.
    scope.onEnd([&touches = scope.engine.touches] { touches.setMultitouch(false); });
}

void Run::buildTravelBar() {
    travelUI = sceneGroup.addGroup();
    buildRetreatButton();
    buildProgress();
    buildPlayerStatButton();
    buildRunGold();
}

void Run::buildRetreatButton() {
    retreatIcon = travelUI.addImage("images/returnIcon.png", iconSize, retreatAt);
    travelUI.addImage("images/UILabel.png", labelSize, retreatLabelAt).setAlpha(labelAlpha);
    travelUI.addText("Retreat", retreatLabelAt, {.size = 10});
    // askRetreat dims the icon, so the test for full alpha also keeps a second confirmation from
    // opening while the first is up.
    makePressable(scope, retreatIcon, [this] { askRetreat(); },
                  {.gate = [this](TouchPhase) { return retreatIcon.alpha() == 1 && mayRetreat(); }});
}

void Run::buildProgress() {
    // Starts just above zero, which leaves the bar a sliver of width. In a dungeon 20 long the
    // scale is 0.0005 and the text still reads "0%". Later steps add to this value, so the first
    // short step gives 1.01.
    travelProgress = 0.01;
    // Anchored at its left edge, so a change of scale moves only the right end.
    travelProgressBar = travelUI.addRect(progressBarSize, progressBarTopLeft, progressGreen)
                            .setAnchor(anchor::topLeft)
                            .setXScale(travelProgress / dungeon.length);
    travelProgressText =
        travelUI.addText(progressText(travelProgress, dungeon.length), percentTopLeft, {.size = 16, .outlined = true})
            .setAnchor(anchor::topLeft);
    travelUI.addText(dungeon.name, nameTopLeft, {.size = 10, .outlined = true}).setAnchor(anchor::topLeft);
    travelUI.addImage("images/progressBarFrame.png", progressFrameSize,
                      centreOf(progressFrameTopLeft, progressFrameSize));
}

void Run::buildPlayerStatButton() {
    const Node icon = travelUI.addImage(
        "images/profileIcon" + heroKindText(services.progress.profile.oldPlayer()) + ".png", iconSize, playerStatAt);
    travelUI.addImage("images/UILabel.png", labelSize, playerStatLabelAt).setAlpha(labelAlpha);
    travelUI.addText("Player Stat", playerStatLabelAt, {.size = 10});
    makePressable(scope, icon,
                  [this] {
                      // The page is claimed before the inventory is built. If none comes back, it
                      // must be set free again below, or this button and the arrow would stay
                      // shut.
                      services.currentPage = Page::inventory;
                      // The callback puts the item row back beside the bars. It looks for the HUD
                      // when it runs, not when it is made, since the HUD may be gone by then.
                      inventoryPage =
                          services.neighbours.setupInventoryPage(scope, sceneGroup, [&battle = services.battle] {
                              if (battle.hud)
                                  battle.hud->placeItems(ItemRowPlace::besideTheBars);
                          });
                      if (!inventoryPage)
                          services.currentPage = Page::free;
                      else if (services.battle.hud)
                          services.battle.hud->placeItems(ItemRowPlace::overThePlayerStatPage);
                  },
                  {.gate = pageGate(services.currentPage, {Page::free})});
}

void Run::buildRunGold() {
    battleMoney = 0;
    travelUI.addRect(goldBackSize, centreOf(goldFrameTopLeft, goldFrameSize), black).setAlpha(0.5);
    travelUI.addImage("images/battleUIBG.png", goldFrameSize, centreOf(goldFrameTopLeft, goldFrameSize));
    // Anchored at the right, so a longer figure grows leftwards, away from the coin.
    battleMoneyText = travelUI.addText("0", battleMoneyTopRight, {.size = 10}).setAnchor(anchor::topRight);
    travelUI.addImage("images/goldCoin.png", coinSize, coinAt);
}

// The title sits on the stage and not in the scene group, so it is visible while the group is
// still clear. It fades in until 800 ms, holds, and fades out from 1800 ms to 2300 ms.
void Run::showTitle() {
    const Node title =
        scope.own(scope.stage().addText(dungeon.name, stageCentre, {.size = 30, .outlined = true})).setAlpha(0);
    scope.tween(title, titleFadesIn).alpha(1);
    scope.tween(title, titleFadesOut).delay(titleFadesOutFrom).alpha(0).thenRemove();
}

bool Run::mayRetreat() const {
    // A won fight's experience is counted on the result screen; Retreat waits until the count is in.
    const Battle& battle = services.battle;
    const bool fightWon = battle.encounter && battle.encounter->allEnemiesDown();
    // The first test holds from the fall of the last enemy while the encounter exists, the second
    // for as long as the result screen is open. With neither an encounter nor a result screen,
    // retreat is allowed.
    return !fightWon && !services.fightEnding.resultScreen;
}

void Run::askRetreat() {
    retreatIcon.setAlpha(dimmedRetreat);
    // Only a refusal restores the icon. After a yes it stays dimmed, so its gate remains shut
    // while the town's picture covers the scene.
    confirmation = scope.open<RetreatConfirmation>(services.sounds, [this](bool ok) {
        if (ok)
            retreat();
        else
            retreatIcon.setAlpha(1);
    });
}

void Run::retreat() {
    services.music.changeBGM(townMusic, musicDelay);
    // A retreat keeps the gold won so far, but leaves `cleared` empty, so no flag, crystal or
    // scroll follows.
    coverWithTown(townPictureStart, {.battleMoney = battleMoney, .banked = true});
}

void Run::coverWithTown(double startAlpha, TownReturn town) {
    // Nothing of the run may follow: no encounter, no arrow from a card, no potion.
    pendingEncounter.cancel();
    lootCard.close();
    if (services.battle.hud)
        services.battle.hud->standDown();
    // Added last to the group, the picture lies over the scene, and it swallows touches from the
    // start, even while it is almost clear.
    const Node picture = sceneGroup.addImage("images/scene.png", stageSize, stageCentre).setAlpha(startAlpha);
    scope.swallowTouches(picture);
    scope.tween(picture, townPictureFades).alpha(1);
    if (Battle& battle = services.battle; battle.encounter && battle.encounter->hand.isOnScreen())
        battle.encounter->hand.slideAway(handLeavesTo);
    // `town` is captured by value, because this call has returned long before the timer fires.
    scope.after(townReturnAfter, [this, town] { returnToTown(town); });
}

// Leaves at once, with no covering picture. The amount is still reported, but `banked` is false,
// so it never reaches the purse.
void Run::leaveForTown() {
    returnToTown({.battleMoney = battleMoney, .banked = false});
}

void Run::returnToTown(const TownReturn& town) {
    // The callback is copied to a local because close() may destroy this run and `ended` with it.
    // No member may be used after close(). Telling comes last, so the town is built only once the
    // run is closed.
    const auto tell = ended;
    close();
    tell(town);
}

} // namespace isles
