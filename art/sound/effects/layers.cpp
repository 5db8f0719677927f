/*
 * Small building blocks for the effects, each chaining the kit's generators, filters and envelopes
 * into one finished layer.
 */
#include "effects/layers.h"

#include <array>
#include <vector>

namespace isles::sound {
namespace {

/// Every layer ends at rest, wherever it is cut.
constexpr Seconds kLayerFade{0.02};
/// Fast enough to punch, slow enough not to tick.
constexpr Seconds kAttack{0.002};

} // namespace

Stereo played(Band& band, Instrument instrument, std::initializer_list<Note> notes, Seconds ring, float reverb) {
    // There is a single voice, so each note passed in must name voice 0.
    const std::array voices{Voice{instrument, 0, 1, reverb}};
    const std::vector<Note> all(notes);
    auto out = band.play(voices, all, ring, Room{0.35, 0.5, 0.8, 0.5});
    fadeEdges(out, Seconds{0}, kLayerFade);
    return out;
}

// No fade is added here, so the gain curve itself has to end at 0 to avoid a click.
Wave hiss(Seconds length, std::uint64_t seed, Pass pass, const Curve& hz, double q, const Curve& gain) {
    return shaped(filtered(noise(length, seed), pass, hz, q), gain);
}

Wave thump(Seconds length, const Curve& hz, Seconds decay) {
    auto out = shaped(decayed(tone(length, hz), decay), Curve{{Seconds{0}, 0}, {kAttack, 1}});
    fadeOut(out, kLayerFade);
    return out;
}

Wave chime(Seconds length, double hz, Seconds decay) {
    // Higher partials are weaker and die sooner, so the strike is bright and the tail mellow: a
    // decay of 0.2 s becomes 0.04 s at the top.
    const std::array<Partial, 5> partials{{
        {1.0, 0.6, decay},
        {2.32, 0.35, decay * 0.7},
        {4.25, 0.25, decay * 0.45},
        {6.63, 0.12, decay * 0.3},
        {9.38, 0.06, decay * 0.2},
    }};
    return ring(length, hz, partials);
}

} // namespace isles::sound
