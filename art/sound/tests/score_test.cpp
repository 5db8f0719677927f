#include "kit/score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace isles::sound {
namespace {

constexpr Voice kFlute[] = {{Instrument::shakuhachi}};

/// A piece of one section of one line, in the bright mode on middle C, a step a quarter of a second.
struct OneLine {
    std::string notes;
    Part part;
    Section section;
    Piece piece;

    explicit OneLine(std::string line, int stepsPerBar = 4)
        : notes(std::move(line)), part{0, 0, 80, notes}, section{'A', {&part, 1}}, piece{.mode = modes::yo,
                                                                                         .tonic = 60,
                                                                                         .beatsPerMinute = 120,
                                                                                         .stepsPerBeat = 2,
                                                                                         .stepsPerBar = stepsPerBar,
                                                                                         .voices = kFlute,
                                                                                         .sections = {&section, 1},
                                                                                         .form = "A",
                                                                                         .room = {},
                                                                                         .seed = 7} {}
};

struct Heard {
    int key;
    double startSteps;
    double lengthSteps;
    int velocity;
    float slide;
};

/// What a line plays, on the step grid, with the player's unevenness rounded away.
std::vector<Heard> heard(const std::string& line) {
    OneLine one(line);
    std::vector<Heard> out;
    for (const auto& note : notesOf(one.piece)) {
        const double step = stepOf(one.piece).count();
        out.push_back({note.key, std::round(note.start.count() / step * 4) / 4,
                       std::round(note.length.count() / step * 4) / 4, note.velocity, note.slide});
    }
    return out;
}

TEST(Score, ReadsDegreesOctavesHoldsRestsAndChords) {
    const auto notes = heard("| 1 2' - . | 5,+3 [4 5] 1 - |");
    ASSERT_EQ(notes.size(), 7u);
    const int keys[] = {60, 74, 57, 65, 67, 69, 60};
    const double starts[] = {0, 1, 4, 4, 5, 5.5, 6};
    const double lengths[] = {1, 2, 1, 1, 0.5, 0.5, 2};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i].key, keys[i]);
        EXPECT_EQ(notes[i].startSteps, starts[i]);
        EXPECT_EQ(notes[i].lengthSteps, lengths[i]);
    }
}

TEST(Score, HoldsAChordWhole) {
    const auto notes = heard("| 1+3 - - . |");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].lengthSteps, 3);
    EXPECT_EQ(notes[1].lengthSteps, 3);
}

TEST(Score, AccentsSoftensAndSlidesANote) {
    const auto notes = heard("| >1 _1 /1 \\>1 |");
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_GT(notes[0].velocity, notes[2].velocity + 10);
    EXPECT_LT(notes[1].velocity, notes[2].velocity - 10);
    EXPECT_EQ(notes[2].slide, -1);
    EXPECT_EQ(notes[3].slide, 1);
    EXPECT_GT(notes[3].velocity, notes[2].velocity + 10);
}

TEST(Score, RefusesLinesThatDoNotRead) {
    const char* wrong[] = {
        "| 1 2 3 | 4 |",   // a bar of three steps
        "| 1 2 3 6 |",     // no sixth degree in five
        "| - 1 2 3 |",     // nothing to hold
        "| . - 1 2 |",     // a rest cannot be held
        "| 1 2 3 4x |",    // an unknown mark
        "| 1 [2 3 4 5 |",  // an unclosed group
        "| 1 [] 2 3 |",    // an empty group
        "| 1 2 3 4 | 5 |", // a line that stops inside a bar
    };
    for (const char* line : wrong) {
        SCOPED_TRACE(line);
        OneLine one(line);
        EXPECT_THROW(notesOf(one.piece), std::invalid_argument);
    }
}

TEST(Score, RefusesLinesOfDifferentLengthsInOneSection) {
    const std::string a = "| 1 2 3 4 |", b = "| 1 2 3 4 | 5 - - - |";
    const Part parts[] = {{0, 0, 80, a}, {0, 0, 80, b}};
    OneLine one("");
    one.section.parts = parts;
    EXPECT_THROW(lengthOf(one.piece), std::invalid_argument);
}

TEST(Score, PlaysTheSectionsInTheOrderOfTheForm) {
    const std::string a = "| 1 . . . |", b = "| 5 - - - | 5 - - - |";
    const Part partA[] = {{0, 0, 80, a}};
    const Part partB[] = {{0, 0, 80, b}};
    const Section sections[] = {{'A', partA}, {'B', partB}};
    OneLine one("");
    one.piece.sections = sections;
    one.piece.form = "ABA";
    EXPECT_DOUBLE_EQ(lengthOf(one.piece).count(), 16 * stepOf(one.piece).count());
    const auto notes = notesOf(one.piece);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[3].key, 60);
    EXPECT_NEAR(notes[3].start.count(), 12 * stepOf(one.piece).count(), 0.01);

    one.piece.form = "AC";
    EXPECT_THROW(notesOf(one.piece), std::invalid_argument);
}

} // namespace
} // namespace isles::sound
