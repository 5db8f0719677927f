#pragma once

#include "kit/wave.h"

#include <filesystem>
#include <span>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace isles::sound {

/// The four instruments of every score, as General MIDI programs counted from 0.
enum class Instrument { koto = 107, shamisen = 106, shakuhachi = 77, taiko = 116 };

/// One player: an instrument with its place in the stereo field, its level and how much room it hears.
struct Voice {
    Instrument instrument;
    float pan = 0;
    float volume = 1;
    float reverb = 0.35f;
};

/// A note of one voice. A slide starts it that many semitones away (at most two) and bends it home.
struct Note {
    std::size_t voice;
    Seconds start;
    Seconds length;
    int key;
    int velocity;
    float slide = 0;
};

struct Room {
    double size = 0.6;
    double damping = 0.4;
    double width = 0.9;
    double level = 0.6;
};

/// The sound font's instruments, played offline: the same notes give the same samples every time.
class Band {
public:
    explicit Band(const std::filesystem::path& soundFont);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    /// Plays the notes and lets them ring for the tail after the last one ends.
    Stereo play(std::span<const Voice> voices, std::span<const Note> notes, Seconds tail, const Room& room = {});

private:
    void prepare(std::span<const Voice> voices, const Room& room);
    void drain();

    _fluid_hashtable_t* settings_;
    _fluid_synth_t* synth_;
    int font_;
};

} // namespace isles::sound
