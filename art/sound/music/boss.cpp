/*
 * Holds the boss music as data: voices, lines of notation, the sections built from them and the
 * piece that ties them together. Parts pick their voice by index and the form picks sections by
 * letter, so lines can be shared between sections at different loudness. The notation is plain
 * text to the compiler; a miscounted bar shows only when the piece is read.
 */
#include "kit/finish.h"
#include "music/pieces.h"

namespace isles::sound {
namespace {

// Indexes into kVoices, so both lists must keep the same order. The rim is a second taiko with an
// entry of its own.
enum : std::size_t { koto, shamisen, flute, drum, rim };

constexpr Voice kVoices[] = {
    {Instrument::koto, -0.3f, 1.0f, 0.3f},       {Instrument::shamisen, 0.3f, 0.85f, 0.25f},
    {Instrument::shakuhachi, 0.1f, 0.9f, 0.45f}, {Instrument::taiko, 0.0f, 1.0f, 0.35f},
    {Instrument::taiko, 0.4f, 0.6f, 0.3f},
};

// Plucked notes ring 1.6 seconds, nearly eight steps at this tempo, so the holds here space the
// tune without lengthening its notes.
constexpr std::string_view kAttack = "| 1' - 5 4 3 - 4 5 | 1' - - - 2' - 1' 5 | 4 - 5 4 3 - 2 1 | 2 - - - 1 - - - "
                                     "| 3 - 4 5 1' - 5 1' | 2' - 1' 5 4 - - - | 3 4 3 2 1 - 2 - | 1 - - - 5, - 4, 5, |";

// Played an octave down, the closing "5, 5, 1 2" gives keys 48, 48, 50 and 51, climbing back into
// the next section.
constexpr std::string_view kDrive =
    "| >1 1 2 1 >4 1 3 2 | >1 1 2 1 >5 4 3 2 | >1 1 2 1 >4 1 3 2 | >1 1 2 1 >5 4 3 2 "
    "| >3 3 4 3 >1' 3 5 4 | >2 2 3 2 >5 2 4 3 | >1 1 2 1 >4 1 3 2 | >1 1 2 1 >5, 5, 1 2 |";

// On degree 1 two octaves down, each stroke has key 62 - 24 = 38, and only the accents vary it.
constexpr std::string_view kWar =
    "| >1 . 1 1 >1 . 1 . | >1 . 1 1 >1 1 >1 >1 | >1 . 1 1 >1 . 1 . | >1 . 1 1 >1 1 >1 >1 "
    "| >1 . 1 1 >1 . 1 . | >1 . 1 1 >1 1 >1 >1 | >1 . 1 1 >1 . 1 . | >1 1 >1 1 >1 1 >1 1 |";

constexpr std::string_view kRims = "| . . 5 . . . 5 . | . . 5 . . 5 . 5 | . . 5 . . . 5 . | . . 5 . . 5 . 5 "
                                   "| . . 5 . . . 5 . | . . 5 . . 5 . 5 | . . 5 . . . 5 . | . 5 . 5 . 5 5 5 |";

// Every line must come to the same 64 steps, eight bars of eight.
constexpr Part kOnslaught[] = {
    {koto, 0, 96, kAttack}, {shamisen, -1, 84, kDrive}, {drum, -2, 96, kWar}, {rim, 0, 70, kRims}};

// The tune again with the flute screaming over it.
constexpr Part kFury[] = {
    {koto, 0, 96, kAttack},
    {shamisen, -1, 84, kDrive},
    {drum, -2, 100, kWar},
    {rim, 0, 74, kRims},
    {flute, 1, 92,
     "| \\1' - - - - - 5 - | 4 - - - 5 - - - | /4 - - - 3 - - - | 2 - - - 1 - - - "
     "| 3 - - - - - 4 - | 5 - - - 4 - - - | 3 - - - 2 - - - | 1 - - - - - - - |"},
};

// A slower, heavier stretch: half-time drums, stabbed chords and the flute alone on top.
constexpr Part kStandoff[] = {
    {flute, 1, 96,
     "| \\1' - - - - - - - | 5 - - - 4 - - - | /4 - - - 3 - - - | 2 - - - - - - - "
     "| \\3 - - - - - - - | 2 - - - 1 - - - | 5, - - - 1 - 2 - | 1 - - - - - - - |"},
    {koto, 0, 90,
     "| >1+5 . . 1+5 . . >1+5 . | >1+5 . . 1+5 . . >1+5 . | >4+2' . . 4+2' . . >4+2' . | >4+2' . . 4+2' . . >4+2' . "
     "| >3+1' . . 3+1' . . >3+1' . | >3+1' . . 3+1' . . >3+1' . | >2+5 . . 2+5 . . >2+5 . | >1+5 . . 1+5 . . 2 3 |"},
    {shamisen, -1, 80,
     "| 1 . 1 . 1 . 1 . | 1 . 1 . 1 . 1 . | 4, . 4, . 4, . 4, . | 4, . 4, . 4, . 4, . "
     "| 3, . 3, . 3, . 3, . | 3, . 3, . 3, . 3, . | 2 . 2 . 2 . 2 . | 1 1 2 1 5, 5, 1 2 |"},
    {drum, -2, 100,
     "| >1 . . . 1 . . . | >1 . . 1 >1 . . . | >1 . . . 1 . . . | >1 . . 1 >1 . . . "
     "| >1 . . . 1 . . . | >1 . . 1 >1 . . . | >1 . . . 1 . . . | >1 1 >1 1 >1 1 >1 1 |"},
};

// Found by letter, so their order here does not matter.
constexpr Section kSections[] = {{'A', kOnslaught}, {'B', kStandoff}, {'C', kFury}};

// Four sections of 64 steps at 0.208 seconds make about 53.3 seconds. B is written once and played
// twice, with different small shifts each time.
constexpr Piece kBoss{
    .mode = modes::iwato,
    .tonic = 62,
    .beatsPerMinute = 144,
    .stepsPerBeat = 2,
    .stepsPerBar = 8,
    .voices = kVoices,
    .sections = kSections,
    .form = "ABCB",
    .room = {0.6, 0.4, 1.0, 0.5},
    .seed = 4,
};

} // namespace

Stereo bossMusic(Band& band) {
    return performed(band, kBoss);
}

} // namespace isles::sound
