/*
 * Reads commands from standard input and writes one line of JSON for each until the input ends. An
 * exception ends the run with a message on standard error and status 1.
 */
#include "host/error_console.h"
#include "playtest/playtest.h"

#include <iostream>

int main(int argc, char** argv) try {
    isles::PlaytestOptions options;
    CLI::App app("The game without a window: one command a line on standard input, one line of JSON for each.",
                 "playtest");
    isles::addHostOptions(app, options.host);
    app.get_option("--saves")->required();
    app.add_option("--seed", options.seed, "The seed of the game's chance");
    if (const auto status = isles::parseCommandLine(app, {argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr))
        return *status;

    isles::ErrorConsole console;
    isles::Playtest playtest(options, isles::assetFolderBesideProgram(), console);
    // std::endl flushes each answer, so a program that waits for it before sending its next
    // command does not stall.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << playtest.run(line).dump() << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
