#pragma once

#include "battle/chest.h"
#include "battle/defeat_dialog.h"
#include "battle/fight_hooks.h"
#include "battle/result_screen.h"

namespace isles {

class Battle;

/// How fights end: the victory with its result screen and chest, and the defeat with its dialog, the revival and
/// the way back to town. A fight has one outcome: a win that comes while the defeat dialog shows waits for the
/// revival, and "Leave" drops it. This lives as long as the game, so that the experience count, the grace period
/// and the road to town run to their end whatever becomes of the encounter.
class FightEnding final : public FightEnd {
public:
    explicit FightEnding(Scope& game) : scope(&game) {}

    void enemyDie(Encounter& encounter, int slot) override;
    void gameOver(Encounter& encounter) override;

    Open<ResultScreen> resultScreen;
    Open<Chest> chest;
    Open<DefeatDialog> defeatDialog;
    /// "Grace Period: 4s" while the revived hero cannot be hurt.
    Node graceText;

private:
    static bool isWon(const Encounter& encounter);
    void fadeOut(Encounter& encounter, int slot);
    void win(Encounter& encounter);
    void endStep(Encounter& encounter);
    void generateExpChart(Encounter& encounter);
    void generateChest(Battle& battle);

    void answer(Battle& battle, DefeatAnswer choice);
    void revive(Battle& battle, Encounter& encounter);
    void gracePeriod(Battle& battle);
    void leave(Battle& battle, Encounter& encounter);

    Scope scope;
    /// Every enemy died behind the defeat dialog: a revival wins the fight.
    bool victoryPending = false;
    Task graceCountdown;
};

} // namespace isles
