#include "host/error_console.h"
#include "playtest/playtest.h"

#include <iostream>

int main(int argc, char** argv) {
    isles::PlaytestOptions options;
    CLI::App app("The game without a window: one command a line on standard input, one line of JSON for each.",
                 "playtest");
    isles::addHostOptions(app, options.host);
    app.get_option("--saves")->required();
    app.add_option("--seed", options.seed, "The seed of the game's chance");
    if (const auto status = isles::parseCommandLine(app, {argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr))
        return *status;

    isles::ErrorConsole console;
    try {
        isles::Playtest playtest(options, isles::assetFolderBesideProgram(), console);
        std::ios::sync_with_stdio(false);
        for (std::string line; std::getline(std::cin, line);)
            std::cout << playtest.run(line).dump() << std::endl;
    } catch (const std::exception& error) {
        console.print(std::string("playtest: ") + error.what());
        return 1;
    }
    return 0;
}
