#pragma once

#include "engine/geometry.h"
#include "engine/time.h"

#include <array>
#include <optional>

namespace isles {

/// A closed range of whole numbers that a draw falls in.
struct DrawRange {
    int low;
    int high;
};

/// Where a sprite stands, how large it looks and how its shadow lies at one of the two distances from the hero.
struct Depth {
    double feetY;
    /// Of the enemy's own scale.
    double scaleShare;
    double shadowY;
    double shadowXScale;
    double shadowYScale;
};

inline constexpr Depth farDepth{280, 0.65, 265, 0.7, 0.08};
inline constexpr Depth nearDepth{370, 1, 355, 1.5, 0.2};

/// Near attacks, charges and counters strike this far down the stage, less the rise drawn for them.
inline constexpr double attackLine = 300;
/// A marker lasts this much beyond the wind-up, so that the attack frame shows before it lands.
inline constexpr Duration windUpMargin = 200ms;

/// The shadow's ellipse at a depth.
struct ShadowScale {
    double x;
    double y;
};

constexpr ShadowScale shadowScaleAt(const Depth& depth) {
    return {depth.shadowXScale, depth.shadowYScale};
}

/// One move of an enemy and its shadow, as linear tweens: the sprite goes to `feet` over `length`, arcing through
/// `peakY` at half time unless it runs straight; the shadow goes to `shadow` over `shadowLength`.
struct Move {
    Point feet;
    std::optional<double> peakY;
    /// A share of the enemy's own scale; none keeps the sprite's scale.
    std::optional<double> scaleShare;
    Point shadow;
    /// None keeps the shadow's scale.
    std::optional<ShadowScale> shadowScale;
    Duration length{};
    Duration shadowLength{};
};

/// The targets of a sidestep or a counter: one range when the sprite stands right of the middle, one otherwise.
struct SideTargets {
    DrawRange fromRight;
    DrawRange fromLeft;
};

/// Where the two battle slots differ. Slot 1 is the one a boss fights from, and the one that strays further.
struct SlotNumbers {
    /// The lane centre while both enemies are alive; alone, an enemy keeps to the middle.
    double laneWithTwo;
    /// The rise of a near attack's marker above the feet.
    DrawRange nearAttackRise;
    /// The rise of a charge's marker above the near line.
    DrawRange chargeRise;
    /// How much longer than the wind-up a charge's first attack frame lasts.
    Duration chargeFirstFrameExtra;
    SideTargets sidestepNear;
    SideTargets sidestepFar;
    bool sidestepsKeepScale;
    SideTargets counter;
    /// The counter's shadow takes this many jump times.
    int counterShadowJumps;
    /// How much longer than the wind-up the extra shots of "both 2" and "both 3" take (before the doubling).
    Duration both2Extra;
    std::array<Duration, 2> both3Extras;
    /// Only slot 1 has the boss patterns and the boss chargers.
    bool bossPatterns;
};

inline constexpr std::array<SlotNumbers, 2> slotNumbers{{
    {
        .laneWithTwo = 160,
        .nearAttackRise = {-230, -80},
        .chargeRise = {-120, -40},
        .chargeFirstFrameExtra = 200ms,
        .sidestepNear = {{80, 120}, {360, 400}},
        .sidestepFar = {{40, 100}, {380, 440}},
        .sidestepsKeepScale = false,
        .counter = {{80, 120}, {360, 400}},
        .counterShadowJumps = 1,
        .both2Extra = 400ms,
        .both3Extras = {200ms, 400ms},
        .bossPatterns = true,
    },
    {
        .laneWithTwo = 320,
        .nearAttackRise = {-140, -50},
        .chargeRise = {-80, 0},
        .chargeFirstFrameExtra = 0ms,
        .sidestepNear = {{120, 160}, {320, 360}},
        .sidestepFar = {{100, 160}, {320, 380}},
        .sidestepsKeepScale = true,
        .counter = {{160, 220}, {260, 300}},
        .counterShadowJumps = 2,
        .both2Extra = 700ms,
        .both3Extras = {350ms, 700ms},
        .bossPatterns = false,
    },
}};

/// Slot 1 or 2.
constexpr const SlotNumbers& numbersOf(int slot) {
    return slotNumbers.at(static_cast<std::size_t>(slot - 1));
}

/// `d` is the step's direction, -1, 0 or 1; `h` its height offset; `lane` its lane centre.
Move jumpBack(double lane, int d, double h, Duration jump);
Move jumpToFront(double lane, int d, double h, Duration jump);
/// `targetX` is drawn from the slot's side targets.
Move sidestepNear(double targetX, double h, Duration jump, bool keepScale);
Move sidestepFar(double targetX, double h, Duration jump, bool keepScale);
/// A straight run in, over the wind-up.
Move chargeRun(double lane, int d, Duration windUp);
/// The escape's jump to the side, at the hero's height.
Move counterJump(double targetX, Duration jump, int shadowJumps);
/// The escape's jump back to the lane centre itself.
Move escapeJumpBack(double lane, Duration jump);

} // namespace isles
