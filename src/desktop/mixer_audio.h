#pragma once

#include "desktop/asset_files.h"
#include "desktop/peak_limiter.h"
#include "engine/audio.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>

namespace isles {

/// Sound through the system's audio device: effects on any free channel, and the music streamed beside them, so that
/// no effect can ever take the music's place. However many play at once, the sum stays under full scale. Without a
/// device the game plays on in silence.
class MixerAudio final : public Audio {
public:
    MixerAudio(AssetFiles& assets, Console& console);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void load(const std::string& file) override;
    void play(const std::string& file) override;
    void playMusic(const std::string& file, Duration fadeIn) override;
    void stopMusic() override;

    /// While the window is away, nothing sounds.
    void pause(bool paused);

private:
    Mix_Chunk* effect(const std::string& file);

    AssetFiles& assets;
    bool open = false;
    std::map<std::string, Mix_Chunk*> effects;
    Mix_Music* music = nullptr;
    /// Runs on the sound system's own thread, from the device's opening to its closing.
    std::optional<PeakLimiter> limiter;
};

} // namespace isles
