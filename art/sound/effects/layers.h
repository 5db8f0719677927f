#pragma once

#include "kit/band.h"
#include "kit/filter.h"
#include "kit/tone.h"

#include <initializer_list>

namespace isles::sound {

/// Notes on one instrument, left to ring.
Stereo played(Band& band, Instrument instrument, std::initializer_list<Note> notes, Seconds ring, float reverb = 0.25f);

/// Noise through a filter that may sweep, under an envelope.
Wave hiss(Seconds length, std::uint64_t seed, Pass pass, const Curve& hz, double q, const Curve& gain);

/// A falling sine that dies away: the body of a blow.
Wave thump(Seconds length, const Curve& hz, Seconds decay);

/// A bright metal body, struck: a coin, a chime or a blade.
Wave chime(Seconds length, double hz, Seconds decay);

} // namespace isles::sound
