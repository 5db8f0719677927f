#pragma once

#include "kit/band.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace isles::sound {

/// A pentatonic mode: the semitones of its five degrees above the tonic.
struct Mode {
    std::array<int, 5> semitones;
};

namespace modes {
inline constexpr Mode yo{{0, 2, 5, 7, 9}};
inline constexpr Mode in{{0, 1, 5, 7, 8}};
inline constexpr Mode ryukyu{{0, 4, 5, 7, 11}};
inline constexpr Mode iwato{{0, 1, 5, 6, 10}};
inline constexpr Mode kumoi{{0, 2, 3, 7, 9}};
inline constexpr Mode hirajoshi{{0, 2, 3, 7, 8}};
} // namespace modes

/// One voice's line through a section, one token a step:
///   1 to 5    a degree of the mode, raised an octave by each ' and lowered by each ,
///   1+5       degrees struck together
///   > or _    before a note: accented or soft
///   / or \    before a note: slid into from below or above
///   -         holds the note before
///   .         silence
///   [1 2 3]   the step shared between the notes inside
///   |         a bar line, which must fall where the bar ends
struct Part {
    std::size_t voice;
    int octave;
    int velocity;
    std::string_view notes;
};

struct Section {
    char name;
    std::span<const Part> parts;
};

struct Piece {
    Mode mode;
    int tonic;
    double beatsPerMinute;
    int stepsPerBeat;
    int stepsPerBar;
    std::span<const Voice> voices;
    std::span<const Section> sections;
    /// The order of the sections by name; the last one leads back into the first.
    std::string_view form;
    Room room;
    std::uint64_t seed;
};

Seconds stepOf(const Piece& piece);
Seconds lengthOf(const Piece& piece);

/// Every note of the piece in time, played by hand: each a little early or late, a little loud or soft.
/// Throws std::invalid_argument naming the section and voice of a line that does not read.
std::vector<Note> notesOf(const Piece& piece);

} // namespace isles::sound
