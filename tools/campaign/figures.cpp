/*
 * Boils a campaign's raw counts down to totals, rates and a median, and prints them as a table.
 * The printer walks the islands one row at a time, then asks the same figures for the sums of the
 * closing row. Nothing here alters the figures, so they can be printed or queried in any order.
 */
#include "campaign/figures.h"

#include <fmt/ostream.h>

#include <algorithm>
#include <numeric>

namespace isles::campaign {

double IslandFigures::medianFight() const {
    // With no fights, the even branch below would read the element before the first.
    if (fightSeconds.empty())
        return 0;
    // Sorting a copy keeps the fights in their recorded order. For 10, 20, 30 and 50 seconds,
    // middle is 2 and the result is (20 + 30) / 2 = 25.
    std::vector<double> sorted = fightSeconds;
    std::ranges::sort(sorted);
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

int Figures::tiersCleared() const {
    return std::accumulate(islands.begin(), islands.end(), 0,
                           [](int sum, const IslandFigures& island) { return sum + island.tiersCleared; });
}

int Figures::replays() const {
    return std::accumulate(islands.begin(), islands.end(), 0,
                           [](int sum, const IslandFigures& island) { return sum + island.replays(); });
}

namespace {

double perTier(int replays, int tiers) {
    // With no tier cleared the rate is given as 0, which avoids a division by zero. The cast keeps
    // the fraction: 3 replays over 2 tiers give 1.5.
    return tiers == 0 ? 0 : static_cast<double>(replays) / tiers;
}

} // namespace

void printFigures(std::ostream& out, const Figures& figures, const char* title) {
    fmt::print(out, "{}\n{:>6} {:>8} {:>8} {:>8} {:>10} {:>8} {:>14}\n", title, "island", "cleared", "runs", "replays",
               "per tier", "defeats", "median fight");
    for (std::size_t island = 0; island < figures.islands.size(); ++island) {
        const IslandFigures& each = figures.islands[island];
        fmt::print(out, "{:>6} {:>8} {:>8} {:>8} {:>10.2f} {:>8} {:>13.1f}s\n", island + 1, each.tiersCleared,
                   each.runs, each.replays(), perTier(each.replays(), each.tiersCleared), each.defeats,
                   each.medianFight());
    }
    fmt::print(out, "{:>6} {:>8} {:>8} {:>8} {:>10.2f}   game time {:.0f} min\n", "all", figures.tiersCleared(), "",
               figures.replays(), perTier(figures.replays(), figures.tiersCleared()), figures.gameSeconds / 60);
    if (!figures.stuckAt.empty())
        fmt::print(out, "gave up at {}, beaten there again and again\n", figures.stuckAt);
}

} // namespace isles::campaign
