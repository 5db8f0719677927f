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
/// The feet lie below the frames by this gap and a full-size label's height: the line that a label under the figure
/// would take, which the figures keep to wherever their labels show.
constexpr double labelGap = 3;

struct LabelRoom {
    double left;
    double right;

    double width() const { return right - left; }
};

// Until the fight starts the labels keep to one line across the figures' legs, in stage points: above the party's
// icons, which a ready skill's glow raises to y 251, and so above the dungeon's name and percentage too; left of
// the sword hand, whose blade and grip lie right of x 356 there.
constexpr double labelLineBottom = 248;
constexpr LabelRoom labelLine{4, 356};
/// The first dungeon's lesson covers the stage but the gap between its two boards.
constexpr LabelRoom lessonGap{158, 322};
/// Between the two halves of the line that two labels take, so that they never read as one.
constexpr double labelSpacing = 16;

/// A pair's labels take a half of the line each, which holds its figure.
LabelRoom labelRoom(LabelRoom line, int number, int enemies) {
    if (enemies < 2)
        return line;
    const double middle = (line.left + line.right) / 2;
    return number == 1 ? LabelRoom{line.left, middle - labelSpacing / 2}
                       : LabelRoom{middle + labelSpacing / 2, line.right};
}

/// The health bar's height in the sprite, whose frames are centred on its origin.
double healthBarY(const EnemyType& type) {
    return static_cast<double>(type.enemyImgH) / 2 - static_cast<double>(type.enemyPhyH) - barAboveHead;
}

bool drawsTwoBosses(DungeonCode dungeon) {
    return dungeon.tier == Tier::a && std::ranges::count(doubleBossDungeons, dungeon.number) > 0;
}

std::string labelText(const EnemySlot& enemy) {
    return "Lv." + std::to_string(enemy.key.level) + "  " + std::string(enemy.type.enemyDisplayName);
}

/// Moves a label of the sprite so that its bounds on the stage start at `left` and end at the label line.
void standLabel(Node label, double scale, double left) {
    const Box shown = label.bounds();
    label.setPosition(label.position() + Point{left - shown.left, labelLineBottom - shown.bottom} * (1 / scale));
}

} // namespace

Encounter::Encounter(Scope& run, Battle& owner, int enemies)
    : Screen(run), battle(owner), state(owner.state), enemyCount(enemies), hand(scope, owner.state) {
    scope.engine.touches.setMultitouch(true);
    // The scene shakes and pulses about the middle of the stage.
    battle.services.world.sceneGroup().pivotOn(stageCentre);
    spawnEnemy();
    keepHealthBarsBelowHud();
    scope.beforeDraw([this] { keepHealthBarsBelowHud(); });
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
    placeLabels();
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
    enemy.enemyMoveFrame = sprite.addImage(stem + "Move1.png", frame).setVisible(false);
    for (int index = 0; index < 2; ++index)
        enemy.enemyHitFrames.at(index) =
            sprite.addImage(stem + "Hit" + std::to_string(index + 1) + ".png", frame).setVisible(false);
    for (int index = 0; index < 4; ++index)
        enemy.enemyAttackFrames.at(index) =
            sprite.addImage(stem + "Attack" + std::to_string(index + 1) + ".png", frame).setVisible(false);
    // Over every frame, so that no pose of the figure hides them.
    const Point barLeft{-enemyBarSize.width / 2, healthBarY(type)};
    enemy.enemyHPBarBack = sprite.addRect(enemyBarSize, barLeft, {60, 20, 20}).setAnchor(anchor::left);
    enemy.enemyHPBar = sprite.addRect(enemyBarSize, barLeft, {220, 40, 40}).setAnchor(anchor::left);
    const Box frames = enemy.enemyIdle[0].unscaledBounds();
    const Point frameFoot{(frames.left + frames.right) / 2, frames.bottom};
    enemy.enemyLabel =
        sprite.addText(labelText(enemy), frameFoot, {.size = 24 / type.enemyScaleCorrect, .outlined = true})
            .setAnchor(anchor::bottom);
    const double footY = frameFoot.y + labelGap + enemy.enemyLabel.size().height;
    enemy.enemyState = EnemyState::back;

    enemy.enemyPhysics = scope.own(scope.stage().addRect(box, feet).setAnchor(anchor::bottom).setAlpha(0.01));
    scope.onTouch(enemy.enemyPhysics, [this, number](const Touch& touch) { return enemyGotHit(number, touch); });
    battle.services.enemies.idleAni(*this, number);

    // The feet are fixed once here, however the frames change later.
    sprite.pivotOn({frameFoot.x, footY});
    sprite.setScale(backScale * type.enemyScaleCorrect).setPosition(feet);
    enemy.enemyShadow.setPosition({feet.x, feet.y - 15});
}

void Encounter::placeLabels() {
    const LabelRoom line = battle.services.world.currentDungeon() == DungeonCode{1, Tier::a} ? lessonGap : labelLine;
    // One size for both: the largest at which each fits its room.
    double shrink = 1;
    for (int number = 1; number <= enemyCount; ++number)
        shrink = std::min(shrink,
                          labelRoom(line, number, enemyCount).width() / slot(number).enemyLabel.bounds().size().width);
    for (int number = 1; number <= enemyCount; ++number) {
        const EnemySlot& enemy = slot(number);
        const LabelRoom room = labelRoom(line, number, enemyCount);
        enemy.enemyLabel.setMaxWidth(enemy.enemyLabel.size().width * shrink);
        // As near the middle of its figure as the room allows; rounding may leave a full one a hair wider than it.
        const double width = std::min(enemy.enemyLabel.bounds().size().width, room.width());
        const double left = std::clamp(enemy.feet().x - width / 2, room.left, room.right - width);
        standLabel(enemy.enemyLabel, enemy.enemySprite.xScale(), left);
    }
}

void Encounter::keepHealthBarsBelowHud() const {
    for (int number = 1; number <= enemyCount; ++number) {
        const EnemySlot& enemy = slot(number);
        const double ruleY = healthBarY(enemy.type);
        for (const Node bar : {enemy.enemyHPBarBack, enemy.enemyHPBar}) {
            // Worked out before it is set, so that a bar already in its place is left alone and nothing is redrawn.
            const Box shown = bar.bounds();
            const double stretch = shown.size().height / enemyBarSize.height;
            const double topByRule = shown.top + (ruleY - bar.y()) * stretch;
            bar.setY(topByRule < hudBottom && stretch > 0 ? ruleY + (hudBottom - topByRule) / stretch : ruleY);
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
