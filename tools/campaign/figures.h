#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace isles::campaign {

/// What one island's runs came to.
struct IslandFigures {
    int tiersCleared = 0;
    int runs = 0;
    int defeats = 0;
    /// Game seconds of each ordinary fight, won or lost; the bosses' fights are left out.
    std::vector<double> fightSeconds;

    /// Runs beyond the first of each tier cleared.
    int replays() const { return runs - tiersCleared; }
    double medianFight() const;
};

struct Figures {
    std::array<IslandFigures, 6> islands;
    /// Game time of the whole campaign, in seconds.
    double gameSeconds = 0;
    /// The tier at which the campaign gave up, if it did.
    std::string stuckAt;

    int tiersCleared() const;
    int replays() const;
};

/// One line an island, then the totals.
void printFigures(std::ostream& out, const Figures& figures, const char* title);

} // namespace isles::campaign
