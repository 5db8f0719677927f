/*
 * Compares the game with a bare SDL program and prints each measure beside its goal. Called
 * without a part, it starts itself again as child processes, one for each part, reads their
 * reports and works out medians and ratios; called with `--part`, it runs that one part and writes
 * its lines to standard output. The tour must run before the bare program, because it writes the
 * fight and map frames that the bare program draws. Saves and frames share one temporary folder.
 */
#include "bare_program.h"
#include "bench_clock.h"
#include "child_process.h"
#include "game_parts.h"
#include "headless_fight.h"

#include "desktop/asset_files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace isles {
namespace {

/// A new empty folder for the parts' saves and frames, removed at the end.
class WorkFolder {
public:
    WorkFolder() {
        // mkdtemp replaces the six X's in the string itself, so afterwards `pattern` holds the
        // name of the folder that was made.
        std::string pattern = (std::filesystem::temp_directory_path() / "six-isles-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a folder to work in");
        folder = pattern;
    }
    // A copy would remove the folder while the other still used it.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    ~WorkFolder() { std::filesystem::remove_all(folder); }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

// The settings of both ways to run: an empty `part` means the whole comparison, and the paths
// matter only to single parts.
struct Options {
    std::string part;
    std::filesystem::path saves;
    std::filesystem::path frames;
    std::vector<std::filesystem::path> frameFiles;
    int starts = 5;
    int laps = 8;
    int repeats = 180;
};

// On Linux this link leads to the running program's own file, so the children are the same build
// wherever it was started from.
std::string thisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Takes a copy, since sorting would disturb the caller's order. With an even count it gives the
// upper of the middle two: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// A missed goal is only printed; it does not change the exit code.
void line(const std::string& what, const std::string& measured, const std::string& goal, bool met) {
    fmt::print("{:<48} {:<34} {:<22} {}\n", what, measured, goal, met ? "met" : "SHORT");
}

int compare(const Options& options) {
    const WorkFolder work;
    const std::string program = thisProgram();
    const std::filesystem::path title = work.path() / "title.json";

    std::vector<double> firstStarts;
    std::vector<double> returningStarts;
    std::string renderer;
    for (int round = 0; round < options.starts; ++round) {
        // Each round has a folder of its own, since a second start on the same saves might no
        // longer be a first one.
        const std::filesystem::path fresh = work.path() / fmt::format("first{}", round);
        const ChildReport first = runChild(program, {"--part", "start", "--saves", fresh, "--frames", title});
        // Both moments are on the machine's steady clock, so the time includes launching the
        // process: started at 1000000000 and shown at 1250000000 gives 250 ms.
        firstStarts.push_back(static_cast<double>(std::stoll(first.value("shown")) - first.started) / 1e6);
        renderer = first.value("renderer");
        const std::filesystem::path again = work.path() / fmt::format("again{}", round);
        // The saves must be in place before the child opens them.
        returningPlayer(again);
        const ChildReport returning =
            runChild(program, {"--part", "start", "--saves", again, "--frames", work.path() / "again.json"});
        returningStarts.push_back(static_cast<double>(std::stoll(returning.value("shown")) - returning.started) / 1e6);
    }

    const ChildReport newPlayer = runChild(program, {"--part", "new-player", "--saves", work.path() / "new"});
    const ChildReport tour = runChild(program, {"--part", "tour", "--saves", work.path() / "tour", "--frames",
                                                work.path(), "--laps", std::to_string(options.laps)});
    FrameTimes tourTimes;
    // The frames of the new player's tour and of the long one are judged together, as one list.
    tourTimes.addText(newPlayer.value("times"));
    tourTimes.addText(tour.value("times"));
    std::vector<double> bareStarts;
    std::vector<double> bareFights;
    std::vector<double> bareMaps;
    ChildReport bare;
    for (int round = 0; round < options.starts; ++round) {
        // The order of the files sets their numbers: the title is the first frame shown, the fight
        // is frame 1 and the map frame 2.
        bare = runChild(program, {"--part", "bare", "--repeats", std::to_string(options.repeats), "--frame-files",
                                  title, work.path() / "fight.json", work.path() / "map.json"});
        bareStarts.push_back(static_cast<double>(std::stoll(bare.value("shown")) - bare.started) / 1e6);
        // The value is `1 2.35`, so dropping two characters leaves the time. Lines with the same
        // key keep their order, so the entry after the fight's is the map's.
        bareFights.push_back(std::stod(bare.lines.find("frame")->second.substr(2)));
        bareMaps.push_back(std::stod(std::next(bare.lines.find("frame"))->second.substr(2)));
    }
    const std::filesystem::path still = work.path() / "still";
    returningPlayer(still);
    const ChildReport town = runChild(program, {"--part", "still", "--saves", still});
    // This one runs in the present process, since it needs no window.
    const HeadlessFight fight = measureHeadlessFight(assetFolderBesideProgram());

    const double bareStart = median(bareStarts);
    const double firstStart = median(firstStarts);
    const double returningStart = median(returningStarts);
    const double bareFight = median(bareFights);
    const double bareMap = median(bareMaps);
    // The median of the measures of every lap, as the bare program's is of every start.
    const auto measured = [&](const std::string& name) {
        std::vector<double> times;
        // The blank after the name keeps `fight` from matching a longer name that begins the same;
        // the time follows it, as in `fight 2.41`.
        for (auto [at, end] = tour.lines.equal_range("measured"); at != end; ++at)
            if (at->second.starts_with(name + " "))
                times.push_back(std::stod(at->second.substr(name.size() + 1)));
        if (times.empty())
            throw std::runtime_error("the tour did not measure " + name);
        return median(times);
    };
    const double fightFrame = measured("fight");
    const double mapFrame = measured("map");
    std::vector<double> laps;
    // A lap's value is its number and the memory after it: `3 212.5` gives 212.5.
    for (auto [at, end] = tour.lines.equal_range("lap"); at != end; ++at)
        laps.push_back(std::stod(at->second.substr(at->second.find(' ') + 1)));

    fmt::print("Six Isles beside a bare SDL program, {} renderer, 960 x 640 window ({} starts each, {} frames a "
               "measure, {} laps of the tour)\n\n",
               renderer, options.starts, options.repeats, options.laps);
    fmt::print("{:<48} {:<34} {:<22} {}\n", "measure", "game / bare", "goal", "");
    line("start to the title's first frame (returning)",
         fmt::format("{:.0f} / {:.0f} ms = {:.2f}x", returningStart, bareStart, returningStart / bareStart),
         "at most 1.5x", returningStart <= 1.5 * bareStart);
    line("start to the title's first frame (first start)",
         fmt::format("{:.0f} / {:.0f} ms = {:.2f}x", firstStart, bareStart, firstStart / bareStart), "at most 1.5x",
         firstStart <= 1.5 * bareStart);
    line("a frame of the busiest fight",
         fmt::format("{:.2f} / {:.2f} ms = {:.2f}x", fightFrame, bareFight, fightFrame / bareFight), "at most 1.25x",
         fightFrame <= 1.25 * bareFight);
    line("a frame of the world map", fmt::format("{:.2f} / {:.2f} ms = {:.2f}x", mapFrame, bareMap, mapFrame / bareMap),
         "at most 1.25x", mapFrame <= 1.25 * bareMap);
    const double within = tourTimes.shareWithin(33);
    // Turns the share back into a count: 5000 frames with 99.8 % within 100 ms leave 10. When all
    // are within, the share is exactly 1, so the comparison with 0 below holds.
    const double over = static_cast<double>(tourTimes.count()) * (1 - tourTimes.shareWithin(100));
    line(fmt::format("tour: frames within 33 ms, of {}", tourTimes.count()),
         fmt::format("{:.2f} % (p99 {:.1f} ms, median {:.1f})", within * 100, tourTimes.quantile(0.99),
                     tourTimes.median()),
         "at least 99 %", within >= 0.99);
    line("tour: frames over 100 ms", fmt::format("{:.0f} (worst {:.1f} ms)", over, tourTimes.worst()), "none",
         over == 0);
    // The higher peak of the two tours is set against the last bare run's, since each process has
    // its own.
    const double peak = std::max(tour.peakMegabytes, newPlayer.peakMegabytes);
    const double above = peak - bare.peakMegabytes;
    line("tour: peak memory", fmt::format("{:.0f} / {:.0f} MB = +{:.0f} MB", peak, bare.peakMegabytes, above),
         "at most +150 MB", above <= 150);
    std::string lapText;
    for (const double lap : laps)
        lapText += fmt::format("{}{:.0f}", lapText.empty() ? "" : ", ", lap);
    // The first laps fill the caches of pictures and letters up to their budgets; the later half of the laps should
    // reach no new height.
    const auto half = laps.begin() + static_cast<std::ptrdiff_t>(laps.size() / 2);
    const double growth =
        laps.size() > 1 ? *std::max_element(half, laps.end()) - *std::max_element(laps.begin(), half) : 0;
    line("tour: memory after each lap", lapText + " MB", "flat in the later laps", growth < 5);
    line(fmt::format("a still town ({} frames drawn, focused: {})", town.value("drawn"), town.value("focused")),
         fmt::format("{:.2f} % of one core", town.number("still") * 100), "under 2 %", town.number("still") < 0.02);
    // Seconds of play over real seconds: 60 played in 0.05 is 1200 times real time.
    line(fmt::format("a fight without a window ({:.0f} s of play)", fight.gameSeconds),
         fmt::format("{:.0f} x real time", fight.gameSeconds / fight.wallSeconds), "at least 1000x",
         fight.gameSeconds / fight.wallSeconds >= 1000);
    return 0;
}

// Runs the named part in this process. Standard output carries the report that the parent reads,
// and an unknown name is thrown.
int runPart(const Options& options) {
    if (options.part == "start")
        return measureStart(options.saves, options.frames, std::cout);
    if (options.part == "tour")
        return measureTour(options.saves, options.laps, options.frames, std::cout);
    if (options.part == "new-player")
        return measureNewPlayer(options.saves, std::cout);
    if (options.part == "still")
        return measureStillTown(options.saves, std::cout);
    if (options.part == "bare")
        return runBareProgram(options.frameFiles, options.repeats, std::cout);
    throw std::runtime_error("no part " + options.part);
}

} // namespace
} // namespace isles

// The handler covers the whole body, so an exception becomes exit code 1, which runChild in a
// parent process reports as a failed part. Unwinding also removes the work folder.
int main(int argc, char** argv) try {
    isles::Options options;
    CLI::App app("Measures the game beside a bare SDL program that draws the same pictures. Run it on a display "
                 "(xvfb-run -s \"-screen 0 1280x800x24\" build/bench).",
                 "bench");
    app.add_option("--starts", options.starts, "How many times each program is started")->check(CLI::PositiveNumber);
    app.add_option("--laps", options.laps, "How many times the tour goes round every screen")
        ->check(CLI::PositiveNumber);
    app.add_option("--repeats", options.repeats, "How many frames each frame measure draws")
        ->check(CLI::PositiveNumber);
    // The parts that run in processes of their own.
    app.add_option("--part", options.part)->group("");
    app.add_option("--saves", options.saves)->group("");
    app.add_option("--frames", options.frames)->group("");
    app.add_option("--frame-files", options.frameFiles)->group("");
    // Returns from main by itself after a wrong option or a call for help.
    CLI11_PARSE(app, argc, argv);
    // The bare program and the game are timed by what they do, not by the display's rate.
    ::setenv("SDL_RENDER_VSYNC", "0", 1);
    // The variable set above is in place before SDL starts here, and child processes inherit it
    // with the environment.
    return options.part.empty() ? isles::compare(options) : isles::runPart(options);
} catch (const std::exception& error) {
    // Goes to standard error, which runChild does not capture, so a child's message still reaches
    // the terminal.
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
