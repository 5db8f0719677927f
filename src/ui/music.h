#pragma once

#include "engine/audio.h"
#include "engine/scope.h"

#include <string>

namespace isles {

/// The one looping track. A screen with a track of its own changes it; every other screen leaves it playing.
class Music {
public:
    static constexpr Duration fadeIn = 3000ms;

    Music(Scope& owner, Audio& speaker) : scope(&owner), audio(speaker) {}

    /// `changeBGM`: silences the track at once and starts `track` after `delay`. Of two changes that overlap, the
    /// later one is heard: a track asked for earlier never starts on top of it.
    void changeBGM(std::string track, Duration delay);

    /// The track that is playing, or empty before the first change has started one.
    const std::string& track() const { return playing; }

private:
    Scope scope;
    Audio& audio;
    Task pending;
    std::string playing;
};

} // namespace isles
