/*
 * Renders note lists to stereo samples through FluidSynth, without any audio device. Each call to
 * play first resets the synth, sets up reverb and channels, and drains what still rings, then
 * turns the notes into a sorted list of key events. It walks the output in small blocks, sending
 * the events due in a block, updating each voice's pitch bend and then rendering. The synth's
 * state carries from block to block, so this order matters and one Band cannot render two pieces
 * at once.
 */
#include "kit/band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace isles::sound {
namespace {

// Events and bends take effect only at block starts, so a note may sound up to 63 frames early.
// Larger blocks would coarsen both timing and slides.
constexpr std::size_t kBlock = 64;
constexpr int kDrumChannel = 9;
constexpr Seconds kSlideTime{0.14};
// Pitch bend is a 14-bit value from 0 to 16383, and 8192 means no bend.
constexpr int kBendCentre = 8192;
// In semitones each way. This must match the synth's bend sensitivity, which is left at the MIDI
// default of two.
constexpr float kBendRange = 2;

// Skips channel 9, which General MIDI keeps for percussion: voice 8 stays on 8, voice 9 moves to
// 10 and voice 14 to 15, the last of sixteen channels.
int channelOf(std::size_t voice) {
    const int channel = static_cast<int>(voice);
    return channel < kDrumChannel ? channel : channel + 1;
}

// A key press or release. It points into the caller's notes, so it must not outlive the call to
// play.
struct Event {
    std::size_t frame;
    bool on;
    const Note* note;
};

// Maps 0..1 to a controller value and clamps the rest: 0.35 gives 44, and 1.2 gives 127.
int midi(float unit) {
    return std::clamp(static_cast<int>(std::lround(unit * 127)), 0, 127);
}

} // namespace

Band::Band(const std::filesystem::path& soundFont) {
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    // The settings must be filled in before the synth is created, since it reads them then.
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
    fluid_settings_setnum(settings_, "synth.gain", 0.5);
    fluid_settings_setint(settings_, "synth.polyphony", 256);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    synth_ = new_fluid_synth(settings_);
    font_ = synth_ ? fluid_synth_sfload(synth_, soundFont.c_str(), 0) : FLUID_FAILED;
    // A constructor that throws gets no destructor call, so both handles are released here by
    // hand.
    if (font_ == FLUID_FAILED) {
        if (synth_)
            delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        throw std::runtime_error("cannot load the sound font " + soundFont.string());
    }
}

Band::~Band() {
    // The synth goes first because it still refers to its settings.
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void Band::prepare(std::span<const Voice> voices, const Room& room) {
    if (voices.size() > 15)
        throw std::invalid_argument("a band has at most fifteen voices");
    fluid_synth_system_reset(synth_);
    // Group -1 applies the value to all effect groups.
    fluid_synth_set_reverb_group_roomsize(synth_, -1, room.size);
    fluid_synth_set_reverb_group_damp(synth_, -1, room.damping);
    fluid_synth_set_reverb_group_width(synth_, -1, room.width);
    fluid_synth_set_reverb_group_level(synth_, -1, room.level);
    for (std::size_t v = 0; v < voices.size(); ++v) {
        const int channel = channelOf(v);
        if (fluid_synth_program_select(synth_, channel, font_, 0, static_cast<int>(voices[v].instrument)) != FLUID_OK)
            throw std::runtime_error("the sound font lacks an instrument");
        // Controllers 7, 10, 91 and 93 are volume, pan, reverb send and chorus send. Pan is
        // shifted from -1..1 to 0..1 first, so -0.3 becomes 0.35 and is sent as 44.
        fluid_synth_cc(synth_, channel, 7, midi(voices[v].volume));
        fluid_synth_cc(synth_, channel, 10, midi((voices[v].pan + 1) / 2));
        fluid_synth_cc(synth_, channel, 91, midi(voices[v].reverb));
        fluid_synth_cc(synth_, channel, 93, 0);
    }
    drain();
}

void Band::drain() {
    // A reset leaves the reverb ringing: play silence until it dies, so that each sound starts from rest.
    constexpr int kFrames = 4096;
    constexpr float kRest = 1e-9f;
    // Caps the wait at about thirty seconds of sound, so a reverb that never falls below the
    // threshold cannot hang the program.
    constexpr int kLongest = 30 * kRate / kFrames;
    std::vector<float> left(kFrames), right(kFrames);
    for (int i = 0; i < kLongest; ++i) {
        fluid_synth_write_float(synth_, kFrames, left.data(), 0, 1, right.data(), 0, 1);
        const bool quiet = std::ranges::all_of(left, [](float s) { return std::abs(s) < kRest; }) &&
                           std::ranges::all_of(right, [](float s) { return std::abs(s) < kRest; });
        if (quiet)
            return;
    }
}

Stereo Band::play(std::span<const Voice> voices, std::span<const Note> notes, Seconds tail, const Room& room) {
    prepare(voices, room);
    std::vector<Event> events;
    std::size_t end = 0;
    for (const auto& note : notes) {
        if (note.voice >= voices.size())
            throw std::invalid_argument("a note names a voice the band lacks");
        const auto on = framesIn(note.start);
        // A note lasts at least one frame, so even one of zero length is released after its own
        // attack.
        const auto off = std::max(on + 1, framesIn(note.start + note.length));
        events.push_back({on, true, &note});
        events.push_back({off, false, &note});
        end = std::max(end, off);
    }
    // Releases come before attacks at the same moment, so that a repeated key sounds again.
    std::ranges::stable_sort(events, [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    Stereo out;
    out.resize(end + framesIn(tail));
    // Holds the latest note started by each voice. Bend acts on a whole channel, so other notes
    // still ringing in that voice bend with it.
    std::vector<const Note*> sliding(voices.size(), nullptr);
    // A key struck again while it still rings belongs to the new note: the old note's release must not cut it.
    std::map<std::pair<std::size_t, int>, const Note*> sounding;
    auto next = events.begin();
    for (std::size_t block = 0; block < out.frames(); block += kBlock) {
        const auto length = std::min(kBlock, out.frames() - block);
        for (; next != events.end() && next->frame < block + length; ++next) {
            const auto& note = *next->note;
            const int channel = channelOf(note.voice);
            auto& owner = sounding[{note.voice, note.key}];
            if (next->on) {
                sliding[note.voice] = &note;
                owner = &note;
                fluid_synth_noteon(synth_, channel, note.key, std::clamp(note.velocity, 1, 127));
            } else if (owner == &note) {
                fluid_synth_noteoff(synth_, channel, note.key);
            }
        }
        for (std::size_t v = 0; v < voices.size(); ++v) {
            const Note* note = sliding[v];
            if (!note)
                continue;
            // Runs to 1 over the slide time and stays there, so the bend settles at the centre. A
            // slide of -1 sends 4096 at the note's start, 6144 after 0.07 s and 8192 from 0.14 s
            // on.
            const double along = std::min(1.0, (timeOf(block) - note->start) / kSlideTime);
            const float offset = std::clamp(note->slide, -kBendRange, kBendRange) * static_cast<float>(1 - along);
            fluid_synth_pitch_bend(synth_, channelOf(v),
                                   kBendCentre + static_cast<int>(std::lround(offset / kBendRange * 8191)));
        }
        fluid_synth_write_float(synth_, static_cast<int>(length), out.left.data(), static_cast<int>(block), 1,
                                out.right.data(), static_cast<int>(block), 1);
    }
    return out;
}

} // namespace isles::sound
