#include "battle/encounter.h"

#include "battle/battle_hud.h"
#include "catalogue/encounters.h"
#include "ui/pressable_button.h"

#include <algorithm>
#include <array>
#include <string>

namespace isles {
namespace {

/// The first tiers whose boss step draws its second enemy from the boss picker as well.
constexpr std::array doubleBossDungeons{7,  18, 19, 21, 23, 24, 25, 27, 28, 31, 32, 33,
                                        38, 41, 43, 44, 51, 54, 55, 56, 57, 58, 59};

constexpr Size fightButtonSize{162, 39};
constexpr double shadowRadius = 70;
constexpr Size enemyBarSize{100, 5};
/// A figure fills its hit box from the foot of its frames; the health bar floats this far above its head.
constexpr double barAboveHead = 10;
/// Between the foot of the frames and the top of the label.
constexpr double labelGap = 3;
/// Where the enemies stand while the labels show, and the room each label has there: its half of the stage with
/// two enemies, short of the sword hand's grip, which covers the stage's bottom right from x 360.
constexpr double labelRoomLeft = 4;
constexpr double labelRoomRight = 356;
constexpr double labelRoomMiddle = stageCentre.x;
constexpr double labelRoomGap = 4;

struct LabelRoom {
    double left;
    double right;
};

LabelRoom labelRoom(int number, int enemies) {
    if (enemies < 2)
        return {labelRoomLeft, labelRoomRight};
    return number == 1 ? LabelRoom{labelRoomLeft, labelRoomMiddle - labelRoomGap}
                       : LabelRoom{labelRoomMiddle + labelRoomGap, labelRoomRight};
}

/// The health bar's height in the sprite, whose frames are centred on its origin.
double healthBarY(const EnemyType& type) {
    return static_cast<double>(type.enemyImgH) / 2 - static_cast<double>(type.enemyPhyH) - barAboveHead;
}

bool drawsTwoBosses(DungeonCode dungeon) {
    return dungeon.tier == Tier::a && std::ranges::count(doubleBossDungeons, dungeon.number) > 0;
}

/// The label goes under the frames, within `room` of the stage as the enemy stands at set-up: at `scale` on `feet`.
/// Returns the bottom of the room that a label of full size takes there, which every enemy of the type stands on.
double placeLabel(EnemySlot& enemy, LabelRoom room, double scale, Point frameFoot, Point feet) {
    const EnemyType& type = enemy.type;
    const std::string text = "Lv." + std::to_string(enemy.key.level) + "  " + std::string(type.enemyDisplayName);
    const Point top{frameFoot.x, frameFoot.y + labelGap};
    Node label = enemy.enemyLabel =
        enemy.enemySprite.addText(text, top, {.size = 24 / type.enemyScaleCorrect, .outlined = true})
            .setAnchor(anchor::top);
    const double bottom = top.y + label.size().height;
    // Smaller letters only where the name is wider than its room; then as near the middle of the figure as it fits.
    label.setMaxWidth((room.right - room.left) / scale);
    // A label that fills its room to the last bit stands in the room's middle.
    const double half = std::min(label.size().width * scale, room.right - room.left) / 2;
    const double middle = std::clamp(feet.x, room.left + half, room.right - half);
    label.setX(frameFoot.x + (middle - feet.x) / scale);
    return bottom;
}

} // namespace

Encounter::Encounter(Scope& run, Battle& owner, int enemies)
    : Screen(run), battle(owner), state(owner.state), enemyCount(enemies), hand(scope, owner.state) {
    scope.engine.touches.setMultitouch(true);
    // The scene shakes and pulses about the middle of the stage.
    battle.services.world.sceneGroup().pivotOn(stageCentre);
    spawnEnemy();
    keepHealthBarsBelowHud();
    scope.onFrame([this] { keepHealthBarsBelowHud(); });
    scope.after(500ms, [this] { hand.spawn(); });
    if (battle.services.world.currentDungeon() == DungeonCode{1, Tier::a})
        showTutorialPicture();
    showFightButton();
}

bool Encounter::allEnemiesDown() const {
    return std::ranges::all_of(slots.begin(), slots.begin() + enemyCount,
                               [](const EnemySlot& each) { return each.enemyHP <= 0; });
}

void Encounter::spawnEnemy() {
    World& world = battle.services.world;
    Random& random = battle.services.random;
    const DungeonCode dungeon = world.currentDungeon();
    const bool boss = world.isBossBattle();
    const EnemyKey first = (boss ? getBoss(dungeon, random) : getMonsters(dungeon, random)).value();
    const std::optional<EnemyKey> second =
        enemyCount < 2 ? std::nullopt
                       : (boss && drawsTwoBosses(dungeon) ? getBoss(dungeon, random) : getMonsters(dungeon, random));

    enemyGroup = scope.addGroup(world.sceneGroup());
    if (enemyCount < 2) {
        spawnOne(1, first, {240, 280});
    } else {
        spawnOne(1, first, {140, 280});
        spawnOne(2, second.value(), {340, 280});
    }
    enemyGroup.setAlpha(0);
    scope.tween(enemyGroup, 1000ms).alpha(1);
    enemyAttackLayer = enemyGroup.addGroup();
}

void Encounter::spawnOne(int number, EnemyKey key, Point feet) {
    EnemySlot& enemy = slot(number);
    feedEnemyData(enemy, key);
    const EnemyType& type = enemy.type;
    const std::string stem = "images/" + std::string(type.enemyName);
    const Size frame{static_cast<double>(type.enemyImgW), static_cast<double>(type.enemyImgH)};
    const Size box{static_cast<double>(type.enemyPhyW), static_cast<double>(type.enemyPhyH)};

    enemy.enemyShadow = enemyGroup.addCircle(shadowRadius, {}, black).setAlpha(0.3).setXScale(0.65).setYScale(0.13);
    Node sprite = enemy.enemySprite = enemyGroup.addGroup();
    for (int index = 0; index < 3; ++index)
        enemy.enemyIdle.at(index) = sprite.addImage(stem + "Idle" + std::to_string(index + 1) + ".png", frame);
    enemy.enemyIdle[1].setVisible(false);
    enemy.enemyIdle[2].setVisible(false);
    const Point barLeft{-enemyBarSize.width / 2, healthBarY(type)};
    enemy.enemyHPBarBack = sprite.addRect(enemyBarSize, barLeft, {60, 20, 20}).setAnchor(anchor::left);
    enemy.enemyHPBar = sprite.addRect(enemyBarSize, barLeft, {220, 40, 40}).setAnchor(anchor::left);
    const double scale = backScale * type.enemyScaleCorrect;
    const Box frames = enemy.enemyIdle[0].unscaledBounds();
    const Point frameFoot{(frames.left + frames.right) / 2, frames.bottom};
    const double footY = placeLabel(enemy, labelRoom(number, enemyCount), scale, frameFoot, feet);
    enemy.enemyState = EnemyState::back;

    enemy.enemyPhysics = scope.own(scope.stage().addRect(box, feet).setAnchor(anchor::bottom).setAlpha(0.01));
    scope.onTouch(enemy.enemyPhysics, [this, number](const Touch& touch) { return enemyGotHit(number, touch); });

    enemy.enemyMoveFrame = sprite.addImage(stem + "Move1.png", frame).setVisible(false);
    for (int index = 0; index < 2; ++index)
        enemy.enemyHitFrames.at(index) =
            sprite.addImage(stem + "Hit" + std::to_string(index + 1) + ".png", frame).setVisible(false);
    for (int index = 0; index < 4; ++index)
        enemy.enemyAttackFrames.at(index) =
            sprite.addImage(stem + "Attack" + std::to_string(index + 1) + ".png", frame).setVisible(false);
    battle.services.enemies.idleAni(*this, number);

    // The feet are fixed once here: the bottom of the frames with the label under them, however the frames change
    // later.
    sprite.pivotOn({frameFoot.x, footY});
    sprite.setScale(scale).setPosition(feet);
    enemy.enemyShadow.setPosition({feet.x, feet.y - 15});
}

void Encounter::keepHealthBarsBelowHud() const {
    for (int number = 1; number <= enemyCount; ++number) {
        const EnemySlot& enemy = slot(number);
        const double ruleY = healthBarY(enemy.type);
        for (const Node bar : {enemy.enemyHPBarBack, enemy.enemyHPBar}) {
            bar.setY(ruleY);
            const Box shown = bar.bounds();
            if (shown.top < hudBottom && shown.size().height > 0)
                bar.setY(ruleY + (hudBottom - shown.top) * enemyBarSize.height / shown.size().height);
        }
    }
}

void Encounter::showTutorialPicture() {
    tutorialPicture = scope.own(scope.stage().addImage("images/tutorial.png", stageSize, stageCentre)).setAlpha(0);
    scope.tween(tutorialPicture, 500ms).alpha(1);
    // The first fight moves the tutorial on; a replay of the first dungeon leaves a later stage as it is.
    Profile& profile = battle.services.profile;
    if (profile.tutorialStage() == TutorialStage::firstTutorial)
        profile.setTutorialStage(TutorialStage::secondTutorial);
    scope.after(501ms, [this] { tutorialPicture.toFront(); });
}

void Encounter::showFightButton() {
    fightButton =
        scope.own(battle.services.world.sceneGroup().addImage("images/fightButton.png", fightButtonSize, stageCentre))
            .setAlpha(0);
    scope.tween(fightButton, 500ms).delay(600ms).alpha(1);
    makePressable(scope, fightButton,
                  [this] {
                      for (int number = 1; number <= enemyCount; ++number)
                          slot(number).enemyLabel.setAlpha(0);
                      fightButton.remove();
                      tutorialPicture.remove();
                      battleStart();
                  },
                  {.gate = pageGate(battle.services.currentPage, {Page::free})});
}

void Encounter::battleStart() {
    state.damageTaken = 0;
    state.battleStartTime = scope.engine.wallClock();
    enemiesAlive = enemyCount;
    for (EnemySlot& each : slots)
        each.enemyMoveTimer.cancel();
    EnemyDriver& enemies = battle.services.enemies;
    slot(1).enemyMoveTimer = scope.after(10ms, [this, &enemies] { enemies.moveEnemy(*this, 1); });
    if (enemyCount >= 2)
        slot(2).enemyMoveTimer = scope.after(800ms, [this, &enemies] { enemies.moveEnemy(*this, 2); });
    startInput();
    battle.services.currentPage = Page::battle;
    battle.services.allies.bringIconsToFront();
    if (battle.hud)
        battle.hud->toFront();
    battle.services.world.travelUI().setAlpha(0);
}

void Encounter::startInput() {
    stopInput();
    resumeInput();
    slashListener = scope.onTouch([this](const Touch& touch) { return drawSlashLine(touch); });
    frameListener = scope.onFrame([this] { run(); });
}

void Encounter::resumeInput() {
    state.input.forgetFingers();
    hand.idleAni();
}

void Encounter::stopInput() {
    slashListener.cancel();
    frameListener.cancel();
}

void Encounter::resumeTravel() {
    battle.services.currentPage = Page::free;
    battle.services.world.travelUI().setAlpha(1);
    hand.slideAway(500);
    for (EnemySlot& each : slots)
        each.enemyMoveTimer.cancel();
}

void Encounter::pulseScene(double scale) {
    for (const Node group : {battle.services.world.backgroundGroup(), battle.services.world.sceneGroup()}) {
        scope.tween(group, 50ms).scale(scale);
        scope.tween(group, 50ms).delay(50ms).scale(1);
    }
}

} // namespace isles
