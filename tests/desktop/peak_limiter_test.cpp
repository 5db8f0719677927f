#include "desktop/peak_limiter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace isles {
namespace {

constexpr int rate = 44100;
constexpr int stereo = 2;
/// The loudest peak a sound of the game is made to, in dBFS.
constexpr double loudestPeak = -1.2;
constexpr int effectChannels = 16;
/// How far a lone sound's level may move, in dB.
constexpr double levelTolerance = 0.1;

std::size_t frameAt(double seconds) {
    return static_cast<std::size_t>(seconds * rate);
}

/// Interleaved stereo frames of silence.
struct Sound {
    explicit Sound(double seconds) : samples(frameAt(seconds) * stereo) {}

    /// Adds a tone that peaks at the game's loudest, from one time to another. An effect dies away as it goes, the
    /// music holds its level; either starts on its loudest sample, as a struck note does.
    Sound& add(double from, double to, double frequency, bool diesAway) {
        const double peak = std::pow(10, loudestPeak / 20);
        for (auto frame = frameAt(from); frame < std::min(frameAt(to), frames()); ++frame) {
            const double age = static_cast<double>(frame - frameAt(from)) / rate;
            const double envelope = diesAway ? std::exp(-4 * age) : 1;
            const auto sample = static_cast<float>(peak * envelope * std::cos(2 * std::numbers::pi * frequency * age));
            samples[frame * stereo] += sample;
            samples[frame * stereo + 1] += sample;
        }
        return *this;
    }
    Sound& addEffect(double from, double frequency) { return add(from, from + 1, frequency, true); }
    Sound& addMusic() { return add(0, static_cast<double>(frames()) / rate, 220, false); }

    std::size_t frames() const { return samples.size() / stereo; }

    float peak() const {
        float most = 0;
        for (const float sample : samples)
            most = std::max(most, std::abs(sample));
        return most;
    }
    /// In dBFS, from one time to another.
    double rms(double from, double to) const {
        double sum = 0;
        const auto first = frameAt(from) * stereo, last = std::min(frameAt(to), frames()) * stereo;
        for (auto i = first; i < last; ++i)
            sum += double{samples[i]} * samples[i];
        return 10 * std::log10(sum / static_cast<double>(last - first));
    }

    /// Through the limiter in the blocks that the sound system asks for.
    Sound limited() const {
        Sound out = *this;
        PeakLimiter limiter(rate, stereo);
        const std::size_t block = 1024 * stereo;
        for (std::size_t start = 0; start < out.samples.size(); start += block)
            limiter.limit(std::span(out.samples).subspan(start, std::min(block, out.samples.size() - start)));
        return out;
    }

    std::vector<float> samples;
};

/// The busiest moment of a fight: every effect channel struck within a tenth of a second, over the music; with the
/// tones in tune, they add up to the highest peaks.
Sound busiestFight(bool inTune) {
    Sound fight(3);
    fight.addMusic();
    for (int channel = 0; channel < effectChannels; ++channel)
        fight.addEffect(0.5 + 0.006 * channel, inTune ? 220 : 220 + 37 * channel);
    return fight;
}

TEST(PeakLimiter, KeepsEverySoundThatPlaysAtOnceUnderFullScale) {
    struct Case {
        const char* what;
        Sound sound;
    };
    const Case cases[] = {
        {"one effect over the music", Sound(2).addMusic().addEffect(0.5, 330)},
        {"every channel over the music, in tune", busiestFight(true)},
        {"every channel over the music, out of tune", busiestFight(false)},
    };
    for (const auto& [what, sound] : cases) {
        SCOPED_TRACE(what);
        ASSERT_GT(sound.peak(), 1) << "unlimited, it would clip";
        EXPECT_LT(sound.limited().peak(), 1);
    }
}

TEST(PeakLimiter, LeavesALoneEffectAndTheMusicAsLoudAsTheyWere) {
    struct Case {
        const char* what;
        Sound sound;
    };
    const Case cases[] = {
        {"a lone effect", Sound(1).addEffect(0, 440)},
        {"the music alone", Sound(3).addMusic()},
    };
    for (const auto& [what, sound] : cases) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(sound.limited().rms(0, 3), sound.rms(0, 3), levelTolerance);
    }
}

TEST(PeakLimiter, BringsTheMusicBackToItsLevelWithinASecondOfABurst) {
    const Sound music = Sound(3).addMusic();
    const Sound fight = busiestFight(true).limited();

    // The last effect ends before 1.6 s.
    EXPECT_NEAR(fight.rms(2, 3), music.rms(2, 3), levelTolerance);
}

} // namespace
} // namespace isles
