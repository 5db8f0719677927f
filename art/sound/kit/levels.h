#pragma once

#include "kit/wave.h"

namespace isles::sound {

double decibels(double amplitude);
double amplitudeOf(double decibels);

/// The largest sample of either channel, in dBFS.
double peakOf(const Stereo& sound);

/// Loudness as the ear weighs it (the lowest bass discounted, presence lifted), in dBFS:
/// over the whole sound, for music, or over its loudest fifth of a second, for an effect.
double loudnessOf(const Stereo& sound);
double burstLoudnessOf(const Stereo& sound);

/// The largest first or last sample, in dBFS: a sound that starts or stops away from rest clicks.
double edgeOf(const Stereo& sound);

/// The worst click inside a sound, in dB: a burst of treble standing out from the treble on both sides of it,
/// where the sound does not begin something new. A layer cut off while it still rings scores 20 or more.
struct Click {
    double level;
    Seconds at;
};
Click worstClickOf(const Stereo& sound);

/// How much the step from the last sample back to the first exceeds the steepest change near it (1 or less is
/// seamless), and the jump in loudness across the seam, in dB.
double seamOf(const Stereo& sound);
double seamLoudnessJumpOf(const Stereo& sound);

/// Sets the loudness of a sound to a target and keeps every peak under a ceiling with a gentle limiter.
void levelTo(Stereo& sound, double loudness, double (*measure)(const Stereo&), double ceiling);

} // namespace isles::sound
