/*
 * Measures finished sounds and brings them to a wanted loudness. Loudness readings share one path:
 * both channels are weighted by filters, squared and summed, then averaged over a window and
 * turned into decibels. Other checks look for trouble at the ends, at a loop's seam or in sudden
 * bursts of treble. Only levelTo changes a sound: it scales by the difference between target and
 * measurement, then limits the peaks.
 */
#include "kit/levels.h"

#include "kit/filter.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace isles::sound {
namespace {

constexpr Seconds kBurst{0.2};
constexpr Seconds kBurstHop{0.02};
constexpr Seconds kSeamWindow{0.02};
constexpr Seconds kSeamLoudnessWindow{1};
constexpr Seconds kLookAhead{0.002};
// Stands in for the logarithm of zero, which would be minus infinity.
constexpr double kSilence = -120;
constexpr Seconds kClickWindow{0.001};
// Skips two windows on each side of the tested one, so a click spilling into its neighbours does
// not raise its own reference.
constexpr std::size_t kClickGap = 2;
constexpr std::size_t kClickReach = 20;
constexpr double kClickTreble = 8000;
constexpr double kInaudible = 1e-11;
// A ratio of energies, so four is about 6 dB.
constexpr double kOnsetRise = 4;

/// The squared, weighted signal of both channels summed.
std::vector<double> weightedPower(const Stereo& sound) {
    std::vector<double> power(sound.frames());
    for (const auto* channel : {&sound.left, &sound.right}) {
        // Each channel gets fresh filters, so the end of the left one does not leak into the
        // right.
        auto bass = Biquad::highPass(60, 0.5);
        auto presence = Biquad::highShelf(1500, 4);
        for (std::size_t i = 0; i < power.size(); ++i) {
            const double weighted = presence.process(bass.process((*channel)[i]));
            power[i] += weighted * weighted;
        }
    }
    return power;
}

double powerDecibels(double meanPower) {
    // The power is a sum of two channels, so halving it gives their average: 0.01 in each sums to
    // 0.02 and reads -20 dB.
    return meanPower > 0 ? 10 * std::log10(meanPower / 2) : kSilence;
}

double meanPower(const std::vector<double>& power, std::size_t from, std::size_t to) {
    double sum = 0;
    for (auto i = from; i < to; ++i)
        sum += power[i];
    // An empty range gives zero, which powerDecibels then reports as silence.
    return to > from ? sum / static_cast<double>(to - from) : 0;
}

/// The steepest sample-to-sample change within a window.
double steepest(const Wave& channel, std::size_t from, std::size_t to) {
    double most = 0;
    for (auto i = from + 1; i < to; ++i)
        most = std::max(most, std::abs(double{channel[i]} - channel[i - 1]));
    return most;
}

/// The smallest value of each window of 2 * reach + 1 around every sample.
std::vector<double> slidingMinimum(const std::vector<double>& values, std::size_t reach) {
    std::vector<double> out(values.size());
    // Holds indices in rising order whose values also rise, so the front is the window's minimum.
    // With a reach of 1, the values 1, 0.5, 1, 1 give 0.5, 0.5, 0.5, 1.
    std::deque<std::size_t> window;
    // Each result needs values up to reach ahead of it, so the loop runs that far past the end to
    // finish the last ones.
    for (std::size_t i = 0; i < values.size() + reach; ++i) {
        if (i < values.size()) {
            // An older value that is no smaller than the new one can never be the minimum again,
            // as it also leaves the window sooner.
            while (!window.empty() && values[window.back()] >= values[i])
                window.pop_back();
            window.push_back(i);
        }
        if (i < reach)
            continue;
        const auto centre = i - reach;
        while (window.front() + reach < centre)
            window.pop_front();
        out[centre] = values[window.front()];
    }
    return out;
}

} // namespace

double decibels(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : kSilence;
}
// Turns decibels back into amplitude: -20 gives 0.1.
double amplitudeOf(double level) {
    return std::pow(10, level / 20);
}

double peakOf(const Stereo& sound) {
    float peak = 0;
    for (const auto* channel : {&sound.left, &sound.right})
        for (const float sample : *channel)
            peak = std::max(peak, std::abs(sample));
    return decibels(peak);
}

double loudnessOf(const Stereo& sound) {
    const auto power = weightedPower(sound);
    return powerDecibels(meanPower(power, 0, power.size()));
}

double burstLoudnessOf(const Stereo& sound) {
    const auto power = weightedPower(sound);
    // A sound shorter than the burst is measured whole.
    const auto window = std::min(framesIn(kBurst), power.size());
    double loudest = 0;
    for (std::size_t from = 0; from + window <= power.size(); from += framesIn(kBurstHop))
        loudest = std::max(loudest, meanPower(power, from, from + window));
    return powerDecibels(loudest);
}

double edgeOf(const Stereo& sound) {
    // Without this return, the index of the last frame would wrap below zero.
    if (sound.frames() == 0)
        return kSilence;
    const auto last = sound.frames() - 1;
    return decibels(std::max(
        {std::abs(sound.left[0]), std::abs(sound.right[0]), std::abs(sound.left[last]), std::abs(sound.right[last])}));
}

// Compares the treble in each short window with the treble around it and returns the window that
// stands out most. Windows without full surroundings on both sides are not tested, so fewer than
// 45 windows give a level of 0.
Click worstClickOf(const Stereo& sound) {
    const auto window = framesIn(kClickWindow);
    const auto windows = sound.frames() / window;
    std::vector<double> treble(windows), all(windows);
    // Two filters in series cut the lower range twice as steeply, so ordinary tones hardly count
    // as treble.
    auto first = Biquad::highPass(kClickTreble, 0.707);
    auto second = Biquad::highPass(kClickTreble, 0.707);
    for (std::size_t i = 0; i < windows * window; ++i) {
        const float mono = (sound.left[i] + sound.right[i]) / 2;
        const double high = second.process(first.process(mono));
        treble[i / window] += high * high / window;
        all[i / window] += double{mono} * mono / window;
    }
    auto around = [&](const std::vector<double>& energy, std::size_t from, std::size_t to) {
        double sum = 0;
        for (auto w = from; w < to; ++w)
            sum += energy[w];
        return sum / static_cast<double>(to - from);
    };
    Click worst{0, Seconds{0}};
    for (std::size_t w = kClickReach + kClickGap; w + kClickReach + kClickGap < windows; ++w) {
        // For window 100 the sides are windows 78 to 97 and 103 to 122.
        const auto beforeFrom = w - kClickReach - kClickGap, beforeTo = w - kClickGap;
        const auto afterFrom = w + kClickGap + 1, afterTo = w + kClickGap + 1 + kClickReach;
        // The louder side is the reference, and the floor prevents a division by zero in silence.
        const double sides =
            std::max({around(treble, beforeFrom, beforeTo), around(treble, afterFrom, afterTo), kInaudible});
        // A lasting rise in overall energy marks the attack of a new sound, which is meant to be
        // sharp and is not counted as a click.
        const bool onset = around(all, afterFrom, afterTo) > kOnsetRise * around(all, beforeFrom, beforeTo);
        const double level = 10 * std::log10(std::max(treble[w], kInaudible) / sides);
        if (!onset && level > worst.level)
            worst = {level, timeOf(w * window)};
    }
    return worst;
}

// Compares the jump from the last sample back to the first with the steepest change near either
// end. A jump of 0.02 where the sound moves by 0.01 gives 2; values up to 1 mean the seam is no
// steeper than its surroundings. The sound must not be empty.
double seamOf(const Stereo& sound) {
    const auto frames = sound.frames();
    const auto window = std::min(framesIn(kSeamWindow), frames / 2);
    double worst = 0;
    for (const auto* channel : {&sound.left, &sound.right}) {
        const double jump = std::abs(double{channel->front()} - channel->back());
        const double nearby = std::max(steepest(*channel, 0, window), steepest(*channel, frames - window, frames));
        // A jump between perfectly flat ends has no slope to compare with, so it gets a huge value
        // instead of a division by zero.
        worst = std::max(worst, nearby > 0 ? jump / nearby : (jump > 0 ? 1e9 : 0));
    }
    return worst;
}

double seamLoudnessJumpOf(const Stereo& sound) {
    const auto power = weightedPower(sound);
    // Half the length at most, so that the start and end windows do not overlap.
    const auto window = std::min(framesIn(kSeamLoudnessWindow), power.size() / 2);
    return std::abs(powerDecibels(meanPower(power, power.size() - window, power.size())) -
                    powerDecibels(meanPower(power, 0, window)));
}

void levelTo(Stereo& sound, double loudness, double (*measure)(const Stereo&), double ceiling) {
    // Decibels subtract where amplitudes divide: a sound at -26 with a target of -20 is scaled by
    // about 2. Limiting comes afterwards, so heavily limited peaks can leave the result below the
    // target.
    scale(sound, static_cast<float>(amplitudeOf(loudness - measure(sound))));
    const double limit = amplitudeOf(ceiling);
    std::vector<double> needed(sound.frames());
    for (std::size_t i = 0; i < needed.size(); ++i) {
        // Both channels share one gain, taken from the louder, so limiting does not shift the
        // stereo image. With a ceiling of -2 dB the limit is about 0.794, and a peak of 1 needs
        // that gain.
        const double peak = std::max(std::abs(sound.left[i]), std::abs(sound.right[i]));
        needed[i] = peak > limit ? limit / peak : 1;
    }
    // A gain under every sample's need within the look-ahead, averaged over it: no step, no overshoot.
    const auto reach = framesIn(kLookAhead);
    const auto floor = slidingMinimum(needed, reach);
    double sum = 0;
    std::size_t count = 0;
    // Keeps a running mean of the floor over reach samples on each side. Every floor value in that
    // span already allows for the centre sample, so their mean cannot exceed what that sample
    // needs.
    for (std::size_t i = 0; i < needed.size() + reach; ++i) {
        if (i < needed.size())
            sum += floor[i], ++count;
        // Drops the value that has left the span. The count is smaller near both ends, so the mean
        // there covers only samples that exist.
        if (i >= 2 * reach + 1)
            sum -= floor[i - 2 * reach - 1], --count;
        if (i < reach)
            continue;
        const auto centre = i - reach;
        const auto gain = static_cast<float>(sum / static_cast<double>(count));
        sound.left[centre] *= gain;
        sound.right[centre] *= gain;
    }
}

} // namespace isles::sound
