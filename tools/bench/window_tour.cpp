/*
 * Plays a script of text commands against a real game window and times the frames it draws. A wait
 * is turned into a run of fixed steps of game time, each followed by drawing if something changed,
 * while touches, typing and answers act on the game at once and draw nothing themselves. Their
 * cost gathers in `carried`, and the next frame counts it as its own.
 */
#include "window_tour.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace isles {
namespace {

constexpr Duration framePeriod{1'000'000 / 60};
constexpr int tapFinger = 0;
/// Past it, in nanoseconds, a frame is named on standard error.
constexpr std::int64_t slowFrame = 100'000'000;

double numberOf(std::string_view word, std::string_view line) {
    double value = 0;
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "500ms" stops short of the end and throws, as an empty word
    // does.
    if (word.empty() || problem != std::errc() || end != word.data() + word.size())
        throw std::runtime_error("not a number in the tour: " + std::string(line));
    return value;
}

} // namespace

void WindowTour::play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() != '#')
            run(line);
}

void WindowTour::frame(bool always) {
    // Moving the start back by the carried time charges this frame with the touches before it. The
    // exchange clears that time even when nothing is drawn and no time is recorded.
    const std::int64_t start = steadyNanoseconds() - std::exchange(carried, 0);
    game.gameEngine().advance(framePeriod);
    // The window's own events are not the tour's business, but they must not pile up.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    bool drawn = true;
    if (always)
        game.windowHost().draw();
    else
        drawn = game.windowHost().drawIfChanged();
    if (!drawn)
        return;
    const std::int64_t took = steadyNanoseconds() - start;
    times.add(took);
    if (took > slowFrame)
        std::cerr << "slow frame: " << static_cast<double>(took) / 1e6 << " ms, after \"" << lastLine << "\"\n";
}

void WindowTour::run(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string command;
    words >> command;
    std::string rest;
    std::getline(words, rest);
    // For a command without arguments the search finds nothing, and the minimum turns that into an
    // empty view instead of a `substr` past the end, which would throw.
    const std::string_view arguments =
        std::string_view(rest).substr(std::min(rest.find_first_not_of(' '), rest.size()));
    const std::int64_t start = steadyNanoseconds();
    // Slow frames turn up during waits, so the line kept for the message is the command before
    // them.
    if (command != "wait")
        lastLine = line;
    if (command == "wait") {
        const double span = numberOf(arguments, line);
        // Rounded up to whole frames: 500 ms is 500000 / 16666 = 30.001, so 31 frames.
        for (int count = static_cast<int>(std::ceil(span * 1000 / static_cast<double>(framePeriod.count()))); count > 0;
             --count)
            frame();
        return;
    }
    if (command == "measure") {
        measured(std::string(arguments));
        return;
    }
    if (command == "down")
        touch(TouchPhase::began, arguments);
    else if (command == "move")
        touch(TouchPhase::moved, arguments);
    else if (command == "up")
        touch(TouchPhase::ended, arguments);
    else if (command == "tap") {
        const std::string withFinger = std::to_string(tapFinger) + " " + std::string(arguments);
        touch(TouchPhase::began, withFinger);
        touch(TouchPhase::ended, withFinger);
    } else if (command == "type") {
        if (!game.gameEngine().dialogs.edit(std::string(arguments)))
            throw std::runtime_error("no text field is open at: " + std::string(line));
    } else if (command == "answer") {
        if (!game.gameEngine().dialogs.answer(static_cast<int>(numberOf(arguments, line))))
            throw std::runtime_error("no such button at: " + std::string(line));
    } else {
        throw std::runtime_error("unknown command in the tour: " + std::string(line));
    }
    // Not reached by `wait` or `measure`, whose time belongs to no touch.
    carried += steadyNanoseconds() - start;
}

void WindowTour::touch(TouchPhase phase, std::string_view arguments) {
    std::istringstream words{std::string(arguments)};
    int id = 0;
    double x = 0;
    double y = 0;
    if (!(words >> id >> x >> y))
        throw std::runtime_error("a touch takes a finger and a point: " + std::string(arguments));
    game.windowHost().touch({phase, id, {x, y}});
}

} // namespace isles
