#pragma once

#include "engine/audio.h"

#include <string>
#include <vector>

namespace isles {

/// Notes what the game asks of the speakers, one line per call.
class RecordingAudio final : public Audio {
public:
    void load(const std::string& file) override { loaded.push_back(file); }
    void play(const std::string& file) override { calls.push_back("play " + file); }
    void playMusic(const std::string& file, Duration fadeIn) override {
        calls.push_back("music " + file + " " + std::to_string(fadeIn.count() / 1000));
    }
    void stopMusic() override { calls.push_back("stop"); }

    /// The sounds played, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> sounds;
        for (const std::string& call : calls)
            if (call.starts_with("play "))
                sounds.push_back(call.substr(5));
        return sounds;
    }

    std::vector<std::string> loaded;
    std::vector<std::string> calls;
};

} // namespace isles
