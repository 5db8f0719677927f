#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace isles {

enum class StoreKind { none, sandbox };

/// What every host of the game is told on its command line.
struct HostOptions {
    std::optional<std::filesystem::path> saves;
    StoreKind store = StoreKind::none;
};

void addHostOptions(CLI::App& app, HostOptions& options);

struct DesktopOptions {
    HostOptions host;
    bool fullscreen = false;
};

/// The options, or the status to exit with at once: after --help or --version, 0, or for a bad option, not 0 with
/// the reason on `errors`.
struct DesktopCommandLine {
    DesktopOptions options;
    std::optional<int> exitStatus;
};

DesktopCommandLine parseDesktopCommandLine(std::span<const char* const> arguments, std::ostream& output,
                                           std::ostream& errors);

/// Parses into what `app` was given; an exit status if the program should stop at once.
std::optional<int> parseCommandLine(CLI::App& app, std::span<const char* const> arguments, std::ostream& output,
                                    std::ostream& errors);

} // namespace isles
