/*
 * Turns touches, waits and looks into text commands for the playtest, and reads its JSON answers.
 * Every input goes through one function that throws when the answer reports an error, while looks
 * hand their answer back unchecked. Game time is counted here, and only waiting advances it, so a
 * chain of touches takes no time by this clock.
 */
#include "campaign/screen.h"

#include <fmt/format.h>

#include <stdexcept>

namespace isles::campaign {

// The first match in scene order wins. The high default alpha makes a picture that is still fading
// in or out count as absent.
std::optional<Point> Look::find(std::string_view what, double minimumAlpha) const {
    for (const Json& object : scene["objects"]) {
        const bool named = object.value("file", "") == what || object.value("text", "") == what;
        if (named && object["alpha"].get<double>() >= minimumAlpha)
            return Point{object["x"].get<double>(), object["y"].get<double>()};
    }
    return std::nullopt;
}

std::string Look::describe() const {
    std::string seen = "page " + page() + ":";
    for (const Json& object : scene["objects"]) {
        const std::string name = object.value("file", object.value("text", ""));
        if (!name.empty())
            seen += fmt::format(" {} ({},{})", name, object["x"].get<double>(), object["y"].get<double>());
    }
    return seen;
}

Look Screen::look() {
    // Two commands with no wait between them, so the picture and the numbers belong together.
    return {scene(), state()};
}

Json Screen::scene() {
    return game.run("scene");
}

Json Screen::state() {
    return game.run("state");
}

void Screen::command(const std::string& line) {
    const Json answer = game.run(line);
    if (answer.contains("error"))
        throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
}

void Screen::wait(double milliseconds) {
    command(fmt::format("wait {}", milliseconds));
    // Moved on only after the command succeeded; a wait that throws leaves the clock alone.
    clock += milliseconds;
}

void Screen::tap(Point at) {
    command(fmt::format("tap {} {}", at.x, at.y));
}

void Screen::down(int finger, Point at) {
    command(fmt::format("down {} {} {}", finger, at.x, at.y));
}

void Screen::move(int finger, Point at) {
    command(fmt::format("move {} {} {}", finger, at.x, at.y));
}

void Screen::up(int finger, Point at) {
    command(fmt::format("up {} {} {}", finger, at.x, at.y));
}

void Screen::type(std::string_view text) {
    command(fmt::format("type {}", text));
}

void Screen::answer(int button) {
    command(fmt::format("answer {}", button));
}

void Screen::drag(Point from, Point to, int steps) {
    constexpr int finger = 9;
    down(finger, from);
    // From x 0 to 90 in 3 steps, the finger moves to 30, 60 and 90, so it already rests on the
    // target when it lifts.
    for (int step = 1; step <= steps; ++step)
        move(finger, from + (to - from) * (static_cast<double>(step) / steps));
    up(finger, to);
}

} // namespace isles::campaign
