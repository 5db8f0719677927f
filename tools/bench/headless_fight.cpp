#include "headless_fight.h"

#include "bench_clock.h"
#include "game_parts.h"
#include "playtest/playtest.h"
#include "tour_script.h"

#include <sstream>
#include <stdexcept>

namespace isles {
namespace {

class QuietConsole final : public Console {
public:
    void print(std::string_view /*line*/) override {}
};

constexpr int fightSeconds = 60;

} // namespace

HeadlessFight measureHeadlessFight(const std::filesystem::path& assetFolder) {
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "six-isles-bench-headless";
    std::filesystem::remove_all(saves);
    returningPlayer(saves);
    QuietConsole console;
    HeadlessFight measured;
    {
        PlaytestOptions options;
        options.host.saves = saves;
        Playtest game(options, assetFolder, console);
        std::istringstream lines{std::string(intoFirstFightOfReturningPlayer)};
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.front() != '#' && game.run(line).contains("error"))
                throw std::runtime_error("the fight without a window stopped at " + line);
        if (game.run("state")["enemies"].empty())
            throw std::runtime_error("the fight without a window found no enemy");
        const std::int64_t start = steadyNanoseconds();
        for (int second = 0; second < fightSeconds; ++second)
            game.run("wait 1000");
        measured = {fightSeconds, static_cast<double>(steadyNanoseconds() - start) / 1e9};
    }
    std::filesystem::remove_all(saves);
    return measured;
}

} // namespace isles
