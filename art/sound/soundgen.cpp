#include "catalogue.h"
#include "kit/ogg.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>

using namespace isles::sound;

int main(int argc, char** argv) {
    CLI::App app{"Scores and renders the game's music and sound effects."};
    std::filesystem::path soundFont;
    std::filesystem::path assets;
    std::vector<std::string> files;
    bool list = false;
    app.add_flag("--list", list, "Print the file name of every sound and stop");
    app.add_option("--font", soundFont, "The General MIDI sound font")->check(CLI::ExistingFile);
    app.add_option("--assets", assets, "The folder the game loads its assets from");
    app.add_option("files", files, "The sounds to make, by file name (all when none is given)");
    CLI11_PARSE(app, argc, argv);

    if (list) {
        for (const auto& sound : catalogue())
            std::cout << sound.file << '\n';
        return 0;
    }
    if (soundFont.empty() || assets.empty()) {
        std::cerr << "soundgen: --font and --assets are needed to make sounds\n";
        return 2;
    }
    std::vector<const Sound*> wanted;
    for (const auto& file : files) {
        const auto* sound = soundNamed(file);
        if (!sound) {
            std::cerr << "soundgen: no sound is called \"" << file << "\"\n";
            return 2;
        }
        wanted.push_back(sound);
    }
    if (files.empty())
        for (const auto& sound : catalogue())
            wanted.push_back(&sound);
    std::string_view making = "the band";
    try {
        Band band(soundFont);
        for (const auto* sound : wanted) {
            making = sound->file;
            const auto start = std::chrono::steady_clock::now();
            writeOgg(assets / sound->file, finished(*sound, band));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            std::cout << sound->file << " in " << took.count() << " s\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << making << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
