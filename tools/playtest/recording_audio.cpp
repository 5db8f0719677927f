/*
 * Keeps the names of played effects and of the running music instead of sounding them, and notes
 * files the assets lack.
 */
#include "playtest/recording_audio.h"

namespace isles {

void RecordingAudio::play(const std::string& file) {
    check(file);
    sounds.push_back(file);
}

void RecordingAudio::playMusic(const std::string& file, Duration /*fadeIn*/) {
    check(file);
    music = file;
}

void RecordingAudio::check(const std::string& file) {
    if (!assets.exists(file))
        assets.missing.note(file);
}

} // namespace isles
