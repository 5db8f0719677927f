/*
 * Holds the timetable of the summon's reveal and the measures of its movements. SummonPage walks
 * summonReveal once as it opens and sets a timer for each moment that suits the summon; the cue
 * then selects the animation, which takes its lengths and scales from the constants in `reveal`. A
 * new ally's reveal has its last cue at 5.5 s, a duplicate's at 9.6 s. The times and lengths are
 * tuned to each other, so a change to one needs a look at its neighbours.
 */
#pragma once

#include "engine/time.h"

#include <array>

namespace isles {

/// What happens at one moment of the summon's reveal.
enum class RevealCue {
    backgroundFadesIn,
    innerGlowBlinks,
    outerGlowBlinks,
    circleTurns,
    whiteFlash,
    drawSound,
    lightningBurst,
    smallCardFlies,
    /// The white shows and stays, then fades out.
    whiteHold,
    firstCardDrops,
    cardRevealSound,
    reflectionSweeps,
    // Comes at 5.5 s for a new ally but at 8.6 s for a duplicate, whose second card has to be
    // shown first.
    buttonsAppear,
    cardsSwap,
    firstCardShrinks,
    // Falls at 8000 ms together with a white flash, so that the new level appears in the flash.
    secondCardLevelsUp,
    levelUpText,
};

/// Which summons a moment belongs to.
enum class RevealFor { every, newAlly, duplicate };

struct RevealMoment {
    // Counted from the page's opening, not from the moment before, so that moving one moment
    // leaves the others in place.
    Duration at;
    RevealCue cue;
    RevealFor summons = RevealFor::every;
    /// Which circle, burst or card it is, from 0.
    int index = 0;
};

/// The reveal, from the opening of the summon page.
inline constexpr std::array summonReveal{
    RevealMoment{0ms, RevealCue::backgroundFadesIn},
    RevealMoment{500ms, RevealCue::innerGlowBlinks, RevealFor::every, 0},
    RevealMoment{700ms, RevealCue::whiteFlash},
    RevealMoment{900ms, RevealCue::innerGlowBlinks, RevealFor::every, 1},
    RevealMoment{900ms, RevealCue::outerGlowBlinks, RevealFor::every, 0},
    RevealMoment{1200ms, RevealCue::circleTurns, RevealFor::every, 0},
    RevealMoment{1300ms, RevealCue::innerGlowBlinks, RevealFor::every, 2},
    RevealMoment{1300ms, RevealCue::outerGlowBlinks, RevealFor::every, 1},
    RevealMoment{1600ms, RevealCue::circleTurns, RevealFor::every, 1},
    RevealMoment{1700ms, RevealCue::outerGlowBlinks, RevealFor::every, 2},
    RevealMoment{1700ms, RevealCue::whiteFlash},
    RevealMoment{2000ms, RevealCue::circleTurns, RevealFor::every, 2},
    RevealMoment{2000ms, RevealCue::drawSound},
    RevealMoment{2050ms, RevealCue::lightningBurst, RevealFor::every, 0},
    RevealMoment{2200ms, RevealCue::whiteFlash},
    RevealMoment{2300ms, RevealCue::lightningBurst, RevealFor::every, 1},
    RevealMoment{2300ms, RevealCue::whiteFlash},
    RevealMoment{2550ms, RevealCue::lightningBurst, RevealFor::every, 2},
    RevealMoment{2800ms, RevealCue::lightningBurst, RevealFor::every, 3},
    RevealMoment{3000ms, RevealCue::smallCardFlies},
    RevealMoment{3000ms, RevealCue::whiteFlash},
    RevealMoment{3050ms, RevealCue::lightningBurst, RevealFor::every, 4},
    RevealMoment{3300ms, RevealCue::lightningBurst, RevealFor::every, 5},
    RevealMoment{3500ms, RevealCue::whiteFlash},
    RevealMoment{3550ms, RevealCue::lightningBurst, RevealFor::every, 6},
    RevealMoment{3600ms, RevealCue::whiteHold},
    RevealMoment{5000ms, RevealCue::firstCardDrops},
    RevealMoment{5500ms, RevealCue::cardRevealSound},
    RevealMoment{5500ms, RevealCue::reflectionSweeps, RevealFor::every, 0},
    RevealMoment{5500ms, RevealCue::buttonsAppear, RevealFor::newAlly},
    RevealMoment{6500ms, RevealCue::cardsSwap, RevealFor::duplicate},
    RevealMoment{7500ms, RevealCue::whiteFlash, RevealFor::duplicate},
    RevealMoment{7800ms, RevealCue::firstCardShrinks, RevealFor::duplicate},
    RevealMoment{8000ms, RevealCue::secondCardLevelsUp, RevealFor::duplicate},
    RevealMoment{8000ms, RevealCue::whiteFlash, RevealFor::duplicate},
    RevealMoment{8100ms, RevealCue::whiteHold, RevealFor::duplicate},
    RevealMoment{8100ms, RevealCue::reflectionSweeps, RevealFor::duplicate, 1},
    RevealMoment{8600ms, RevealCue::buttonsAppear, RevealFor::duplicate},
    RevealMoment{9600ms, RevealCue::levelUpText, RevealFor::duplicate},
};

/// How the pieces of the reveal move once their moment has come.
namespace reveal {
inline constexpr Duration backgroundFade = 500ms;
inline constexpr int glowShows = 4;
// Seven changes span six steps: the first circle's inner glow starts at 500 ms and is steady from
// 1100 ms.
inline constexpr Duration innerGlowStep = 100ms;
// Six steps make 300 ms, so the first outer glow, started at 900 ms, is steady at 1200 ms, just as
// its circle begins to turn.
inline constexpr Duration outerGlowStep = 50ms;
/// Ten turns in 100 s.
inline constexpr double circleTurnDegrees = 3600;
inline constexpr Duration circleTurnTime = 100s;
// Must stay below the 100 ms between the flash at 3500 ms and the hold at 3600 ms, or the flash's
// end would switch the held white off.
inline constexpr Duration flash = 50ms;
inline constexpr int lightningImages = 4;
// The four images take 200 ms, which fits into the 250 ms between two bursts.
inline constexpr Duration lightningShow = 50ms;
inline constexpr Duration smallCardFlight = 500ms;
inline constexpr double smallCardGrowth = 5;
// With the fade this makes 1350 ms: the white that comes at 3600 ms is gone at 4950 ms, just
// before the first card drops at 5000 ms.
inline constexpr Duration whiteHoldBeforeFade = 850ms;
inline constexpr Duration whiteFade = 500ms;
inline constexpr double waitingCardScale = 0.2;
inline constexpr Duration cardDrop = 500ms;
inline constexpr Duration reflectionFadeIn = 120ms;
inline constexpr Duration reflectionSweep = 600ms;
// Counted from the start of the sweep, so it must be longer than reflectionSweep; the difference
// is the fade-out.
inline constexpr Duration reflectionGone = 700ms;
inline constexpr double reflectionTravel = 240;
inline constexpr Duration buttonsFade = 200ms;
inline constexpr Duration cardSlide = 500ms;
// Started at 7800 ms, the shrink is over at 8000 ms, when the second card levels up.
inline constexpr Duration cardShrink = 200ms;
inline constexpr double levelUpStartScale = 6;
inline constexpr Duration levelUpHold = 100ms;
inline constexpr Duration levelUpFade = 500ms;
inline constexpr double levelUpEndScale = 0.3;
} // namespace reveal

} // namespace isles
