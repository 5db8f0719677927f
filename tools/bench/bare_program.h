#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace isles {

/// The yardstick: a plain SDL program with the game's window and renderer that draws the recorded frames, the
/// pictures loaded once and the letters made once, with nothing between it and SDL.
///
/// It shows the first frame at once and tells when (`shown NANOSECONDS` on the steady clock), then draws each of
/// the others `repeats` times and tells the middle time of one (`frame INDEX MILLISECONDS`).
int runBareProgram(const std::vector<std::filesystem::path>& frames, int repeats, std::ostream& report);

} // namespace isles
