#include "desktop/mixer_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <span>

namespace isles {
namespace {

constexpr int effectChannels = 16;

/// The sound system's own libraries tell of a missing device at length on standard error; the player is told once.
bool openQuietly() {
    const int errors = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0 && nowhere >= 0)
        ::dup2(nowhere, STDERR_FILENO);
    // Mixed in floating point, sounds that play at once add up past full scale without being cut off, so that the
    // limiter after the mix can bring them back under it; the sound system converts to whatever the device takes.
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024, nullptr,
                                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
    if (errors >= 0 && nowhere >= 0)
        ::dup2(errors, STDERR_FILENO);
    for (const int descriptor : {errors, nowhere})
        if (descriptor >= 0)
            ::close(descriptor);
    return opened;
}

void SDLCALL limitMix(void* limiter, Uint8* stream, int bytes) {
    const std::span samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    static_cast<PeakLimiter*>(limiter)->limit(samples);
}

} // namespace

MixerAudio::MixerAudio(AssetFiles& files, Console& console) : assets(files) {
    if (openQuietly()) {
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(effectChannels);
        int frequency = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, nullptr, &channels);
        limiter.emplace(frequency, channels);
        Mix_SetPostMix(limitMix, &*limiter);
        open = true;
    } else {
        console.print("No sound: " + sdlError() + ". The game plays on in silence.");
    }
}

MixerAudio::~MixerAudio() {
    if (!open)
        return;
    Mix_HaltChannel(-1);
    stopMusic();
    for (const auto& [file, chunk] : effects)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* MixerAudio::effect(const std::string& file) {
    if (const auto held = effects.find(file); held != effects.end())
        return held->second;
    Mix_Chunk* chunk = nullptr;
    if (!assets.exists(file))
        assets.missing.note(file);
    else if (chunk = Mix_LoadWAV(assets.path(file).c_str()); chunk == nullptr)
        assets.missing.note(file, "cannot be read: " + sdlError());
    // A sound that failed stays failed, rather than being sought again at every play.
    effects.emplace(file, chunk);
    return chunk;
}

void MixerAudio::load(const std::string& file) {
    if (open)
        effect(file);
}

void MixerAudio::play(const std::string& file) {
    if (!open)
        return;
    if (Mix_Chunk* chunk = effect(file))
        Mix_PlayChannel(-1, chunk, 0);
}

void MixerAudio::playMusic(const std::string& file, Duration fadeIn) {
    if (!open)
        return;
    stopMusic();
    if (!assets.exists(file)) {
        assets.missing.note(file);
        return;
    }
    music = Mix_LoadMUS(assets.path(file).c_str());
    if (music == nullptr) {
        assets.missing.note(file, "cannot be read: " + sdlError());
        return;
    }
    Mix_FadeInMusic(music, -1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(fadeIn).count()));
}

void MixerAudio::stopMusic() {
    if (music == nullptr)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
}

void MixerAudio::pause(bool paused) {
    if (!open)
        return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace isles
