/*
 * Computes where each jump, sidestep or run ends as a `Move` value, without touching any node.
 * Jumps and sidesteps share `arc`; the distance from the hero picks the `Depth` that sets height,
 * scale and shadow.
 */
#include "battle/enemy_moves.h"

namespace isles {
namespace {

/// The arcs of the jumps peak this high above the stage's top.
constexpr double jumpPeak = 150;
constexpr double sidestepPeak = 230;
constexpr double farStride = 60;
constexpr double nearStride = 120;

// The shadow takes the depth's own line and not `feet.y`, so it stays on the ground when a height
// offset lifts the sprite.
Move arc(Point feet, double peakY, std::optional<double> scale, const Depth& depth, bool scalesShadow, Duration jump) {
    return {
        .feet = feet,
        .peakY = peakY,
        .scaleShare = scale,
        .shadow = {feet.x, depth.shadowY},
        .shadowScale = scalesShadow ? std::optional(shadowScaleAt(depth)) : std::nullopt,
        .length = jump,
        .shadowLength = jump,
    };
}

std::optional<double> scaleUnless(bool keep, const Depth& depth) {
    // An empty value makes `playMove` leave the sprite's scale alone.
    return keep ? std::nullopt : std::optional(depth.scaleShare);
}

} // namespace

Move jumpBack(double lane, int d, double h, Duration jump) {
    // `h` shifts landing and peak alike: at -180 the feet land at y 100 and the arc peaks at -30,
    // while the shadow stays at 265.
    return arc({lane + farStride * d, farDepth.feetY + h}, jumpPeak + h, farDepth.scaleShare, farDepth, true, jump);
}

Move jumpToFront(double lane, int d, double h, Duration jump) {
    return arc({lane + nearStride * d, nearDepth.feetY + h}, jumpPeak + h, nearDepth.scaleShare, nearDepth, true, jump);
}

Move sidestepNear(double targetX, double h, Duration jump, bool keepScale) {
    return arc({targetX, nearDepth.feetY + h}, sidestepPeak + h, scaleUnless(keepScale, nearDepth), nearDepth, false,
               jump);
}

Move sidestepFar(double targetX, double h, Duration jump, bool keepScale) {
    return arc({targetX, farDepth.feetY + h}, sidestepPeak + h, scaleUnless(keepScale, farDepth), farDepth, false,
               jump);
}

Move chargeRun(double lane, int d, Duration windUp) {
    const double x = lane + nearStride * d;
    return {
        .feet = {x, nearDepth.feetY},
        .peakY = std::nullopt,
        .scaleShare = nearDepth.scaleShare,
        .shadow = {x, nearDepth.shadowY},
        .shadowScale = shadowScaleAt(nearDepth),
        .length = windUp,
        .shadowLength = windUp,
    };
}

Move counterJump(double targetX, Duration jump, int shadowJumps) {
    Move move = arc({targetX, nearDepth.feetY}, sidestepPeak, std::nullopt, nearDepth, true, jump);
    // In slot 2 a 400 ms jump gives its shadow 800 ms, so the shadow arrives after the sprite.
    move.shadowLength = jump * shadowJumps;
    return move;
}

Move escapeJumpBack(double lane, Duration jump) {
    return arc({lane, farDepth.feetY}, jumpPeak, farDepth.scaleShare, farDepth, true, jump);
}

} // namespace isles
