#include "kit/filter.h"
#include "kit/finish.h"
#include "kit/levels.h"
#include "kit/tone.h"
#include "music/pieces.h"

#include <array>

namespace isles::sound {
namespace {

enum : std::size_t { shamisen, koto, drum, flute, answer };

constexpr Voice kVoices[] = {
    {Instrument::shamisen, 0.2f, 0.9f, 0.3f}, {Instrument::koto, -0.35f, 0.8f, 0.35f},
    {Instrument::taiko, -0.1f, 0.9f, 0.3f},   {Instrument::shakuhachi, 0.3f, 0.8f, 0.45f},
    {Instrument::koto, 0.5f, 0.6f, 0.4f},
};

constexpr std::string_view kWorkSong = "| 1 . 2 3 4 . 3 2 | 1 . 1 2 1 . . . | 3 . 4 5 4 . 3 4 | 2 . . . 2 . . . "
                                       "| 4 . 5 1' 5 . 4 3 | 4 . 3 2 1 . . . | 2 . 3 4 3 . 2 1 | 1 . . . 5, . 1 2 |";

constexpr std::string_view kBellows = "| 1 . . . 4, . . . | 1 . . . 4, . . . | 3, . . . 1 . . . | 2 . . . 5, . . . "
                                      "| 4, . . . 1 . . . | 4, . . . 1 . . . | 2 . . . 5, . . . | 1 . . . 5, . . . |";

constexpr std::string_view kHeavyBlows =
    "| >1 . . . >1 . . . | >1 . . . >1 . . _1 | >1 . . . >1 . . . | >1 . . . >1 . _1 _1 "
    "| >1 . . . >1 . . . | >1 . . . >1 . . _1 | >1 . . . >1 . . . | >1 . _1 . >1 . _1 _1 |";

constexpr std::string_view kAir = "| 5 - - - 4 - - - | 3 - 2 - 1 - - - | 2 - - - 3 - 4 - | 5 - - - - - - - "
                                  "| 1' - - - 5 - 4 - | 3 - - - 2 - - - | 1 - 2 - 3 - 2 - | 1 - - - 5, - - - |";

// A high koto answers the song in its rests, as the apprentice calls back to the smith.
constexpr Part kAtTheForge[] = {
    {shamisen, 0, 90, kWorkSong},
    {koto, -1, 72, kBellows},
    {drum, -2, 84, kHeavyBlows},
    {answer, 1, 70,
     "| . . . . . . . . | . . . . . 5 4 5 | . . . . . . . . | . . . . . 3 2 1 "
     "| . . . . . . . . | . . . . . 5 1' 2' | . . . . . . . . | . . . . . . . . |"},
};

// The fire settles: the flute sings a long air and the koto ripples under it.
constexpr Part kResting[] = {
    {flute, 1, 84, kAir},
    {koto, 0, 60,
     "| 1 4 5 4 1' 4 5 4 | 3, 1 3 4 5 4 3 1 | 2 4 5 4 2' 4 5 4 | 4, 2 4 5 1' 5 4 2 "
     "| 1 4 5 4 1' 4 5 4 | 2 3 5 3 2' 3 5 3 | 1 2 4 2 1' 2 4 2 | 1 4 5 4 1' . 1 2 |"},
    {shamisen, -1, 70,
     "| 1 . . . . . . . | 3, . . . . . . . | 2 . . . . . . . | 4, . . . . . . . "
     "| 1 . . . . . . . | 2 . . . . . . . | 1 . . . . . . . | 1 . . . 5, . . . |"},
    {drum, -2, 64,
     "| 1 . . . . . . . | 1 . . . . . . . | 1 . . . . . . . | 1 . . . . . . . "
     "| 1 . . . . . . . | 1 . . . . . . . | 1 . . . . . . . | 1 . . . >1 . 1 1 |"},
};

// Back to work, the koto now taking the air as a counter-song.
constexpr Part kHardWork[] = {
    {shamisen, 0, 94, kWorkSong},
    {koto, 1, 64, kAir},
    {drum, -2, 90, kHeavyBlows},
    {flute, 1, 56,
     "| 1 - - - - - - - | 4, - - - - - - - | 3 - - - - - - - | 2 - - - - - - - "
     "| 4 - - - - - - - | 3 - - - - - - - | 2 - - - 1 - - - | 1 - - - 5, - - - |"},
};

constexpr Section kSections[] = {{'A', kAtTheForge}, {'B', kResting}, {'C', kHardWork}};

constexpr Piece kSmithy{
    .mode = modes::kumoi,
    .tonic = 55,
    .beatsPerMinute = 96,
    .stepsPerBeat = 2,
    .stepsPerBar = 8,
    .voices = kVoices,
    .sections = kSections,
    .form = "ABCB",
    .room = {0.45, 0.5, 0.8, 0.45},
    .seed = 5,
};

/// The hammer on the anvil, a bar at a time for each section: X a full blow, x a light one.
constexpr std::string_view hammerIn(char section) {
    switch (section) {
    case 'A':
        return "X..xX...";
    case 'C':
        return "X..xX.xx";
    default:
        return "X.......";
    }
}

constexpr int kBarsPerSection = 8;
/// How far the anvil sits under the band, in dB.
constexpr double kAnvilBelow = 12;

Wave anvilBlow(std::uint64_t seed) {
    constexpr std::array<Partial, 6> steel{{
        {1.0, 0.55, Seconds{0.5}},
        {2.41, 0.4, Seconds{0.35}},
        {3.87, 0.3, Seconds{0.25}},
        {5.62, 0.2, Seconds{0.15}},
        {7.3, 0.1, Seconds{0.1}},
        {1.34, 0.2, Seconds{0.4}},
    }};
    auto blow = ring(Seconds{0.9}, 1180, steel);
    const auto strike = filtered(noise(Seconds{0.03}, seed), Pass::high, 2000);
    mix(blow, shaped(strike, Curve{{Seconds{0}, 1}, {Seconds{0.03}, 0}}), Seconds{0}, 0.5f);
    return blow;
}

} // namespace

Stereo smithyMusic(Band& band) {
    auto music = performed(band, kSmithy);
    Stereo anvil;
    anvil.resize(music.frames());
    const auto step = stepOf(kSmithy);
    const auto full = anvilBlow(801);
    const auto light = anvilBlow(802);
    int bar = 0;
    for (const char section : kSmithy.form) {
        for (int b = 0; b < kBarsPerSection; ++b, ++bar) {
            const auto pattern = hammerIn(section);
            for (std::size_t i = 0; i < pattern.size(); ++i) {
                const auto at = (bar * kSmithy.stepsPerBar + static_cast<int>(i)) * step;
                if (pattern[i] == 'X')
                    mixLooped(anvil, full, at, 1.0f, 0.35f);
                if (pattern[i] == 'x')
                    mixLooped(anvil, light, at, 0.45f, 0.35f);
            }
        }
    }
    mix(music, anvil, Seconds{0}, static_cast<float>(amplitudeOf(loudnessOf(music) - kAnvilBelow - loudnessOf(anvil))));
    return music;
}

} // namespace isles::sound
