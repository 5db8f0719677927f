#pragma once

#include "kit/curve.h"

#include <cstdint>
#include <span>

namespace isles::sound {

/// White noise from a seed, the same every time.
Wave noise(Seconds length, std::uint64_t seed);

/// Tiny dry ticks at random, about so many a second: paper, gravel, embers.
Wave crackle(Seconds length, double perSecond, std::uint64_t seed);

/// A sine whose pitch follows a curve in hertz: thumps, booms and chimes.
Wave tone(Seconds length, const Curve& hz);

/// One partial of something struck: its frequency as a multiple of the fundamental, its level and how fast it dies.
struct Partial {
    double ratio;
    double gain;
    Seconds decay;
};

/// A struck body made of inharmonic partials: steel, bronze, a coin.
Wave ring(Seconds length, double hz, std::span<const Partial> partials);

/// A buzzing source of all harmonics below a ceiling, falling 6 dB an octave: the glottis under a voice.
Wave buzz(Seconds length, const Curve& hz, double ceilingHz = 5000);

} // namespace isles::sound
