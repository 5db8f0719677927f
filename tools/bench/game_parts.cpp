/*
 * Runs the game in its window in several ways and writes what was measured as lines of a first
 * word and values. Each measure builds a GameWindow on a saves folder, then either plays a
 * scripted tour or lets the game's own loop run with a frame watcher attached. The save files must
 * be written before the GameWindow is made on them. Two of the measures also store the current
 * frame as a file, to be drawn again without the game.
 */
#include "game_parts.h"

#include "child_process.h"
#include "frame_record.h"
#include "tour_script.h"
#include "window_tour.h"

#include <sys/resource.h>

#include <fstream>

namespace isles {
namespace {

DesktopOptions optionsFor(const std::filesystem::path& saves) {
    DesktopOptions options;
    options.host.saves = saves;
    return options;
}

// The letterbox is fitted to the renderer's output in pixels, which can be larger than the
// window's size on a dense display.
std::vector<DrawnThing> currentFrame(GameWindow& game) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(game.sdlRenderer(), &width, &height);
    return recordFrame(game.gameEngine().stage.drawList(),
                       Letterbox::fitting({static_cast<double>(width), static_cast<double>(height)}),
                       game.assetFiles().path(""));
}

// Asks through the event queue, so the loop ends when it comes to the event and not in the middle
// of a frame.
void quitSoon() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// User and system time of the whole process, all its threads together.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

constexpr int measuredFrames = 180;

} // namespace

// Each value is a file of its own, and one that is already there is overwritten.
void returningPlayer(const std::filesystem::path& saves) {
    std::filesystem::create_directories(saves);
    for (const auto& [key, text] : {std::pair{"oldPlayer.data", "2"}, {"tutorial.data", "3"}})
        std::ofstream(saves / key) << text;
}

void seasonedPlayer(const std::filesystem::path& saves) {
    // Creates the folder as well, which the writes below rely on.
    returningPlayer(saves);
    for (const auto& [key, text] : {std::pair{"exp.data", "200000"},
                                    {"money.data", "100000"},
                                    {"diamond.data", "1000"},
                                    {"petsMap1.data", "4"},
                                    {"petsMap2.data", "5"},
                                    {"petsMap3.data", "6"},
                                    {"petsExp4.data", "3000000"},
                                    {"petsExp5.data", "3000000"},
                                    {"petsExp6.data", "3000000"}})
        std::ofstream(saves / key) << text;
}

int measureStart(const std::filesystem::path& saves, const std::filesystem::path& frameFile, std::ostream& report) {
    QuietConsole console;
    GameWindow game(optionsFor(saves), console);
    bool shown = false;
    game.windowHost().watchFrames([&] {
        // The exchange returns the old value, so only the first frame passes; frames drawn before
        // the loop has ended turn back here.
        if (std::exchange(shown, true))
            return;
        // The time is taken before the frame is saved, which would otherwise count as part of the
        // start.
        report << "shown " << steadyNanoseconds() << '\n';
        saveFrame(currentFrame(game), frameFile);
        quitSoon();
    });
    game.run();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(game.sdlRenderer(), &info);
    report << "renderer " << info.name << '\n' << std::flush;
    return 0;
}

int measureTour(const std::filesystem::path& saves, int laps, const std::filesystem::path& frameFolder,
                std::ostream& report) {
    seasonedPlayer(saves);
    QuietConsole console;
    FrameTimes times;
    GameWindow game(optionsFor(saves), console);
    WindowTour tour(game, times);
    // Runs when the tour comes to a measure, so it must be set before play(). The frame is saved
    // under the measure's name, as in `fight.json`, and a later lap overwrites it.
    tour.measured = [&](const std::string& name) {
        saveFrame(currentFrame(game), frameFolder / (name + ".json"));
        FrameTimes measured;
        for (int count = 0; count < measuredFrames; ++count) {
            // These times go into a list of their own, and only their median is told: 180 sorted
            // times give the one at index 89.
            const std::int64_t start = steadyNanoseconds();
            tour.frame(true);
            measured.add(steadyNanoseconds() - start);
        }
        report << "measured " << name << ' ' << measured.median() << '\n';
    };
    // The way into the town is played once, ahead of the laps, so that every lap starts from the
    // same script's end.
    tour.play(intoTownOfReturningPlayer);
    for (int lap = 1; lap <= laps; ++lap) {
        tour.play(tourLap);
        report << "lap " << lap << ' ' << residentMegabytes() << '\n';
    }
    report << "times " << times.text() << '\n' << std::flush;
    return 0;
}

int measureNewPlayer(const std::filesystem::path& saves, std::ostream& report) {
    QuietConsole console;
    FrameTimes times;
    GameWindow game(optionsFor(saves), console);
    WindowTour(game, times).play(tourOfNewPlayer);
    report << "times " << times.text() << '\n' << std::flush;
    return 0;
}

int measureStillTown(const std::filesystem::path& saves, std::ostream& report) {
    QuietConsole console;
    GameWindow game(optionsFor(saves), console);
    FrameTimes times;
    WindowTour(game, times).play(intoTownOfReturningPlayer);

    // The processor time, the clock and the count of frames at one moment; the results are
    // differences between two of these.
    struct Watch {
        double cpu = 0;
        std::int64_t wall = 0;
        int frames = 0;
    };
    Watch start;
    Watch end;
    int frames = 0;
    // Set only after the tour has ended, so that the count belongs to the game's own loop.
    game.windowHost().watchFrames([&] { ++frames; });
    // SDL runs this on a thread of its own and takes a plain function, so all it needs comes
    // through the pointer. Returning 0 keeps the timer from firing again.
    const auto mark = [](Uint32 /*interval*/, void* watch) -> Uint32 {
        auto* marked = static_cast<std::pair<Watch*, int*>*>(watch);
        marked->first->cpu = cpuSeconds();
        marked->first->wall = steadyNanoseconds();
        marked->first->frames = *marked->second;
        return 0;
    };
    // The timers hold the addresses of these pairs, which must live until both have fired.
    std::pair<Watch*, int*> atStart{&start, &frames};
    std::pair<Watch*, int*> atEnd{&end, &frames};
    // The first two seconds are left out, and the measure spans the six from 2000 to 8000 ms. The
    // quit follows 50 ms after the second mark.
    SDL_AddTimer(2000, mark, &atStart);
    SDL_AddTimer(8000, mark, &atEnd);
    SDL_AddTimer(
        8050,
        [](Uint32 /*interval*/, void* /*nothing*/) -> Uint32 {
            quitSoon();
            return 0;
        },
        nullptr);
    game.run();
    const bool focused = (SDL_GetWindowFlags(game.sdlWindow()) & SDL_WINDOW_INPUT_FOCUS) != 0;
    // Processor seconds over clock seconds: 0.06 used in 6 gives 0.01, one hundredth of a core.
    report << "focused " << (focused ? "yes" : "no") << '\n'
           << "still " << (end.cpu - start.cpu) / (static_cast<double>(end.wall - start.wall) / 1e9) << '\n'
           << "drawn " << end.frames - start.frames << '\n'
           << std::flush;
    return 0;
}

} // namespace isles
