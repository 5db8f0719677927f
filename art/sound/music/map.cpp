#include "kit/filter.h"
#include "kit/finish.h"
#include "kit/levels.h"
#include "kit/tone.h"
#include "music/pieces.h"

#include <cmath>
#include <numbers>

namespace isles::sound {
namespace {

enum : std::size_t { koto, shamisen, flute, drum };

constexpr Voice kVoices[] = {
    {Instrument::koto, -0.25f, 1.0f, 0.4f},
    {Instrument::shamisen, 0.3f, 0.8f, 0.35f},
    {Instrument::shakuhachi, 0.15f, 0.8f, 0.5f},
    {Instrument::taiko, 0.0f, 0.6f, 0.35f},
};

constexpr std::string_view kSong = "| 1 - 2 3 - 4 | 5 - - 4 - - | 3 - 2 1 - 2 | 3 - - - - - "
                                   "| 4 - 5 1' - 5 | 4 - 3 2 - 3 | 1 - 5, 1 - 2 | 1 - - 5, - - |";

constexpr std::string_view kSway = "| 1 . 5 1' . 5 | 4, . 1 4 . 1 | 3, . 1 3 . 1 | 1 . 5 1' . 5 "
                                   "| 4, . 2 4 . 2 | 5, . 2 5 . 2 | 3, . 1 4, . 5, | 1 . 5 1' . 5 |";

constexpr std::string_view kSwell = "| >1 . . _1 . . | >1 . . _1 . . | >1 . . _1 . . | >1 . . _1 . _1 "
                                    "| >1 . . _1 . . | >1 . . _1 . . | >1 . . _1 . . | >1 . _1 _1 . _1 |";

constexpr Part kSongOnKoto[] = {{koto, 1, 88, kSong}, {shamisen, -1, 72, kSway}, {drum, -2, 66, kSwell}};

constexpr Part kSongWithFlute[] = {
    {koto, 1, 84, kSong},
    {shamisen, -1, 72, kSway},
    {drum, -2, 66, kSwell},
    {flute, 1, 66,
     "| 3 - - - - - | 2 - - - - - | 1 - - 5, - - | 1 - - - - - "
     "| 2 - - - - - | 4 - - 5 - - | 3 - - 2 - - | 1 - - - - - |"},
};

// Out at sea: the flute sings over rolling koto figures, and the drum only marks the bar.
constexpr Part kOpenSea[] = {
    {flute, 1, 88,
     "| 5 - - - - 4 | 3 - - 2 - - | 4 - - - - 5 | 1' - - - - - "
     "| /2' - - 1' - - | 5 - - 4 - - | 3 - - 2 - - | 4, - - - - - |"},
    {koto, 0, 64,
     "| 1 4 1' 2' 1' 4 | 3, 1 3 5 3 1 | 4, 2 4 1' 4 2 | 1 4 1' 3' 1' 4 "
     "| 2 4 2' 4' 2' 4 | 4, 2 4 5 4 2 | 3, 1 3 4 3 1 | 5, 2 4 5 4 2 |"},
    {shamisen, -1, 70,
     "| 1 . . . . . | 3, . . . . . | 4, . . . . . | 1 . . . . . "
     "| 2 . . . . . | 4, . . . . . | 3, . . . . . | 5, . . 5, . . |"},
    {drum, -2, 58,
     "| 1 . . . . . | 1 . . . . . | 1 . . . . . | 1 . . . . . "
     "| 1 . . . . . | 1 . . . . . | 1 . . . . . | 1 . . _1 . _1 |"},
};

constexpr Section kSections[] = {{'A', kSongOnKoto}, {'B', kOpenSea}, {'C', kSongWithFlute}};

constexpr Piece kIslands{
    .mode = modes::ryukyu,
    .tonic = 60,
    .beatsPerMinute = 64,
    .stepsPerBeat = 3,
    .stepsPerBar = 6,
    .voices = kVoices,
    .sections = kSections,
    .form = "ABCB",
    .room = {0.7, 0.35, 1.0, 0.6},
    .seed = 2,
};

constexpr int kWavesPerLoop = 9;
/// How far the shore sits under the band, in dB.
constexpr double kShoreBelow = 10;

/// Waves on the shore, a whole number of them in the loop: noise that swells and sighs, filtered round the loop
/// twice so that its end runs on into its start.
Stereo shore(std::size_t frames) {
    Stereo sea;
    sea.resize(frames);
    for (std::uint64_t side = 0; side < 2; ++side) {
        const auto source = noise(timeOf(frames), 700 + side);
        auto low = Biquad::lowPass(900, 0.6);
        auto high = Biquad::highPass(120, 0.6);
        auto& channel = side ? sea.right : sea.left;
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < frames; ++i)
                channel[i] = high.process(low.process(source[i]));
        const double shift = side ? 0.12 : 0;
        for (std::size_t i = 0; i < frames; ++i) {
            const double along = static_cast<double>(i) / static_cast<double>(frames) * kWavesPerLoop + shift;
            const double crest = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * along);
            channel[i] *= static_cast<float>(0.15 + crest * crest);
        }
    }
    return sea;
}

} // namespace

Stereo mapMusic(Band& band) {
    auto music = performed(band, kIslands);
    const auto sea = shore(music.frames());
    mix(music, sea, Seconds{0}, static_cast<float>(amplitudeOf(loudnessOf(music) - kShoreBelow - loudnessOf(sea))));
    return music;
}

} // namespace isles::sound
