#pragma once

#include "engine/time.h"

#include <string>

namespace isles {

/// Sound effects on any free channel, and one looping stream of music on a channel of its own.
class Audio {
public:
    virtual ~Audio() = default;

    /// Announces an effect, so that it can be ready before it is first played.
    virtual void load(const std::string& file) = 0;
    virtual void play(const std::string& file) = 0;

    /// Disposes of the previous stream.
    virtual void playMusic(const std::string& file, Duration fadeIn) = 0;
    virtual void stopMusic() = 0;
};

} // namespace isles
