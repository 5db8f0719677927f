#pragma once

#include "engine/time.h"

#include <array>

namespace isles {

// When each piece of the result screen moves, from the moment it opens.

/// One letter of the word of victory: when it flies in from below, spinning, and when it hops once in place.
struct LetterCue {
    const char* image;
    Duration flies;
    Duration hops;
};

inline constexpr std::array<LetterCue, 7> victoryLetters{{
    {"images/v.png", 0ms, 880ms},
    {"images/i.png", 80ms, 920ms},
    {"images/c.png", 160ms, 960ms},
    {"images/t.png", 240ms, 1000ms},
    {"images/o.png", 320ms, 1040ms},
    {"images/r.png", 400ms, 1080ms},
    {"images/y.png", 480ms, 1120ms},
}};

struct LetterMotion {
    double startScale = 5;
    Duration flight = 290ms;
    double spin = 1800;
    double hopHeight = 4;
    /// Each way.
    Duration hop = 90ms;
};
inline constexpr LetterMotion letterMotion{};

/// The gain that flies over a block's EXP line and the flash of its portrait.
struct BlockCue {
    Duration gainShows;
    Duration gainFades;
    Duration flash;
    double gainFontSize;
};
inline constexpr BlockCue heroCue{.gainShows = 400ms, .gainFades = 500ms, .flash = 500ms, .gainFontSize = 25};
inline constexpr BlockCue partyCue{.gainShows = 1400ms, .gainFades = 1500ms, .flash = 1500ms, .gainFontSize = 23};

struct FlashMotion {
    double gainStartScale = 3;
    double gainEndScale = 0.5;
    Duration gainFade = 1000ms;
    double portraitStartScale = 3;
    double portraitStartAlpha = 0.6;
    Duration portraitShrink = 500ms;
    double glowAlpha = 0.3;
    Duration glowRise = 500ms;
    /// One full turn of the four circle images.
    Duration turn = 2000ms;
    Duration glowFadesAfter = 1500ms;
    Duration glowFade = 500ms;
};
inline constexpr FlashMotion flashMotion{};

/// One level step: the EXP line counts in ticks while the bar grows.
struct StepMotion {
    int ticks = 10;
    Duration tick = 100ms;
    Duration barGrowth = 1000ms;
    /// From a level-up step to the next step.
    Duration nextStep = 1100ms;
    /// From the hero's last step to the OK becoming usable.
    Duration okAppears = 1000ms;
};
inline constexpr StepMotion stepMotion{};

/// The "HP: old >>> new" line of a level-up settles in two drops. They are short, so that a line never sinks into
/// the row of the line that the next level-up adds below it.
struct Drop {
    Duration after;
    Duration length;
    double distance;
};
inline constexpr std::array<Drop, 2> healthLineDrops{{{2000ms, 300ms, 3}, {2350ms, 300ms, 1}}};

struct ScreenMotion {
    Duration panelWidens = 300ms;
    Duration victorySound = 1000ms;
    /// The OK's shrink and fade before the chest.
    Duration closes = 300ms;
};
inline constexpr ScreenMotion screenMotion{};

} // namespace isles
