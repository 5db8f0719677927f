#include "desktop/mixer_audio.h"

#include "desktop/quiet_console.h"
#include "disk/temporary_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <numbers>

namespace isles {
namespace {

constexpr int rate = 44100;
constexpr int effectChannels = 16;
/// The loudest peak a sound of the game is made to, in dBFS.
constexpr double loudestPeak = -1.2;

/// Stereo frames, left and right alike, from -1 to 1.
using Samples = std::vector<float>;

float loudestAmplitude() {
    return static_cast<float>(std::pow(10, loudestPeak / 20));
}

/// A sound as loud as the game's loudest can be, all of one sign, so that however the mixer staggers the starts of
/// several, they add up.
Samples loudestEffect() {
    const float peak = loudestAmplitude();
    Samples frames(rate / 2, peak);
    for (std::size_t edge = 0; edge < 100; ++edge)
        frames[edge] = frames[frames.size() - 1 - edge] = peak * static_cast<float>(edge) / 100;
    return frames;
}

/// A steady note, at the game's loudest peak, that loops seamlessly.
Samples music() {
    Samples frames(rate);
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = loudestAmplitude() * static_cast<float>(std::sin(2 * std::numbers::pi * 220 * i / rate));
    return frames;
}

void writeLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

/// A 16-bit stereo wave file at the device's rate.
void writeWave(const std::filesystem::path& file, const Samples& frames) {
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(frames.size() * 4);
    out.write("RIFF", 4);
    writeLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    // The format's size, plain samples, two channels, the rate, the bytes of a second and of a frame, and the bits.
    for (const auto& [value, bytes] : {std::pair{16, 4}, {1, 2}, {2, 2}, {rate, 4}, {rate * 4, 4}, {4, 2}, {16, 2}})
        writeLittleEndian(out, static_cast<std::uint32_t>(value), bytes);
    out.write("data", 4);
    writeLittleEndian(out, dataBytes, 4);
    for (const float sample : frames) {
        const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767)));
        writeLittleEndian(out, bits, 2);
        writeLittleEndian(out, bits, 2);
    }
}

/// Counts the effects that have played to their end, as the sound system tells from its own thread.
class FinishedEffects {
public:
    FinishedEffects() { Mix_ChannelFinished(count); }
    FinishedEffects(const FinishedEffects&) = delete;
    FinishedEffects& operator=(const FinishedEffects&) = delete;
    ~FinishedEffects() {
        Mix_ChannelFinished(nullptr);
        const std::lock_guard lock(guard);
        finished = 0;
    }

    bool waitFor(int effects) {
        std::unique_lock lock(guard);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return finished == effects; });
    }

private:
    static void count(int) {
        const std::lock_guard lock(guard);
        ++finished;
        changed.notify_all();
    }

    static inline std::mutex guard;
    static inline std::condition_variable changed;
    static inline int finished = 0;
};

/// The game's sound through the sound system's disk driver, which writes every mixed sample to a file as fast as it
/// can mix them.
struct Recording : testing::Test {
    Recording() {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", recordingFile.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "0", 1);
        writeWave(folder.path() / "effect.wav", loudestEffect());
        writeWave(folder.path() / "music.wav", music());
    }
    ~Recording() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    /// Everything mixed while `play` starts sounds, until as many effects have ended; both channels, with full scale
    /// read as 1.
    template <typename Play>
    Samples record(int effects, Play play) {
        Uint16 format = 0;
        {
            MixerAudio audio(assets, console);
            EXPECT_THAT(console.lines, testing::IsEmpty());
            Mix_QuerySpec(nullptr, &format, nullptr);
            FinishedEffects finished;
            audio.load("effect.wav");
            play(audio);
            EXPECT_TRUE(finished.waitFor(effects));
        }
        std::ifstream in(recordingFile, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        Samples samples;
        if (format == AUDIO_F32SYS) {
            samples.resize(bytes.size() / sizeof(float));
            std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        } else {
            for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
                std::int16_t sample = 0;
                std::memcpy(&sample, &bytes[i], 2);
                samples.push_back(static_cast<float>(sample) / 32767);
            }
        }
        return samples;
    }

    TemporaryFolder folder;
    std::filesystem::path recordingFile = folder.path() / "heard.raw";
    QuietConsole console;
    MissingAssets missing{console};
    AssetFiles assets{folder.path(), missing};
};

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double energyOf(const Samples& samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += double{sample} * sample;
    return sum;
}

TEST_F(Recording, EveryEffectChannelAtOnceOverTheMusicStaysUnderFullScale) {
    const auto heard = record(effectChannels, [](MixerAudio& audio) {
        audio.playMusic("music.wav", Duration{0});
        for (int channel = 0; channel < effectChannels; ++channel)
            audio.play("effect.wav");
    });

    EXPECT_GT(peakOf(heard), 0.5) << "something was heard";
    EXPECT_LT(peakOf(heard), 1);
}

TEST_F(Recording, ALoneEffectIsHeardAsLoudAsItIsMade) {
    const auto heard = record(1, [](MixerAudio& audio) { audio.play("effect.wav"); });

    Samples made;
    for (const float sample : loudestEffect())
        made.insert(made.end(), 2, std::round(sample * 32767) / 32768);
    EXPECT_NEAR(10 * std::log10(energyOf(heard) / energyOf(made)), 0, 0.1) << "in dB";
}

} // namespace
} // namespace isles
