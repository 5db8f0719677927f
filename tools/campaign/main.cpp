/*
 * Runs one automated campaign and turns its outcome into an exit code: 0 when 180 tiers are
 * cleared, 1 when the count differs, 2 when a standard exception ends it. The command line fills
 * the options of the game and of the campaign, the campaign then plays to its end, and only after
 * that is the table printed.
 */
#include "campaign/campaign.h"
#include "host/error_console.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

class QuietConsole final : public isles::Console {
public:
    void print(std::string_view /*line*/) override {}
};

} // namespace

int main(int argc, char** argv) try {
    std::uint64_t seed = 1;
    bool noBlocking = false;
    bool verbose = false;
    std::string saves;
    CLI::App app("Plays the whole game from an empty save folder by touches alone, and prints how it went.",
                 "campaign");
    app.add_option("--saves", saves, "An empty folder for the game's saves")->required();
    app.add_option("--seed", seed, "The seed of the game's chance");
    app.add_flag("--no-blocking", noBlocking, "Never raise the sword against an attack");
    app.add_flag("--verbose", verbose, "Tell each run as it ends");
    // The macro returns from main by itself on a bad argument or a help request, so no game is
    // built then.
    CLI11_PARSE(app, argc, argv);

    isles::PlaytestOptions options;
    options.host.saves = saves;
    options.seed = seed;
    // Declared before the game that is constructed with it, and therefore destroyed after it.
    QuietConsole console;
    isles::Playtest game(options, isles::assetFolderBesideProgram(), console);

    isles::campaign::CampaignOptions campaign;
    campaign.habits.blocks = !noBlocking;
    if (verbose)
        campaign.log = [](const std::string& line) { std::cout << line << std::endl; };
    const isles::campaign::Figures figures = isles::campaign::Campaign(game, campaign).play();
    isles::campaign::printFigures(std::cout, figures, noBlocking ? "Without blocking" : "With blocking");
    const bool won = figures.tiersCleared() == 180;
    if (!won)
        std::cout << "The campaign of seed " << seed << " cleared " << figures.tiersCleared() << " of 180 tiers\n";
    return won ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "campaign: " << error.what() << '\n';
    return 2;
}
