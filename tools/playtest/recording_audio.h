#pragma once

#include "desktop/asset_files.h"
#include "engine/audio.h"

#include <optional>
#include <utility>
#include <vector>

namespace isles {

/// Sound as a list: what played, and which music runs.
class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(AssetFiles& files) : assets(files) {}

    void load(const std::string& file) override { check(file); }
    void play(const std::string& file) override;
    void playMusic(const std::string& file, Duration fadeIn) override;
    void stopMusic() override { music.reset(); }

    /// The effects played since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(sounds, {}); }
    const std::optional<std::string>& currentMusic() const { return music; }

private:
    void check(const std::string& file);

    AssetFiles& assets;
    std::vector<std::string> sounds;
    std::optional<std::string> music;
};

} // namespace isles
