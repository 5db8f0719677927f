#include "host/command_line.h"

#include <map>

namespace isles {

void addHostOptions(CLI::App& app, HostOptions& options) {
    app.add_option("--saves", options.saves, "The folder that holds the saves")->type_name("DIR");
    const std::map<std::string, StoreKind> stores{{"none", StoreKind::none}, {"sandbox", StoreKind::sandbox}};
    app.add_option("--store", options.store, "Where purchases go: none, or a sandbox that charges nothing")
        ->type_name("KIND")
        ->transform(CLI::CheckedTransformer(stores, CLI::ignore_case));
}

std::optional<int> parseCommandLine(CLI::App& app, std::span<const char* const> arguments, std::ostream& output,
                                    std::ostream& errors) {
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::ParseError& error) {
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
