#pragma once

namespace isles::art {

// Where the screens put things on the pictures drawn for them, in points of the 480 x 320 stage.
namespace layout {

// The ally page's grid shows through this window of its mask.
constexpr double gridWindowLeft = 16, gridWindowTop = 64, gridWindowRight = 236, gridWindowBottom = 248;

// The card sits in the right half of its 480 x 320 frames; the picture fills the window at its top.
constexpr double cardLeft = 250, cardTop = 14, cardRight = 466, cardBottom = 306;
constexpr double cardPictureLeft = 260, cardPictureTop = 40, cardPictureRight = 456, cardPictureBottom = 170;

// The guide's box lies along the bottom of the stage, with the speaker's name in a tab above its left end.
constexpr double dialogueLeft = 6, dialogueTop = 240, dialogueRight = 474, dialogueBottom = 314;

} // namespace layout
} // namespace isles::art
