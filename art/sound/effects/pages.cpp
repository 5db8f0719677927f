#include "effects/effects.h"
#include "effects/layers.h"

#include <array>

namespace isles::sound {

using namespace std::chrono_literals;

/// Paper unrolling: dry crackles over a soft rustle, ending on the tap of the roller.
Stereo scroll(Band&) {
    auto out = silence(0.42s);
    const Curve unroll{{0s, 0}, {0.03s, 1}, {0.22s, 0.8}, {0.34s, 0}};
    const auto crackles =
        shaped(filtered(crackle(0.34s, 260, 301), Pass::band, {{0s, 2600}, {0.34s, 4200}}, 0.9), unroll);
    mix(out, crackles, 0s, 0.8f, -0.2f);
    mix(out, shaped(filtered(crackle(0.34s, 140, 303), Pass::band, 5500, 1.2), unroll), 0.01s, 0.4f, 0.3f);
    const auto rustle =
        filtered(hiss(0.34s, 305, Pass::band, {{0s, 1800}, {0.34s, 3000}}, 1.2, unroll), Pass::low, 6000);
    mix(out, rustle, 0s, 0.25f);
    mix(out, thump(0.06s, {{0s, 520}, {0.04s, 380}}, 0.015s), 0.33s, 0.5f);
    return out;
}

/// Coins on the counter and the shop's bright double note.
Stereo purchase(Band& band) {
    auto out = silence(1.0s);
    constexpr std::array<Partial, 4> coin{
        {{1.0, 0.6, 0.16s}, {1.48, 0.35, 0.12s}, {2.13, 0.25, 0.09s}, {2.94, 0.15, 0.06s}}};
    for (int i = 0; i < 3; ++i)
        mix(out, ring(0.4s, 2400.0 + 260 * i, coin), i * 0.05s, 0.35f, i - 1.0f);
    mix(out, played(band, Instrument::koto, {{0, 0.12s, 0.1s, 86, 95}, {0, 0.22s, 0.5s, 93, 105}}, 0.5s, 0.35f), 0s,
        0.8f);
    mix(out, played(band, Instrument::shamisen, {{0, 0.22s, 0.3s, 74, 90}}, 0.4s), 0s, 0.45f);
    return out;
}

/// An item lifted from the bag: a quick whisk and a light tick.
Stereo itemLifted(Band& band) {
    auto out = silence(0.32s);
    mix(out, hiss(0.08s, 311, Pass::band, {{0s, 1800}, {0.08s, 4200}}, 1.4, {{0s, 0}, {0.05s, 1}, {0.08s, 0}}), 0s,
        0.6f);
    mix(out, played(band, Instrument::koto, {{0, 0.04s, 0.08s, 84, 70}}, 0.2s, 0.2f), 0s, 0.5f);
    return out;
}

/// An item clicks into an equipment slot: a latch of iron and a knock of wood.
Stereo itemEquipped(Band& band) {
    auto out = silence(0.5s);
    constexpr std::array<Partial, 4> latch{
        {{1.0, 0.5, 0.12s}, {2.7, 0.4, 0.08s}, {5.1, 0.3, 0.05s}, {7.9, 0.2, 0.03s}}};
    mix(out, ring(0.4s, 880, latch), 0.0s, 0.45f, -0.15f);
    mix(out, ring(0.4s, 1320, latch), 0.045s, 0.35f, 0.15f);
    mix(out, hiss(0.015s, 321, Pass::high, 3000, 0.7, {{0s, 1}, {0.015s, 0}}), 0s, 0.6f);
    mix(out, thump(0.12s, {{0s, 230}, {0.06s, 140}}, 0.03s), 0.045s, 0.8f);
    mix(out, played(band, Instrument::shamisen, {{0, 0.05s, 0.15s, 69, 85}}, 0.3s, 0.2f), 0s, 0.4f);
    return out;
}

/// An item set down anywhere else: a soft knock.
Stereo itemPutDown(Band&) {
    auto out = silence(0.3s);
    mix(out, thump(0.2s, {{0s, 240}, {0.07s, 120}}, 0.04s), 0s, 1.0f);
    mix(out, hiss(0.07s, 331, Pass::low, 1800, 0.8, {{0s, 1}, {0.07s, 0}}), 0s, 0.5f);
    return out;
}

/// An ally steps into the party: a plucked call and a chord that answers it.
Stereo allyJoins(Band& band) {
    constexpr std::array voices{Voice{Instrument::shamisen, -0.25f, 1, 0.3f}, Voice{Instrument::koto, 0.25f, 1, 0.35f}};
    const std::array notes{
        Note{0, 0s, 0.12s, 67, 105},  Note{0, 0.1s, 0.3s, 74, 110},  Note{1, 0.1s, 0.6s, 79, 90},
        Note{1, 0.14s, 0.6s, 83, 90}, Note{1, 0.18s, 0.6s, 86, 100},
    };
    auto out = band.play(voices, notes, 0.7s, Room{0.4, 0.5, 0.9, 0.5});
    mix(out, chime(0.6s, 2950, 0.2s), 0.18s, 0.15f, 0.4f);
    return out;
}

/// The summoning opens: a rising shimmer of koto strings and breath, with sparks falling through it.
Stereo summonOpens(Band& band) {
    constexpr std::array voices{Voice{Instrument::koto, -0.2f, 1, 0.5f},
                                Voice{Instrument::shakuhachi, 0.2f, 0.9f, 0.6f}};
    constexpr std::array glissando{62, 64, 67, 69, 71, 74, 76, 79, 81, 83, 86};
    std::vector<Note> notes;
    for (std::size_t i = 0; i < glissando.size(); ++i)
        notes.push_back({0, i * 0.055s, 0.4s, glissando[i], 70 + static_cast<int>(i) * 3});
    notes.push_back({1, 0.3s, 1.1s, 79, 90, -2});
    auto out = band.play(voices, notes, 1.0s, Room{0.8, 0.3, 1.0, 0.8});
    mix(out, hiss(1.4s, 341, Pass::band, {{0s, 500}, {1.2s, 5000}}, 1.2, {{0s, 0}, {1.0s, 1}, {1.4s, 0}}), 0s, 0.35f);
    for (int i = 0; i < 7; ++i)
        mix(out, chime(0.5s, 2500.0 + 310 * ((i * 4) % 7), 0.15s), 0.6s + i * 0.11s, 0.1f, (i % 3 - 1) * 0.6f);
    return out;
}

/// The new ally's card turns over: a flick of air and a bright chord, struck with the drum.
Stereo cardTurns(Band& band) {
    constexpr std::array voices{Voice{Instrument::koto, -0.2f, 1, 0.45f}, Voice{Instrument::shamisen, 0.2f, 1, 0.35f},
                                Voice{Instrument::taiko, 0, 0.8f, 0.3f}};
    const std::array notes{
        Note{0, 0.15s, 0.8s, 74, 100}, Note{0, 0.15s, 0.8s, 81, 100}, Note{0, 0.15s, 0.8s, 86, 105},
        Note{1, 0.15s, 0.4s, 62, 105}, Note{2, 0.15s, 0.2s, 45, 100}, Note{0, 0.3s, 0.6s, 90, 80},
    };
    auto out = band.play(voices, notes, 0.9s, Room{0.5, 0.4, 0.9, 0.6});
    mix(out, hiss(0.16s, 351, Pass::band, {{0s, 1500}, {0.15s, 4500}}, 1.3, {{0s, 0}, {0.12s, 1}, {0.16s, 0}}), 0s,
        0.7f);
    for (int i = 0; i < 4; ++i)
        mix(out, chime(0.5s, 3100.0 + 420 * i, 0.15s), 0.2s + i * 0.07s, 0.1f, i % 2 ? 0.5f : -0.5f);
    return out;
}

} // namespace isles::sound
