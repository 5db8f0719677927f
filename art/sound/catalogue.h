#pragma once

#include "kit/band.h"

#include <span>
#include <string_view>

namespace isles::sound {

enum class Kind { music, effect };

/// A sound the game loads by its file name, and how it is made.
struct Sound {
    std::string_view file;
    Kind kind;
    Stereo (*make)(Band& band);
};

std::span<const Sound> catalogue();
const Sound* soundNamed(std::string_view file);

/// Makes a sound and brings it to the level of its kind.
Stereo finished(const Sound& sound, Band& band);

} // namespace isles::sound
