/*
 * Holds the dungeon music as data, from the voices and their lines up to the piece handed to the
 * band. The first and last sections share the ostinato, the drum line and the lament, and differ
 * in loudness and in which instrument carries the tune. Each line spans eight bars of eight steps,
 * which the reader checks when the music is made.
 */
#include "kit/finish.h"
#include "music/pieces.h"

namespace isles::sound {
namespace {

// Must match the order of kVoices. It is not the order the boss piece uses, so parts go by these
// names and not by bare numbers.
enum : std::size_t { shamisen, drum, flute, koto };

constexpr Voice kVoices[] = {
    {Instrument::shamisen, -0.3f, 0.8f, 0.3f},
    {Instrument::taiko, 0.05f, 0.85f, 0.4f},
    {Instrument::shakuhachi, 0.3f, 0.85f, 0.6f},
    {Instrument::koto, -0.45f, 0.8f, 0.5f},
};

// At the corridor's velocity of 74, the accented notes play near 96 and the soft ones near 52,
// which gives the figure its pulse.
constexpr std::string_view kCreep = "| >1 _1 2 _1 >3 . 2 _1 | >1 _1 2 _1 >3 . 2 _1 | >1 _1 2 _1 >3 . 2 _1 "
                                    "| >1 _1 2 _1 >4 . 3 2 | >1 _1 2 _1 >3 . 2 _1 | >1 _1 2 _1 >3 . 2 _1 "
                                    "| >1 _1 2 _1 >3 . 2 _1 | >5, . 1 2 >3 . 2 1 |";

// The soft stroke right after an accent falls from about 102 to 58 at velocity 80.
constexpr std::string_view kPulse =
    "| >1 . . 1 . . >1 . | >1 . . 1 . 1 >1 _1 | >1 . . 1 . . >1 . | >1 . . 1 . 1 >1 _1 "
    "| >1 . . 1 . . >1 . | >1 . . 1 . 1 >1 _1 | >1 . . 1 . . >1 . | >1 . 1 1 >1 1 >1 1 |";

// Shared by flute and koto. A note held for a whole bar lasts 2.388 seconds on both, longer than
// the koto's own ring of 1.6; shorter koto notes ring past their written end.
constexpr std::string_view kLament = "| 4 - - - - - - - | /5 - - - 4 - - - | 3 - - - - - 2 - | 1 - - - - - - - "
                                     "| 3 - - - - - 4 - | \\5 - - - 1' - - - | 4 - - 3 2 - - - | 1 - - - - - - - |";

// The koto sits an octave up, so its plain "1+2" gives keys 76 and 77, while the commas in "4,+5,"
// bring that pair down to 71 and 72.
constexpr Part kCorridor[] = {
    {shamisen, -1, 74, kCreep},
    {drum, -2, 80, kPulse},
    {flute, 0, 84, kLament},
    {koto, 1, 62,
     "| . . . . 1+2 . . . | . . . . . . . . | . . . . 4,+5, . . . | . . . . . . 2 1 "
     "| . . . . 1+2 . . . | . . . . . . . . | . . . . 3,+4, . . . | . . . . 2 . 1 . |"},
};

// The same corridor deeper down: the koto takes up the flute's lament, plucked high and thin.
constexpr Part kDeeper[] = {
    {shamisen, -1, 78, kCreep},
    {drum, -2, 84, kPulse},
    {koto, 1, 76, kLament},
    {flute, 0, 62,
     "| 1 - - - - - - - | 1 - - - - - - - | 2 - - - - - - - | 1 - - - - - - - "
     "| 1 - - - - - - - | 3 - - - - - - - | 2 - - - - - - - | 1 - - - - - - - |"},
};

// Something stirs: the ostinato climbs, the drum doubles and the koto hammers out a figure of its own.
constexpr Part kStir[] = {
    {koto, 0, 86,
     "| 1' . 5 . 4 . 5 . | 1' . 5 4 3 . . . | 2' . 1' . 5 . 1' . | 2' . 1' 5 4 . . . "
     "| 3' . 2' . 1' . 2' . | 3' 2' 1' 5 4 . . . | 5 . 4 . 3 . 2 . | 1 . 2 3 4 . 5 . |"},
    {shamisen, -1, 80,
     "| >3 _3 4 _3 >5 . 4 _3 | >3 _3 4 _3 >5 . 4 _3 | >4 _4 5 _4 >1' . 5 _4 | >4 _4 5 _4 >1' . 5 _4 "
     "| >3 _3 4 _3 >5 . 4 _3 | >3 _3 4 _3 >5 . 4 _3 | >2 _2 3 _2 >4 . 3 _2 | >5, . 1 2 >3 . 2 1 |"},
    {drum, -2, 88,
     "| >1 . 1 1 >1 . 1 . | >1 . 1 1 >1 1 >1 1 | >1 . 1 1 >1 . 1 . | >1 . 1 1 >1 1 >1 1 "
     "| >1 . 1 1 >1 . 1 . | >1 . 1 1 >1 1 >1 1 | >1 . 1 1 >1 . 1 . | >1 1 >1 1 >1 1 >1 1 |"},
    {flute, 0, 70,
     "| . . . . . . . . | . . . . /4 - - - | . . . . . . . . | . . . . /5 - - - "
     "| . . . . . . . . | . . . . \\1' - - - | 5 - - - 4 - - - | 3 - - - 2 - - - |"},
};

// The letters follow the form and not the order in which the parts are defined above: C is the
// deeper corridor.
constexpr Section kSections[] = {{'A', kCorridor}, {'B', kStir}, {'C', kDeeper}};

// A step lasts 60 / 100 / 2 = 0.3 seconds, so a section takes 19.2 seconds and the whole form
// 76.8.
constexpr Piece kDungeon{
    .mode = modes::in,
    .tonic = 64,
    .beatsPerMinute = 100,
    .stepsPerBeat = 2,
    .stepsPerBar = 8,
    .voices = kVoices,
    .sections = kSections,
    .form = "ABCB",
    .room = {0.85, 0.3, 1.0, 0.7},
    .seed = 3,
};

} // namespace

Stereo dungeonMusic(Band& band) {
    return performed(band, kDungeon);
}

} // namespace isles::sound
