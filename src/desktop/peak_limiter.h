#pragma once

#include <span>

namespace isles {

/// Keeps the sum of all that sounds at once under full scale. Each sound is made to peak below the ceiling, so one
/// heard alone, or the music alone, passes unchanged; when several add up past it, the gain drops at once to just what
/// the loudest frame needs, and comes back up smoothly once they have passed. All channels of a frame share one gain,
/// so the sound does not lean to one side.
class PeakLimiter {
public:
    /// -1 dBFS: a little room left for the sound system's own resampling.
    static constexpr float ceiling = 0.891F;

    PeakLimiter(int frequency, int channels);

    /// Interleaved frames of floating-point samples, where 1 is full scale; the gain carries over from one call to
    /// the next.
    void limit(std::span<float> samples);

private:
    int channels;
    /// How much of the gain's shortfall remains after one frame.
    float recovery;
    float gain = 1;
};

} // namespace isles
