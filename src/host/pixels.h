#pragma once

#include <cstdint>
#include <span>

namespace isles {

/// Multiplies the colour of each RGBA pixel by its alpha. Filtering such pixels when a picture is scaled blends no
/// colour out of the transparent ones, so edges get no dark fringe.
void premultiplyAlpha(std::span<std::uint8_t> rgba);

} // namespace isles
