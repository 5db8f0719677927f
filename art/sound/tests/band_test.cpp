#include "kit/band.h"
#include "kit/levels.h"

#include <gtest/gtest.h>

#include <array>

namespace isles::sound {
namespace {

constexpr std::array kFlute{Voice{Instrument::shakuhachi, 0, 1, 0}};

Stereo stretch(const Stereo& sound, Seconds from, Seconds to) {
    Stereo out;
    out.left.assign(sound.left.begin() + framesIn(from), sound.left.begin() + framesIn(to));
    out.right.assign(sound.right.begin() + framesIn(from), sound.right.begin() + framesIn(to));
    return out;
}

class BandTest : public testing::Test {
protected:
    static void SetUpTestSuite() { band_ = new Band(SOUND_FONT); }
    static void TearDownTestSuite() { delete band_; }
    static Band* band_;
};

Band* BandTest::band_ = nullptr;

TEST_F(BandTest, PlaysTheSameNotesTheSameWayOnAnyBand) {
    const std::array notes{Note{0, Seconds{0}, Seconds{0.5}, 67, 100, -1}, Note{0, Seconds{0.3}, Seconds{0.4}, 72, 90}};
    const auto first = band_->play(kFlute, notes, Seconds{0.5});
    Band other(SOUND_FONT);
    const auto second = other.play(kFlute, notes, Seconds{0.5});
    EXPECT_GT(peakOf(first), -30);
    EXPECT_EQ(first.left, second.left);
    EXPECT_EQ(first.right, second.right);
}

TEST_F(BandTest, StartsEachSoundFromRest) {
    constexpr std::array wet{Voice{Instrument::taiko, 0, 1, 1}};
    const std::array loud{Note{0, Seconds{0}, Seconds{0.1}, 45, 127}};
    band_->play(wet, loud, Seconds{0.1}, Room{0.9, 0.1, 1, 1});
    const std::array later{Note{0, Seconds{0.5}, Seconds{0.1}, 45, 127}};
    const auto next = band_->play(wet, later, Seconds{0.1});
    EXPECT_LT(peakOf(stretch(next, Seconds{0}, Seconds{0.4})), -100);
}

TEST_F(BandTest, KeepsAKeyStruckAgainSoundingPastTheEarlierRelease) {
    const std::array notes{Note{0, Seconds{0}, Seconds{1}, 67, 100}, Note{0, Seconds{0.5}, Seconds{1.5}, 67, 100}};
    const auto played = band_->play(kFlute, notes, Seconds{0.2});
    EXPECT_GT(loudnessOf(stretch(played, Seconds{1.3}, Seconds{1.8})), -40);
}

TEST_F(BandTest, RefusesANoteForAVoiceItLacks) {
    const std::array notes{Note{1, Seconds{0}, Seconds{1}, 67, 100}};
    EXPECT_THROW(band_->play(kFlute, notes, Seconds{0}), std::invalid_argument);
}

} // namespace
} // namespace isles::sound
