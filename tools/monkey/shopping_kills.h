#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace isles {

/// What the kills came upon.
struct KillsOutcome {
    /// What broke, with the seed and the kill; nothing if every restart held what the rules allow.
    std::optional<std::string> fault;
    /// Kills after which the restart found actions done after the shopper last told what it held.
    int cutShort = 0;
    /// Kills in whose life the shopper changed what the hero wears, or what it owns in gold and crystals.
    int equipping = 0;
    int spending = 0;
};

/// Kills a player who shops and equips, again and again at a random moment, each time a real child process with
/// SIGKILL, all on one save folder. After every kill a fresh game on the folder must hold what the child last said it
/// held, or that changed only by the rules' deals of the action the kill cut short: nothing lost, nothing copied.
KillsOutcome killWhileShopping(std::uint64_t seed, int kills, const std::filesystem::path& assetFolder);

} // namespace isles
