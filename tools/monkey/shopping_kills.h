#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace isles {

/// Kills a player who shops and equips, again and again at a random moment, each time a real child process with
/// SIGKILL, all on one save folder. After every kill a fresh game on the folder must hold what the child last said it
/// held, or that changed only by the rules' deals of the action the kill cut short: nothing lost, nothing copied.
/// Says what broke, with the seed and the kill.
std::optional<std::string> killWhileShopping(std::uint64_t seed, int kills, const std::filesystem::path& assetFolder);

} // namespace isles
