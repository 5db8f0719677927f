#pragma once

#include "battle/fight_state.h"
#include "engine/scope.h"

#include <array>

namespace isles {

/// `rightHand`: the hero's sword, on the stage above the scene, standing where the finger is (or between two).
/// Until it is spawned, and once it is gone, it shows nothing and every pose does nothing.
class SwordHand {
public:
    /// The block box within the hand: 290 x 16, centred 60 points left of the hand.
    static constexpr Size blockHitboxSize{290, 16};
    static constexpr Point blockHitboxOffset{-60, 0};

    SwordHand(Scope& encounter, FightState& state) : scope(encounter), fight(state) {}

    /// `spawnRightHand`: the hand slides in from below to the middle of the stage.
    void spawn();
    /// Slides down to `y` over 400 ms and is then removed.
    void slideAway(double y);

    bool isOnScreen() const { return static_cast<bool>(rightHand); }
    Point position() const { return rightHand.position(); }
    void moveTo(Point point) const { rightHand.setPosition(point); }
    void cancelTimer() const { handAniTimer.cancel(); }

    void idleAni();
    void blockAni();
    /// Swipes to the left, to the right, upwards and downwards.
    void slashAni();
    void lashAni();
    void thrustAni();
    void strikeAni();

    Node rightHand;
    Node katanaIdle;
    std::array<Node, 6> katanaStrikeFrames;
    Node katanaSlash;
    Node katanaLash;
    Node katanaThrust;
    Node katanaBlock;
    Node blockHitbox;

private:
    /// Hides every pose and strike frame and shows `pose` alone.
    void show(Node pose) const;
    void swing(Node pose, double fromDegrees, double toDegrees, Duration hold);
    void returnToIdleAfter(Node pose, Duration hold);

    Scope& scope;
    FightState& fight;
    Task handAniTimer;
};

} // namespace isles
