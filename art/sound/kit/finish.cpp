#include "kit/finish.h"

#include "kit/filter.h"
#include "kit/levels.h"

#include <vector>

namespace isles::sound {
namespace {

constexpr Seconds kTail{8};
constexpr Seconds kEffectFadeIn{0.002};
constexpr Seconds kEffectFadeOut{0.03};
constexpr double kRumbleHz = 25;
/// Silence around an effect keeps the encoder's spread of a sharp attack off the first and last samples.
constexpr Seconds kMargin{0.006};

/// How far each instrument of the sound font is turned down to stand level with the quietest, the shamisen, so that
/// a score's volumes mean the same on every instrument.
float balanceOf(Instrument instrument) {
    switch (instrument) {
    case Instrument::koto:
        return 0.71f;
    case Instrument::shakuhachi:
        return 0.53f;
    case Instrument::taiko:
        return 0.84f;
    case Instrument::shamisen:
        return 1;
    }
    return 1;
}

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
    std::vector<Voice> voices(piece.voices.begin(), piece.voices.end());
    for (auto& voice : voices)
        voice.volume *= balanceOf(voice.instrument);
    return folded(band.play(voices, notes, kTail, piece.room), framesIn(lengthOf(piece)));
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
