/*
 * Takes a run forward, one arrow at a time. Releasing the arrow calls step, which raises the
 * progress, plays the walk and then either schedules an encounter or completes the dungeon.
 * isBossBattle carries over between steps: reaching the end sets it and brings the boss, and the
 * next step finds it set and finishes. Completion covers the scene and saves the flags at once,
 * while the return to town follows on a timer.
 */
#include "battle/battle_hud.h"
#include "world/run.h"

#include <algorithm>

namespace isles {
namespace {

constexpr Size arrowSize{50, 50};
constexpr Point arrowAt{240, 190};
constexpr Duration arrowFadesIn = 500ms;
constexpr Duration arrowLeaves = 500ms;
constexpr double arrowLeavesTo = 40;
constexpr double arrowShrinksTo = 0.2;
constexpr double pressedSquash = 0.9;

/// In the first dungeon the arrow bobs as a hint: eleven moves, ending up.
constexpr Duration bobFirst = 1001ms;
constexpr Duration bobSecond = 1200ms;
constexpr Duration bobMove = 200ms;
constexpr int bobMoves = 11;
constexpr double bobHeight = 5;
constexpr DungeonCode firstDungeon{1, Tier::a};

constexpr int longStepFrom = 9;
constexpr Duration barMoves = 200ms;

constexpr Size walkSize{568, 384};
constexpr double walkGrowsTo = 1.6;
constexpr Duration walkGrows = 1600ms;
constexpr Duration walkFadesFrom = 1000ms;
constexpr Duration walkFades = 1600ms;
constexpr Duration walkBounce = 400ms;
constexpr double walkBounceTo = 120;

constexpr Duration encounterAfter = 2000ms;
constexpr const char* bossMusic = "sounds/bossbattle1.ogg";
constexpr Duration musicDelay = 10ms;

} // namespace

// Draws run from 1 to 10, so 9 and 10 give the long step, one time in five. The cap makes the end
// exact: from 11.01 in a dungeon 12 long, a draw of 9 gives 12 and not 13.01.
double stepProgress(double travelProgress, int draw, int length) {
    return std::min(travelProgress + (draw >= longStepFrom ? 2 : 1), static_cast<double>(length));
}

// Clearing {3, Tier::b} opens {3, Tier::c} and {4, Tier::a}; clearing {3, Tier::c} opens only {4,
// Tier::a}. The cast relies on the tiers having consecutive values.
std::vector<DungeonCode> tiersOpenedBy(DungeonCode code) {
    std::vector<DungeonCode> opened;
    if (code.tier != Tier::c)
        opened.push_back({code.number, static_cast<Tier>(static_cast<int>(code.tier) + 1)});
    opened.push_back({code.number + 1, Tier::a});
    return opened;
}

void Run::addArrows() {
    // The closures below use the local handle, because the next call puts a new group into
    // arrowGroup while the old one may still be fading out.
    const Node group = arrowGroup = sceneGroup.addGroup();
    const Node arrow = group.addImage("images/frontArrow.png", arrowSize, arrowAt);
    arrowBob.clear();
    if (currentDungeon == firstDungeon)
        for (int move = 0; move < bobMoves; ++move) {
            // Move 0 starts at 1001 ms, move 1 at 1200 ms, and the rest follow 200 ms apart up to
            // move 10 at 3000 ms. Even moves go up, odd ones return to arrowAt.
            const Duration start = move == 0 ? bobFirst : bobSecond + bobMove * (move - 1);
            arrowBob.push_back(
                scope.tween(arrow, bobMove).delay(start).y(move % 2 == 0 ? arrowAt.y - bobHeight : arrowAt.y).task());
        }
    group.setAlpha(0);
    // Touches are heard only once the arrow has fully faded in. The handler has to cancel its own
    // listener, whose task exists only after onTouch returns, so a shared holder is captured first
    // and filled in afterwards.
    scope.tween(group, arrowFadesIn).alpha(1).then([this, group, arrow] {
        auto listening = std::make_shared<Task>();
        *listening = scope.onTouch(arrow, [this, group, arrow, listening](const Touch& touch) {
            return arrowOnTouch(touch, group, arrow, *listening);
        });
    });
    // Whatever page is open stays above the arrow that comes beneath it.
    inventoryPage.toFront();
}

bool Run::arrowOnTouch(const Touch& touch, Node group, Node arrow, Task& listening) {
    // Another page may open while the arrow is held down. The release then only undoes the squash
    // and takes no step.
    if (services.currentPage != Page::free) {
        if (touch.isOver())
            arrow.setYScale(1);
        return false;
    }
    TouchRouter& touches = scope.engine.touches;
    // The unscaled bounds keep the target the same size while the arrow is squashed, so a finger
    // near the edge does not flicker in and out.
    const bool inside = arrow.unscaledBounds().contains(touch.position);
    switch (touch.phase) {
    case TouchPhase::began:
        arrow.setYScale(pressedSquash);
        touches.takeFocus(touch, arrow);
        break;
    case TouchPhase::moved:
        arrow.setYScale(inside ? pressedSquash : 1);
        // Sliding off the arrow gives up the focus and sliding back takes it again; only a release
        // inside counts as a press.
        touches.takeFocus(touch, inside ? arrow : Node{});
        break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        arrow.setYScale(1);
        touches.releaseFocus(touch);
        if (touch.phase == TouchPhase::ended && inside) {
            // Each arrow carries one step, and no hint's move may pull it back on its way out.
            listening.cancel();
            for (const Task& move : arrowBob)
                move.cancel();
            scope.tween(group, arrowLeaves).alpha(0).thenRemove();
            scope.tween(arrow, arrowLeaves).scale(arrowShrinksTo).y(arrowLeavesTo);
            step();
        }
        break;
    }
    return false;
}

void Run::step() {
    services.sounds.play(SoundBank::footstepSound);
    travelProgress = stepProgress(travelProgress, services.random.between(1, 10), dungeon.length);
    travelProgressText.setText(progressText(travelProgress, dungeon.length));
    scope.tween(travelProgressBar, barMoves).xScale(travelProgress / dungeon.length);
    // The walk comes before completeDungeon, so that the town's picture, added later, lies above
    // the walking one.
    walk();

    const bool atTheEnd = travelProgress >= dungeon.length;
    // Reads the flag left by the step before. In a dungeon 12 long, going from 11.01 to 12 starts
    // the boss fight; the next arrow leaves the progress at 12 and completes the dungeon.
    if (isBossBattle && atTheEnd) {
        completeDungeon();
        return;
    }
    isBossBattle = atTheEnd;
    if (isBossBattle) {
        if (services.battle.hud)
            services.battle.hud->showDangerSign(true);
        services.music.changeBGM(bossMusic, musicDelay);
    }
    // The task is kept so that coverWithTown can cancel it when the player retreats during the
    // walk.
    pendingEncounter = scope.after(encounterAfter, [this] {
        if (services.battle.hud)
            services.battle.hud->showDangerSign(false);
        services.battle.main(scope);
    });
    // walk() has just put its picture on top of the scene group, so the arrow, the bar and the
    // pets must be raised above it again.
    for (const Node group : {arrowGroup, travelUI, petsGroup})
        group.toFront();
}

void Run::walk() {
    const Node picture =
        sceneGroup.addImage("images/bg" + std::to_string(dungeon.landscape) + ".png", walkSize, stageCentre);
    scope.tween(picture, walkGrows).scale(walkGrowsTo);
    // Gone once it has faded: nothing of a walk outlasts it.
    scope.tween(picture, walkFades).delay(walkFadesFrom).alpha(0).thenRemove();
    // Four moves of 400 ms alternate between walkBounceTo and the centre, so the picture is back
    // at the centre at 1600 ms, just as its growth ends. The fade runs on until 2600 ms.
    for (int bounce = 0; bounce < 4; ++bounce)
        scope.tween(picture, walkBounce).delay(walkBounce * bounce).y(bounce % 2 == 0 ? walkBounceTo : stageCentre.y);
}

void Run::completeDungeon() {
    services.music.changeBGM(townMusic, musicDelay);
    coverWithTown(0, {.battleMoney = battleMoney, .banked = true, .cleared = currentDungeon});
    // Saved now and not on arrival in town, so quitting while the picture fades in does not lose
    // the clearing.
    saveCompletionFlags();
}

void Run::saveCompletionFlags() {
    // One change: after a restart the tier is either cleared with all it opens, or not at all.
    DungeonFlags& flags = services.progress.dungeons;
    SaveBatch change;
    flags.setConquered(currentDungeon, change);
    for (const DungeonCode opened : tiersOpenedBy(currentDungeon))
        flags.setAvailable(opened, change);
    services.progress.store.save(change);
}

} // namespace isles
