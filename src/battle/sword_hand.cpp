/*
 * Builds the sword as one group of overlaid images and animates it by choosing which of them is
 * visible. spawn has to run before the poses have anything to show. Swipes and strikes share
 * handAniTimer and cancel it before booking their next step, so two pending steps do not compete.
 * The touch count and the strike frame live in the shared FightState, and two or more touches hold
 * back the return to idle.
 */
#include "battle/sword_hand.h"

#include <string>

namespace isles {
namespace {

constexpr Duration strikeFrameTime = 40ms;
constexpr Size swingSize{242, 304};

} // namespace

void SwordHand::spawn() {
    rightHand = scope.addGroup();
    katanaIdle = rightHand.addImage("images/katana1.png", {568, 384});
    for (std::size_t index = 0; index < katanaStrikeFrames.size(); ++index)
        katanaStrikeFrames.at(index) =
            rightHand.addImage("images/katana1Strike" + std::to_string(index + 1) + ".png", {568, 784})
                .setVisible(false);
    katanaSlash = rightHand.addImage("images/katana1Slash.png", swingSize).setVisible(false);
    katanaLash = rightHand.addImage("images/katana1Lash.png", swingSize).setVisible(false);
    katanaThrust = rightHand.addImage("images/katana1Thrust.png", swingSize).setVisible(false);
    katanaBlock = rightHand.addImage("images/katana1Block.png", {563, 188}).setVisible(false);
    blockHitbox = rightHand.addRect(blockHitboxSize, blockHitboxOffset).setAlpha(0.01);
    rightHand.setPosition({240, 400});
    scope.tween(rightHand, 200ms).y(160);
}

void SwordHand::slideAway(double y) {
    scope.tween(rightHand, 400ms).y(y).thenRemove();
}

void SwordHand::show(Node pose) const {
    for (const Node each : katanaStrikeFrames)
        each.setVisible(false);
    // An empty Node equals none of the spawned images, so show({}) hides them all; strikeAni
    // relies on this before it reveals a single frame.
    for (const Node each : {katanaIdle, katanaSlash, katanaLash, katanaThrust, katanaBlock})
        each.setVisible(each == pose);
}

void SwordHand::idleAni() {
    show(katanaIdle);
}

void SwordHand::blockAni() {
    show(katanaBlock);
}

void SwordHand::slashAni() {
    swing(katanaSlash, 10, -10, 500ms);
}

void SwordHand::lashAni() {
    swing(katanaLash, -10, 10, 500ms);
}

void SwordHand::thrustAni() {
    show(katanaThrust);
    returnToIdleAfter(katanaThrust, 400ms);
}

void SwordHand::swing(Node pose, double fromDegrees, double toDegrees, Duration hold) {
    show(pose);
    pose.setRotation(fromDegrees);
    scope.tween(pose, 200ms).rotation(toDegrees);
    returnToIdleAfter(pose, hold);
}

void SwordHand::returnToIdleAfter(Node pose, Duration hold) {
    if (fight.input.touchCount >= 2)
        return;
    handAniTimer.cancel();
    handAniTimer = scope.after(hold, [this, pose] {
        // swing leaves its pose turned at the final angle, so the rotation is cleared as the pose
        // is hidden.
        pose.setVisible(false).setRotation(0);
        katanaIdle.setVisible(true);
    });
}

void SwordHand::strikeAni() {
    int& frame = fight.strikeFrame;
    // The counter starts at 1 and the array at 0: frame 1 shows index 0, then books the next call
    // 40 ms later. Because the counter is kept in fight, a call carries on from wherever it
    // stands.
    if (frame < 6) {
        show({});
        katanaStrikeFrames.at(static_cast<std::size_t>(frame - 1)).setVisible(true);
        ++frame;
        handAniTimer.cancel();
        handAniTimer = scope.after(strikeFrameTime, [this] { strikeAni(); });
    } else if (fight.input.touchCount < 2) {
        frame = 1;
        handAniTimer.cancel();
        for (const Node each : katanaStrikeFrames)
            each.setVisible(false);
        for (const Node each : {katanaSlash, katanaLash, katanaThrust})
            each.setVisible(false);
        katanaIdle.setVisible(true);
    }
}

} // namespace isles
