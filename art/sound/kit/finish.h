#pragma once

#include "kit/band.h"
#include "kit/score.h"

namespace isles::sound {

inline constexpr double kMusicLoudness = -20;
inline constexpr double kEffectLoudness = -15;
inline constexpr double kCeiling = -2;

/// Renders a piece as one seamless loop: what rings on past the end is laid over the beginning.
Stereo performed(Band& band, const Piece& piece);

/// Folds everything after the first frames of a sound back onto its start, as a loop hears it.
Stereo folded(Stereo sound, std::size_t loopFrames);

/// Brings a loop of music to the common level.
void finishMusic(Stereo& music);

/// Removes any offset, fades the ends to rest and brings an effect to the common level.
void finishEffect(Stereo& effect);

} // namespace isles::sound
