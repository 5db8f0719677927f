#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace isles::sound {

inline constexpr int kRate = 44100;

using Seconds = std::chrono::duration<double>;

/// The number of frames in a stretch of time, rounded to the nearest.
std::size_t framesIn(Seconds time);
Seconds timeOf(std::size_t frames);

/// One channel of samples at kRate.
using Wave = std::vector<float>;

struct Stereo {
    Wave left;
    Wave right;

    std::size_t frames() const { return left.size(); }
    void resize(std::size_t frames);
};

Stereo silence(Seconds length);

/// Adds a mono sound at a time, panned from -1 (left) to 1 (right) at constant power; grows the target to fit.
void mix(Stereo& into, const Wave& sound, Seconds at, float gain = 1, float pan = 0);
void mix(Stereo& into, const Stereo& sound, Seconds at, float gain = 1);
void mix(Wave& into, const Wave& sound, Seconds at, float gain = 1);

/// Adds a mono sound into a loop, wrapping what runs past the end round to the start.
void mixLooped(Stereo& loop, const Wave& sound, Seconds at, float gain = 1, float pan = 0);

void scale(Stereo& sound, float gain);

/// Fades the end of a layer to rest, so that cutting it off does not click.
void fadeOut(Wave& sound, Seconds length);

/// Raised-cosine fades, so that a sound starts and ends at rest.
void fadeEdges(Stereo& sound, Seconds in, Seconds out);

} // namespace isles::sound
