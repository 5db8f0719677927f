#pragma once

#include "battle/battle.h"
#include "battle/enemy_slot.h"
#include "battle/sword_hand.h"
#include "engine/scope.h"

#include <array>

namespace isles {

/// One fight of a dungeon step against one or two enemies, from its set-up to its end. It is a Screen within the
/// run, so that closing it ends every timer, tween, listener, marker and effect of it.
class Encounter final : public Screen {
public:
    static constexpr double backScale = 0.65;

    /// `main`: builds the enemies of the step, brings in the sword hand and shows the Fight button.
    Encounter(Scope& run, Battle& owner, int enemies);

    /// Slot 1 or 2.
    EnemySlot& slot(int number) { return slots.at(static_cast<std::size_t>(number - 1)); }
    const EnemySlot& slot(int number) const { return slots.at(static_cast<std::size_t>(number - 1)); }
    /// Whether every enemy of the encounter has lost all its health, dead or about to die.
    bool allEnemiesDown() const;

    /// What lives and dies with this encounter.
    Scope& life() { return scope; }

    /// `battleStart`: the enemies' steps, the swipe input and the per-frame tick begin.
    void battleStart();
    /// Adds the fight's touch listener and per-frame listener, with no finger or trail left from before.
    void startInput();
    void stopInput();
    /// The swipe input heeds touches again after a special attack, with no finger or trail left from it.
    void resumeInput();
    /// `resumeTravel`: after a won fight the travel bar returns, the hand goes and the enemies stop.
    void resumeTravel();

    /// `assignDamage`: every hit on an enemy, from the hero, a bomb, a struggle or an ally.
    void assignDamage(double amount, DamageKind kind, int number);
    /// `decideHit`: an enemy attack lands at `at` (stage points) with the marker's radius.
    void decideHit(Point at, double radius, AttackKind kind);
    void useStamina();
    void recoverStamina();
    void recoverHP();

    /// Grows the background and the scene to `scale` over 50 ms and back over the next 50, about the stage's middle.
    void pulseScene(double scale);

    Battle& battle;
    FightState& state;
    const int enemyCount;
    int enemiesAlive = 0;
    Node enemyGroup;
    /// Above the enemies: the attack markers and bullets.
    Node enemyAttackLayer;
    SwordHand hand;
    /// The bombs, the web, the power struggle and the fog: a win or "Leave" clears them before the encounter ends.
    Scope specials{&scope};

private:
    void spawnEnemy();
    void spawnOne(int number, EnemyKey key, Point feet);
    /// The labels of the encounter at one size, each under its figure where the others' room allows.
    void placeLabels();
    /// Where a health bar's rule would put it under the HUD, it stays just below, in every picture drawn.
    void keepHealthBarsBelowHud() const;
    void showTutorialPicture();
    void showFightButton();

    bool drawSlashLine(const Touch& touch);
    void countedSlash(Point delta);
    void drawTrail(Point sample);
    void trackFinger(const Touch& touch);
    void placeHand(const Touch& touch);
    bool enemyGotHit(int number, const Touch& touch);
    void lowStamina();
    void playRandomSlashSound();

    void run();

    std::array<EnemySlot, 2> slots;
    Node fightButton;
    Node tutorialPicture;
    Task slashListener;
    Task frameListener;
};

} // namespace isles
