/*
 * Describes the options to the parser and turns its outcome into either filled options or an exit
 * status. The parser writes straight into the caller's structs by reference, so these must outlive
 * the parse.
 */
#include "host/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace isles {
namespace {

constexpr std::array<std::pair<std::string_view, StoreKind>, 2> storeNames{
    {{"none", StoreKind::none}, {"sandbox", StoreKind::sandbox}}};

// Takes its own copy to lower, so "Sandbox" finds sandbox. The letters pass as unsigned char
// because tolower is undefined for negative values.
std::optional<StoreKind> storeNamed(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    for (const auto& [storeName, kind] : storeNames)
        if (name == storeName)
            return kind;
    return std::nullopt;
}

} // namespace

void addHostOptions(CLI::App& app, HostOptions& options) {
    app.add_option("--saves", options.saves, "The folder that holds the saves")->type_name("DIR");
    // The parser's own mapping would show its notation in the help and in the error; the stores go by their names.
    const CLI::Validator knownStore(
        [](const std::string& name) {
            // For the parser an empty string means the value is accepted, and other text is the
            // error to show.
            return storeNamed(name) ? std::string() : "there is no store " + name + ": choose none or sandbox";
        },
        "");
    // The check runs before this callback, so value() meets only names that storeNamed knows.
    app.add_option_function<std::string>(
           "--store", [&options](const std::string& name) { options.store = storeNamed(name).value(); },
           "Where purchases go: none, or a sandbox that charges nothing")
        ->type_name("KIND")
        ->check(knownStore);
}

std::optional<int> parseCommandLine(CLI::App& app, std::span<const char* const> arguments, std::ostream& output,
                                    std::ostream& errors) {
    try {
        // The first argument is taken as the program's name, not as an option.
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as exceptions; exit prints them to output and
        // gives 0, while real errors go to the error stream.
        return app.exit(error, output, errors);
    }
    return std::nullopt;
}

DesktopCommandLine parseDesktopCommandLine(std::span<const char* const> arguments, std::ostream& output,
                                           std::ostream& errors) {
    DesktopCommandLine line;
    CLI::App app("Six Isles: swipe to slash, hold two fingers to block.", "sixisles");
    app.set_version_flag("--version", std::string(SIXISLES_VERSION));
    addHostOptions(app, line.options.host);
    app.add_flag("--fullscreen", line.options.fullscreen, "Start on the whole screen (F11 switches)");
    line.exitStatus = parseCommandLine(app, arguments, output, errors);
    return line;
}

} // namespace isles
