#pragma once

#include "engine/console.h"

#include <filesystem>
#include <ostream>

namespace isles {

/// The parts of the benchmark that run the game in its window, each in a process of its own, so that each starts as
/// a player's would and its memory is its own. Each tells what it measured in lines of `report`.

/// The game's own lines (no sound device, say) are not the benchmark's.
class QuietConsole final : public Console {
public:
    void print(std::string_view /*line*/) override {}
};

/// Makes `saves` a returning player's, who has seen the intro and the lessons.
void returningPlayer(const std::filesystem::path& saves);
/// Makes `saves` a seasoned player's: a returning player with three strong allies in the party, and gold and
/// crystals to spend.
void seasonedPlayer(const std::filesystem::path& saves);

/// Starts the game on `saves`, and tells when its first frame was shown (`shown NANOSECONDS`); that frame is kept in
/// `frameFile` for the bare program.
int measureStart(const std::filesystem::path& saves, const std::filesystem::path& frameFile, std::ostream& report);

/// Plays a returning player's round of every screen `laps` times on `saves`. Tells the frames' times (`times`), the
/// memory after each lap, and the frame times of each `measure` of the tour, whose frames it keeps in `frameFolder`.
int measureTour(const std::filesystem::path& saves, int laps, const std::filesystem::path& frameFolder,
                std::ostream& report);

/// Plays a new player's title, intro and first lesson on `saves`, and tells the frames' times.
int measureNewPlayer(const std::filesystem::path& saves, std::ostream& report);

/// Brings a returning player into the town and leaves the game to its own loop for a few seconds; tells the share of
/// one core it used meanwhile (`still SHARE`) and how many frames it drew (`drawn COUNT`).
int measureStillTown(const std::filesystem::path& saves, std::ostream& report);

} // namespace isles
