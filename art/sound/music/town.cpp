#include "kit/finish.h"
#include "music/pieces.h"

namespace isles::sound {
namespace {

enum : std::size_t { koto, flute, shamisen, drum, harp };

constexpr Voice kVoices[] = {
    {Instrument::koto, -0.3f, 1.0f, 0.35f},     {Instrument::shakuhachi, 0.25f, 0.8f, 0.45f},
    {Instrument::shamisen, 0.35f, 0.75f, 0.3f}, {Instrument::taiko, 0.0f, 0.7f, 0.3f},
    {Instrument::koto, -0.55f, 0.65f, 0.4f},
};

constexpr std::string_view kTune = "| 1 - 2 3 4 - 3 2 | 1 - - - 5, - 1 2 | 3 - 4 5 1' - [5 1'] 4 | 5 - - - 4 - 3 - "
                                   "| 4 - 5 1' 2' - 1' 5 | 4 - 3 2 3 - - - | 2 - 3 4 3 2 1 5, | 1 - - - - - 5, - |";

constexpr std::string_view kRipple = "| 1 5 1' 5 1 5 1' 5 | 1 5 1' 5 4, 1 4 1 | 3, 2 5 2 3, 2 5 2 | 4, 1 4 1 4, 1 4 1 "
                                     "| 4, 1 4 1 3, 2 3 2 | 1 5 1' 5 3, 2 5 2 | 2 4 2' 4 5, 2 5 2 | 1 5 1' 5 1 . . . |";

constexpr std::string_view kBass = "| 1 . . . 5, . . 5, | 1 . . . 4, . . . | 3, . . . 3, . 5, . | 4, . . . 4, . 5, . "
                                   "| 4, . . . 3, . . . | 1 . . . 3, . . . | 2 . . . 5, . . . | 1 . 5, . 1 . 5, . |";

constexpr std::string_view kSteps =
    "| >1 . . . _1 . 1 . | >1 . . . _1 . 1 . | >1 . . . _1 . 1 . | >1 . . . _1 . 1 . "
    "| >1 . . . _1 . 1 . | >1 . . . _1 . 1 . | >1 . . . _1 . 1 . | >1 . 1 . >1 . _1 1 |";

constexpr Part kVerse[] = {
    {koto, 1, 88, kTune}, {harp, -1, 58, kRipple}, {shamisen, -1, 80, kBass}, {drum, -2, 72, kSteps}};

constexpr Part kVerseWithFlute[] = {
    {koto, 1, 88, kTune},
    {harp, -1, 58, kRipple},
    {shamisen, -1, 80, kBass},
    {drum, -2, 72, kSteps},
    {flute, 1, 70,
     "| 5 - - - 4 - - - | 3 - - - 2 - - - | 1' - - - - - 5 - | 4 - - - - - - - "
     "| /2' - - - 1' - - - | 5 - - - 4 - - - | 4 - - - 5 - - - | 1' - - - - - - - |"},
};

// The flute takes the song while the koto answers it, and the drum all but stops.
constexpr Part kBridge[] = {
    {flute, 1, 90,
     "| 4 - - - 5 - 4 3 | 2 - - - 3 - - - | 4 - 5 - 1' - 2' - | 1' - - - - - 5 - "
     "| 4 - - 3 2 - 3 4 | 5 - - - 4 - - - | 3 - 2 - 1 - 2 - | 5, - - - - - . . |"},
    {koto, 0, 70,
     "| . . 4+1' . . . 2+5 . | . . 2+5 . . . 3+1' . | . . 4+2' . . . 1'+5' . | . . 1'+5 . . . 5+3' . "
     "| . . 4+1' . . . 2+5 . | . . 5+2' . . . 4+1' . | . . 3+1' . . . 2+4 . | . . 5,+2 . . . . . |"},
    {harp, -1, 60,
     "| 4, . 1 . 4 . 1 . | 2, . 5, . 2 . 5, . | 4, . 1 . 4 . 2' . | 1 . 5 . 1' . 5 . "
     "| 4, . 1 . 4 . 1 . | 3, . 1 . 3 . 5 . | 2, . 5, . 2 . 4 . | 5, . 2 . 5 . 1 . |"},
    {shamisen, -1, 72,
     "| 4, . . . . . . . | 2, . . . . . . . | 4, . . . . . . . | 1 . . . . . . . "
     "| 4, . . . . . . . | 3, . . . . . . . | 2, . . . . . . . | 5, . . . 5, . 5, . |"},
    {drum, -2, 60,
     "| 1 . . . . . . . | 1 . . . . . . . | 1 . . . . . . . | 1 . . . . . . . "
     "| 1 . . . . . . . | 1 . . . . . . . | 1 . . . . . . . | >1 . . . 1 . 1 . |"},
};

constexpr Section kSections[] = {{'A', kVerse}, {'a', kVerseWithFlute}, {'B', kBridge}};

constexpr Piece kTown{
    .mode = modes::yo,
    .tonic = 62,
    .beatsPerMinute = 88,
    .stepsPerBeat = 2,
    .stepsPerBar = 8,
    .voices = kVoices,
    .sections = kSections,
    .form = "AaBa",
    .room = {0.55, 0.45, 0.9, 0.55},
    .seed = 1,
};

} // namespace

Stereo townMusic(Band& band) {
    return performed(band, kTown);
}

} // namespace isles::sound
