/*
 * Turns a piece written as text into timed notes. For each letter of the form the section is
 * looked up, its lines are read once to check that they agree in length, and then read again to
 * make notes, with an offset in steps carrying the time from section to section. Positions stay in
 * steps until the very end, where they become seconds and get small random shifts in time and
 * loudness. Those shifts come from one generator seeded by the piece, so the same piece gives the
 * same notes, and adding a note changes the shifts of those after it.
 */
#include "kit/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace isles::sound {
namespace {

// Added or taken once for each mark, so a part at 96 plays 118 with > and 74 with _.
constexpr int kAccent = 22;
constexpr Seconds kRush{0.006};
constexpr int kVelocitySpread = 5;
// Taken off the end of a note's written length, so that repeated flute notes do not run together.
constexpr Seconds kBreath{0.012};

/// How long a string or drum rings once struck, however short the written note: only the flute stops when told.
Seconds ringOf(Instrument instrument) {
    switch (instrument) {
    case Instrument::koto:
        return Seconds{1.6};
    case Instrument::shamisen:
        return Seconds{0.7};
    case Instrument::taiko:
        return Seconds{1.0};
    case Instrument::shakuhachi:
        return Seconds{0};
    }
    return Seconds{0};
}

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Counts the places where a word begins, so leading, trailing and doubled spaces make no
// difference.
std::size_t wordsIn(std::string_view text) {
    std::size_t words = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        words += !isSpace(text[i]) && (i == 0 || isSpace(text[i - 1]));
    return words;
}

/// What one line says, in steps from its start.
struct Written {
    double start;
    double length;
    int key;
    int velocity;
    float slide;
};

// Reads one line from left to right, at_ being the next character and steps_ the whole steps
// behind it. It refers to the piece and part, which must outlive it, and is good for one read(),
// as the notes are moved out at the end; steps() stays valid afterwards.
class Reader {
public:
    Reader(const Piece& piece, const Part& part) : piece_(piece), part_(part), text_(part.notes) {}

    std::vector<Written> read() {
        while (skipSpace()) {
            if (text_[at_] == '|') {
                ++at_;
                // A bar line takes no time itself. The running count is tested, so the one that
                // opens a line passes at step 0.
                if (steps_ % piece_.stepsPerBar != 0)
                    fail("a bar line falls inside a bar");
                continue;
            }
            if (text_[at_] == '[') {
                ++at_;
                group();
            } else {
                token(1.0);
            }
            // A single token and a whole group both take exactly one step.
            ++steps_;
        }
        return std::move(written_);
    }

    int steps() const { return steps_; }

private:
    bool skipSpace() {
        while (at_ < text_.size() && isSpace(text_[at_]))
            ++at_;
        return at_ < text_.size();
    }

    void group() {
        const auto close = text_.find(']', at_);
        if (close == std::string_view::npos)
            fail("an unclosed group");
        const auto count = wordsIn(text_.substr(at_, close - at_));
        if (count == 0)
            fail("an empty group");
        // With three words in a group at step 4, the notes start at 4, 4.33 and 4.67 and last a
        // third of a step each.
        const double share = 1.0 / static_cast<double>(count);
        for (std::size_t i = 0; i < count; ++i) {
            skipSpace();
            token(share);
            sub_ += share;
        }
        sub_ = 0;
        skipSpace();
        // Words are counted by spaces but tokens by marks, so "[.1 2]" counts two words, reads the
        // rest and the 1, and stops short of the bracket here.
        if (at_ != close)
            fail("a stray mark in a group");
        ++at_;
    }

    void token(double share) {
        const double start = steps_ + sub_;
        const char first = text_[at_];
        if (first == '-') {
            ++at_;
            if (!holding_)
                fail("a hold with nothing to hold");
            // A hold lengthens every note of the last chord: "1+5 - -" leaves two notes of three
            // steps. Inside a group it adds only its share, so in "1 [- 2]" the 1 lasts one and a
            // half.
            for (auto i = written_.size() - chord_; i < written_.size(); ++i)
                written_[i].length += share;
            return;
        }
        if (first == '.') {
            ++at_;
            holding_ = false;
            return;
        }
        int velocity = part_.velocity;
        float slide = 0;
        // Marks come before the first degree and apply to the whole chord. Accents add up, while
        // the last slide mark wins.
        for (; at_ < text_.size(); ++at_) {
            const char mark = text_[at_];
            if (mark == '>')
                velocity += kAccent;
            else if (mark == '_')
                velocity -= kAccent;
            else if (mark == '/')
                slide = -1;
            else if (mark == '\\')
                slide = 1;
            else
                break;
        }
        chord_ = 0;
        for (bool more = true; more;) {
            written_.push_back({start, share, degree(), velocity, slide});
            ++chord_;
            more = at_ < text_.size() && text_[at_] == '+';
            // Steps over the + when another degree is to follow.
            at_ += more;
        }
        if (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != ']' && text_[at_] != '|')
            fail(std::string("an unknown mark '") + text_[at_] + "'");
        holding_ = true;
    }

    int degree() {
        // The end of the text is tested first, as a line may stop right after a mark or a +.
        if (at_ >= text_.size() || text_[at_] < '1' || text_[at_] > '5')
            fail("a note without a degree from 1 to 5");
        const int index = text_[at_++] - '1';
        int octave = part_.octave;
        for (; at_ < text_.size() && (text_[at_] == '\'' || text_[at_] == ','); ++at_)
            octave += text_[at_] == '\'' ? 1 : -1;
        // With tonic 64, octave -1 and the mode in, "5," drops to octave -2 and gives 64 - 24 + 8
        // = 48.
        return piece_.tonic + 12 * octave + piece_.mode.semitones[static_cast<std::size_t>(index)];
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument(what + " at character " + std::to_string(at_));
    }

    const Piece& piece_;
    const Part& part_;
    std::string_view text_;
    std::size_t at_ = 0;
    int steps_ = 0;
    double sub_ = 0;
    bool holding_ = false;
    std::size_t chord_ = 0;
    std::vector<Written> written_;
};

const Section& sectionNamed(const Piece& piece, char name) {
    const auto found = std::ranges::find(piece.sections, name, &Section::name);
    if (found == piece.sections.end())
        throw std::invalid_argument(std::string("the form names no section ") + name);
    return *found;
}

/// A small deterministic source for the player's unevenness, apart from the one the effects use.
class Hand {
public:
    // An odd start can't be zero, a state from which the shifts and xors below would never get
    // away.
    explicit Hand(std::uint64_t seed) : state_(seed * 2 + 1) {}

    double between(double low, double high) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        // The top 53 bits fill a double's precision and give a fraction from 0 up to but not
        // including 1.
        return low + (high - low) * static_cast<double>(state_ >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state_;
};

// Reads every part only to check it, adding section and voice to any error. All parts must fill
// whole bars and match in length, or the next section would start at different times for different
// voices; a section without parts counts as 0 steps.
int stepsOf(const Piece& piece, const Section& section) {
    int steps = -1;
    for (const auto& part : section.parts) {
        Reader reader(piece, part);
        try {
            reader.read();
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(std::string("section ") + section.name + ", voice " +
                                        std::to_string(part.voice) + ": " + error.what());
        }
        if (reader.steps() % piece.stepsPerBar != 0 || (steps >= 0 && reader.steps() != steps))
            throw std::invalid_argument(std::string("section ") + section.name + ", voice " +
                                        std::to_string(part.voice) + ": its lines are not all whole and of one length");
        steps = reader.steps();
    }
    return std::max(steps, 0);
}

} // namespace

Seconds stepOf(const Piece& piece) {
    // At 144 beats a minute and 2 steps a beat, a step lasts 60 / 144 / 2 = 0.208 seconds.
    return Seconds{60.0 / piece.beatsPerMinute / piece.stepsPerBeat};
}

Seconds lengthOf(const Piece& piece) {
    int steps = 0;
    for (const char name : piece.form)
        steps += stepsOf(piece, sectionNamed(piece, name));
    // Counts written steps only; the ringing of the last notes goes beyond it.
    return steps * stepOf(piece);
}

std::vector<Note> notesOf(const Piece& piece) {
    const auto step = stepOf(piece);
    Hand hand(piece.seed);
    std::vector<Note> notes;
    int offset = 0;
    for (const char name : piece.form) {
        const auto& section = sectionNamed(piece, name);
        const int steps = stepsOf(piece, section);
        for (const auto& part : section.parts) {
            if (part.voice >= piece.voices.size())
                throw std::invalid_argument("a part names a voice the piece lacks");
            // The Reader is gone once read() returns, but the vector is a value of its own and
            // lives through the loop.
            for (const auto& written : Reader(piece, part).read()) {
                const auto start = (offset + written.start) * step + hand.between(-1, 1) * kRush;
                const int velocity =
                    written.velocity + static_cast<int>(std::lround(hand.between(-1, 1) * kVelocitySpread));
                // At a step of 0.3 seconds, a flute note of four steps sounds 1.188 seconds, while
                // a koto note of the same length rings its full 1.6.
                const auto length =
                    std::max(written.length * step - kBreath, ringOf(piece.voices[part.voice].instrument));
                // A note at step 0 may be drawn early, so its start is held at zero. Notes come
                // out section by section and part by part, not sorted by time.
                notes.push_back({part.voice, std::max(start, Seconds{0}), length, written.key,
                                 std::clamp(velocity, 1, 127), written.slide});
            }
        }
        offset += steps;
    }
    return notes;
}

} // namespace isles::sound
