/*
 * Builds short stereo sounds for walking, opening a chest, gathering coins and items, and for
 * winning or losing. The effects start from a silent buffer and mix synthesised layers into it,
 * each with its own start, gain and often a pan; some lay a short koto phrase on top. The two
 * result tunes skip the layering: they pass a table of voices and a table of notes to the band,
 * then fade the end of its tail. Noise layers take literal seeds, spaced so that neighbouring
 * layers do not share one.
 */
#include "effects/effects.h"
#include "effects/layers.h"

#include <array>

namespace isles::sound {

using namespace std::chrono_literals;

namespace {

/// One foot on a gravel path: the heel's thud and the crunch under it.
Wave step(std::uint64_t seed) {
    Wave foot(framesIn(0.16s));
    // The curve halves from 140 to 70 in 0.08 s and then stays at 70, since a Curve holds its last
    // value.
    mix(foot, thump(0.12s, {{0s, 140}, {0.08s, 70}}, 0.035s), 0s, 0.9f);
    mix(foot, hiss(0.16s, seed, Pass::low, 1400, 0.8, {{0s, 0}, {0.008s, 1}, {0.04s, 0.5}, {0.16s, 0}}), 0s, 0.7f);
    // The grit waits 10 ms so the heel lands first, peaks at 20 ms, and swells again more weakly
    // at 70 ms.
    const Curve grit{{0s, 0}, {0.01s, 0}, {0.02s, 1}, {0.05s, 0.2}, {0.07s, 0.6}, {0.16s, 0}};
    // The crackle takes the seed after the hiss's, so one step uses two seeds and callers must
    // leave a gap: 201 uses 201 and 202, and the next step starts at 203.
    mix(foot, shaped(filtered(crackle(0.16s, 400, seed + 1), Pass::band, 2500, 1.0), grit), 0s, 0.5f);
    return filtered(foot, Pass::low, 5000);
}

/// Coins falling on one another, each a little higher or lower.
void coinFall(Stereo& into, Seconds at, std::span<const double> pitches, std::uint64_t seed) {
    // Coins start 65 ms apart on alternating sides. Three of them start at 0, 0.065 and 0.13 s, so
    // the last chime ends at 0.73 s.
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const auto when = at + i * 0.065s;
        const float pan = i % 2 ? 0.35f : -0.35f;
        mix(into, chime(0.6s, pitches[i], 0.16s), when, 0.4f, pan);
        mix(into, hiss(0.02s, seed + i, Pass::high, 4000, 0.7, {{0s, 1}, {0.02s, 0}}), when, 0.3f, pan);
    }
}

} // namespace

// The second step falls 0.3 s later, softer and on the other side, and ends at 0.46 s, inside the
// buffer.
Stereo footstep(Band&) {
    auto out = silence(0.55s);
    mix(out, step(201), 0s, 1.0f, -0.2f);
    mix(out, step(203), 0.3s, 0.8f, 0.2f);
    return out;
}

/// A wooden lid creaks up, falls back against its hinges and shows what glitters inside.
Stereo chestOpens(Band& band) {
    auto out = silence(1.7s);
    const Curve creakPitch{{0s, 55}, {0.15s, 80}, {0.3s, 62}, {0.42s, 95}};
    // The creak's envelope reaches zero at 0.45 s, exactly when the thump and the hiss of the
    // lid's fall begin; move these times together.
    const auto creak = shaped(filtered(buzz(0.45s, creakPitch, 3000), Pass::band, 900, 2.5),
                              {{0s, 0}, {0.05s, 0.8}, {0.2s, 0.5}, {0.35s, 1}, {0.45s, 0}});
    mix(out, creak, 0s, 0.5f, -0.2f);
    mix(out, thump(0.2s, {{0s, 170}, {0.1s, 90}}, 0.05s), 0.45s, 1.0f);
    mix(out, hiss(0.08s, 211, Pass::low, 2500, 0.8, {{0s, 1}, {0.08s, 0}}), 0.45s, 0.6f);
    // Note times count from the start of the phrase, which itself enters at 0.55 s. The keys 79,
    // 83, 86 and 91 climb a major chord.
    mix(out,
        played(band, Instrument::koto,
               {{0, 0s, 0.2s, 79, 85}, {0, 0.08s, 0.2s, 83, 85}, {0, 0.16s, 0.2s, 86, 90}, {0, 0.24s, 0.5s, 91, 95}},
               0.8s, 0.4f),
        0.55s, 0.7f);
    // Stepping by three modulo five scatters the pitches instead of running up a scale: 3000,
    // 4110, 3370, 4480, 3740. The last glint starts at 0.98 s and ends at 1.48 s.
    for (int i = 0; i < 5; ++i)
        mix(out, chime(0.5s, 3000.0 + 370 * ((i * 3) % 5), 0.15s), 0.62s + i * 0.09s, 0.12f, i % 2 ? 0.6f : -0.6f);
    return out;
}

Stereo coins(Band& band) {
    auto out = silence(0.9s);
    constexpr std::array pitches{2650.0, 3100.0, 2850.0};
    coinFall(out, 0s, pitches, 221);
    mix(out, played(band, Instrument::koto, {{0, 0.05s, 0.15s, 88, 80}, {0, 0.15s, 0.4s, 95, 90}}, 0.4s), 0s, 0.5f);
    return out;
}

/// A rustle of cloth as the item goes into the bag, and a pleased little rise.
Stereo itemToBag(Band& band) {
    auto out = silence(0.75s);
    const Curve rustle{{0s, 0}, {0.03s, 0.8}, {0.06s, 0.3}, {0.1s, 1}, {0.14s, 0.4}, {0.2s, 0}};
    mix(out, hiss(0.2s, 231, Pass::band, 2800, 0.9, rustle), 0s, 0.6f);
    // The first note enters at 0.12 s, while the cloth still rustles, and the second is a fifth
    // higher.
    mix(out, played(band, Instrument::koto, {{0, 0.12s, 0.15s, 74, 85}, {0, 0.22s, 0.35s, 81, 95}}, 0.4s), 0s, 0.8f);
    return out;
}

/// The result screen: drums, then the whole band rising to a bright held chord.
Stereo victory(Band& band) {
    // A note's first field is an index into this array, so reordering the voices hands their notes
    // to other instruments.
    constexpr std::array voices{Voice{Instrument::koto, -0.3f, 1, 0.35f}, Voice{Instrument::shamisen, 0.3f, 1, 0.3f},
                                Voice{Instrument::shakuhachi, 0, 0.9f, 0.4f}, Voice{Instrument::taiko, 0, 1, 0.3f}};
    constexpr double b = 0.16; // an eighth at about ninety beats a minute
    auto at = [](double steps) { return Seconds{steps * b}; };
    // The chord lands at step 6, or 0.96 s. The flute ends last, at step 15, or 2.4 s, so the 1.2
    // s tail makes 3.6 s in all. Its slide of -1 starts a semitone low and rises into the key.
    const std::array notes{
        Note{3, at(0), at(1), 45, 110},    Note{3, at(1), at(1), 45, 90},      Note{3, at(2), at(2), 45, 127},
        Note{1, at(2), at(1), 62, 100},    Note{1, at(3), at(1), 64, 100},     Note{1, at(4), at(1), 67, 105},
        Note{1, at(5), at(1), 69, 110},    Note{0, at(2), at(1), 74, 90},      Note{0, at(3), at(1), 76, 90},
        Note{0, at(4), at(1), 79, 95},     Note{0, at(5), at(1), 81, 100},     Note{0, at(6), at(8), 86, 110},
        Note{0, at(6), at(8), 81, 100},    Note{0, at(6), at(8), 74, 100},     Note{1, at(6), at(8), 62, 110},
        Note{2, at(4), at(2), 79, 95, -1}, Note{2, at(6), at(9), 86, 105, -1}, Note{3, at(6), at(2), 38, 127},
        Note{3, at(10), at(2), 45, 80},
    };
    auto out = band.play(voices, notes, 1.2s, Room{0.55, 0.4, 0.9, 0.6});
    fadeEdges(out, 0s, 0.5s);
    return out;
}

/// The defeat: a lone flute falling through the dark mode over a low drum.
Stereo defeat(Band& band) {
    // The order differs from the victory's: here 0 is the flute, 1 the koto and 2 the drum.
    constexpr std::array voices{Voice{Instrument::shakuhachi, 0.1f, 1, 0.5f},
                                Voice{Instrument::koto, -0.3f, 0.9f, 0.4f}, Voice{Instrument::taiko, 0, 0.9f, 0.4f}};
    constexpr double b = 0.25;
    auto at = [](double steps) { return Seconds{steps * b}; };
    // Positive slides start a semitone high and sink into the key, while the flute's last note
    // rises from below. The last releases come at step 13, or 3.25 s, before the 1.5 s tail.
    const std::array notes{
        Note{2, at(0), at(2), 38, 100},    Note{1, at(0), at(4), 50, 85}, Note{1, at(0), at(4), 57, 75},
        Note{0, at(0), at(2), 74, 95, 1},  Note{0, at(2), at(1), 70, 90}, Note{0, at(3), at(1), 69, 85},
        Note{0, at(4), at(2), 67, 85, 1},  Note{0, at(6), at(1), 63, 80}, Note{1, at(6), at(6), 43, 80},
        Note{0, at(7), at(6), 62, 80, -1}, Note{2, at(6), at(2), 31, 90}, Note{1, at(7), at(6), 50, 60},
    };
    auto out = band.play(voices, notes, 1.5s, Room{0.7, 0.5, 0.9, 0.7});
    fadeEdges(out, 0s, 1.0s);
    return out;
}

} // namespace isles::sound
