#pragma once

#include "campaign/errands.h"
#include "campaign/fight.h"
#include "campaign/figures.h"
#include "catalogue/codes.h"

#include <array>
#include <functional>

namespace isles::campaign {

struct CampaignOptions {
    FightHabits habits;
    /// The campaign gives up after this many runs, cleared or not.
    int runLimit = 720;
    /// The campaign gives up on a tier that has beaten the hero this many times in a row.
    int defeatsInARow = 20;
    /// Told of each run as it ends.
    std::function<void(const std::string& line)> log;
};

/// Plays the whole game from an empty save folder: the intro, the tutorials, and every tier of every dungeon in
/// the order in which they open, with the town's errands between runs.
class Campaign {
public:
    Campaign(Playtest& game, CampaignOptions options);

    Figures play();

private:
    enum class RunEnd { cleared, defeated };

    void playTheIntro();
    void reachTheTown();
    void learnTheAllies();
    std::optional<DungeonCode> nextTier() const;
    RunEnd playTier(DungeonCode code);
    void openTier(DungeonCode code);
    RunEnd walkTheRun(DungeonCode code);
    void settle(const Look& look);
    void note(DungeonCode code, const std::string& what);

    Screen screen;
    CampaignOptions options;
    Fighter fighter;
    Errands errands;
    Figures figures;
    std::array<bool, 180> open{};
    std::array<bool, 180> cleared{};
};

} // namespace isles::campaign
