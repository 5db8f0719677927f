/*
 * Reads the command line, plays until the window closes and returns the exit status; the console
 * is made before the game, so it can still report why the game failed.
 */
#include "desktop/game_window.h"
#include "host/error_console.h"

#include <iostream>

int main(int argc, char** argv) {
    const isles::DesktopCommandLine line =
        isles::parseDesktopCommandLine({argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr);
    if (line.exitStatus)
        return *line.exitStatus;
    isles::ErrorConsole console;
    try {
        isles::GameWindow game(line.options, console);
        game.run();
        return 0;
    } catch (const std::exception& error) {
        console.print(std::string("sixisles: ") + error.what());
        return 1;
    }
}
