#include "catalogue.h"
#include "kit/finish.h"
#include "kit/levels.h"
#include "kit/ogg.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace isles::sound;

namespace {

constexpr double kHighestPeak = -0.5;
constexpr double kLoudnessTolerance = 2;
constexpr double kQuietestEdge = -60;
constexpr double kSeamlessStep = 1.5;
constexpr double kLoudestClick = 15;
constexpr double kSeamLoudnessJump = 6;
constexpr Seconds kShortestMusic{45};
constexpr Seconds kLongestMusic{90};
constexpr Seconds kLongestEffect{6};

/// What is wrong with one generated sound, if anything.
std::vector<std::string> faultsOf(const Sound& sound, const Stereo& made) {
    std::vector<std::string> faults;
    auto expect = [&](bool good, const std::string& fault) {
        if (!good)
            faults.push_back(fault);
    };
    const auto length = timeOf(made.frames());
    expect(peakOf(made) <= kHighestPeak, "it clips");
    if (sound.kind == Kind::music) {
        expect(std::abs(loudnessOf(made) - kMusicLoudness) <= kLoudnessTolerance, "its level is off");
        expect(length >= kShortestMusic && length <= kLongestMusic, "it is not 45 to 90 seconds long");
        expect(seamOf(made) <= kSeamlessStep, "its loop clicks");
        expect(seamLoudnessJumpOf(made) <= kSeamLoudnessJump, "its loop jumps in level");
    } else {
        expect(std::abs(burstLoudnessOf(made) - kEffectLoudness) <= kLoudnessTolerance, "its level is off");
        expect(length > Seconds{0} && length <= kLongestEffect, "it is empty or too long");
        expect(edgeOf(made) <= kQuietestEdge, "it starts or ends with a click");
        const auto click = worstClickOf(made);
        expect(click.level <= kLoudestClick, "it clicks at " + std::to_string(click.at.count()) + " s");
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures every sound of the game and fails if any clips, clicks, has a seam or an odd level."};
    std::filesystem::path assets;
    app.add_option("assets", assets, "The folder the game loads its assets from")->required();
    CLI11_PARSE(app, argc, argv);

    int failures = 0;
    std::printf("%-30s %8s %8s %9s %8s %6s %8s %6s\n", "sound", "length", "peak", "loudness", "edge", "click", "seam",
                "jump");
    for (const auto& sound : catalogue()) {
        Stereo made;
        try {
            made = readSound(assets / sound.file);
        } catch (const std::exception& error) {
            std::printf("%-30s %s\n", std::string(sound.file).c_str(), error.what());
            ++failures;
            continue;
        }
        const bool music = sound.kind == Kind::music;
        std::printf("%-30s %7.2fs %8.1f %9.1f %8.1f %6.1f %8.2f %6.1f", std::string(sound.file).c_str(),
                    timeOf(made.frames()).count(), peakOf(made), music ? loudnessOf(made) : burstLoudnessOf(made),
                    edgeOf(made), worstClickOf(made).level, music ? seamOf(made) : 0.0,
                    music ? seamLoudnessJumpOf(made) : 0.0);
        const auto faults = faultsOf(sound, made);
        for (const auto& fault : faults)
            std::printf("  %s", fault.c_str());
        std::printf("\n");
        failures += !faults.empty();
    }
    return failures == 0 ? 0 : 1;
}
