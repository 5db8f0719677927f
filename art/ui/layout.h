#pragma once

namespace isles::art {

// Where the screens put things on the pictures drawn for them, in points of the 480 x 320 stage.
namespace layout {

// The ally page's grid shows through this window of its mask.
constexpr double gridWindowLeft = 16, gridWindowTop = 64, gridWindowRight = 236, gridWindowBottom = 248;

struct Box {
    double left, top, right, bottom;
};

// The card sits in the right half of its 480 x 320 frames; the ally's picture fills the window under the name,
// its stars along the window's foot, and each text has a dark plate of its own.
constexpr Box card{250, 14, 466, 306};
constexpr Box cardLevel{258, 20, 292, 44};
constexpr Box cardName{290, 20, 456, 44};
constexpr Box cardPicture{260, 48, 456, 170};
constexpr Box cardStats{260, 176, 456, 218};
constexpr Box cardSkillName{260, 224, 456, 244};
constexpr Box cardSkillText{260, 248, 456, 294};

// The guide's box lies along the bottom of the stage, with the speaker's name in a tab above its left end.
constexpr double dialogueLeft = 6, dialogueTop = 240, dialogueRight = 474, dialogueBottom = 314;

// What the travel bar shows through the danger sign that blinks over it: Player Stat and Retreat with their labels,
// the run's gold, and the dungeon's name, percentage and progress bar.
constexpr Box travelBarPlayerStat{0, 9, 72, 60};
constexpr Box travelBarRetreat{0, 74, 72, 125};
constexpr Box travelBarGold{198, 16, 306, 38};
constexpr Box travelBarProgress{176, 277, 362, 311};

} // namespace layout
} // namespace isles::art
