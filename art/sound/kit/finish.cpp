#include "kit/finish.h"

#include "kit/filter.h"
#include "kit/levels.h"

namespace isles::sound {
namespace {

constexpr Seconds kTail{8};
constexpr Seconds kEffectFadeIn{0.002};
constexpr Seconds kEffectFadeOut{0.03};
constexpr double kRumbleHz = 25;
/// Silence around an effect keeps the encoder's spread of a sharp attack off the first and last samples.
constexpr Seconds kMargin{0.006};

} // namespace

Stereo folded(Stereo sound, std::size_t loopFrames) {
    for (std::size_t i = loopFrames; i < sound.frames(); ++i) {
        sound.left[i % loopFrames] += sound.left[i];
        sound.right[i % loopFrames] += sound.right[i];
    }
    sound.resize(loopFrames);
    return sound;
}

Stereo performed(Band& band, const Piece& piece) {
    const auto notes = notesOf(piece);
    return folded(band.play(piece.voices, notes, kTail, piece.room), framesIn(lengthOf(piece)));
}

void finishMusic(Stereo& music) {
    levelTo(music, kMusicLoudness, loudnessOf, kCeiling);
}

void finishEffect(Stereo& effect) {
    for (auto* channel : {&effect.left, &effect.right})
        *channel = filtered(*channel, Pass::high, kRumbleHz);
    fadeEdges(effect, kEffectFadeIn, kEffectFadeOut);
    levelTo(effect, kEffectLoudness, burstLoudnessOf, kCeiling);
    Stereo padded;
    mix(padded, effect, kMargin);
    padded.resize(padded.frames() + framesIn(kMargin));
    effect = std::move(padded);
}

} // namespace isles::sound
