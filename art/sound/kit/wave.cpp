/*
 * Converts between time and frames and does the basic work on sample buffers: placing, panning,
 * looping, scaling and fading. The mixing functions add to what is there, so layers can go in one
 * after another in any order. Those that grow their target rely on new samples being zero, while
 * the looped one keeps the loop's length and wraps instead.
 */
#include "kit/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace isles::sound {

std::size_t framesIn(Seconds time) {
    // A negative time counts as 0, so a sound placed before the start begins at the start.
    return static_cast<std::size_t>(std::lround(std::max(0.0, time.count()) * kRate));
}

Seconds timeOf(std::size_t frames) {
    return Seconds{static_cast<double>(frames) / kRate};
}

// Both channels must keep one length, as frames() looks at the left alone.
void Stereo::resize(std::size_t frames) {
    left.resize(frames);
    right.resize(frames);
}

Stereo silence(Seconds length) {
    Stereo sound;
    sound.resize(framesIn(length));
    return sound;
}

void mix(Stereo& into, const Wave& sound, Seconds at, float gain, float pan) {
    const auto start = framesIn(at);
    if (into.frames() < start + sound.size())
        into.resize(start + sound.size());
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. In the centre both sides get a gain
    // of 1; hard left gives 1.41 and 0, the same total power.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2) * gain;
    const auto right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2) * gain;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        into.left[start + i] += sound[i] * left;
        into.right[start + i] += sound[i] * right;
    }
}

void mix(Stereo& into, const Stereo& sound, Seconds at, float gain) {
    const auto start = framesIn(at);
    if (into.frames() < start + sound.frames())
        into.resize(start + sound.frames());
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        into.left[start + i] += sound.left[i] * gain;
        into.right[start + i] += sound.right[i] * gain;
    }
}

void mix(Wave& into, const Wave& sound, Seconds at, float gain) {
    const auto start = framesIn(at);
    if (into.size() < start + sound.size())
        into.resize(start + sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i)
        into[start + i] += sound[i] * gain;
}

void mixLooped(Stereo& loop, const Wave& sound, Seconds at, float gain, float pan) {
    const auto frames = loop.frames();
    if (frames == 0)
        return;
    // Panned on its own first, so the loop itself is never grown.
    Stereo placed;
    mix(placed, sound, Seconds{0}, gain, pan);
    const auto start = framesIn(at);
    for (std::size_t i = 0; i < placed.frames(); ++i) {
        // In a loop of 100 frames, 30 frames placed at 90 fill 90 to 99 and then 0 to 19. A sound
        // longer than the loop goes round more than once.
        loop.left[(start + i) % frames] += placed.left[i];
        loop.right[(start + i) % frames] += placed.right[i];
    }
}

void scale(Stereo& sound, float gain) {
    for (auto* channel : {&sound.left, &sound.right})
        for (auto& sample : *channel)
            sample *= gain;
}

void fadeOut(Wave& sound, Seconds length) {
    const auto frames = std::min(framesIn(length), sound.size());
    // Counts back from the last sample, which is multiplied by 0; halfway in, the gain is 0.5. A
    // fade longer than the sound is cut to its length.
    for (std::size_t i = 0; i < frames; ++i)
        sound[sound.size() - 1 - i] *=
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / frames));
}

void fadeEdges(Stereo& sound, Seconds in, Seconds out) {
    const auto frames = sound.frames();
    const auto fadeIn = std::min(framesIn(in), frames);
    const auto fadeOut = std::min(framesIn(out), frames);
    auto ramp = [](std::size_t i, std::size_t length) {
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length));
    };
    // With a fade of no length the loop does not run, so the ramp never divides by zero. Where the
    // two fades overlap in a short sound, both gains apply.
    for (std::size_t i = 0; i < fadeIn; ++i) {
        sound.left[i] *= ramp(i, fadeIn);
        sound.right[i] *= ramp(i, fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const auto at = frames - 1 - i;
        sound.left[at] *= ramp(i, fadeOut);
        sound.right[at] *= ramp(i, fadeOut);
    }
}

} // namespace isles::sound
