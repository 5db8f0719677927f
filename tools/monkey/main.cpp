/*
 * Runs random games from the command line and turns the outcome into an exit status: 0 when no
 * rule broke, 1 at the first fault or exception. With `--kills` it runs the kill-and-restart check
 * instead and plays no ordinary games. Otherwise it plays consecutive seeds, each in a new
 * `Monkey`, and stops at the first seed with a fault.
 */
#include "host/command_line.h"
#include "monkey/monkey.h"
#include "monkey/shopping_kills.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) try {
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    std::int64_t touches = 10'000;
    CLI::App app("A player who touches the game at random and stops at the first rule it breaks.", "monkey");
    app.add_option("--seed", firstSeed,
                   "The first seed; an even one starts a new game, an odd one a finished tutorial");
    app.add_option("--seeds", seeds, "How many seeds to play, one after another")->check(CLI::PositiveNumber);
    app.add_option("--touches", touches, "How many fingers go down in each game")->check(CLI::PositiveNumber);
    // Stays 0 unless the option is given, because the check refuses 0; that is how the branch
    // below knows which mode was asked for.
    int kills = 0;
    app.add_option("--kills", kills, "Instead, kill a shopper this many times and check each restart")
        ->check(CLI::PositiveNumber);
    std::string shot;
    app.add_option("--shot", shot, "A PNG file for the screen at a fault, with the scene as JSON beside it");
    std::vector<std::string> afterwards;
    app.add_option("--then", afterwards, "Commands of the driver to run where the game stopped, each answer printed");
    if (const auto status = isles::parseCommandLine(app, {argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr))
        return *status;

    if (kills > 0) {
        const auto outcome = isles::killWhileShopping(firstSeed, kills, isles::assetFolderBesideProgram());
        if (outcome.fault) {
            std::cout << *outcome.fault << std::endl;
            return 1;
        }
        std::cout << kills << " kills, nothing lost or copied; " << outcome.equipping << " changed what was worn, "
                  << outcome.spending << " what was owned, " << outcome.cutShort
                  << " restarts found actions done after the shopper last told what it held" << std::endl;
        return 0;
    }
    std::int64_t total = 0;
    // `--seed 4 --seeds 3` plays 4, 5 and 6: a new game, a finished tutorial, a new game.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(seeds); ++seed) {
        isles::Monkey monkey(seed, isles::assetFolderBesideProgram());
        const auto fault = monkey.play(touches);
        // May exceed `touches`, since `play` compares the count only between steps and one step
        // can put several fingers down.
        total += monkey.touchesMade();
        // These run after every seed, fault or not, and before the picture is taken, so the shot
        // and scene show the state they leave behind.
        for (const std::string& line : afterwards)
            std::cout << line << ": " << monkey.run(line).dump() << std::endl;
        if (fault) {
            std::cout << *fault << std::endl;
            if (!shot.empty()) {
                monkey.run("shot " + shot);
                // The name is appended to, not replaced: `a.png` gets `a.png.json`.
                std::ofstream(shot + ".json") << monkey.run("scene").dump(1) << '\n';
            }
            return 1;
        }
        std::cout << "seed " << seed << ": " << monkey.touchesMade() << " touches, steps by page "
                  << monkey.summary()["stepsByPage"].dump() << std::endl;
    }
    std::cout << total << " touches, no fault" << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return 1;
}
