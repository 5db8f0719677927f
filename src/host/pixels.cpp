/*
 * Scales colours by alpha in place, leaving alpha itself as it is; a second pass over the same
 * pixels would darken them again.
 */
#include "host/pixels.h"

namespace isles {

void premultiplyAlpha(std::span<std::uint8_t> rgba) {
    // One to three bytes left over at the end are not touched.
    for (std::size_t pixel = 0; pixel + 3 < rgba.size(); pixel += 4) {
        const unsigned alpha = rgba[pixel + 3];
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division gives 100.
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgba[pixel + channel] = static_cast<std::uint8_t>((rgba[pixel + channel] * alpha + 127) / 255);
    }
}

} // namespace isles
