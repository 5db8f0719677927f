/*
 * Builds the battle sounds by layering. Most start from silence of the full length and mix in
 * short layers of noise, thumps, rings or instrument notes, each with its start time and, where
 * needed, a gain and pan; the two slashes start from swish instead. The lengths matter: a layer's
 * start plus its own length should fit inside the silence. Noise takes a fixed seed, and makers
 * that leave Band unnamed use no instrument.
 */
#include "effects/effects.h"
#include "effects/layers.h"

#include <array>
#include <vector>

namespace isles::sound {

using namespace std::chrono_literals;

namespace {

/// A blade through the air: a band of noise sweeping between two pitches as it crosses from one side to the other.
Stereo swish(double fromHz, double toHz, Seconds length, float fromPan, std::uint64_t seed) {
    auto out = silence(length);
    // The pitch reaches toHz at 45% of the length and then eases back to 80% of it: slash goes
    // 900, 5200, 4160.
    const Curve sweep{{0s, fromHz}, {length * 0.45, toHz}, {length, toHz * 0.8}};
    const Curve swell{{0s, 0}, {length * 0.35, 1}, {length * 0.5, 0.7}, {length * 0.85, 0}};
    constexpr int kSteps = 5;
    for (int i = 0; i < kSteps; ++i) {
        const double along = static_cast<double>(i) / (kSteps - 1);
        // The five layers take turns: their windows peak at 20, 35, 50, 65 and 80% of the length.
        // Since each has its own pan, the sound seems to travel as one fades into the next.
        const Curve window{{0s, 0}, {length * along * 0.6, 0}, {length * (along * 0.6 + 0.2), 1}, {length, 0}};
        // Two band-passes in a row, so that the band stands clear of the rest of the noise and is heard to move.
        const auto band = filtered(noise(length, seed + static_cast<std::uint64_t>(i)), Pass::band, sweep, 1.6);
        auto layer = shaped(shaped(filtered(band, Pass::band, sweep, 1.6), swell), window);
        // Pan runs evenly from fromPan to its opposite: for -0.7 it is -0.7, -0.35, 0, 0.35, 0.7.
        mix(out, layer, 0s, 0.5f, fromPan * static_cast<float>(1 - 2 * along));
    }
    return out;
}

} // namespace

Stereo slash(Band&) {
    auto out = swish(900, 5200, 0.26s, -0.7f, 11);
    mix(out, hiss(0.26s, 12, Pass::high, 6000, 0.7, {{0s, 0}, {0.1s, 0.1}, {0.26s, 0}}), 0s);
    return out;
}

Stereo backSlash(Band&) {
    // The return stroke: against slash, the pitch falls instead of rising and the pan starts on
    // the other side.
    auto out = swish(4200, 1400, 0.3s, 0.7f, 21);
    mix(out, hiss(0.3s, 22, Pass::high, 5000, 0.7, {{0s, 0}, {0.08s, 0.1}, {0.3s, 0}}), 0s);
    return out;
}

Stereo lightHit(Band& band) {
    auto out = silence(0.3s);
    mix(out, hiss(0.08s, 31, Pass::band, 1800, 0.9, {{0s, 1}, {0.08s, 0}}), 0s, 0.8f);
    mix(out, thump(0.2s, {{0s, 190}, {0.08s, 85}}, 0.05s), 0s, 0.9f);
    mix(out, played(band, Instrument::taiko, {{0, 0s, 0.05s, 70, 70}}, 0.2s, 0.1f), 0s, 0.6f);
    return out;
}

Stereo heavyHit(Band& band) {
    auto out = silence(0.55s);
    mix(out, hiss(0.12s, 41, Pass::low, {{0s, 5000}, {0.12s, 900}}, 0.8, {{0s, 1}, {0.12s, 0}}), 0s, 0.9f);
    // Weight comes from a lower, longer fall than in lightHit: 130 to 48 with a decay of 0.13 s,
    // against 190 to 85 with 0.05 s.
    mix(out, thump(0.45s, {{0s, 130}, {0.15s, 48}}, 0.13s), 0s, 1.2f);
    mix(out, played(band, Instrument::taiko, {{0, 0s, 0.1s, 50, 120}}, 0.4s, 0.15f), 0s, 0.8f);
    return out;
}

Stereo block(Band&) {
    auto out = silence(1.4s);
    constexpr std::array<Partial, 6> steel{{
        {1.0, 0.5, 0.45s},
        {2.76, 0.4, 0.3s},
        {5.40, 0.3, 0.2s},
        {8.93, 0.2, 0.12s},
        {1.51, 0.25, 0.35s},
        {3.91, 0.2, 0.25s},
    }};
    // The same steel is struck twice, 7 Hz and 2 ms apart and on opposite sides, so the two rings
    // beat against each other and sound wide rather than like one pure tone.
    mix(out, ring(1.4s, 620, steel), 0s, 0.8f, -0.25f);
    mix(out, ring(1.4s, 627, steel), 0.002s, 0.6f, 0.25f);
    mix(out, hiss(0.04s, 51, Pass::high, 2500, 0.7, {{0s, 1}, {0.04s, 0}}), 0s, 0.9f);
    mix(out, thump(0.15s, {{0s, 300}, {0.1s, 160}}, 0.04s), 0s, 0.5f);
    return out;
}

Stereo heroHurt(Band& band) {
    auto out = silence(0.5s);
    mix(out, thump(0.4s, {{0s, 95}, {0.2s, 40}}, 0.12s), 0s, 1.3f);
    mix(out, hiss(0.15s, 61, Pass::low, 700, 0.8, {{0s, 1}, {0.15s, 0}}), 0s, 1.0f);
    mix(out, hiss(0.03s, 62, Pass::band, 2500, 1.2, {{0s, 1}, {0.03s, 0}}), 0s, 0.4f);
    mix(out, played(band, Instrument::taiko, {{0, 0s, 0.1s, 41, 110}}, 0.35s, 0.1f), 0s, 0.7f);
    return out;
}

/// A short pained grunt: a voice through the formants of an open "uh", breaking upwards and falling away, never
/// quite steady in pitch or strength.
Stereo heroCry(Band&) {
    constexpr auto kLength = 0.55s;
    const Curve contour{{0s, 150}, {0.04s, 205}, {0.16s, 185}, {0.45s, 118}, {kLength, 105}};
    const auto wobble = noise(kLength, 72);
    std::vector<Point> unsteady;
    constexpr auto kJitterStep = 0.012s;
    // Lays a pitch point every 12 ms, 46 in all, each pushed off the contour by 3.5% of a noise
    // sample. The stride of 97 spreads the picks over the noise, and the remainder keeps the index
    // in range.
    for (std::size_t i = 0; i * kJitterStep < kLength; ++i) {
        const Seconds at = i * kJitterStep;
        unsteady.push_back({at, contour.at(at) * (1 + 0.035 * wobble[i * 97 % wobble.size()])});
    }
    const auto glottis = buzz(kLength, Curve(std::move(unsteady)));
    const Curve loud{{0s, 0}, {0.03s, 1}, {0.2s, 0.85}, {0.42s, 0.35}, {kLength, 0}};
    Wave voice(glottis.size());
    struct Formant {
        Curve hz;
        double q;
        float gain;
    };
    const std::array<Formant, 4> formants{{
        {{{0s, 560}, {0.15s, 720}, {kLength, 620}}, 5, 1.0f},
        {{{0s, 1050}, {0.15s, 1220}, {kLength, 1150}}, 7, 0.7f},
        {{{0s, 2400}, {kLength, 2350}}, 9, 0.35f},
        {{{0s, 3300}, {kLength, 3200}}, 10, 0.15f},
    }};
    // The formants work side by side on the same buzz and are summed; in a row, each would cut
    // away what the others let through.
    for (const auto& formant : formants)
        mix(voice, filtered(glottis, Pass::band, formant.hz, formant.q), 0s, formant.gain);
    // Noise kept below 40 Hz moves slowly enough to be heard as a shaking strength: a value of 0.1
    // gives a factor of 1.25. It is made with the same kLength as the voice because the loop reads
    // both at the same index.
    const auto roughness = filtered(noise(kLength, 73), Pass::low, 40);
    for (std::size_t i = 0; i < voice.size(); ++i)
        voice[i] *= 1 + 2.5f * roughness[i];
    // Comes after the roughness, so the cry still starts and ends at zero.
    voice = shaped(std::move(voice), loud);
    const auto breath = hiss(kLength, 71, Pass::band, 1600, 1.0, {{0s, 0.6}, {0.05s, 0.25}, {kLength, 0}});
    auto out = silence(kLength + 0.1s);
    mix(out, voice, 0.01s, 1.0f);
    mix(out, breath, 0s, 0.12f);
    return out;
}

/// The foe draws back to strike: a rising rush, a drum and the ring of a blade coming free.
Stereo enemyWindUp(Band& band) {
    auto out = silence(0.75s);
    mix(out, hiss(0.4s, 81, Pass::band, {{0s, 300}, {0.4s, 2600}}, 1.5, {{0s, 0}, {0.35s, 1}, {0.4s, 0}}), 0s, 0.8f);
    mix(out, played(band, Instrument::taiko, {{0, 0s, 0.1s, 45, 105}}, 0.4s, 0.2f), 0s, 0.7f);
    // The blade rings at 0.36 s, just after the rush peaks at 0.35 s, so it sounds like the
    // release.
    mix(out, chime(0.35s, 2350, 0.12s), 0.36s, 0.35f, 0.3f);
    mix(out, hiss(0.3s, 82, Pass::high, 5500, 0.7, {{0s, 0.6}, {0.3s, 0}}), 0.36s, 0.3f);
    return out;
}

/// Lightning over the whole field: a crack, a boom, and thunder rolling away.
Stereo bomb(Band& band) {
    auto out = silence(2.4s);
    mix(out, hiss(0.05s, 91, Pass::high, 1200, 0.7, {{0s, 1}, {0.05s, 0}}), 0s, 1.0f);
    // Each side gets its own seeds (92 and 94, then 93 and 95). The same noise on both sides would
    // gather in the middle instead of filling the field.
    for (std::uint64_t side = 0; side < 2; ++side) {
        const float pan = side ? 0.8f : -0.8f;
        mix(out, hiss(1.0s, 92 + side, Pass::low, {{0s, 1500}, {0.6s, 120}}, 0.8, {{0s, 1}, {1.0s, 0}}), 0.01s, 1.2f,
            pan);
        // Three swells, at 0.2, 0.8 and 1.5 s, make the thunder roll. Mixed in at 0.15 s, it ends
        // at 2.35 s, inside the 2.4 s of silence.
        const Curve roll{{0s, 0}, {0.2s, 0.8}, {0.5s, 0.4}, {0.8s, 0.7}, {1.2s, 0.3}, {1.5s, 0.5}, {2.2s, 0}};
        mix(out, hiss(2.2s, 94 + side, Pass::low, 160, 0.9, roll), 0.15s, 1.6f, pan);
    }
    mix(out, thump(1.0s, {{0s, 75}, {0.5s, 32}}, 0.35s), 0.005s, 1.0f);
    mix(out, played(band, Instrument::taiko, {{0, 0s, 0.2s, 36, 127}, {0, 0.45s, 0.2s, 38, 90}}, 1.2s, 0.5f), 0s, 0.8f);
    return out;
}

Stereo allyShot(Band& band) {
    auto out = silence(0.3s);
    mix(out, hiss(0.14s, 101, Pass::band, {{0s, 2000}, {0.1s, 6000}}, 2.5, {{0s, 0}, {0.03s, 1}, {0.14s, 0}}), 0s, 0.9f,
        0.3f);
    mix(out, played(band, Instrument::koto, {{0, 0.02s, 0.1s, 88, 80}}, 0.25s), 0s, 0.5f);
    return out;
}

/// A draught in three gulps, then the warmth of healing rising through the body.
Stereo potion(Band& band) {
    auto out = silence(1.3s);
    constexpr std::array<Seconds, 4> gulps{0s, 0.09s, 0.19s, 0.3s};
    for (std::size_t i = 0; i < gulps.size(); ++i) {
        const double base = 260 + 40.0 * static_cast<double>(i);
        // Unlike the blows, the pitch rises, to three times its base, which gives a bubble rather
        // than a knock: 260 to 780 for the first, 380 to 1140 for the last.
        mix(out, thump(0.07s, {{0s, base}, {0.05s, base * 3}}, 0.025s), gulps[i], 0.7f);
    }
    const auto rising =
        played(band, Instrument::koto,
               {{0, 0.0s, 0.2s, 74, 75}, {0, 0.07s, 0.2s, 78, 80}, {0, 0.14s, 0.2s, 81, 85}, {0, 0.21s, 0.4s, 86, 90}},
               0.6s, 0.4f);
    // Waits until the last gulp, from 0.3 to 0.37 s, is over.
    mix(out, rising, 0.38s, 0.9f);
    for (int i = 0; i < 4; ++i)
        mix(out, chime(0.5s, 2600.0 + 450 * i, 0.18s), 0.45s + i * 0.08s, 0.12f, i % 2 ? 0.5f : -0.5f);
    return out;
}

} // namespace isles::sound
