/*
 * Makes the raw mono material of sounds: noise, ticks, sines, struck partials and a harmonic buzz.
 * Each function fills a new wave sample by sample from its arguments alone, so equal arguments
 * give equal sound.
 */
#include "kit/tone.h"

#include <cmath>
#include <numbers>

namespace isles::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr Seconds kLayerFade{0.01};

// The state moves by a fixed step and the mixing happens on a copy, so zero is a usable seed and
// neighbouring seeds give unrelated streams.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

Wave noise(Seconds length, std::uint64_t seed) {
    Wave out(framesIn(length));
    std::uint64_t state = seed;
    for (auto& sample : out)
        sample = static_cast<float>(static_cast<double>(splitMix(state) >> 11) * 0x1p-52 - 1);
    return out;
}

Wave crackle(Seconds length, double perSecond, std::uint64_t seed) {
    const auto chance = noise(length, seed);
    const auto grain = noise(length, seed + 1);
    Wave out(chance.size());
    constexpr double kGrainFall = 0.93;
    double envelope = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // One draw a sample: at 441 ticks a second the chance is 0.01. A hit restarts the envelope
        // between 0.3 and 1, and about 32 samples later it is down to a tenth.
        if ((chance[i] + 1) / 2 < perSecond / kRate)
            envelope = 0.3 + 0.7 * std::abs(grain[(i * 7919) % grain.size()]);
        out[i] = static_cast<float>(grain[i] * envelope);
        envelope *= kGrainFall;
    }
    return out;
}

Wave tone(Seconds length, const Curve& hz) {
    Wave out(framesIn(length));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(std::sin(phase));
        // Adding up the phase keeps the wave unbroken while the pitch moves; wrapping it keeps the
        // sine precise in long sounds.
        phase = std::fmod(phase + kTurn * hz.at(timeOf(i)) / kRate, kTurn);
    }
    return out;
}

Wave ring(Seconds length, double hz, std::span<const Partial> partials) {
    Wave out(framesIn(length));
    for (const auto& partial : partials) {
        const double step = kTurn * hz * partial.ratio / kRate;
        // A partial at or above half the sample rate would fold back as a false lower pitch, so it
        // is left out.
        if (step >= std::numbers::pi)
            continue;
        // The factor for one sample, which brings the gain down to 1/e, about 0.37, after the
        // decay time.
        const double fall = std::exp(-1.0 / (partial.decay.count() * kRate));
        double gain = partial.gain;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += static_cast<float>(gain * std::sin(step * static_cast<double>(i)));
            gain *= fall;
        }
    }
    fadeOut(out, kLayerFade);
    return out;
}

Wave buzz(Seconds length, const Curve& hz, double ceilingHz) {
    Wave out(framesIn(length));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double pitch = hz.at(timeOf(i));
        double sum = 0;
        // At 200 Hz under a 5000 Hz ceiling this adds harmonics 1 to 24. The pitch must stay above
        // zero, or the loop has no end.
        for (int n = 1; n * pitch < ceilingHz; ++n)
            sum += std::sin(n * phase) / n;
        out[i] = static_cast<float>(sum * 0.5);
        phase = std::fmod(phase + kTurn * pitch / kRate, kTurn);
    }
    return out;
}

} // namespace isles::sound
