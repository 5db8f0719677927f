#include "kit/finish.h"
#include "kit/levels.h"
#include "kit/tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace isles::sound {
namespace {

Stereo both(const Wave& wave) {
    Stereo out;
    out.left = wave;
    out.right = wave;
    return out;
}

/// A sine of a whole number of cycles in the loop, or cut off part-way through one.
Stereo sineLoop(double cycles, std::size_t frames) {
    Wave wave(frames);
    for (std::size_t i = 0; i < frames; ++i)
        wave[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * cycles * static_cast<double>(i) / frames));
    return both(wave);
}

TEST(Levels, FindsTheSeamOfALoopCutMidCycle) {
    EXPECT_LE(seamOf(sineLoop(200, 44100)), 1.0);
    EXPECT_GT(seamOf(sineLoop(200.25, 44100)), 10.0);
}

TEST(Levels, FindsALoopThatFallsSilentBeforeItsEnd) {
    auto loop = sineLoop(200, 44100);
    for (std::size_t i = 20000; i < loop.frames(); ++i)
        loop.left[i] = loop.right[i] = 0;
    EXPECT_GT(seamLoudnessJumpOf(loop), 20.0);
    EXPECT_LT(seamLoudnessJumpOf(sineLoop(400, 88200)), 0.5);
}

TEST(Levels, HearsALayerCutOffWhileItRings) {
    auto cut = sineLoop(100.25, 22050);
    cut.resize(44100);
    EXPECT_GT(worstClickOf(cut).level, 20);
    EXPECT_NEAR(worstClickOf(cut).at.count(), 0.5, 0.003);

    auto faded = sineLoop(100.25, 22050);
    fadeEdges(faded, Seconds{0}, Seconds{0.01});
    faded.resize(44100);
    EXPECT_LT(worstClickOf(faded).level, 10);
}

TEST(Levels, TakesTheStartOfABlowForNoClick) {
    auto blow = both(noise(Seconds{0.2}, 5));
    Stereo later;
    mix(later, blow, Seconds{0.3});
    later.resize(later.frames() + 4410);
    fadeEdges(later, Seconds{0}, Seconds{0.05});
    EXPECT_LT(worstClickOf(later).level, 10);
}

TEST(Levels, FoldsWhatRingsPastTheLoopOntoItsStart) {
    Stereo rendered;
    rendered.resize(150);
    for (std::size_t i = 0; i < 150; ++i)
        rendered.left[i] = rendered.right[i] = 1;
    const auto loop = folded(rendered, 100);
    ASSERT_EQ(loop.frames(), 100u);
    EXPECT_EQ(loop.left[0], 2);
    EXPECT_EQ(loop.left[49], 2);
    EXPECT_EQ(loop.left[50], 1);
}

TEST(Levels, WrapsASoundPastTheEndOfALoop) {
    Stereo loop;
    loop.resize(100);
    mixLooped(loop, Wave(30, 1.0f), timeOf(90));
    EXPECT_GT(loop.left[95], 0);
    EXPECT_GT(loop.left[10], 0);
    EXPECT_EQ(loop.left[30], 0);
}

/// Sharp blows in a bed of quiet noise: the hardest case for meeting a loudness without clipping.
Stereo blows() {
    auto bed = noise(Seconds{1}, 3);
    for (auto& sample : bed)
        sample *= 0.05f;
    for (std::size_t at = 1000; at < bed.size(); at += 9000)
        for (std::size_t i = 0; i < 300; ++i)
            bed[at + i] += (i % 2 ? 0.9f : -0.9f) * (1 - i / 300.0f);
    return both(bed);
}

TEST(Levels, BringsAnEffectToItsLevelWithoutClippingOrClicking) {
    for (float gain : {0.01f, 1.0f, 8.0f}) {
        SCOPED_TRACE(gain);
        auto effect = blows();
        scale(effect, gain);
        finishEffect(effect);
        EXPECT_NEAR(burstLoudnessOf(effect), kEffectLoudness, 2.0);
        EXPECT_LE(peakOf(effect), kCeiling + 0.01);
        EXPECT_LE(edgeOf(effect), -100);
    }
}

TEST(Levels, BringsMusicToItsLevelUnderTheCeiling) {
    auto music = sineLoop(4000, 441000);
    scale(music, 1.8f);
    finishMusic(music);
    EXPECT_NEAR(loudnessOf(music), kMusicLoudness, 0.5);
    EXPECT_LE(peakOf(music), kCeiling + 0.01);
}

} // namespace
} // namespace isles::sound
