#pragma once

#include "engine/geometry.h"
#include "engine/time.h"

#include <array>

namespace isles {

// The bosses' volleys. Each mark lies at an offset from the volley's origin and takes its own time beyond the
// boss's wind-up A; marks that come later are launched after their delay. Times here are before the slow factor.

struct VolleyMark {
    Point offset;
    /// The marker's time is A plus this.
    Duration extra;
    /// When it is launched, after the volley begins.
    Duration delay = 0ms;
};

/// One marker of the bandit's fan: its x from the fan's origin, and its row, -1, 0 or 1 times the drawn row rise.
struct FanMark {
    double x;
    int row;
    Duration extra;
};

/// The bandit's fan: one row swept left to right, and below half health two more, right to left a row above and
/// left to right a row below.
inline constexpr std::array<FanMark, 15> banditFan{{
    {-100, 0, 200ms},
    {-50, 0, 250ms},
    {0, 0, 300ms},
    {50, 0, 350ms},
    {100, 0, 400ms},
    {100, 1, 700ms},
    {50, 1, 750ms},
    {0, 1, 800ms},
    {-50, 1, 850ms},
    {-100, 1, 900ms},
    {-100, -1, 1200ms},
    {-50, -1, 1250ms},
    {0, -1, 1300ms},
    {50, -1, 1350ms},
    {100, -1, 1400ms},
}};
inline constexpr std::size_t banditFanFirstRow = 5;
/// A second attack animation accompanies the later rows.
inline constexpr Duration banditFanSecondSwing = 1000ms;

/// Three at once: the bandit's other near attack, and the samurai's.
inline constexpr std::array<VolleyMark, 3> bladeTriple{{
    {{-50, 0}, 200ms},
    {{0, 0}, 200ms},
    {{50, 0}, 200ms},
}};

/// The bandit's charge below 30 per cent health: the whole width, left to right. The x are on the stage.
inline constexpr std::array<VolleyMark, 8> banditChargeRow{{
    {{50, 0}, 200ms},
    {{100, 0}, 250ms},
    {{150, 0}, 300ms},
    {{200, 0}, 350ms},
    {{250, 0}, 400ms},
    {{300, 0}, 450ms},
    {{350, 0}, 500ms},
    {{400, 0}, 550ms},
}};

/// Its other charges, about where it lands: a sweep of seven, or five at once.
inline constexpr std::array<VolleyMark, 7> banditChargeSweep{{
    {{-150, 0}, 200ms},
    {{-100, 0}, 250ms},
    {{-50, 0}, 300ms},
    {{0, 0}, 350ms},
    {{50, 0}, 400ms},
    {{100, 0}, 450ms},
    {{150, 0}, 500ms},
}};
inline constexpr std::array<VolleyMark, 5> banditChargeBurst{{
    {{-100, 0}, 200ms},
    {{-50, 0}, 200ms},
    {{0, 0}, 200ms},
    {{50, 0}, 200ms},
    {{100, 0}, 200ms},
}};

/// The samurai's shot: the main marker, then a chain of four, each a small drawn step from the one before. Its
/// times are doubled, as every shot's.
inline constexpr std::array<Duration, 5> samuraiShotChain{200ms, 250ms, 300ms, 350ms, 400ms};
inline constexpr int samuraiShotFlashes = 5;
inline constexpr Duration samuraiShotFlashInterval = 100ms;

/// One leg of the samurai's dash: at `at` the sprite's x or y goes to `to` over `length`.
struct DashLeg {
    enum Axis { x, y } axis;
    double to;
    Duration at;
    Duration length;
};

/// Off the top, across to the left, down, a run to the right under fire, and off the top and back.
inline constexpr std::array<DashLeg, 6> samuraiDashLegs{{
    {DashLeg::y, -500, 0ms, 400ms},
    {DashLeg::x, 40, 400ms, 10ms},
    {DashLeg::y, 230, 900ms, 400ms},
    {DashLeg::x, 440, 1300ms, 2000ms},
    {DashLeg::y, -500, 3300ms, 400ms},
    {DashLeg::y, 230, 5000ms, 400ms},
}};
inline constexpr Point samuraiDashShadowStart{40, 280};
/// The run under fire; the shadow runs along with it.
inline constexpr Duration samuraiDashRunAt = 1300ms;
inline constexpr Duration samuraiDashRunLength = 2000ms;
inline constexpr double samuraiDashRunTo = 440;
inline constexpr int samuraiDashShots = 10;
inline constexpr Duration samuraiDashFlashInterval = 200ms;
inline constexpr double samuraiDashSweep = 78;
/// Shot k of the run falls at x 40 + 40 k, at a drawn height, and takes (A + 150 k) x 2.
inline constexpr double samuraiDashShotSpacing = 40;
inline constexpr Duration samuraiDashShotExtra = 150ms;
inline constexpr Duration samuraiDashPause = 5400ms;

/// The sumo's near attack steps to the right, each marker read off where the sumo stands at its launch.
inline constexpr std::array<VolleyMark, 5> sumoStomp{{
    {{-40, -80}, 200ms, 0ms},
    {{0, -120}, 200ms, 200ms},
    {{40, -120}, 200ms, 400ms},
    {{80, -120}, 200ms, 600ms},
    {{120, -120}, 200ms, 800ms},
}};
/// Its charge drops four markers behind it as it runs.
inline constexpr std::array<VolleyMark, 4> sumoChargeTrail{{
    {{0, -60}, 200ms, 200ms},
    {{0, -60}, 200ms, 400ms},
    {{0, -60}, 200ms, 600ms},
    {{0, -60}, 200ms, 800ms},
}};
/// Below this share of health its charge is a power charge, which holds it for a fixed time.
inline constexpr double sumoPowerBelow = 0.05;
inline constexpr Duration sumoPowerHold = 13000ms;

/// The spider queen's webs, on the stage; times doubled as every shot's.
inline constexpr std::array<VolleyMark, 3> spiderWebs{{
    {{240, 20}, 200ms, 0ms},
    {{400, 200}, 200ms, 600ms},
    {{80, 200}, 200ms, 1200ms},
}};
inline constexpr Duration bigWebFade = 700ms;

} // namespace isles
