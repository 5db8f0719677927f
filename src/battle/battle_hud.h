#pragma once

#include "battle/neighbours.h"
#include "engine/scope.h"
#include "profile/profile.h"

#include <array>

namespace isles {

class Battle;

/// How far down the HUD reaches at the top of the screen: the buttons with their counts, and beneath the bars the
/// plate of the low-stamina sign. An enemy's health bar is kept below it.
inline constexpr double hudBottom = 98;

/// Where the three consumables stand: left of the bars on every screen of the run, but over the Player Stat page,
/// whose name and level lines lie there.
enum class ItemRowPlace { besideTheBars, overThePlayerStatPage };

/// `battleHUD`: the hero's bars, the three consumables and the two signs, for the whole of a run.
class BattleHud final : public Screen {
public:
    /// `spawnUI`: every run starts at full health and stamina.
    BattleHud(Scope& run, Battle& owner);

    void updateHPBar();
    void updateStaminaBar();
    /// Flashes the red stamina frame once.
    void lowStamina();
    /// `lowStaminaSign` and `dangerSign` blink for as long as the HUD exists; these show or hide them.
    void showLowStaminaSign(bool shown) const { lowStaminaSign.setVisible(shown); }
    void showDangerSign(bool shown) const { dangerSign.setVisible(shown); }
    /// Above the encounter, when a fight starts.
    void toFront() const;
    /// The consumables alone above a screen that opens over the HUD and leaves them their place, the result screen's.
    void itemsToFront() const { itemRow.toFront(); }
    void placeItems(ItemRowPlace place) const;
    /// From the moment the run ends, none of its consumables can be used.
    void standDown() const;

    struct ItemButton {
        Supply supply = Supply::potion;
        Node button;
        Node label;
        Node countText;
        Task press;
    };

    Node battleHUD;
    Node hpBarBack;
    Node hpBar;
    Node hpFrame;
    Node hpText;
    Node staminaBarBack;
    Node staminaBar;
    Node staminaFrame;
    Node staminaFrameRed;
    Node staminaText;
    Node lowStaminaSign;
    Node dangerSign;
    /// The consumables' own group, so that they can lie above a screen that covers the rest of the HUD.
    Node itemRow;
    /// Potion, stamina potion and bomb, from left to right.
    std::array<ItemButton, 3> items;

private:
    void buildBars();
    void buildItemButtons();
    void buildSigns();
    void useItem(ItemButton& slot);
    void throwBomb();

    Battle& battle;
};

} // namespace isles
