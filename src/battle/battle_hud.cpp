/*
 * Draws the hero's bars, the consumable row and the two warning signs for a run, and carries out
 * what pressing a consumable does. The constructor builds it all in the run's scope, so it
 * outlasts single encounters. The bars hold no values of their own: whoever changes health or
 * stamina in `battle.state` must call the matching update. A press runs from `useItem`, which
 * checks need and stock and spends from the profile, to a refill of the state or to `throwBomb`,
 * which reaches into the encounter that is on.
 */
#include "battle/battle_hud.h"

#include "battle/battle.h"
#include "battle/encounter.h"
#include "battle/hit_effects.h"
#include "ui/pressable_button.h"

#include <cmath>
#include <fmt/format.h>

namespace isles {
namespace {

constexpr Size barSize{100, 8};
constexpr Point hpBarLeft{365, 14};
constexpr Point staminaBarLeft{hpBarLeft.x, hpBarLeft.y + 20};
constexpr Size frameSize{149, 21};
/// The frames reach left of their bars, over the numbers.
constexpr double frameLead = 45;
constexpr Size itemSize{50, 50};
constexpr double itemSpacing = 50;
// Left of the bars, level with the middle of the two, and high above the fight, where no boss's mark lies more than a
// fifth under them: between the travel bar's Player Stat caption and its run gold, whose edges their discs just meet.
constexpr Point besideTheBars{77, 25};
// The Player Stat page prints the hero's name and level where the row stands beside the bars; over it the row moves
// down onto the portrait's robe, between the stat lines and the equipment, and above the bag.
constexpr Point overThePortrait{195, 163};
constexpr double usedUpAlpha = 0.5;
constexpr Size countLabelSize{20, 10};
constexpr Point countLabelOffset{10, 25};
// The lowest count label ends at 25 + 25 + 5 = 55, well within 98. Moving the row down fails here
// at compile time, before it can reach the enemies' health bars.
static_assert(besideTheBars.y + countLabelOffset.y + countLabelSize.height / 2 <= hudBottom);

constexpr std::array itemImages{"images/potion.png", "images/staminaPotion.png", "images/bomb.png"};
// Runs parallel to `itemImages` and to the header's `items`: the same index must mean the same
// consumable in all three.
constexpr std::array allConsumables{Supply::potion, Supply::staminaPotion, Supply::bomb};

// Rounds down before printing, since the format alone would round to nearest: 12.9 shows as 12,
// and 0.6 as 0.
std::string countText(double value) {
    return fmt::format("{:.0f}", std::floor(value));
}

} // namespace

// The hero is restored before anything is drawn, so the first numbers are the full ones. The bars
// must exist before the two updates, which set their scale and text.
BattleHud::BattleHud(Scope& run, Battle& owner) : Screen(run), battle(owner) {
    battle.services.hero.restore();
    battleHUD = scope.addGroup();
    buildBars();
    updateHPBar();
    updateStaminaBar();
    buildItemButtons();
    buildSigns();
}

// The row comes second so that the consumables end up above the bars' group.
void BattleHud::toFront() const {
    battleHUD.toFront();
    itemRow.toFront();
}

// Cancels the presses but leaves the pictures and counts on the screen.
void BattleHud::standDown() const {
    for (const ItemButton& item : items)
        item.press.cancel();
}

void BattleHud::placeItems(ItemRowPlace place) const {
    const Point first = place == ItemRowPlace::overThePlayerStatPage ? overThePortrait : besideTheBars;
    // The buttons were built at their places beside the bars, so the group's position is a shift
    // from there: {0, 0} beside the bars, and {195 - 77, 163 - 25} = {118, 138} over the portrait.
    itemRow.setPosition({first.x - besideTheBars.x, first.y - besideTheBars.y});
}

void BattleHud::buildBars() {
    // Both rectangles are anchored at their left end, so that scaling the front one in x empties
    // it from the right. The number is anchored at its right end and grows away from the bar.
    const auto bar = [this](Point left, Colour colour, Node& back, Node& front, Node& text) {
        back = battleHUD.addRect(barSize, left, {40, 30, 30}).setAnchor(anchor::left);
        front = battleHUD.addRect(barSize, left, colour).setAnchor(anchor::left);
        text = battleHUD.addText("", {left.x - 3, left.y}, {.size = 10}).setAnchor(anchor::right);
    };
    const auto framed = [this](const char* file, Point left) {
        // Turns the left edge into a centre: for the health bar 365 - 45 + 74.5 = 394.5, so the
        // frame spans 320 to 469.
        return battleHUD.addImage(file, frameSize, {left.x - frameLead + frameSize.width / 2, left.y});
    };
    bar(hpBarLeft, {220, 40, 40}, hpBarBack, hpBar, hpText);
    hpFrame = framed("images/HPFrame.png", hpBarLeft);
    bar(staminaBarLeft, {240, 200, 40}, staminaBarBack, staminaBar, staminaText);
    staminaFrame = framed("images/staminaFrame.png", staminaBarLeft);
    staminaFrameRed = framed("images/staminaFrameRed.png", staminaBarLeft).setAlpha(0);
    // The numbers sit on the frames' dark plates.
    hpText.toFront();
    staminaText.toFront();
}

void BattleHud::buildItemButtons() {
    itemRow = scope.addGroup();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Supply item = allConsumables.at(index);
        // The centres lie at x 77, 127 and 177.
        const Point centre{besideTheBars.x + itemSpacing * static_cast<double>(index), besideTheBars.y};
        ItemButton& slot = items.at(index);
        slot.supply = item;
        slot.button = itemRow.addImage(itemImages.at(index), itemSize, centre);
        slot.label = itemRow
                         .addImage("images/UILabel.png", countLabelSize,
                                   {centre.x + countLabelOffset.x, centre.y + countLabelOffset.y})
                         .setAlpha(0.7);
        const std::int64_t count = battle.services.profile.count(item);
        slot.countText = itemRow.addText(std::to_string(count), slot.label.position(), {.size = 10});
        // Dimming does more than show an empty stock: `useItem` refuses a button whose alpha is
        // not 1.
        if (count <= 0)
            slot.button.setAlpha(usedUpAlpha);
        // The handler keeps a reference to the slot, which holds because `items` is a fixed array
        // inside the HUD.
        slot.press = makePressable(scope, slot.button, [this, &slot] { useItem(slot); }, {.takesFocus = false});
    }
}

void BattleHud::buildSigns() {
    lowStaminaSign = battleHUD.addGroup();
    const Point signAt{hpBarLeft.x + 20, staminaBarLeft.y + 45};
    const Node first = lowStaminaSign.addImage("images/lowStamina1.png", {186, 59}, signAt);
    const Node second = lowStaminaSign.addImage("images/lowStamina2.png", {186, 59}, signAt).setAlpha(0);
    // The flag is shared, so that the first call here and the copy given to the timer flip the
    // same one. The first call raises the second picture.
    const auto crossFade = [this, first, second, secondRising = std::make_shared<bool>(false)] {
        *secondRising = !*secondRising;
        scope.tween(first, 500ms).alpha(*secondRising ? 0 : 1);
        scope.tween(second, 500ms).alpha(*secondRising ? 1 : 0);
    };
    crossFade();
    scope.every(500ms, crossFade);
    // Hiding goes through visibility and not alpha, because the cross-fade keeps writing the
    // alphas while the sign is hidden.
    lowStaminaSign.setVisible(false);

    // Behind the bars and the buttons, which read through it.
    dangerSign = battleHUD.addImage("images/dangerSign.png", stageSize, stageCentre).setAlpha(0).toBack();
    // Half a second up and half a second down fill the one-second period exactly, so one blink
    // ends as the next begins.
    const auto blink = [this] {
        scope.tween(dangerSign, 500ms).alpha(1);
        scope.tween(dangerSign, 500ms).delay(500ms).alpha(0);
    };
    blink();
    scope.every(1000ms, blink);
    dangerSign.setVisible(false);
}

void BattleHud::updateHPBar() {
    // With 30 of 120 health the bar is drawn at a quarter of its width. A hit that takes health
    // below zero leaves it empty, where a negative scale would mirror it.
    const double share = battle.state.currentHP / battle.stat(StatCode::mHP);
    hpBar.setXScale(std::max(0.0, share));
    hpText.setText(countText(battle.state.currentHP));
}

void BattleHud::updateStaminaBar() {
    const double share = battle.state.currentStamina / battle.stat(StatCode::mSt);
    staminaBar.setXScale(std::max(0.0, share));
    staminaText.setText(countText(battle.state.currentStamina));
}

void BattleHud::lowStamina() {
    scope.tween(staminaFrameRed, 300ms).alpha(1);
    scope.tween(staminaFrameRed, 300ms).delay(300ms).alpha(0);
}

void BattleHud::useItem(ItemButton& slot) {
    FightState& state = battle.state;
    const Page page = battle.services.currentPage;
    const double maxHP = battle.stat(StatCode::mHP);
    const double maxStamina = battle.stat(StatCode::mSt);
    // The potions work outside a fight too, as long as something is lost and the run is not over.
    // A bomb needs the battle page and an encounter, which `throwBomb` dereferences.
    const bool needed = slot.supply == Supply::potion ? state.currentHP < maxHP && page != Page::gameOver
                        : slot.supply == Supply::staminaPotion
                            ? state.currentStamina < maxStamina && page != Page::gameOver
                            : page == Page::battle && battle.encounter;
    // Returning before the profile is touched means that a refused press costs nothing.
    if (slot.button.alpha() != 1 || !needed)
        return;

    Profile& profile = battle.services.profile;
    profile.add(slot.supply, -1);
    slot.countText.setText(std::to_string(profile.count(slot.supply)));
    if (profile.count(slot.supply) <= 0)
        slot.button.setAlpha(usedUpAlpha);
    if (slot.supply == Supply::potion) {
        battle.services.sounds.play(SoundBank::usepotionSound);
        // Half the maximum, rounded up and capped: with a maximum of 105, health 20 becomes 73 and
        // health 70 becomes 105.
        state.currentHP = std::min(maxHP, state.currentHP + std::ceil(maxHP / 2));
        updateHPBar();
    } else if (slot.supply == Supply::staminaPotion) {
        battle.services.sounds.play(SoundBank::usepotionSound);
        state.currentStamina = std::min(maxStamina, state.currentStamina + std::ceil(maxStamina / 2));
        updateStaminaBar();
        showLowStaminaSign(false);
    } else {
        throwBomb();
    }
}

void BattleHud::throwBomb() {
    Encounter& encounter = *battle.encounter;
    const Node bomb = encounter.enemyGroup.addImage("images/bomb.png", itemSize, {40, 300}).setScale(3);
    // The flight belongs to the encounter, unlike the blast: 300 ms up, 500 ms down, then a turn
    // on the ground from 800 ms on, when the bomb also drops behind the enemies.
    Scope& life = encounter.life();
    life.tween(bomb, 300ms).position({210, 100}).scale(1);
    life.tween(bomb, 500ms).delay(300ms).position({240, 200}).scale(0.6);
    life.tween(bomb, 500ms).delay(800ms).rotation(5);
    life.after(800ms, [bomb] { bomb.toBack(); });
    // The blast is the run's: a fight that ends meanwhile still sees the lightning, and takes no damage.
    scope.after(1900ms, [this, bomb] {
        bomb.remove();
        spawnBigLightning(scope, battle.services.sounds);
        if (battle.services.currentPage != Page::battle || !battle.encounter)
            return;
        // Looked up again when the blast goes off, as the encounter of the throw may have been
        // replaced in the meantime.
        Encounter& target = *battle.encounter;
        // With a damage stat of 5, each living enemy is dealt 100.
        const double blast = 20 * battle.stat(StatCode::dmg);
        for (int number = 1; number <= target.enemyCount; ++number)
            if (!target.slot(number).isDead())
                target.assignDamage(blast, DamageKind::normal, number);
    });
}

} // namespace isles
