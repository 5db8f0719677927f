/*
 * Plays a scripted way into a fight through the windowless driver, then advances it a second of
 * play at a time and adds up the real time this takes. Saves live in a temporary folder that is
 * cleared before and removed after a completed run.
 */
#include "headless_fight.h"

#include "bench_clock.h"
#include "game_parts.h"
#include "playtest/playtest.h"
#include "tour_script.h"

#include <sstream>
#include <stdexcept>

namespace isles {
namespace {

// In seconds of play, one for each step of the loop.
constexpr int longestFight = 60;

} // namespace

HeadlessFight measureHeadlessFight(const std::filesystem::path& assetFolder) {
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "six-isles-bench-headless";
    // The folder's name is fixed, so saves left by an earlier run would otherwise carry over.
    std::filesystem::remove_all(saves);
    returningPlayer(saves);
    QuietConsole console;
    HeadlessFight measured;
    {
        PlaytestOptions options;
        options.host.saves = saves;
        Playtest game(options, assetFolder, console);
        std::istringstream lines{std::string(intoFirstFightOfReturningPlayer)};
        // Blank lines and those that begin with `#` are not commands; a reply with an `error` ends
        // the measure.
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.front() != '#' && game.run(line).contains("error"))
                throw std::runtime_error("the fight without a window stopped at " + line);
        if (game.run("state")["enemies"].empty())
            throw std::runtime_error("the fight without a window found no enemy");
        // A second at a time while the fight lasts; asking for the page is not timed.
        std::int64_t fought = 0;
        int seconds = 0;
        while (seconds < longestFight && game.run("scene")["page"] == "battle") {
            const std::int64_t start = steadyNanoseconds();
            game.run("wait 1000");
            fought += steadyNanoseconds() - start;
            ++seconds;
        }
        // With no step timed, the real time would be 0 and a speed could not be worked out from
        // it.
        if (seconds == 0)
            throw std::runtime_error("the fight without a window did not begin");
        measured = {static_cast<double>(seconds), static_cast<double>(fought) / 1e9};
    }
    std::filesystem::remove_all(saves);
    return measured;
}

} // namespace isles
