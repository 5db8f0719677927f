/*
 * Runs a timed hazard within a fight: two repeating timers move the bomb and count it down, while
 * a touch listener watches for a swipe. Whichever of the swipe and the countdown comes first
 * changes the shared state, which shuts out the other, and stops both timers. Each ending plays
 * its tweens before a delayed call closes the screen; the explosion alone goes on to hurt the
 * hero.
 */
#include "battle/encounter.h"
#include "battle/specials.h"

#include <string>

namespace isles {
namespace {

constexpr Size bombSize{70, 75};
constexpr Size blastSize{100, 100};
constexpr Point thrownFrom{240, -100};
constexpr Point swattedTo{240, -60};
constexpr int hops = 8;
// A count of 9 takes nine ticks to show 0 and a tenth to explode.
constexpr int countdownTicks = 10;
constexpr double tilt = 5;
constexpr double minSwipe = 22;

/// A bomb thrown onto the stage. It hops about while it counts down from n, and explodes on the hero a second after
/// showing 0, unless a swipe swats it away first.
class DarumaBomb final : public Screen {
public:
    DarumaBomb(Scope& outer, Encounter& fight) : Screen(outer), encounter(fight), count(draw(3, 9)) {
        bomb = scope.addGroup();
        lit = bomb.addImage("images/darumaBomb1.png", bombSize);
        flaring = bomb.addImage("images/darumaBomb2.png", bombSize).setAlpha(0);
        number = bomb.addText(std::to_string(count), {}, {.size = 25});
        blast1 = bomb.addImage("images/darumaExplode1.png", blastSize).setAlpha(0);
        blast2 = bomb.addImage("images/darumaExplode2.png", blastSize).setAlpha(0);
        bomb.setPosition(thrownFrom);
        const double x = draw(100, 380);
        scope.tween(bomb, 500ms).position({x, static_cast<double>(draw(80, 240))});

        hopTimer = scope.repeat(hops, 1000ms, [this] { hop(); });
        countdown = scope.repeat(countdownTicks, 1000ms, [this] { tick(); });
        swatListener = scope.onTouch(bomb, [this](const Touch& touch) {
            swat(touch);
            return false;
        });
    }

private:
    enum class State { normal, hit, explode };

    int draw(int low, int high) const { return encounter.battle.services.random.between(low, high); }

    void hop() {
        if (state != State::normal)
            return;
        // The two tilts and the move take 900 ms in turn, so one hop is over before the next
        // begins a second later.
        scope.tween(bomb, 300ms).rotation(-tilt);
        scope.tween(bomb, 300ms).delay(300ms).rotation(tilt);
        const double x = draw(40, 440);
        scope.tween(bomb, 300ms).delay(600ms).position({x, static_cast<double>(draw(40, 280))});
    }

    void tick() {
        // A count of 3 shows 2, 1 and 0 at the first three ticks and explodes at the fourth.
        if (count == 0 && state == State::normal) {
            explode();
            return;
        }
        --count;
        number.setText(std::to_string(count));
    }

    void explode() {
        state = State::explode;
        stopCounting();
        // The flaring image replaces the lit one by 500 ms and goes out at 700; the first blast
        // shows from 700, the second from 800 to 1050, and the hero is hit at 1100.
        scope.tween(flaring, 500ms).alpha(1);
        scope.tween(lit, 500ms).alpha(0);
        scope.tween(number, 500ms).alpha(0);
        scope.tween(flaring, 10ms).delay(700ms).alpha(0);
        scope.tween(blast1, 100ms).delay(700ms).alpha(1);
        scope.tween(blast1, 10ms).delay(800ms).alpha(0);
        scope.tween(blast2, 10ms).delay(800ms).alpha(1);
        scope.tween(blast2, 50ms).delay(1000ms).alpha(0);
        scope.after(1100ms, [this] {
            swatListener.cancel();
            // Read at the end, because stopCounting ends the timers but not the tweens of a hop
            // already under way.
            const Point at = bomb.position();
            close();
            hurtBySpecialAttack(encounter, at);
        });
    }

    /// The same swipe is a slash as well, and pays for itself there; the swat costs nothing more.
    void swat(const Touch& touch) {
        const FightState& fight = encounter.state;
        const SlashInput& input = fight.input;
        // The trail is tested for emptiness before front() is read. Stamina equal to the cost is
        // not enough, and neither is a distance of exactly 22.
        if (touch.phase != TouchPhase::moved || state != State::normal || input.slashTrail.empty() ||
            input.touchCount >= 2 || fight.currentStamina <= fight.staminaCost ||
            distance(touch.position, input.slashTrail.front()) <= minSwipe)
            return;
        state = State::hit;
        stopCounting();
        scope.tween(bomb, 300ms).scale(0.5).position(swattedTo);
        scope.tween(bomb, 800ms).delay(300ms).alpha(0);
        scope.after(1300ms, [this] { close(); });
    }

    void stopCounting() const {
        hopTimer.cancel();
        countdown.cancel();
    }

    // Declared before count, whose initializer calls draw() and so reads this reference.
    Encounter& encounter;
    int count;
    State state = State::normal;
    Node bomb;
    Node lit;
    Node flaring;
    Node number;
    Node blast1;
    Node blast2;
    Task hopTimer;
    Task countdown;
    Task swatListener;
};

} // namespace

void spawnBomb(Encounter& encounter) {
    encounter.specials.open<DarumaBomb>(encounter);
}

} // namespace isles
