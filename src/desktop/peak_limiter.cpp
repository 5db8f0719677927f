#include "desktop/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace isles {
namespace {

/// Slow enough that the gain does not follow the waves of a low note, quick enough that the music is back at its
/// level within a second after a burst of effects.
constexpr double recoverySeconds = 0.1;

} // namespace

PeakLimiter::PeakLimiter(int frequency, int channelCount)
    : channels(std::max(channelCount, 1)), recovery(static_cast<float>(std::exp(-1 / (recoverySeconds * frequency)))) {}

void PeakLimiter::limit(std::span<float> samples) {
    const auto frameSize = static_cast<std::size_t>(channels);
    for (std::size_t start = 0; start + frameSize <= samples.size(); start += frameSize) {
        const auto frame = samples.subspan(start, frameSize);
        float peak = 0;
        for (const float sample : frame)
            peak = std::max(peak, std::abs(sample));
        gain = 1 - (1 - gain) * recovery;
        if (peak * gain > ceiling)
            gain = ceiling / peak;
        for (float& sample : frame)
            sample *= gain;
    }
}

} // namespace isles
