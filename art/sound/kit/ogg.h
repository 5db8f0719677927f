#pragma once

#include "kit/wave.h"

#include <filesystem>

namespace isles::sound {

/// Writes Ogg Vorbis, creating the folder; throws std::runtime_error on failure.
void writeOgg(const std::filesystem::path& file, const Stereo& sound);

/// Reads any sound file libsndfile knows, mono or stereo; throws std::runtime_error on failure.
Stereo readSound(const std::filesystem::path& file);

} // namespace isles::sound
