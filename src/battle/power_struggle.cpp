#include "battle/encounter.h"
#include "battle/specials.h"
#include "battle/struggle_hands.h"

namespace isles {
namespace {

constexpr Duration timeLimit = 10000ms;
constexpr double throwDamage = 20;

/// The hero and the sumo push against each other: each tap takes one off the count, and the tap that finds it at
/// 0 throws the sumo back. Ten seconds of too few taps and the sumo wins.
class PowerStruggle final : public Screen {
public:
    PowerStruggle(Scope& outer, Encounter& fight)
        : Screen(outer), encounter(fight), tapsLeft(fight.battle.services.random.between(30, 50)), hands(scope) {
        encounter.state.playerState = PlayerState::powering;
        scope.onTouch([this](const Touch& touch) {
            if (touch.phase == TouchPhase::began)
                tap();
            return false;
        });
        scope.after(timeLimit, [this] { timeOut(); });
        // Should the fight end first, the hero must not stay locked in the struggle.
        scope.onEnd([this] {
            if (!over)
                release();
        });
    }

private:
    void tap() {
        if (over)
            return;
        if (tapsLeft > 0) {
            --tapsLeft;
            return;
        }
        finish();
        encounter.assignDamage(throwDamage * encounter.battle.stat(StatCode::dmg), DamageKind::critical, 1);
    }

    void timeOut() {
        if (over)
            return;
        finish();
        hurtBySpecialAttack(encounter, encounter.slot(1).feet());
    }

    void finish() {
        over = true;
        release();
        encounter.resumeInput();
        hands.fadeOut();
        scope.after(StruggleHands::fadeTime, [this] { close(); });
    }

    void release() {
        encounter.state.playerState = PlayerState::normal;
        if (encounter.battle.layers)
            encounter.battle.layers->powerFlare.setAlpha(0);
    }

    Encounter& encounter;
    int tapsLeft;
    StruggleHands hands;
    bool over = false;
};

} // namespace

void spawnPower(Encounter& encounter) {
    encounter.specials.open<PowerStruggle>(encounter);
}

} // namespace isles
