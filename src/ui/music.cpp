/*
 * Stops the current track at once and schedules the next, so `track()` is empty during the delay.
 */
#include "ui/music.h"

namespace isles {

void Music::changeBGM(std::string track, Duration delay) {
    audio.stopMusic();
    playing.clear();
    pending.cancel();
    pending = scope.after(delay, [this, track = std::move(track)] {
        playing = track;
        audio.playMusic(track, fadeIn);
    });
}

} // namespace isles
